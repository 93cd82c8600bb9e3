// Random key streams through PRELX, from an empty directory and from the two reference
// problems: the editor never crashes or hangs, and whatever it saves LOXVIN's reader takes or
// refuses with a reason, and refuses whatever the editor's own reader refuses.
#include "testsupport/random_keys.h"

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <sstream>
#include <string>

#include "editors/prelx/problem.h"
#include "editors/prelx/tests/session.h"
#include "engines/loxvin/engine.h"

namespace prelx::test {
namespace {

// Numbers on or beside the limits of the option, count and value fields, and texts the fields
// read oddly.
constexpr std::array<std::string_view, 36> kNumbers{
    "0",   "1",   "2",    "3",     "4",      "5",   "7",     "12",    "20",
    "40",  "41",  "50",   "51",    "54",     "55",  "56",    "99",    "100",
    "101", "200", "201",  "0.25",  "1.5",    "-5",  "0.1",   "0.005", "1e-9",
    "9e9", "500", "1000", "10000", "3650.5", "2e5", "65536", "-1",    "0.0098"};

TEST(PrelxRandomKeys, WhatIsSavedLoxvinReadsOrRefusesWithAReason) {
  std::mt19937 rng(20261228);
  const std::string_view starts[] = {"", kSemi, kNumerical};
  int saved = 0, refused = 0;
  for (int run = 0; run < 300; ++run) {
    SCOPED_TRACE(run);
    testsupport::TempDir dir;
    const std::string_view start = starts[run % 3];
    if (!start.empty()) testsupport::write_file("LOXVIN.SAV", start);
    const Session r = run_prelx(testsupport::random_stream(rng, kNumbers));
    ASSERT_TRUE(r.exit.code == 0 || r.exit.code == 254) << r.exit.code << r.exit.text;
    const std::string sav = testsupport::read_file("LOXVIN.SAV");
    if (sav.empty() || sav == start) continue;
    ++saved;
    // A problem left before its grid or study area was given is saved as it stands; the two
    // readers then refuse it alike, and LOXVIN names why.
    Problem back;
    std::istringstream again(sav);
    const bool mine = read_problem(again, back).ok();
    loxvin::Problem l;
    std::istringstream in(sav);
    const rec::ReadOutcome read = loxvin::read_problem(in, l);
    EXPECT_TRUE(read.ok() || !read.reason.empty()) << sav;
    if (!mine) {
      EXPECT_FALSE(read.ok()) << sav;
    }
    if (!read.ok()) ++refused;
  }
  // The streams reach the save often enough to mean something.
  EXPECT_GT(saved, 100);
  RecordProperty("saved", saved);
  RecordProperty("refused", refused);
}

}  // namespace
}  // namespace prelx::test
