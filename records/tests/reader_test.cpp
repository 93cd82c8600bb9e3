#include <gtest/gtest.h>

#include <sstream>

#include "records/records.h"

namespace {

using rec::ReadStatus;

// One real field read by a format: the text of the file, the status and the value.
struct RealCase {
  const char* text;
  const char* format;
  ReadStatus status;
  double value;
};

void PrintTo(const RealCase& c, std::ostream* os) { *os << '"' << c.text << "\" " << c.format; }

class RealFields : public testing::TestWithParam<RealCase> {};

TEST_P(RealFields, ReadAsAFixedField) {
  const RealCase& c = GetParam();
  std::istringstream in(c.text);
  rec::Reader r(in);
  double x = -777.0;
  ASSERT_EQ(r(c.format, x), c.status);
  if (c.status == ReadStatus::Ok) {
    EXPECT_DOUBLE_EQ(x, c.value);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, RealFields,
    testing::Values(RealCase{"          \n", "(F10.2)", ReadStatus::Ok, 0.0},
                    RealCase{"\n", "(F10.2)", ReadStatus::Ok, 0.0},  // short line: blank
                    RealCase{"     12345\n", "(F10.2)", ReadStatus::Ok, 123.45},
                    RealCase{"1 2 3 4 5 \n", "(F10.2)", ReadStatus::Ok, 123.45},  // blanks ignored
                    RealCase{"     123.4\n", "(F10.2)", ReadStatus::Ok, 123.4},   // point wins
                    RealCase{"       100\n", "(F10.1)", ReadStatus::Ok, 10.0},
                    RealCase{"         1\n", "(F10.6)", ReadStatus::Ok, 1.0e-6},
                    RealCase{"    -1.5E3\n", "(F10.2)", ReadStatus::Ok, -1500.0},
                    RealCase{" 2.000E-07\n", "(F10.6)", ReadStatus::Ok, 2.0e-7},
                    RealCase{"   1.5D+03\n", "(F10.0)", ReadStatus::Ok, 1500.0},
                    RealCase{"    1.5+03\n", "(F10.0)", ReadStatus::Ok, 1500.0},
                    RealCase{"     15E-1\n", "(F10.0)", ReadStatus::Ok, 1.5},
                    RealCase{"0.500000000000000000\n", "(D22.18)", ReadStatus::Ok, 0.5},
                    // A scale factor divides a field without exponent only.
                    RealCase{"       1.5\n", "(1PF10.2)", ReadStatus::Ok, 0.15},
                    RealCase{"     1.5E1\n", "(1PF10.2)", ReadStatus::Ok, 15.0},
                    RealCase{"   abc\n", "(F10.2)", ReadStatus::Error, 0.0},
                    RealCase{"    12.5x\n", "(F10.2)", ReadStatus::Error, 0.0},
                    RealCase{"    1.2.3\n", "(F10.2)", ReadStatus::Error, 0.0},
                    RealCase{"      1E\n", "(F10.2)", ReadStatus::Error, 0.0},
                    RealCase{"        -\n", "(F10.2)", ReadStatus::Error, 0.0},
                    RealCase{"    1E999\n", "(F10.2)", ReadStatus::Error, 0.0},
                    RealCase{"", "(F10.2)", ReadStatus::End, 0.0},
                    RealCase{"\x1a", "(F10.2)", ReadStatus::End, 0.0}));

// Fields as a hand might type them: exponents in F fields with and without a point, a bare
// point, blanks inside the number, a scale factor, signs alone.
INSTANTIATE_TEST_SUITE_P(
    HandTyped, RealFields,
    testing::Values(RealCase{"1.5E3\n", "(F10.0)", ReadStatus::Ok, 1500.0},
                    RealCase{"  -.5\n", "(F10.0)", ReadStatus::Ok, -0.5},
                    RealCase{"  -.5\n", "(F10.3)", ReadStatus::Ok, -0.5},
                    // Without a point the implied decimals still apply before the exponent.
                    RealCase{"      15E2\n", "(F10.2)", ReadStatus::Ok, 15.0},
                    RealCase{"   1.5d-1\n", "(F10.0)", ReadStatus::Ok, 0.15},
                    RealCase{"1.5 E +3\n", "(F10.0)", ReadStatus::Ok, 1500.0},
                    RealCase{"     12345\n", "(F10.4)", ReadStatus::Ok, 1.2345},
                    RealCase{"   +7\n", "(F5.0)", ReadStatus::Ok, 7.0},
                    RealCase{"1234567\n", "(F5.0)", ReadStatus::Ok, 12345.0},  // five columns
                    RealCase{"        5.\n", "(1PF10.0)", ReadStatus::Ok, 0.5},
                    RealCase{"      5.E0\n", "(1PF10.0)", ReadStatus::Ok, 5.0},
                    RealCase{"   1.5\r\n", "(F6.0)", ReadStatus::Ok, 1.5},
                    RealCase{"     .\n", "(F10.0)", ReadStatus::Error, 0.0},
                    RealCase{"    +.\n", "(F10.0)", ReadStatus::Error, 0.0},
                    RealCase{"     E5\n", "(F10.0)", ReadStatus::Error, 0.0},
                    RealCase{"  1.5e3x\n", "(F10.0)", ReadStatus::Error, 0.0}));

TEST(Reader, RecordsOfMixedFields) {
  std::istringstream in(
      "  -1000.0     500.0    -500.0     500.0      10.0    0    1\r\n"
      "    1     25.00   20    1\n"
      "WELL A    Lx\n"
      "    T\n");
  rec::Reader r(in);
  float x[4];
  float dl = 0;
  int iunits = -1, ihcalc = -1;
  ASSERT_EQ(r("(5F10.1,2I5)", x, dl, iunits, ihcalc), ReadStatus::Ok);
  EXPECT_EQ(x[0], -1000.0f);
  EXPECT_EQ(x[3], 500.0f);
  EXPECT_EQ(dl, 10.0f);
  EXPECT_EQ(iunits, 0);
  EXPECT_EQ(ihcalc, 1);  // the CR of a CR LF line end is not part of the field
  int iczopt = 0, npath = 0, iplot = 0;
  double ttime = 0;
  ASSERT_EQ(r("(I5,F10.2,2I5)", iczopt, ttime, npath, iplot), ReadStatus::Ok);
  EXPECT_EQ(iczopt, 1);
  EXPECT_EQ(ttime, 25.0);
  EXPECT_EQ(npath, 20);
  EXPECT_EQ(iplot, 1);
  std::string name, tail;
  ASSERT_EQ(r("(A10,1X,A3)", name, tail), ReadStatus::Ok);
  EXPECT_EQ(name, "WELL A    ");
  EXPECT_EQ(tail, "x  ");  // padded to its width from the short line
  bool flag = false;
  ASSERT_EQ(r("(L5)", flag), ReadStatus::Ok);
  EXPECT_TRUE(flag);
  EXPECT_EQ(r("(I5)", iczopt), ReadStatus::End);
  EXPECT_EQ(r.line_number(), 4);
}

TEST(Reader, IntegerFieldErrors) {
  for (const char* text : {"  1.0\n", "   1a\n", "    -\n", "99999999999\n"}) {
    std::istringstream in(text);
    rec::Reader r(in);
    int i = 0;
    EXPECT_EQ(r("(I11)", i), ReadStatus::Error) << text;
  }
}

// Slashes, literals, skips and reversion move through the lines as the writer does, so what
// one writes the other reads back.
TEST(Reader, ReadsBackWhatTheWriterWrites) {
  std::vector<float> heads(12);
  for (int i = 0; i < 12; ++i) heads[i] = 0.125f * static_cast<float>(i) - 0.5f;
  std::string text = rec::fmt("(1X,'WELL NUMBER ',I4)", 7) + rec::fmt("(10F8.3)", heads) +
                     rec::fmt("(2I5/F10.1)", 3, 4, 2.5);
  std::istringstream in(text);
  rec::Reader r(in);
  int well = 0;
  ASSERT_EQ(r("(1X,'WELL NUMBER ',I4)", well), ReadStatus::Ok);
  EXPECT_EQ(well, 7);
  std::vector<float> back(12);
  ASSERT_EQ(r("(10F8.3)", back), ReadStatus::Ok);
  EXPECT_EQ(back, heads);
  int a = 0, b = 0;
  double c = 0;
  ASSERT_EQ(r("(2I5/F10.1)", a, b, c), ReadStatus::Ok);
  EXPECT_EQ(c, 2.5);
}

TEST(Reader, EndInsideARecordAndCtrlZ) {
  {
    std::istringstream in("    1    2\n");
    rec::Reader r(in);
    int v[4];
    EXPECT_EQ(r("(2I5)", v), ReadStatus::End);  // the second line is missing
  }
  {
    std::istringstream in("    5\r\n\x1a");
    rec::Reader r(in);
    int v = 0;
    EXPECT_EQ(r("(I5)", v), ReadStatus::Ok);
    EXPECT_EQ(v, 5);
    EXPECT_EQ(r("(I5)", v), ReadStatus::End);
    std::string line;
    EXPECT_FALSE(r.read_line(line));
  }
}

TEST(Reader, ListDirected) {
  std::istringstream in(
      "  3, 1.5  -2.5E+01\n"
      " 4.0\n"
      " 7 8 / 9\n"
      " 1,,3\n"
      "\n"
      " 4, 5 'it''s'\n"
      " 2*5.0\n"
      " 1 x2\n"
      " 1\n");
  rec::Reader r(in);
  int n = 0;
  float a = 0, b = 0;
  double c = 0;
  ASSERT_EQ(r.free(n, a, b, c), ReadStatus::Ok);  // continues onto the next line
  EXPECT_EQ(n, 3);
  EXPECT_EQ(a, 1.5f);
  EXPECT_EQ(b, -25.0f);
  EXPECT_EQ(c, 4.0);
  int p = 0, q = 0, s = -1;
  ASSERT_EQ(r.free(p, q, s), ReadStatus::Ok);  // the slash ends the record
  EXPECT_EQ(q, 8);
  EXPECT_EQ(s, -1);
  float v[5] = {9, 9, 9, 9, 9};
  std::string t;
  // 1, an empty item, 3, past a blank line 4 and 5, then a quoted text.
  ASSERT_EQ(r.free(v, t), ReadStatus::Ok);
  EXPECT_EQ(v[0], 1.0f);
  EXPECT_EQ(v[1], 9.0f);
  EXPECT_EQ(t, "it's");
  EXPECT_EQ(v[4], 5.0f);
  float y = 0, z = 0;
  EXPECT_EQ(r.free(y), ReadStatus::Error);  // no repeat counts
  EXPECT_EQ(r.free(y, z), ReadStatus::Error);
  EXPECT_EQ(r.free(y, z), ReadStatus::End);
}

TEST(Reader, ParseHelpers) {
  double x = 0;
  EXPECT_TRUE(rec::parse_real("  ", 3, x));
  EXPECT_EQ(x, 0.0);
  EXPECT_TRUE(rec::parse_real(" 1.25E2", 0, x));
  EXPECT_EQ(x, 125.0);
  EXPECT_FALSE(rec::parse_real("1,5", 0, x));
  std::int64_t i = 0;
  EXPECT_TRUE(rec::parse_integer(" -12 ", i));
  EXPECT_EQ(i, -12);
  EXPECT_FALSE(rec::parse_integer("12.", i));
}

}  // namespace
