/*
 * Drives ProblemReader over in-memory streams and checks what outcome() holds after reads and
 * requirements. One fixed script of three reads and two require calls runs over a table of texts,
 * so each row decides where the first failure falls. The remaining tests cover a range read and
 * the reason texts of the magnitude and sign checks.
 */
#include "records/problem_reader.h"

#include <gtest/gtest.h>

#include <limits>
#include <sstream>
#include <utility>

namespace {

using rec::ReadStatus;

// Three records; the first failure decides the outcome and later reads leave their targets alone.
struct StickyCase {
  const char* name;
  const char* text;
  bool refuse_first;  // refuse the file after the first record
  ReadStatus status;
  const char* reason;
  int first, second, third;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name in its messages.
void PrintTo(const StickyCase& c, std::ostream* os) { *os << c.name; }

class Sticky : public testing::TestWithParam<StickyCase> {};

TEST_P(Sticky, FirstFailureIsKept) {
  const StickyCase& c = GetParam();
  std::istringstream in(c.text);
  rec::ProblemReader rd(in);
  // -1 marks a target no read has stored into, so the rows' texts must not hold -1 as a value.
  int a = -1, b = -1, d = -1;
  const bool first = rd("(I5)", a);
  if (c.refuse_first) rd.require(a != 1, "COUNT IS ONE");
  const bool second = rd("(I5)", b);
  // Fails in every row, so the third read can never succeed; its reason is kept only when nothing
  // failed earlier.
  rd.require(false, "A LATER REASON");
  const bool third = rd("(I5)", d);
  EXPECT_EQ(rd.outcome().status, c.status);
  EXPECT_EQ(rd.outcome().reason, c.reason);
  EXPECT_EQ(rd.ok(), c.status == ReadStatus::Ok);
  EXPECT_EQ(first, c.first != -1);
  EXPECT_FALSE(second && c.refuse_first);
  EXPECT_FALSE(third);
  EXPECT_EQ(a, c.first);
  EXPECT_EQ(b, c.second);
  EXPECT_EQ(d, c.third);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Sticky,
    testing::Values(StickyCase{"refusal", "    1\n    2\n    3\n", true, ReadStatus::Error,
                               "COUNT IS ONE", 1, -1, -1},
                    StickyCase{"malformed field", "    1\n  xx\n    3\n", false, ReadStatus::Error,
                               "", 1, -1, -1},
                    StickyCase{"early end", "    1\n", false, ReadStatus::End, "", 1, -1, -1},
                    StickyCase{"refusal after the reads", "    1\n    2\n    3\n", false,
                               ReadStatus::Error, "A LATER REASON", 1, 2, -1}),
    [](const auto& info) {
      // GoogleTest takes only letters, digits and underscores in a parameter name, so "early end"
      // becomes "early_end".
      std::string n = info.param.name;
      for (char& ch : n)
        if (ch == ' ') ch = '_';
      return n;
    });

TEST(ProblemReader, ReadsRangesAndRequiresWhatHolds) {
  std::istringstream in("   1.5   2.5\n");
  rec::ProblemReader rd(in);
  float v[2] = {0, 0};
  EXPECT_TRUE(rd.read("(2F6.0)", {std::span<float>(v)}));
  EXPECT_TRUE(rd.require(v[1] > v[0], "NOT ASCENDING"));
  EXPECT_TRUE(rd.ok());
  EXPECT_EQ(v[1], 2.5f);
  EXPECT_EQ(rd.outcome().reason, "");
}

}  // namespace

TEST(ProblemReader, MagnitudeAndSignReasons) {
  // A value equal to a bound passes, the sign is ignored in the comparison (-1.5E9 is beyond
  // 1.0E9), and NaN counts as beyond.
  const struct {
    double v, max, min;
    const char* reason;
  } cases[] = {
      {1.0E9, 1.0E9, 0, ""},
      {-1.5E9, 1.0E9, 0, "X BEYOND 1.0E+09"},
      {std::numeric_limits<double>::quiet_NaN(), 1.0E9, 0, "X BEYOND 1.0E+09"},
      {0, 1.0E9, 1.0E-6, ""},  // zero is no magnitude: its own checks decide
      {-1.0E-7, 1.0E9, 1.0E-6, "X BELOW 1.0E-06"},
      {1.0E-6, 1.0E9, 1.0E-6, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(rec::magnitude_refusal(c.v, c.max, "X", c.min), c.reason) << c.v;
    // The stream stays empty because these checks take their value directly and read no record.
    std::istringstream in;
    rec::ProblemReader rd(in);
    EXPECT_EQ(rd.require_within(c.v, c.max, "X", c.min), std::string(c.reason).empty());
    EXPECT_EQ(rd.outcome().reason, c.reason);
  }
  for (const auto& [v, reason] :
       {std::pair{0.0, "STEP IS ZERO"}, {-1.0, "STEP MUST BE ABOVE 0"}, {2.0, ""}}) {
    std::istringstream in;
    rec::ProblemReader rd(in);
    rd.require_positive(v, "STEP");
    EXPECT_EQ(rd.outcome().reason, reason);
  }
}
