#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "records/decimal.h"
#include "records/records.h"

namespace {

struct Case {
  const char* format;
  rec::Items items;
  const char* expected;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.format; }

class WriterTable : public testing::TestWithParam<Case> {};

TEST_P(WriterTable, WritesExactText) {
  const Case& c = GetParam();
  EXPECT_EQ(rec::format(c.format, c.items), c.expected) << c.format;
}

const double kInf = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Fields, WriterTable,
    testing::Values(
        // Fw.0 always ends in a point; whole numbers and halves away from zero.
        Case{"(4F10.0,I5)", rec::Items(-1000.0, 500.0, -500.0, 500.0, 0),
             "    -1000.      500.     -500.      500.    0\n"},
        Case{"(F10.0)", rec::Items(125.0), "      125.\n"},
        Case{"(F10.0)", rec::Items(100.5), "      101.\n"},
        Case{"(F10.0)", rec::Items(-100.5), "     -101.\n"},
        Case{"(F10.0)", rec::Items(0.4), "        0.\n"},
        Case{"(F10.1)", rec::Items(0.25), "       0.3\n"},
        // Rounding works on the exact binary value: 0.125f is exact, 0.1f is slightly above.
        Case{"(F5.2)", rec::Items(0.125f), " 0.13\n"},
        Case{"(F5.2)", rec::Items(-0.125f), "-0.13\n"},
        Case{"(F12.9)", rec::Items(0.1f), " 0.100000001\n"},
        Case{"(F4.1)", rec::Items(0.35f), " 0.3\n"},  // 0.3499999940395...
        Case{"(F8.1)", rec::Items(9.96), "    10.0\n"},
        Case{"(F8.3)", rec::Items(-12.3456), " -12.346\n"},
        // The leading zero goes only when the field needs the room.
        Case{"(F5.3)", rec::Items(-0.5), "-.500\n"}, Case{"(F6.3)", rec::Items(-0.5), "-0.500\n"},
        Case{"(F4.3)", rec::Items(0.5), ".500\n"}, Case{"(F5.3)", rec::Items(0.5), "0.500\n"},
        // A negative value that rounds to zero keeps its sign; zero itself has none.
        Case{"(F8.2)", rec::Items(-0.001), "   -0.00\n"},
        Case{"(F8.2)", rec::Items(-0.0), "    0.00\n"},
        Case{"(F8.2)", rec::Items(0.0), "    0.00\n"},
        // Too large for the field: fewer decimals in the same width when a fixed form fits,
        // else the exponent form, asterisks when none fits.
        Case{"(F10.3)", rec::Items(1.0e7), "10000000.0\n"},
        Case{"(F10.3)", rec::Items(5123456.789), "5123456.79\n"},
        Case{"(F10.1)", rec::Items(-10350000.0f), "-10350000.\n"},
        Case{"(F10.3)", rec::Items(-1234567.0), "-1234567.0\n"},
        Case{"(F10.1)", rec::Items(-123456789.0), "-1.235E+08\n"},
        Case{"(F8.2)", rec::Items(-1.0e7), "-1.0E+07\n"},
        Case{"(F6.1)", rec::Items(1.0e7), "1.E+07\n"}, Case{"(F5.1)", rec::Items(1.0e7), "*****\n"},
        Case{"(F10.2)", rec::Items(1.0e300), " 1.000+300\n"},
        Case{"(F8.2)", rec::Items(kInf), "********\n"},
        Case{"(F8.2)", rec::Items(std::nan("")), "********\n"},
        // Ew.d against 1PEw.d.
        Case{"(E12.4)", rec::Items(123.4), "  0.1234E+03\n"},
        Case{"(1PE12.4)", rec::Items(123.4), "  1.2340E+02\n"},
        Case{"(E12.4)", rec::Items(-1.0e10), " -0.1000E+11\n"},
        Case{"(E10.4)", rec::Items(-1.0e10), "-.1000E+11\n"},
        Case{"(E12.4)", rec::Items(0.0), "  0.0000E+00\n"},
        Case{"(1PE12.4)", rec::Items(0.0), "  0.0000E+00\n"},
        Case{"(1PE12.4)", rec::Items(9.99995), "  1.0000E+01\n"},
        Case{"(E15.4)", rec::Items(1.5e-5), "     0.1500E-04\n"},
        Case{"(E12.4)", rec::Items(1.0e-100), "  0.1000E-99\n"},
        Case{"(E12.4)", rec::Items(1.0e-101), "  0.1000-100\n"},
        Case{"(D22.15)", rec::Items(0.5), " 0.500000000000000D+00\n"},
        Case{"(3(2X,1PE12.4))", rec::Items(1.0e10, 1.0e10, 1.4142e10),
             "    1.0000E+10    1.0000E+10    1.4142E+10\n"},
        // The scale factor stays in force for the F fields after it.
        Case{"(1PE10.2,F6.2)", rec::Items(1.0, 1.0), "  1.00E+00 10.00\n"},
        // Iw, Lw, Aw.
        Case{"(I5)", rec::Items(-42), "  -42\n"}, Case{"(I3)", rec::Items(1000), "***\n"},
        Case{"(I5.3)", rec::Items(7), "  007\n"}, Case{"(I5)", rec::Items(2.5), "    3\n"},
        Case{"(L5,L2)", rec::Items(true, false), "    T F\n"},
        Case{"(A5,'|')", rec::Items("ab"), "   ab|\n"},
        Case{"(A3,'|')", rec::Items("abcdef"), "abc|\n"},
        Case{"(A,'|')", rec::Items("abcdef"), "abcdef|\n"},
        // Literals, doubled quotes, X, groups of literals.
        Case{"(1X,'WELL NUMBER ',I4)", rec::Items(1), " WELL NUMBER    1\n"},
        Case{"('IT''S',2X,I2)", rec::Items(5), "IT'S   5\n"},
        Case{"(15X,5('-'))", rec::Items(), "               -----\n"},
        Case{"(F10.0,' days')", rec::Items(30.0), "       30. days\n"},
        // "/" and leading / trailing new lines.
        Case{"(/5X,'WELL NUMBER',I4)", rec::Items(3), "\n     WELL NUMBER   3\n"},
        Case{"(I2//)", rec::Items(1), " 1\n\n\n"},
        Case{"(2I3/I3)", rec::Items(1, 2, 3), "  1  2\n  3\n"},
        // Writing stops at the first data field without an item; literals before it are
        // written, blanks of X only when something follows them.
        Case{"(I5,5X,7F10.2)", rec::Items(4), "    4\n"},
        Case{"('A=',I2,' B=',I2)", rec::Items(1), "A= 1 B=\n"}, Case{"(I10)", rec::Items(), "\n"},
        Case{"(10F8.2)", rec::Items(), "\n"},
        // Reversion: to the start, or to the last group of the outer level with its count.
        Case{"(8F10.1)", rec::Items(1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0, 8.0, 9.0, 10.0),
             "       1.0       2.0       3.0       4.0       5.0       6.0       7.0       8.0\n"
             "       9.0      10.0\n"},
        Case{"(1X,'H',2(I2),'|')", rec::Items(1, 2, 3, 4, 5), " H 1 2|\n 3 4|\n 5\n"},
        Case{"(I2,(I3))", rec::Items(1, 2, 3), " 1  2\n  3\n"},
        Case{"(I2,2(I3,'.'),'|')", rec::Items(1, 2, 3, 4, 5, 6), " 1  2.  3.|\n  4.  5.|\n  6.\n"},
        Case{"(5(I5,F10.3))", rec::Items(1, 1.5, 2, 2.5), "    1     1.500    2     2.500\n"},
        Case{"(I3:,' more')", rec::Items(1), "  1\n"}));

// Cases at the edges of the notation: ties on exact binary values, fields one column too
// narrow, exponent forms in small widths and with a scale factor, and reversion into nested
// groups with repeat counts.
INSTANTIATE_TEST_SUITE_P(
    Edges, WriterTable,
    testing::Values(
        // A tie rounds away from zero only when the binary value is the tie itself.
        Case{"(F3.0)", rec::Items(2.5), " 3.\n"}, Case{"(F3.0)", rec::Items(-2.5), "-3.\n"},
        Case{"(F4.2)", rec::Items(0.375f), "0.38\n"},
        Case{"(F5.2)", rec::Items(1.005), " 1.00\n"},  // 1.00499999999999989...
        Case{"(E10.2)", rec::Items(0.125), "  0.13E+00\n"},
        Case{"(1PE8.0)", rec::Items(2.5), "  3.E+00\n"},
        Case{"(1PE9.2)", rec::Items(9.995f), " 9.99E+00\n"},  // 9.99499988...
        Case{"(E10.3)", rec::Items(9.9995), " 0.100E+02\n"},  // the carry raises the exponent
        // One column short: the sign or the leading zero goes first, then the field overflows.
        Case{"(F3.1)", rec::Items(-0.5), "-.5\n"}, Case{"(F2.1)", rec::Items(-0.5), "**\n"},
        Case{"(F2.0)", rec::Items(-0.4), "**\n"}, Case{"(F5.1)", rec::Items(99.95), "100.0\n"},
        Case{"(F4.1)", rec::Items(99.95), "100.\n"}, Case{"(F3.1)", rec::Items(99.95), "***\n"},
        Case{"(F7.1)", rec::Items(-9999.96), "-10000.\n"},
        Case{"(F8.3)", rec::Items(-999.9996), "-1000.00\n"},
        Case{"(F7.1)", rec::Items(-99999.96), "-1.E+05\n"}, Case{"(I2)", rec::Items(-9), "-9\n"},
        Case{"(I2)", rec::Items(-10), "**\n"}, Case{"(I3.2)", rec::Items(-1), "-01\n"},
        // E in small widths: the leading zero, then the field, gives way.
        Case{"(E7.1)", rec::Items(1.5), "0.2E+01\n"}, Case{"(E6.1)", rec::Items(1.5), ".2E+01\n"},
        Case{"(E5.1)", rec::Items(1.5), "*****\n"}, Case{"(E6.1)", rec::Items(-1.5), "******\n"},
        Case{"(1PE7.1)", rec::Items(-0.05), "*******\n"},
        Case{"(E10.3E3)", rec::Items(123.456), "0.123E+003\n"},
        Case{"(1PE10.3E1)", rec::Items(1.0e10), "**********\n"},
        Case{"(2PE10.2)", rec::Items(123.4), "  12.3E+01\n"},
        Case{"(-1PE10.3)", rec::Items(123.4), " 0.012E+04\n"},
        // Reversion goes to the last group of the outer level with its count, however deep the
        // groups inside it; a scale factor stays in force across it.
        Case{"(I2,2(I1,2(I2)))", rec::Items(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13),
             " 12 3 45 6 7\n8 910*1213\n"},
        Case{"(2(I2,'a'),3(I1))", rec::Items(1, 2, 3, 4, 5, 6, 7, 8, 9, 10),
             " 1a 2a345\n678\n9*\n"},
        Case{"(I1,2(I2,(I3)))", rec::Items(1, 2, 3, 4, 5, 6, 7, 8), "1 2  3 4  5\n 6  7 8\n"},
        Case{"(2(1X,2(I1,'+')),'|')", rec::Items(1, 2, 3, 4, 5, 6, 7, 8, 9),
             " 1+2+ 3+4+|\n 5+6+ 7+8+|\n 9+\n"},
        Case{"(I1,3(/I2))", rec::Items(1, 2, 3, 4, 5), "1\n 2\n 3\n 4\n\n 5\n\n"},
        Case{"(1PE10.2,(F6.2))", rec::Items(1.0, 1.0, 2.0), "  1.00E+00 10.00\n 20.00\n"}));

// Ranges write each element as an item; floats convert exactly.
TEST(Writer, RangesAndMixedItems) {
  std::vector<float> xy{1.5f, -2.25f, 3.0f};
  EXPECT_EQ(rec::fmt("(I10)", 3), "         3\n");
  EXPECT_EQ(rec::fmt("(4F10.1)", xy, 4.0), "       1.5      -2.3       3.0       4.0\n");
}

// Files read back must not lose a value to the fixed field: more decimals where they fit, else
// the exponent form.
TEST(Writer, StoredPolicyKeepsValuesThatAFixedFieldWouldLose) {
  struct C {
    const char* format;
    double value;
    const char* report;
    const char* stored;
  };
  for (const C& c : {
           C{"(F10.1)", 0.03, "       0.0\n", "      0.03\n"},
           C{"(F10.6)", 2.0e-7, "  0.000000\n", " 0.0000002\n"},
           C{"(F10.2)", 0.123f, "      0.12\n", "     0.123\n"},   // reads back 2.4 % off
           C{"(F10.2)", 0.0099f, "      0.01\n", "    0.0099\n"},  // 1.01 % off
           C{"(F10.3)", 1.0e7, "10000000.0\n", "10000000.0\n"},
           C{"(F10.1)", 0.14, "       0.1\n", "      0.14\n"},   // reads back 29 % off
           C{"(F10.1)", 12.34, "      12.3\n", "      12.3\n"},  // within 1 %
           C{"(F10.1)", 0.0, "       0.0\n", "       0.0\n"},
           C{"(F8.2)", -0.001, "   -0.00\n", "  -0.001\n"},
           C{"(F10.3)", 1.0e-30, "     0.000\n", " 1.000E-30\n"},
           C{"(F10.6)", 1.234e-9, "  0.000000\n", " 1.234E-09\n"},
           C{"(F10.0)", 0.4, "        0.\n", "       0.4\n"},
           C{"(F10.0)", 123.4, "      123.\n", "      123.\n"},
           C{"(F10.2)", 0.005, "      0.01\n", "     0.005\n"},  // reads back twice the value
           C{"(F10.2)", 0.995, "      0.99\n", "      0.99\n"},  // 0.99499999...: within 1 %
           C{"(F7.2)", 1.0e-9, "   0.00\n", " 1.E-09\n"},
           C{"(F8.2)", 1.23e-5, "    0.00\n", ".0000123\n"},  // the leading zero gives way
           // No exponent form fits: the fixed form still reads back as a number.
           C{"(F5.2)", 1.0e-9, " 0.00\n", " 0.00\n"},
           C{"(F4.2)", -0.001, "-.00\n", "-.00\n"},
       }) {
    EXPECT_EQ(rec::fmt(c.format, c.value), c.report) << c.format << " " << c.value;
    EXPECT_EQ(rec::fmt_stored(c.format, c.value), c.stored) << c.format << " " << c.value;
  }
}

// Integer fields against printf's layout of the same number, over every digit count, both
// signs, the 32-bit and 64-bit limits and field widths from too narrow to wider than a block:
// the digits, their right justification and the asterisks of a number too wide.
TEST(Writer, IntegerFieldsMatchPrintf) {
  std::vector<std::int64_t> values{0,
                                   std::numeric_limits<std::int64_t>::min(),
                                   std::numeric_limits<std::int64_t>::max(),
                                   std::numeric_limits<std::int32_t>::min(),
                                   4294967295LL,
                                   4294967296LL,
                                   -4294967295LL,
                                   -4294967296LL};
  for (std::int64_t p = 1; p < 1000000000000000000LL; p *= 10)
    for (std::int64_t v : {p - 1, p, p + 1, 2 * p - 1, 9 * p + (p - 1) / 9})
      for (std::int64_t sign : {1, -1}) values.push_back(sign * v);
  for (std::int64_t v : values) {
    char expected[64];
    for (int w : {1, 2, 5, 9, 10, 11, 12, 16, 17, 21}) {
      const std::string format = "(I" + std::to_string(w) + ")";
      const int n = std::snprintf(expected, sizeof expected, "%*lld", w, static_cast<long long>(v));
      const std::string want = n > w ? std::string(static_cast<std::size_t>(w), '*') : expected;
      EXPECT_EQ(rec::fmt(format, v), want + "\n") << format << " " << v;
      // Several fields to a line, after blanks of X.
      EXPECT_EQ(rec::fmt("(2X,2I" + std::to_string(w) + ")", v, v), "  " + want + want + "\n")
          << w << " " << v;
    }
    const int n = std::snprintf(expected, sizeof expected, "%12.8lld", static_cast<long long>(v));
    EXPECT_EQ(rec::fmt("(I12.8)", v), (n > 12 ? "************" : std::string(expected)) + "\n")
        << v;
  }
}

// Fixed fields against printf's text of the same value with the same decimals, where the two
// rules agree (not at an exact tie, which printf sends to the even digit): the same text
// right-justified when it fits, the leading zero given up when only it does not fit, and the
// stored policy writing the same for a value of 51 units of the last place or more. Values of
// every magnitude a field shows, with carries into a new digit, for every width up to beyond
// a block and every number of decimals up to beyond eight.
TEST(Writer, FixedFieldsMatchPrintf) {
  std::mt19937_64 random(7);
  std::vector<double> values{0.0,         -0.0,         0.04,         -0.04,  0.96,           9.96,
                             99999999.96, 4294967295.4, 4294967296.6, 1.0e15, 123456789012.25};
  for (int i = 0; i < 1000; ++i) {
    const double magnitude = std::pow(10.0, std::uniform_real_distribution<>(-4.0, 10.0)(random));
    const double v = (i % 2 ? -1.0 : 1.0) * magnitude;
    values.push_back(v);
    values.push_back(static_cast<float>(v));
  }
  char expected[400];  // (zero, also a negative zero, has no sign)
  for (double v : values) {
    // Every fraction digit of the value: a double has at most 1074.
    const std::string fraction =
        rec::detail::round_fixed(rec::detail::exact_decimal(v), 1100).frac_part;
    for (int d = 0; d <= 9; ++d) {
      const std::size_t place = static_cast<std::size_t>(d);
      if (fraction[place] == '5' && fraction.find_first_not_of('0', place + 1) == std::string::npos)
        continue;  // an exact tie
      const int n = std::snprintf(expected, sizeof expected, "%#.*f", d, v == 0.0 ? 0.0 : v);
      std::string text(expected, static_cast<std::size_t>(n));
      for (int w : {4, 6, 8, 10, 12, 16, 17, 24}) {
        std::string want = text;
        if (want.size() == static_cast<std::size_t>(w) + 1 && want.find("0.") == (v < 0 ? 1 : 0))
          want.erase(v < 0 ? 1 : 0, 1);
        if (want.size() > static_cast<std::size_t>(w)) continue;  // a fallback form
        want.insert(0, static_cast<std::size_t>(w) - want.size(), ' ');
        const std::string format = "(F" + std::to_string(w) + "." + std::to_string(d) + ")";
        ASSERT_EQ(rec::fmt(format, v), want + "\n") << format << " " << v;
        ASSERT_EQ(rec::fmt("(3X," + format.substr(1), v), "   " + want + "\n") << format << v;
        if (std::fabs(v) * std::pow(10.0, d) >= 51.0) {
          ASSERT_EQ(rec::fmt_stored(format, v), want + "\n") << format << " " << v;
        }
      }
    }
  }
}

// Floats written from a range of them round on their exact products with the power of ten of
// the field, halves away from zero: the same text as items of the same floats, whose fields
// the judge above checks, at halves (binary fractions), near them and far from them, under
// both policies.
TEST(Writer, FloatRangesRoundAsTheirItems) {
  std::mt19937 random(11);
  std::vector<float> values;
  for (int k = -500; k <= 500; ++k) {
    values.push_back(static_cast<float>(k) * 0.125f);
    values.push_back(static_cast<float>(k) * 0.0078125f);
    values.push_back(static_cast<float>(k) * 0.05f);
  }
  for (int i = 0; i < 500; ++i)
    values.push_back(
        static_cast<float>(std::pow(10.0, std::uniform_real_distribution<>(-9, 16)(random))));
  for (float f : {0.5f, 2.5f, 0.25f, 1.0e-45f, 3.4e38f, 99999999.5f, 4294967296.0f})
    values.push_back(f);
  for (int d : {0, 1, 2, 3, 5, 8, 9}) {
    for (int w : {4, 10, 17}) {
      const std::string format = "(F" + std::to_string(w) + "." + std::to_string(d) + ")";
      for (float f : values) {
        for (rec::RealPolicy policy : {rec::RealPolicy::Report, rec::RealPolicy::Stored}) {
          ASSERT_EQ(rec::format(format, std::span<const float>(&f, 1), policy),
                    rec::format(format, rec::Items(f), policy))
              << format << " " << f;
        }
      }
    }
  }
}

// A range of numbers alone is written without items: the same text, and the same refusal of a
// field of the wrong kind, as items of the same numbers.
TEST(Writer, NumberRangesWriteAsTheirItems) {
  const std::vector<float> floats{1.25f, -0.5f, 3.0e9f, 0.0f, -7.75f};
  const std::vector<double> doubles{2.5, -1.0e-7, 123456.789, 1.0e300};
  const std::vector<int> ints{0, -1, 42, 2147483647, -2147483647 - 1};
  const auto same = [](const char* format, const auto& numbers) {
    std::string items, range;
    try {
      items = rec::format(format, rec::Items(numbers));
    } catch (const rec::FormatError&) {
      items = "refused";
    }
    try {
      range = rec::fmt(format, numbers);
    } catch (const rec::FormatError&) {
      range = "refused";
    }
    EXPECT_EQ(range, items) << format;
  };
  for (const char* format : {"(8F10.1)", "(3(1X,1PE12.4))", "(I10)", "(2I5,F8.3)", "(L3)", "(A4)",
                             "(F4.1)", "(2X,5F6.0:,'|')"}) {
    same(format, floats);
    same(format, doubles);
    same(format, ints);
  }
  EXPECT_EQ(rec::fmt_stored("(F10.1)", std::vector<float>{0.03f}), "      0.03\n");
}

TEST(Writer, StreamWriteAndFormatErrors) {
  std::ostringstream out;
  rec::write(out, "(2I5)", 10, 15);
  EXPECT_EQ(out.str(), "   10   15\n");
  for (const char* bad : {"I5", "(I5", "(F10)", "(Q5)", "('open)", "(I0)"})
    EXPECT_THROW(rec::fmt(bad, 1), std::invalid_argument) << bad;
  EXPECT_THROW(rec::fmt("(I5)", "text"), std::invalid_argument);
  // Items left over for a format that takes no more of them.
  EXPECT_THROW(rec::fmt("('TEXT')", 1), std::invalid_argument);
  EXPECT_THROW(rec::fmt("(I5,(' x'))", 1, 2), std::invalid_argument);
}

}  // namespace
