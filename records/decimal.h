// Exact decimal digits of a double and rounding of them, halves away from zero. Every field
// of the writer is built from these digits, so a value is rounded on its exact binary value:
// 0.125 rounds to 0.13, while 0.1f (0.100000001490116...) rounds as the value it really is.
#pragma once

#include <string>

namespace rec::detail {

// |x| as digits with an implied decimal point: value = 0.digits * 10^point, digits without
// leading zeros (empty for zero).
struct Decimal {
  std::string digits;
  int point = 0;
};

Decimal exact_decimal(double x);
// The digits of |x| exact down to the `places`-th place after the point, the rest dropped: all
// that rounding to places - 1 decimals needs, and much cheaper to find than every digit.
Decimal decimal_to_place(double x, int places);

// The digits of |x| * 10^shift rounded half away from zero to `decimals` places after the point:
// the integer part (possibly empty) and exactly `decimals` fraction digits.
struct Fixed {
  std::string int_part;
  std::string frac_part;
  bool is_zero() const;
};
Fixed round_fixed(const Decimal& v, int decimals, int shift = 0);

// |x| rounded half away from zero to `significant` digits (significant >= 1): the digits and
// the exponent such that value = 0.digits * 10^exponent. Zero gives all zeros and exponent 0.
Decimal round_significant(const Decimal& v, int significant);

}  // namespace rec::detail
