// The judge of the writer's digits: every number written, in every edit descriptor and under
// both value policies, has the digits of the value's full decimal expansion rounded half away
// from zero at the last place it shows; a free-format real has the shortest such digits that
// read back to its float.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "records/decimal.h"
#include "records/records.h"

namespace {

using rec::detail::Decimal;
using rec::detail::exact_decimal;
using rec::detail::round_fixed;

// A written number: its digits as one integer without leading zeros ("" for zero), the power
// of ten of its last digit, its sign, and whether it has an exponent.
struct Written {
  std::string digits;
  int last_place = 0;
  bool negative = false;
  bool exponent = false;
};

bool parse(std::string_view text, Written& w) {
  std::size_t i = text.find_first_not_of(' ');
  if (i == std::string_view::npos || text[i] == '*') return false;
  w = Written{};
  if (text[i] == '-') {
    w.negative = true;
    ++i;
  }
  int fraction = 0;
  bool point = false;
  for (; i < text.size() && (std::isdigit(static_cast<unsigned char>(text[i])) || text[i] == '.');
       ++i) {
    if (text[i] == '.') {
      point = true;
    } else {
      w.digits += text[i];
      if (point) ++fraction;
    }
  }
  int exponent = 0;
  if (i < text.size()) {
    if (text[i] == 'E' || text[i] == 'D') ++i;
    exponent = std::atoi(std::string(text.substr(i)).c_str());
    w.exponent = true;
  }
  w.digits.erase(0, w.digits.find_first_not_of('0') == std::string::npos
                        ? w.digits.size()
                        : w.digits.find_first_not_of('0'));
  w.last_place = exponent - fraction;
  return true;
}

// The value rounded half away from zero at 10^place, as an integer without leading zeros.
std::string rounded(const Decimal& exact, int place) {
  return round_fixed(exact, 0, -place).int_part;
}

struct Format {
  const char* text;
  int fixed_scale;  // the scale factor a fixed-form text of the format shows the value with
};

// Every edit descriptor that writes a number, with and without scale factors and exponent
// widths. An exponent form (also the one an F field falls back on) shows the value itself.
const Format kFormats[] = {
    {"(F10.1)", 0},   {"(F8.3)", 0},      {"(F10.0)", 0},    {"(F12.6)", 0},      {"(F6.2)", 0},
    {"(F4.1)", 0},    {"(F10.3)", 0},     {"(1P,F10.3)", 1}, {"(-1P,F10.3)", -1}, {"(2P,F12.2)", 2},
    {"(E12.4)", 0},   {"(1PE12.4)", 0},   {"(2PE12.4)", 0},  {"(-1PE12.4)", 0},   {"(1PE9.2)", 0},
    {"(E10.3E3)", 0}, {"(1PE10.3E1)", 0}, {"(D22.15)", 0},   {"(1PE24.17)", 0},   {"(E8.1)", 0},
    {"(I10)", 0},
};

void judge(double x, const Decimal& exact, int& judged) {
  for (const Format& f : kFormats) {
    for (rec::RealPolicy policy : {rec::RealPolicy::Report, rec::RealPolicy::Stored}) {
      const std::string text = rec::format(f.text, rec::Items(x), policy);
      Written w;
      if (!parse(text.substr(0, text.size() - 1), w)) continue;
      const int place = w.last_place - (w.exponent ? 0 : f.fixed_scale);
      ASSERT_EQ(w.digits, rounded(exact, place)) << f.text << " " << x << " -> " << text;
      // A whole number that rounds to zero has no sign.
      if (f.text[1] != 'I' || !w.digits.empty()) {
        ASSERT_EQ(w.negative, x < 0) << f.text << " " << x << " -> " << text;
      }
      ++judged;
    }
  }
}

// The free format: the digits of the float's expansion rounded at their last place, reading
// back to the float, and not one digit shorter could.
void judge_free(float x) {
  const std::string text = rec::free_real(x);
  Written w;
  ASSERT_TRUE(parse(text, w)) << text;
  ASSERT_EQ(std::strtof(text.c_str(), nullptr), x) << text;
  const Decimal exact = exact_decimal(x);
  if (x == 0.0f) return;
  // The point always has a digit after it: a last zero is not one of the digits needed.
  while (!w.digits.empty() && w.digits.back() == '0') {
    w.digits.pop_back();
    ++w.last_place;
  }
  // Of two texts equally near a float both read back; an exact tie may go either way.
  if (w.digits != rounded(exact, w.last_place)) {
    const std::size_t kept = static_cast<std::size_t>(exact.point - w.last_place);
    ASSERT_TRUE(exact.digits.size() == kept + 1 && exact.digits.back() == '5') << x << " " << text;
    std::string up = w.digits;
    for (std::size_t i = up.size(); i-- > 0 && (up[i] = up[i] == '9' ? '0' : up[i] + 1) == '0';) {
    }
    ASSERT_EQ(up, rounded(exact, w.last_place)) << x << " -> " << text;
  }
  const std::string shorter = rounded(exact, w.last_place + 1);
  const std::string shorter_text = shorter + "e" + std::to_string(w.last_place + 1);
  EXPECT_NE(std::strtof(shorter_text.c_str(), nullptr), std::fabs(x)) << x << " -> " << text;
}

TEST(Rounding, RandomValuesHaveTheDigitsOfTheirFullExpansion) {
  std::mt19937 gen(2024);
  std::uniform_real_distribution<double> exponent(-12.0, 17.0);
  int judged = 0;
  for (int i = 0; i < 4000; ++i) {
    const double v = (i % 2 ? -1.0 : 1.0) * std::pow(10.0, exponent(gen));
    // Floats as the programs hold them, and doubles.
    const float f = static_cast<float>(v);
    judge(f, exact_decimal(f), judged);
    judge(v, exact_decimal(v), judged);
    judge_free(f);
  }
  EXPECT_GT(judged, 200000);
}

TEST(Rounding, TiesCarriesAndWholeNumbers) {
  // Exact halves at every place, runs of nines that carry into a new digit, whole numbers
  // with a five after their kept digits, and values at the ends of the range.
  std::vector<double> cases = {
      0.125,   0.5,       2.5,       0.375,     1e-3,     0.0009995, 9.9995, 99999.9995, 0.1,
      0.3,     123.45,    500.0,     1000.0,    0.0625,   0.03125,   1.0e14, 0.9999999,  5e-324,
      1.5e300, 0.0049999, 0.0050001, 12345.675, 125.0,    1250.0,    9.5,    99.95,      999.95,
      9999.5,  1.0e22,    1.5e22,    2.5e21,    0.999995, -0.0,      0.0,    1.0e-300,   7.0e15};
  std::mt19937 gen(7);
  for (int i = 0; i < 2000; ++i) {
    // An odd multiple of a power of two below one: a tie at one place or another.
    const int bits = 1 + static_cast<int>(gen() % 20);
    cases.push_back(std::ldexp(static_cast<double>(gen() % 100000) * 2 + 1, -bits));
    // A whole number ending in five followed by zeros: a tie of the exponent forms.
    cases.push_back((static_cast<double>(gen() % 10000) * 10 + 5) *
                    std::pow(10.0, static_cast<double>(gen() % 10)));
  }
  int judged = 0;
  for (double x : cases) {
    for (double v : {x, -x}) {
      judge(v, exact_decimal(v), judged);
      if (std::fabs(v) < 3e38) judge_free(static_cast<float>(v));
    }
  }
  EXPECT_GT(judged, 100000);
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

TEST(Rounding, FixedFieldsMatchTheFullExpansion) {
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
