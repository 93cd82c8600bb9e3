#include "records/decimal.h"

#include <cmath>
#include <cstdio>
#include <string_view>
#include <vector>

namespace rec::detail {

namespace {

// The digits of a plain decimal text "iii.fff" (no sign) as a Decimal.
Decimal from_text(std::string_view int_part, std::string_view frac) {
  Decimal out;
  if (int_part == "0") int_part = {};
  out.point = static_cast<int>(int_part.size());
  out.digits.reserve(int_part.size() + frac.size());
  out.digits.append(int_part);
  out.digits.append(frac);
  std::size_t first = out.digits.find_first_not_of('0');
  if (first == std::string::npos) return Decimal{};
  out.point -= static_cast<int>(first);
  out.digits.erase(0, first);
  out.digits.erase(out.digits.find_last_not_of('0') + 1);
  return out;
}

}  // namespace

Decimal exact_decimal(double x) {
  x = std::fabs(x);
  if (x == 0.0 || !std::isfinite(x)) return Decimal{};
  // A double has at most 53 - e fraction bits, and so that many fraction digits: printing that
  // many digits gives its exact value, with no rounding by the C library.
  int e = 0;
  std::frexp(x, &e);
  int precision = std::max(0, 53 - e);
  std::vector<char> buf(static_cast<std::size_t>(precision) + 400);
  std::snprintf(buf.data(), buf.size(), "%.*f", precision, x);
  std::string_view s(buf.data());
  std::size_t dot = s.find('.');
  if (dot == std::string_view::npos) return from_text(s, {});
  return from_text(s.substr(0, dot), s.substr(dot + 1));
}

namespace {

// Adds one at the last digit of `d`; returns true when the carry runs out of the front.
bool increment(std::string& d) {
  for (std::size_t i = d.size(); i-- > 0;) {
    if (d[i] == '9') {
      d[i] = '0';
    } else {
      ++d[i];
      return false;
    }
  }
  return true;
}

}  // namespace

Fixed round_fixed(const Decimal& v, int decimals, int shift) {
  int point = v.point + shift;
  // Digit i of v.digits stands at place (point - 1 - i) before the point; keep the places
  // down to -decimals.
  long keep = static_cast<long>(point) + decimals;  // number of digits kept from v.digits
  std::string kept;
  bool round_up = false;
  if (v.digits.empty() || keep < 0) {
    kept.clear();
  } else if (keep >= static_cast<long>(v.digits.size())) {
    kept = v.digits + std::string(static_cast<std::size_t>(keep) - v.digits.size(), '0');
  } else {
    kept = v.digits.substr(0, static_cast<std::size_t>(keep));
    // The digits are exact: a first dropped digit of 5 or more is at least a half.
    round_up = v.digits[static_cast<std::size_t>(keep)] >= '5';
  }
  // Lay the kept digits out over integer places and `decimals` fraction places.
  long int_digits = static_cast<long>(kept.size()) - decimals;
  std::string all;
  if (int_digits < 0) {
    all = std::string(static_cast<std::size_t>(-int_digits), '0') + kept;
    int_digits = 0;
  } else {
    all = kept;
  }
  if (round_up && increment(all)) {
    all.insert(all.begin(), '1');
    ++int_digits;
  }
  Fixed f;
  f.int_part = all.substr(0, static_cast<std::size_t>(int_digits));
  f.frac_part = all.substr(static_cast<std::size_t>(int_digits));
  std::size_t nz = f.int_part.find_first_not_of('0');
  f.int_part.erase(0, nz == std::string::npos ? f.int_part.size() : nz);
  return f;
}

}  // namespace rec::detail
