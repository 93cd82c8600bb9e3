// The short road to a fixed field's digits gives exactly what the full decimal expansion gives.
#include "records/decimal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "records/records.h"

namespace {

using rec::detail::decimal_to_place;
using rec::detail::exact_decimal;
using rec::detail::round_fixed;

void expect_same(double x, int d, int scale) {
  const auto fast = round_fixed(decimal_to_place(x, d + scale + 1), d, scale);
  const auto full = round_fixed(exact_decimal(x), d, scale);
  ASSERT_EQ(fast.int_part, full.int_part) << x << " d=" << d << " k=" << scale;
  ASSERT_EQ(fast.frac_part, full.frac_part) << x << " d=" << d << " k=" << scale;
}

TEST(Decimal, RoundingFromTheFirstDigitsMatchesTheFullExpansion) {
  std::mt19937 gen(2024);
  std::uniform_real_distribution<double> exponent(-9.0, 16.0);
  std::uniform_int_distribution<int> decimals(0, 8);
  for (int i = 0; i < 200000; ++i) {
    const double v = std::pow(10.0, exponent(gen));
    const int d = decimals(gen);
    // Floats as the programs hold them, and doubles.
    expect_same(static_cast<float>(v), d, i % 7 == 0 ? 1 : (i % 11 == 0 ? -1 : 0));
    expect_same(v, d, 0);
  }
}

TEST(Decimal, TiesCarriesAndWholeNumbers) {
  // Exact halves round away from zero; runs of nines carry into the kept digits; whole numbers
  // and values whose expansion ends right at the guard digits take the exact road.
  const double cases[] = {0.125,   0.5,        2.5,       0.375,    1e-3,      0.0009995,
                          9.9995,  99999.9995, 0.1,       0.3,      123.45,    500.0,
                          1000.0,  0.0625,     0.03125,   1.0e14,   0.9999999, 5e-324,
                          1.5e300, 0.0049999,  0.0050001, 12345.675};
  for (double x : cases) {
    for (int d = 0; d <= 8; ++d) {
      expect_same(x, d, 0);
      expect_same(static_cast<float>(x), d, 0);
      expect_same(x, d, 1);
    }
  }
}

// A fixed field's text, by the writer, against the text of the full decimal expansion.
void expect_field(double x, int d) {
  const auto full = rec::detail::round_fixed(exact_decimal(x), d, 0);
  const std::string sign = x < 0 ? "-" : "";
  const std::string expected =
      sign + (full.int_part.empty() ? "0" : full.int_part) + "." + full.frac_part;
  std::string text = rec::format("(F40." + std::to_string(d) + ")", rec::Items(x));
  text.pop_back();
  ASSERT_EQ(text.substr(text.find_first_not_of(' ')), expected) << x << " d=" << d;
}

TEST(Decimal, FixedFieldsMatchTheFullExpansion) {
  std::mt19937 gen(7);
  std::uniform_real_distribution<double> exponent(-9.0, 16.0);
  std::uniform_int_distribution<int> decimals(0, 8);
  for (int i = 0; i < 100000; ++i) {
    const double v = std::pow(10.0, exponent(gen)) * (i % 2 ? -1 : 1);
    const int d = decimals(gen);
    expect_field(static_cast<float>(v), d);
    expect_field(v, d);
  }
  // Exact halves round away from zero (0.0625 to 0.063, -2.5 to -3.), a negative value that
  // rounds to zero keeps its sign, and zero has none.
  for (double x : {0.0625, -0.0625, 2.5, -2.5, 0.125, 1.5e-3, -0.0004, 12345.675, 0.0, -0.0}) {
    for (int d = 0; d <= 8; ++d) expect_field(x, d);
  }
}

}  // namespace
