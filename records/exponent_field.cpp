// Ew.d (Dw.d, Ew.dEe) fields, with the kP scale factor: the significant digits rounded half
// away from zero on the exact binary value, by a short road where a double holds the product
// exactly enough, else from std::to_chars with a tie rounded by hand.
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "records/digit_text.h"
#include "records/powers_of_ten.h"
#include "records/real_text.h"

namespace rec::detail {

// Ew.d (Dw.d) with scale factor k in field_: k <= 0 gives 0.{|k| zeros}{d+k digits}, k > 0
// gives k digits before the point and d-k+1 after. The exponent has two digits after its
// letter, or three digits without the letter beyond 99; Ew.dEe gives e digits after the
// letter. False when the field cannot be written.
bool RealText::exponent_text(double x, int w, int d, int scale, char letter, int exp_digits) {
  if (scale <= -d || scale >= d + 2) return false;
  const int significant = scale > 0 ? d + 1 : d + scale;
  const double ax = std::fabs(x);
  int decimal_exponent = 0;
  const std::string_view mantissa = significant_digits(ax, significant, decimal_exponent);
  const int exponent = ax == 0.0 ? 0 : decimal_exponent + 1 - scale;
  field_.begin(mantissa.size() + static_cast<std::size_t>(std::abs(scale)) +
               static_cast<std::size_t>(exp_digits) + 16);
  if (x < 0) field_.put('-');
  if (scale > 0) {
    field_.put(mantissa.substr(0, static_cast<std::size_t>(scale)));
    field_.put('.');
    field_.put(mantissa.substr(static_cast<std::size_t>(scale)));
  } else {
    field_.put('.');
    field_.fill(static_cast<std::size_t>(-scale), '0');
    field_.put(mantissa);
  }
  if (!exponent_part(exponent, letter, exp_digits)) return false;
  // The leading zero only when the field has room for it.
  if (scale <= 0 && field_.size() < static_cast<std::size_t>(w)) field_.insert(x < 0 ? 1 : 0, '0');
  return true;
}

// The first `significant` digits of ax rounded half away from zero, and the decimal exponent
// of the first: ax ~ d.ddd * 10^decimal_exponent.
std::string_view RealText::significant_digits(double ax, int significant, int& decimal_exponent) {
  reserve_digits(static_cast<std::size_t>(significant) + 64);
  if (short_significant(ax, significant, decimal_exponent))
    return {digits_.data(), static_cast<std::size_t>(significant)};
  std::string_view digits = scientific(ax, significant - 1, decimal_exponent);
  // A tie that went to the even digit went towards zero, so the exponent is the value's own
  // and the tie lies just after the last digit: written exactly with one digit more, its last
  // 5 is rounded away from zero by hand.
  if (is_tie(ax, significant - 1 - decimal_exponent)) {
    digits = scientific(ax, significant, decimal_exponent);
    digits.remove_suffix(1);
    char* first = digits_.data() + (digits.data() - digits_.data());
    if (increment(first, first + digits.size())) {
      *first = '1';
      ++decimal_exponent;
    }
  }
  return digits;
}

// The short road of the exponent fields: with the decimal exponent X of ax known, the
// nearest whole number to ax * 10^(significant - 1 - X), worked out in double with an exact
// power of ten, has the digits wanted whenever it lies clearly away from a half. X is first
// taken from the binary exponent, which gives it or one less; one less shows as one digit
// too many, and is taken again one higher. False for halves and near-halves, and where the
// power of ten or the whole number is beyond what a double holds exactly.
bool RealText::short_significant(double ax, int significant, int& decimal_exponent) {
  const std::uint64_t bits = std::bit_cast<std::uint64_t>(ax);
  const int biased = static_cast<int>(bits >> 52);
  if (biased == 0 || significant > 15) return false;
  // floor(e * log10(2)) for the binary exponent e, exact for |e| <= 2620.
  int exponent = ((biased - 1023) * 315653) >> 20;
  for (int attempt = 0; attempt < 2; ++attempt, ++exponent) {
    const int places = significant - 1 - exponent;
    if (places > kLargestExactPower || places < -kLargestExactPower) return false;
    const double p = places >= 0 ? ax * kExactPowers[places] : ax / kExactPowers[-places];
    const double whole = std::floor(p);
    const double frac = p - whole;
    if (std::fabs(frac - 0.5) <= p * 0x1p-51) return false;
    const std::uint64_t n = static_cast<std::uint64_t>(frac > 0.5 ? whole + 1 : whole);
    const std::uint64_t low = static_cast<std::uint64_t>(kExactPowers[significant - 1]);
    const std::uint64_t high = low * 10;
    if (n > high) continue;  // the exponent was one less than the value's
    if (n < low) return false;
    char* first = digits_.data();
    if (n == high) {
      // Rounded up to the next power of ten.
      first[0] = '1';
      std::fill_n(first + 1, significant - 1, '0');
      decimal_exponent = exponent + 1;
    } else {
      std::to_chars(first, first + digits_.size(), n);
      decimal_exponent = exponent;
    }
    return true;
  }
  return false;
}

// ax in scientific form with `precision` digits after the first: the digits without the point
// (the first moved onto the point), and the exponent.
std::string_view RealText::scientific(double ax, int precision, int& decimal_exponent) {
  char* first = digits_.data();
  char* end =
      std::to_chars(first, first + digits_.size(), ax, std::chars_format::scientific, precision)
          .ptr;
  const char* e = precision == 0 ? first + 1 : first + precision + 2;
  int exponent = 0;
  for (const char* p = e + 2; p < end; ++p) exponent = exponent * 10 + (*p - '0');
  decimal_exponent = e[1] == '-' ? -exponent : exponent;
  if (precision == 0) return {first, 1};
  first[1] = first[0];
  return {first + 1, static_cast<std::size_t>(precision) + 1};
}

// The exponent after the mantissa in field_; false when it does not fit its digits.
bool RealText::exponent_part(int exponent, char letter, int exp_digits) {
  const int ae = std::abs(exponent);
  char buf[8];
  const std::size_t n =
      static_cast<std::size_t>(std::to_chars(buf, buf + sizeof buf, ae).ptr - buf);
  const char sign = exponent < 0 ? '-' : '+';
  if (exp_digits > 0) {
    if (n > static_cast<std::size_t>(exp_digits)) return false;
    field_.put(letter);
    field_.put(sign);
    field_.fill(static_cast<std::size_t>(exp_digits) - n, '0');
  } else if (ae <= 99) {
    field_.put(letter);
    field_.put(sign);
    if (ae < 10) field_.put('0');
  } else if (ae <= 999) {
    field_.put(sign);
  } else {
    return false;
  }
  field_.put(std::string_view(buf, n));
  return true;
}

}  // namespace rec::detail
