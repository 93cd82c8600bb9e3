// Random key streams through PREFNQ, from an empty directory and from the two reference
// problems: the editor never crashes or hangs, whatever it saves FENQAL's reader takes or
// refuses with a reason, and the editor reads it back.
#include "testsupport/random_keys.h"

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "editors/prefnq/problem.h"
#include "editors/prefnq/tests/prefnq_session.h"
#include "engines/fenqal/problem_reader.h"

namespace prefnq::test {
namespace {

// Numbers that sit on or beside the limits of the fields, and texts the fields read oddly.
constexpr std::array<std::string_view, 34> kNumbers{
    "0",  "1",  "2",   "3",      "5",   "7",    "8",    "12",  "20",    "21",    "40",   "41",
    "50", "51", "75",  "76",     "99",  "100",  "150",  "999", "0.005", "0.004", "1e-9", "9e99",
    "-5", "-3", "0.2", "0.0098", "1.5", "1000", "2000", "500", "65536", "2e5"};

TEST(PrefnqRandomKeys, WhatIsSavedFenqalReadsOrRefusesWithAReason) {
  std::mt19937 rng(20261227);
  const std::string_view starts[] = {"", kCapture, kFronts};
  int saved = 0, refused = 0;
  for (int run = 0; run < 300; ++run) {
    SCOPED_TRACE(run);
    testsupport::TempDir dir;
    const std::string_view start = starts[run % 3];
    if (!start.empty()) testsupport::write_file("FENQAL.SAV", start);
    const Session r = run_prefnq(testsupport::random_stream(rng, kNumbers));
    ASSERT_TRUE(r.exit.code == 0 || r.exit.code == 254) << r.exit.code << r.exit.text;
    const std::string sav = testsupport::read_file("FENQAL.SAV");
    if (sav.empty() || sav == start) continue;
    ++saved;
    // The editor itself reads back what it wrote.
    Problem back;
    std::istringstream again(sav);
    EXPECT_TRUE(read_problem(again, back).ok()) << sav;
    fenqal::Problem f;
    std::istringstream in(sav);
    const rec::ReadOutcome read = fenqal::read_problem(in, f);
    if (!read.ok()) {
      ++refused;
      EXPECT_FALSE(read.reason.empty()) << sav;
    }
  }
  // The streams reach the save often enough to mean something.
  EXPECT_GT(saved, 100);
  RecordProperty("saved", saved);
  RecordProperty("refused", refused);
}

}  // namespace
}  // namespace prefnq::test
