// Fw.d fields off the direct road: the digits rounded half away from zero on the exact binary
// value, and the forms of a value the fixed form would lose.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string_view>

#include "records/digit_text.h"
#include "records/number_text.h"
#include "records/powers_of_ten.h"
#include "records/real_text.h"

namespace rec::detail {

// Fw.d off the direct road. A value too large for the field: the same width with fewer decimals
// when a fixed form fits, else the exponent form. With the Stored policy also a non-zero value that
// would read back as zero or more than 1 % off: more decimals where they fit, else the exponent
// form. Asterisks only when nothing fits; a value that the fixed form only rounds (it still reads
// back as a number) keeps that form when nothing better fits, as asterisks would make the whole
// record unreadable.
bool RealText::fixed(double x, int w, int d) {
  if (!fixed_text(x, w, d)) {
    for (int fewer = d - 1; fewer >= 0; --fewer)
      if (fixed_text(x, w, fewer)) return true;
    return exponent_fallback(x, w);
  }
  if (policy_ == RealPolicy::Report || x == 0.0 || reads_back(x, d)) return true;
  if (more_decimals(x, w, d)) return true;
  if (!exponent_fallback(x, w)) fixed_text(x, w, d);
  return true;
}

// The fixed text in field_ with more than d decimals for x: the fewest that read back as the
// same float, so that a file read and written again keeps its text. When none fits the
// field, the most that fit if they read back within 1 %, less the zeros at their end: the
// same number, whose float the shorter text names again at the next write. False when
// neither.
bool RealText::more_decimals(double x, int w, int d) {
  int most = d;
  for (int more = d + 1; fixed_text(x, w, more); ++more) {
    if (reads_same(x, more)) return true;
    most = more;
  }
  if (most == d) return false;
  // fixed_text() left field_ alone when the text did not fit: it holds `most` decimals.
  const std::string_view text = field_.view();
  const std::size_t zeros = text.size() - 1 - text.find_last_not_of('0');
  const int kept = most - std::min(static_cast<int>(zeros), most - d - 1);
  if (kept != most) fixed_text(x, w, kept);
  return reads_back(x, kept);
}

// Whether the fixed text in field_ (d decimals) reads back as the same float as x, read as a
// reader of the file with the same format would read it.
bool RealText::reads_same(double x, int d) const {
  float back = 0.0f;
  return read_real(field_.view(), d, scale_, back) && back == static_cast<float>(x);
}

// Whether the fixed text in field_ (d decimals) reads back within 1 % of the non-zero x, and
// not as zero. The text is read back as a reader of the file would: with its own point,
// without the scale factor. A value of at least 51 units of the last place is within 1 %
// whatever its rounding, without reading it.
bool RealText::reads_back(double x, int d) const {
  const int places = d + scale_;
  if (places >= 0 && places <= kLargestExactPower && std::fabs(x) * kExactPowers[places] >= 51.0)
    return true;
  double back = 0.0;
  return parse_real(field_.view(), d, back) && back != 0.0 &&
         std::fabs(back * std::pow(10.0, -scale_) - x) <= 0.01 * std::fabs(x);
}

// The exponent form of Fw.d in field_: 1PEw.d with d = w - 7, or as many digits as fit; false
// when none fits.
bool RealText::exponent_fallback(double x, int w) {
  int digits = w - 7;
  if (digits < 0) digits = w - 6 - (x < 0 ? 1 : 0);
  return digits >= 0 && exponent_text(x, w, digits, 1, 'E', 0) &&
         field_.size() <= static_cast<std::size_t>(w);
}

// Fw.d with the scale factor in field_: the value times 10^k with d decimals; false when it
// does not fit in w columns. The leading zero before the point is written when the field has
// room for it and dropped otherwise (".500" in F4.3). A negative value that rounds to zero
// keeps its minus sign ("-0.00" for -0.001 in F8.2), as the common Fortran processors write
// it; a zero, also a negative zero, has none.
bool RealText::fixed_text(double x, int w, int d) {
  std::string_view int_part, frac_part;
  digits(std::fabs(x), d, int_part, frac_part);
  const bool negative = x < 0;
  const std::size_t width = static_cast<std::size_t>(w);
  std::size_t length = (negative ? 1 : 0) + int_part.size() + 1 + frac_part.size();
  const bool zero = int_part.empty() && (length + 1 <= width || d == 0);
  if (zero) ++length;
  if (length > width) return false;
  field_.begin(length);
  if (negative) field_.put('-');
  if (zero) field_.put('0');
  field_.put(int_part);
  field_.put('.');
  field_.put(frac_part);
  return true;
}

// The digits of ax * 10^k rounded half away from zero to d decimals: the integer part without
// leading zeros (empty below one) and exactly d fraction digits. A scale factor, which only
// a format that writes an exponent field before its fixed fields has, takes the full decimal
// expansion.
void RealText::digits(double ax, int d, std::string_view& int_part, std::string_view& frac_part) {
  if (scale_ != 0) {
    scaled_ = round_fixed(exact_decimal(ax), d, scale_);
    int_part = scaled_.int_part;
    frac_part = scaled_.frac_part;
    return;
  }
  if (short_digits(ax, d, int_part, frac_part)) return;
  // A double has at most 309 digits before the point; one place more for a carry.
  reserve_digits(static_cast<std::size_t>(d) + 320);
  char* first = digits_.data() + 1;
  char* last = digits_.data() + digits_.size();
  // A tie ends exactly one place further in a 5: written exactly, that 5 is rounded away from
  // zero by hand.
  const bool tie = is_tie(ax, d);
  char* end = std::to_chars(first, last, ax, std::chars_format::fixed, tie ? d + 1 : d).ptr;
  if (tie) {
    end -= d == 0 ? 2 : 1;  // the 5, and for no decimals the point before it
    if (increment(first, end)) *--first = '1';
  }
  split(std::string_view(first, static_cast<std::size_t>(end - first)), d, d > 0, int_part,
        frac_part);
}

// The common case takes a short road: the nearest whole number to ax * 10^d, worked out in
// double, is the exact value's own whenever the product lies clearly away from a half (a
// double holds it to within half a unit in its last place). False for halves and
// near-halves, and for products beyond the whole numbers a double holds.
bool RealText::short_digits(double ax, int d, std::string_view& int_part,
                            std::string_view& frac_part) {
  if (d > kLargestExactPower) return false;
  std::uint64_t n = 0;
  if (!nearest_whole(ax * kExactPowers[d], n)) return false;
  char number[24];
  char* end = std::to_chars(number, number + sizeof number, n).ptr;
  // The digits with zeros in front up to d of them, so that the last d are the decimals.
  const std::size_t length = static_cast<std::size_t>(end - number);
  const std::size_t places = static_cast<std::size_t>(d);
  const std::size_t zeros = length < places ? places - length : 0;
  reserve_digits(places + sizeof number);
  char* first = digits_.data();
  std::fill(first, first + zeros, '0');
  std::copy(number, end, first + zeros);
  split(std::string_view(first, zeros + length), d, false, int_part, frac_part);
  return true;
}

// A digit text with d decimals at its end, with or without a point before them, as the integer
// part without a lone zero and the fraction digits.
void RealText::split(std::string_view text, int d, bool point, std::string_view& int_part,
                     std::string_view& frac_part) {
  const std::size_t places = static_cast<std::size_t>(d);
  int_part = text.substr(0, text.size() - places - (point ? 1 : 0));
  if (int_part == "0") int_part = {};
  frac_part = text.substr(text.size() - places);
}

}  // namespace rec::detail
