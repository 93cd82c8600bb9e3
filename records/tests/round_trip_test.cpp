// Properties over many values: what the package writes for itself it reads back, and no input
// line makes a reader misbehave.
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <sstream>
#include <string>
#include <string_view>

#include "records/records.h"

namespace {

// The exponent form keeps w - 6 significant digits: within 1 % from ten columns up, while an
// eight-column field keeps two digits (within 5 %).
TEST(RoundTrip, StoredFixedFieldsKeepEveryValue) {
  std::mt19937 gen(12345);
  std::uniform_real_distribution<double> exponent(-12.0, 12.0);
  struct F {
    const char* format;
    double tolerance;
  };
  for (const auto& [format, tolerance] :
       {F{"(F10.1)", 0.01}, F{"(F10.3)", 0.01}, F{"(F10.6)", 0.01}, F{"(F10.0)", 0.01},
        F{"(F12.3)", 0.01}, F{"(F8.2)", 0.05}}) {
    for (int i = 0; i < 4000; ++i) {
      const float x = static_cast<float>((i % 2 ? -1.0 : 1.0) * std::pow(10.0, exponent(gen)));
      const std::string text = rec::fmt_stored(format, x);
      std::istringstream in(text);
      rec::Reader r(in);
      float back = 0;
      ASSERT_EQ(r(format, back), rec::ReadStatus::Ok) << text;
      EXPECT_LE(std::fabs(back - x), tolerance * std::fabs(x)) << format << " " << x << " " << text;
    }
  }
}

// A value whose fixed form would lose it is written with as many decimals as it needs to read
// back as the same float, so a file read and written again keeps its text; where no such text
// fits, the most decimals that do (without trailing zeros), else the exponent form. Values the
// fixed form holds within 1 % keep it.
TEST(RoundTrip, StoredFixedFieldsWrittenAgainKeepTheirText) {
  struct C {
    const char* format;
    float value;
    const char* text;
  };
  for (const C& c : {
           C{"(F10.2)", 0.0108738f, " 0.0108738"},
           C{"(F10.2)", -0.0108738f, "-0.0108738"},
           C{"(F10.2)", 0.0327f, "    0.0327"},
           C{"(F10.1)", 0.109f, "     0.109"},
           C{"(F10.4)", 0.00000101f, "0.00000101"},
           C{"(F10.6)", 2.0e-7f, " 0.0000002"},
           C{"(F10.3)", 1.0e-30f, " 1.000E-30"},  // no fixed form reads back
           C{"(F10.6)", -1.234e-9f, "-1.234E-09"},
           C{"(F10.2)", 0.123456791f, "0.12345679"},  // nine digits do not fit: eight
           C{"(F8.3)", 0.0012300012f, " 0.00123"},    // ".0012300" gives up its zeros
           C{"(F8.3)", 0.0123456f, ".0123456"},       // the leading zero gives way
           C{"(F5.2)", 0.0108738f, ".0109"},
           C{"(F5.1)", 0.0327f, ".0327"},
           C{"(F5.2)", 1.0e-9f, " 0.00"},  // nothing fits: the field's own form
           // Values the fixed form holds within 1 % are written as they are.
           C{"(F10.2)", 0.994f, "      0.99"},
           C{"(F10.6)", 0.00000101f, "  0.000001"},  // 0.99 % off
           C{"(F10.2)", 12.3456f, "     12.35"},
           C{"(F10.3)", 5123456.0f, "5123456.00"},
           C{"(F5.2)", -0.51f, "-0.51"},
       }) {
    const std::string text = rec::fmt_stored(c.format, c.value);
    EXPECT_EQ(text, std::string(c.text) + "\n") << c.format << " " << c.value;
    std::istringstream in(text);
    rec::Reader r(in);
    float back = 0;
    ASSERT_EQ(r(c.format, back), rec::ReadStatus::Ok) << text;
    EXPECT_EQ(rec::fmt_stored(c.format, back), text) << c.format << " " << c.value;
  }
}

// The shortest fixed-form text that reads back as x.
std::string shortest_fixed(float x) {
  char text[64];
  return {text, std::to_chars(text, text + sizeof text, x, std::chars_format::fixed).ptr};
}

// Over many values: a field widened beyond its decimals reads back as the value's own float
// whenever the shortest fixed text of that float fits the field, and a text that reads back as
// the value's float is written again unchanged.
TEST(RoundTrip, StoredFixedFieldsAreStableOverRandomValues) {
  std::mt19937 gen(4321);
  std::uniform_real_distribution<double> exponent(-11.0, 1.0);
  for (const char* format : {"(F10.1)", "(F10.2)", "(F10.3)", "(F10.6)", "(F8.3)", "(F5.2)"}) {
    const std::size_t width = static_cast<std::size_t>(std::atoi(format + 2));
    for (int i = 0; i < 4000; ++i) {
      const float x = static_cast<float>((i % 2 ? -1.0 : 1.0) * std::pow(10.0, exponent(gen)));
      const std::string text = rec::fmt_stored(format, x);
      std::istringstream in(text);
      rec::Reader r(in);
      float back = 0;
      ASSERT_EQ(r(format, back), rec::ReadStatus::Ok) << text;
      if (back == x) {
        EXPECT_EQ(rec::fmt_stored(format, back), text) << format << " " << x;
      }
      if (text == rec::fmt(format, x) || text.find('E') != std::string::npos) continue;
      // The leading zero gives way where only it does not fit.
      const std::string shortest = shortest_fixed(x);
      const std::size_t needed = shortest.size() - (shortest.find("0.") == (x < 0 ? 1u : 0u));
      if (needed <= width) {
        EXPECT_EQ(back, x) << format << " " << x << " -> " << text;
      }
      EXPECT_LE(std::fabs(back - x), 0.01f * std::fabs(x)) << format << " " << x << " -> " << text;
    }
  }
}

TEST(RoundTrip, FreeFormatRealsReadBackToTheSameFloat) {
  std::mt19937 gen(777);
  for (int i = 0; i < 20000; ++i) {
    const float x = std::bit_cast<float>(static_cast<std::uint32_t>(gen()));
    if (!std::isfinite(x)) continue;
    const std::string s = rec::free_real(x);
    ASSERT_EQ(s.size(), 16u) << s;
    std::istringstream in(s);
    rec::Reader r(in);
    float back = 0;
    ASSERT_EQ(r.free(back), rec::ReadStatus::Ok) << s;
    EXPECT_EQ(back, x) << s;
    const double ax = std::fabs(static_cast<double>(x));
    EXPECT_EQ(s.find('E') == std::string::npos, ax >= 0.1 && ax < 1.0e6) << s;
  }
}

TEST(RoundTrip, ArbitraryLinesNeverUpsetTheReaders) {
  std::mt19937 gen(99);
  const std::string alphabet = " 0123456789.+-eEdD,/*'TFx\r\t\x1a";
  for (int i = 0; i < 3000; ++i) {
    std::string text;
    const int n = static_cast<int>(gen() % 60);
    for (int k = 0; k < n; ++k) text += gen() % 12 == 0 ? '\n' : alphabet[gen() % alphabet.size()];
    std::istringstream a(text), b(text);
    rec::Reader fixed(a), list(b);
    int iv[3] = {};
    float fv[4] = {};
    double d = 0;
    std::string s;
    bool l = false;
    fixed("(2I5,3F10.2/A6,L3,F8.0,I2)", iv[0], iv[1], fv[0], fv[1], fv[2], s, l, d, iv[2]);
    fixed("(10F8.3)", fv);
    list.free(iv[0], fv[0], d, s, l);
    list.free(fv);
  }
}

}  // namespace
