// Whole PRELX runs on the headless backend for the tests, and the problem files of the
// reference sessions.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "records/records.h"
#include "screen/kit.h"
#include "testsupport/session.h"
#include "testsupport/testsupport.h"

int prelx_entry(kit::Kit& kit);

namespace prelx::test {

using testsupport::seq;
using testsupport::Session;
using testsupport::Shot;

// A value as the file writes it in a field of `fmt` ("(F10.1)").
inline std::string field(std::string_view fmt, float v) {
  std::string s = rec::fmt_stored(fmt, v);
  s.pop_back();
  return s;
}

// `pgdn` screens passed with PgDn, the keys of `rest`, then End.
inline std::vector<kit::Key> after(int pgdn, std::initializer_list<testsupport::KeyOrText> rest) {
  std::vector<kit::Key> keys(static_cast<std::size_t>(pgdn), kit::keys::kPgDn);
  for (kit::Key k : seq(rest)) keys.push_back(k);
  keys.push_back(kit::keys::kEnd);
  return keys;
}

// Runs PRELX in the current directory on the keys.
inline Session run_prelx(const std::vector<kit::Key>& keys) {
  return testsupport::run_session(&prelx_entry, keys);
}

// The keys of the new semi-analytical session: a confined aquifer, two pumping wells (the
// first one flagged for its capture zone), and a reverse start point inside the first well.
std::vector<kit::Key> semi_session();
// What it writes: the start point moved off the well, 0.1 beyond its radius.
inline constexpr std::string_view kSemi =
    "TWO WELLS                                         \n"
    "    0    1    1    0    0    0    0    0\n"
    "       0.0    1000.0       0.0    1000.0\n"
    "      10.0\n"
    "    100.00     10.00      0.25      0.00\n"
    "   3650.00    365.00\n"
    "    2    0\n"
    "    1     500.0     500.0    1000.0       0.5    1   20       0.0\n"
    "    2     300.0     700.0     200.0       0.5    0    0       0.0\n"
    "  0.001000      0.00    0\n"
    "    0\n"
    "    1\n"
    "    1     500.6     500.0\n";

// The keys of the new numerical session with the grid-line file GRID.TXT (three column lines,
// two row lines) and the head file HEADS.DAT, numbered along x.
std::vector<kit::Key> numerical_session();
inline constexpr std::string_view kGridText = "    3\n0.0\n50.0\n100.0\n    2\n0.0\n100.0\n";
// Heads at the six nodes, falling towards +x.
inline constexpr std::string_view kHeads =
    "    1    10.000    2     9.500    3     9.000    4    10.000    5     9.500\n"
    "    6     9.000\n";
inline constexpr std::string_view kNumerical =
    "NUM B                                             \n"
    "    0    0    1    1    1    0    0    0\n"
    "       0.0     100.0       0.0     100.0\n"
    "    3    2    1\n"
    "       0.0      50.0     100.0\n"
    "       0.0     100.0\n"
    "    100.00     10.00      0.25      0.00\n"
    " HEADS.DAT                     \n"
    "   3650.00    365.00\n"
    "    1    0\n"
    "    1      50.0      50.0    1000.0    1   10\n"
    "    0\n"
    "    0\n";

// A confined strip aquifer with a pumping and a recharge well and a forward start point.
inline constexpr std::string_view kStrip =
    "CONFINED STRIP                                    \n"
    "    0    1    1    0    0    1    2    0\n"
    "       0.0    2000.0    -100.0     400.0\n"
    "      20.0\n"
    "    500.00     20.00      0.20    500.00\n"
    "   7300.00   3650.00\n"
    "    1    1\n"
    "    1    1000.0     100.0    5000.0       0.3    1   30       0.0\n"
    "    1    1500.0     300.0    2000.0       0.5\n"
    "  0.002000     45.00    0\n"
    "    1\n"
    "    1     100.0     200.0\n"
    "    0\n";
// An unconfined aquifer beside a stream, with the radius of influence and the head-plot grid.
inline constexpr std::string_view kUnconfinedHeads =
    "UNCONFINED                                        \n"
    "    2    1    1    0    0    1    0    1\n"
    "       0.0    1000.0       0.0    1000.0\n"
    "      10.0\n"
    "    100.00     10.00      0.25      0.00\n"
    "   3650.00    365.00\n"
    "    1    0\n"
    "    1     500.0     500.0     100.0       0.5    1   20     178.4\n"
    "  0.001000     90.00   -2\n"
    "  0.001000     10.00\n"
    "    0\n"
    "    0\n"
    "   20   30    100.00    100.00     10.00\n";

// Enter on every field and N at every prompt of kSemi's screens, then the save.
std::vector<kit::Key> enter_through_semi();

using testsupport::replaced;

}  // namespace prelx::test
