// Properties over many values: what the package writes for itself it reads back, and no input
// line makes a reader misbehave.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>
#include <sstream>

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
