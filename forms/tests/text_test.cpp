// VAL, ECHOTXT, ASCII and the rounding of integers read as reals.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "forms/forms.h"
#include "screen/headless.h"

namespace {

struct ValCase {
  const char* text;
  double number;
  int status;
};

TEST(Val, ReadsNumbersAndFlagsUnreadableText) {
  const ValCase cases[] = {
      {"5", 5.0, 0},  // no point: a whole number, not 18 implied decimals
      {"", 0.0, 0},   // blank
      {"          ", 0.0, 0}, {"2.e5", 200000.0, 0},  // what WINRED makes of 2, e, 5
      {"-12.25", -12.25, 0},  {"  7  ", 7.0, 0},     {"1.0E-10", 1.0e-10, 0},
      {"abc", 0.0, 31},       {"2.e5e5", 0.0, 31},  // several exponent letters
      {"1.5.2", 0.0, 31},
  };
  kit::HeadlessBackend b;
  kit::Kit k(b);
  for (const ValCase& c : cases) {
    k.seterr(99);
    EXPECT_DOUBLE_EQ(forms::val(k, c.text), c.number) << '"' << c.text << '"';
    EXPECT_EQ(k.iserror(), c.status) << '"' << c.text << '"';
  }
}

struct EchoCase {
  const char* fmt;
  int ival;
  float rval;
  int iflag;
  const char* text;
};

TEST(Echotxt, LeftJustifiesTenCharacters) {
  const EchoCase cases[] = {
      {"(I10)", 12, 0.0f, 0, "12        "},
      {"(I10)", -7, 0.0f, 0, "-7        "},
      {"(I10)", 0, 0.0f, 0, "0         "},       // an integer zero is shown
      {"(F10.2)", 0, 5.0e-9f, 1, "          "},  // below 1.0E-8: blank
      {"(F10.2)", 0, -5.0e-9f, 1, "          "},
      {"(F10.2)", 0, 12.5f, 1, "12.50     "},
      {"(F10.1)", 0, -1000.0f, 1, "-1000.0   "},
      {"(F10.6)", 0, 0.001f, 1, "0.001000  "},
      // A value the fixed form would lose is shown so that it reads back as the same float:
      // with the decimals it needs, else in exponent form.
      {"(F10.1)", 0, 0.04f, 1, "0.04      "},
      {"(F10.2)", 0, 0.0108738f, 1, "0.0108738 "},
      {"(F10.1)", 0, -0.109f, 1, "-0.109    "},
      {"(F10.1)", 0, 1.234e-8f, 1, "1.234E-08 "},
      // A narrower format ends the text in blanks: nothing follows the last blank, so the
      // text stays as written.
      {"(I5)", 12, 0.0f, 0, "   12     "},
      {"(F6.2)", 0, 1.5f, 1, "  1.50    "},
  };
  for (const EchoCase& c : cases)
    EXPECT_EQ(forms::echotxt(c.fmt, c.ival, c.rval, c.iflag), c.text) << c.fmt << ' ' << c.rval;
}

TEST(FieldEcho, ShowsTheValueInTheFieldsOwnWidth) {
  const struct {
    const char* fmt;
    float value;
    int width;
    const char* text;
  } cases[] = {
      // A five-column field of an F10.2 value: as many decimals as read back as the same float,
      // else the most that fit.
      {"(F10.2)", 0.0099f, 5, ".0099     "},
      {"(F10.2)", 0.0108738f, 5, ".0109     "},
      {"(F10.2)", 0.123f, 5, "0.123     "},
      {"(F10.2)", 0.25f, 5, "0.25      "},
      {"(F10.2)", -0.123f, 5, "-.123     "},
      {"(F10.2)", 123456.0f, 5, "*****     "},
      {"(F10.2)", 0.0f, 5, "          "},
      // As wide as the format: ECHOTXT itself.
      {"(F10.2)", 0.0099f, 10, "0.0099    "},
      {"(F10.1)", -10350000.0f, 10, "-10350000."},
  };
  for (const auto& c : cases)
    EXPECT_EQ(forms::field_echo(c.fmt, c.value, c.width), c.text) << c.value << ' ' << c.width;
}

TEST(Ascii, SpellsWellNumbers) {
  const struct {
    int n;
    char ch1, ch2;
  } cases[] = {{7, '7', '\0'}, {0, '0', '\0'}, {42, '4', '2'}, {10, '1', '0'}, {99, '9', '9'}};
  for (const auto& c : cases) {
    char a = 'x', b = 'x';
    forms::ascii(c.n, a, b);
    EXPECT_EQ(a, c.ch1) << c.n;
    EXPECT_EQ(b, c.ch2) << c.n;
  }
}

TEST(Nint, RoundsHalvesAwayAndSaturates) {
  constexpr int kMax = std::numeric_limits<int>::max();
  constexpr int kMin = std::numeric_limits<int>::min();
  const struct {
    double x;
    int n;
  } cases[] = {{2.5, 3},          {-2.5, -3},
               {0.4, 0},          {2.4999, 2},
               {1e20, kMax},      {-1e20, kMin},
               {std::nan(""), 0}, {std::numeric_limits<double>::infinity(), kMax}};
  for (const auto& c : cases) EXPECT_EQ(forms::nint(c.x), c.n) << c.x;
}

}  // namespace
