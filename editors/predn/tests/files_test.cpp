// DRELAN.SAV as PREDN writes and reads it, held byte for byte against its layout and read back
// by DRELAN's own reader.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

#include "editors/predn/problem.h"
#include "editors/predn/tests/fixtures.h"
#include "engines/drelan/problem.h"

namespace predn {
namespace {

using test::demo;
using test::kDemo;

TEST(PrednFiles, WritesEveryRecordOfTheLayout) {
  Problem p = demo();
  EXPECT_EQ(problem_text(p), kDemo);
}

TEST(PrednFiles, DrelanReadsWhatPrednWrites) {
  Problem p = demo();
  std::istringstream in(problem_text(p));
  drelan::Problem d;
  ASSERT_EQ(drelan::tbrinp(in, d).status, rec::ReadStatus::Ok);
  EXPECT_EQ(drelan::refusal(d), "");
  EXPECT_EQ(d.nuncp, 7);
  EXPECT_EQ(d.nmcrun, 250);
  EXPECT_EQ(d.iczopt, 2);
  EXPECT_FLOAT_EQ(d.rw, 0.15f);
  EXPECT_FLOAT_EQ(d.angled, 180.0f);
  EXPECT_FLOAT_EQ(d.pctl(2), 0.9f);
  // The empirical record carries no statistics; its table reads whole.
  EXPECT_EQ(d.mean(5), 0.0f);
  EXPECT_EQ(d.npairs(5), 3);
  EXPECT_FLOAT_EQ(d.pval(2, 5), 20.0f);
  EXPECT_FLOAT_EQ(d.cprob(3, 5), 1.0f);
  // A lognormal 5 / 1 is held in log space: sigma^2 = ln 1.04.
  EXPECT_NEAR(d.sdev(7), 0.198042, 1e-5);
  EXPECT_NEAR(d.mean(7), 1.589828, 1e-5);
}

TEST(PrednFiles, ReadsBackWhatItWrites) {
  Problem p = demo();
  const std::string text = problem_text(p);
  std::istringstream in(text);
  Problem q;
  ASSERT_TRUE(read_problem(in, q).ok());
  EXPECT_EQ(q.runttl, p.runttl);
  // The lognormal statistics stay as typed, the angle in degrees.
  EXPECT_EQ(q.mean(7), 5.0f);
  EXPECT_EQ(q.sdev(7), 1.0f);
  EXPECT_EQ(q.angle, 180.0f);
  EXPECT_EQ(problem_text(q), text);
}

// What the file must hold whatever screens were visited.
TEST(PrednFiles, SavesTheRulesOfTheFileWhateverWasVisited) {
  Problem p;  // a new problem left on its first screen
  p.xmax = 1000;
  p.iaqtyp = 1;
  p.nuncp = 3;
  p.itype(5) = kEmpirical;  // a table left before its last pair
  p.npairs(5) = 3;
  p.cprob(1, 5) = 0.2f;
  p.cprob(2, 5) = 0.5f;
  const std::string text = problem_text(p);
  EXPECT_NE(text.find("\n       0.0    1000.0       0.0       0.0      10.0    0    7    0    1\n"),
            std::string::npos);
  EXPECT_NE(
      text.find("\n       0.0       0.0      1.00      0.00      0.00\n    2      0.00    0\n"),
      std::string::npos);
  EXPECT_NE(
      text.find("\n         5         6\n         3\n       0.0      0.00\n       0.0      0.50\n"
                "       0.0      1.00\n"),
      std::string::npos);
  EXPECT_NE(text.find("\n         7         0       0.0"), std::string::npos);
  // Confined: five parameter records whatever the slots 6 and 7 hold.
  p.iaqtyp = 0;
  const std::string confined = problem_text(p);
  EXPECT_EQ(confined.find("         6         0"), std::string::npos);
  EXPECT_NE(confined.find("    0    5    0    0\n"), std::string::npos);
}

// Values that the fixed decimals of their fields would lose are written so that they survive.
TEST(PrednFiles, SmallValuesSurviveTheirFields) {
  Problem p = demo();
  p.itype(2) = kConstant;
  p.mean(2) = 0.03f;    // F10.1
  p.mean(6) = 2.0e-7f;  // F10.6
  std::istringstream in(problem_text(p));
  drelan::Problem d;
  ASSERT_EQ(drelan::tbrinp(in, d).status, rec::ReadStatus::Ok);
  EXPECT_FLOAT_EQ(d.mean(2), 0.03f);
  EXPECT_FLOAT_EQ(d.mean(6), 2.0e-7f);
}

TEST(PrednFiles, NoPercentilesWriteAnEmptyLineThatBothReadersTake) {
  Problem p = demo();
  p.npctl = 0;
  const std::string text = problem_text(p);
  EXPECT_NE(text.find("\n    0\n\n         1         1"), std::string::npos);
  std::istringstream in(text);
  Problem q;
  EXPECT_TRUE(read_problem(in, q).ok());
  std::istringstream again(text);
  drelan::Problem d;
  EXPECT_EQ(drelan::tbrinp(again, d).status, rec::ReadStatus::Ok);
}

// Files not written by PREDN: counts beyond the tables are refused and never kept; a file cut
// short keeps what was read.
TEST(PrednFiles, RefusesCountsBeyondTheTables) {
  const std::string good = kDemo;
  const auto edited = [&](const std::string& from, const std::string& to) {
    std::string s = good;
    s.replace(s.find(from), from.size(), to);
    return s;
  };
  const struct {
    std::string text;
    rec::ReadStatus status;
    const char* reason;
  } cases[] = {
      {edited("    0    7  250    1", "    0    8  250    1"), rec::ReadStatus::Error,
       "MORE THAN 7 UNCERTAIN PARAMETERS"},
      {edited("    0    7  250    1", "    0    7  250    2"), rec::ReadStatus::Error,
       "AQUIFER TYPE MUST BE 0 (CONFINED) OR 1 (LEAKY)"},
      {edited("    3\n      0.50", "    6\n      0.50"), rec::ReadStatus::Error,
       "MORE THAN 5 PERCENTILES"},
      {edited("         6\n         3\n", "         6\n        51\n"), rec::ReadStatus::Error,
       "MORE THAN 50 PAIRS IN AN EMPIRICAL TABLE"},
      {edited("         5         6\n", "         9         6\n"), rec::ReadStatus::Error,
       "EMPIRICAL TABLE FOR A PARAMETER IDENTITY OUTSIDE 1 TO 7"},
      {good.substr(0, good.find("         6         0")), rec::ReadStatus::End, ""},
      {edited("    1000.0       0.0", "    1000.0       X.0"), rec::ReadStatus::Error, ""},
  };
  for (const auto& c : cases) {
    std::istringstream in(c.text);
    Problem p;
    const rec::ReadOutcome r = read_problem(in, p);
    EXPECT_EQ(r.status, c.status) << c.text;
    EXPECT_EQ(r.reason, c.reason);
    EXPECT_LE(p.nuncp, kMaxParams);
    EXPECT_LE(p.npctl, kMaxPercentiles);
    for (int id = 1; id <= kMaxParams; ++id) EXPECT_LE(p.npairs(id), kMaxPairs);
  }
  // Cut short inside the parameters: those read so far stay.
  std::istringstream in(cases[5].text);
  Problem p;
  read_problem(in, p);
  EXPECT_EQ(p.itype(5), kEmpirical);
  EXPECT_EQ(p.npairs(5), 3);
  EXPECT_FLOAT_EQ(p.pval(3, 5), 30.0f);
}

}  // namespace
}  // namespace predn
