// Whole PRETB runs on the headless backend for the tests: key scripts of typed text and special
// keys, a backend that keeps the screen each key was read on, and the problem file of the
// reference session.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "editors/pretb/problem.h"
#include "screen/headless.h"
#include "screen/kit.h"

int pretb_entry(kit::Kit& kit);

namespace pretb::test {

using KeyOrText = std::variant<kit::Key, std::string_view>;

// Typed text and special keys in one list ("\r" in a text is Enter).
std::vector<kit::Key> seq(std::initializer_list<KeyOrText> parts);

// The screen as it stood when a key was read.
struct Shot {
  kit::Cells cells;
  int row = 0, col = 0;
  // `len` characters of a row from `col`, code 0 as a blank.
  std::string at(int row, int col, int len) const;
  int attr(int row, int col) const { return cells[row][col].attr; }
  unsigned char ch(int row, int col) const { return cells[row][col].ch; }
  bool shows(int row, int col, std::string_view text) const;
  // Every cell, character and attribute, as in `other`.
  bool same_cells(const Shot& other) const;
};

class Recorder : public kit::HeadlessBackend {
 public:
  std::optional<kit::Key> read_key(int timeout_ms) override;
  std::vector<Shot> shots;
  // The first screen, from the shot `from` on, that shows `text` at (row, col).
  const Shot* find(int row, int col, std::string_view text, std::size_t from = 0) const;
};

struct Session {
  kit::ProgramExit exit;
  std::vector<Shot> shots;
  int beeps = 0;
  const Shot* find(int row, int col, std::string_view text) const;
};

// Runs PRETB in the current directory on the keys.
Session run_pretb(const std::vector<kit::Key>& keys);

// The file the reference session writes: one well with a hybrid zone, head grid on.
inline constexpr std::string_view kHybrid =
    "T2 HYBRID                                         \n"
    "       0.0    2000.0       0.0    2000.0      20.0    0    1\n"
    "    1\n"
    "    1000.0    1000.0     500.0     100.0  0.005000      0.00      0.20     10.00\n"
    "    0      0.00      0.00\n"
    "    1   3650.00    0    0\n"
    "   20   30   100.000   100.000    50.000\n";

// The problem of kHybrid, and a copy of well `from` as well `to`.
Problem hybrid_problem();
void copy_well(Problem& p, int from, int to);

// `text` with its first `from` replaced by `to`.
std::string replaced(std::string_view text, std::string_view from, std::string_view to);

}  // namespace pretb::test
