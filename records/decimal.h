// Exact decimal digits of a double and rounding of them, halves away from zero: the rounding of
// the exact binary value that the writer's fields follow (0.125 rounds to 0.13, while 0.1f,
// 0.100000001490116..., rounds as the value it really is), taken by the fixed fields of a
// scaled format and by the checks of the writer's digits.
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

// The digits of |x| * 10^shift rounded half away from zero to `decimals` places after the point:
// the integer part (possibly empty) and exactly `decimals` fraction digits.
struct Fixed {
  std::string int_part;
  std::string frac_part;
};
Fixed round_fixed(const Decimal& v, int decimals, int shift = 0);

}  // namespace rec::detail
