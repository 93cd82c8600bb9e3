// Fw.d fields. Most take the direct road, straight into the record from the value's whole
// number of units of the last place; the others build their text in RealText (real_text.h),
// which also holds the forms a value the fixed form would lose is written in.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "records/digit_text.h"
#include "records/format_program.h"
#include "records/powers_of_ten.h"
#include "records/record_text.h"
#include "records/records.h"

namespace rec::detail {

// The units of the last place of a fixed field of up to eight decimals, in its tenths' powers.
inline constexpr std::uint64_t kUnits[] = {1,      10,      100,      1000,     10000,
                                           100000, 1000000, 10000000, 100000000};

// The fields of the direct road: Fw.d without a scale factor, a block wide at most, with up to
// eight decimals.
inline bool direct_edit(const Edit& e, int scale) {
  return e.op == Op::Fixed && scale == 0 && static_cast<std::size_t>(e.w) <= kBlock && e.d <= 8;
}

// The whole number of units of the last place nearest to p = |x| * 10^d (d <= 8), halves away
// from zero. For a float item, a float times such a power of ten is exact in a double (24 and 19
// significant bits), so that a half is a half and the near-halves need no other road.
template <bool kFloatItem>
inline bool units(double p, std::uint64_t& n) {
  if constexpr (kFloatItem) {
    if (!(p < 4.0e15)) return false;
    const std::int64_t whole = static_cast<std::int64_t>(p);
    const double frac = p - static_cast<double>(whole);
    n = static_cast<std::uint64_t>(whole + static_cast<std::int64_t>(frac >= 0.5));
    return true;
  } else {
    return nearest_whole(p, n);
  }
}

// The digits of n < 10^8 with a point before its last `decimals`, at `to`: from one word of
// its eight digits, the whole part with the decimals after it (moved one place on by what
// follows), the point, then the decimals on their own. Each store may run on beyond the end.
inline void point_digits(std::uint32_t n, std::size_t int_digits, std::size_t decimals, char* to) {
  const std::uint64_t word = eight_digits(n);
  const std::size_t digits = int_digits + decimals;
  if (digits > 0) {
    const std::uint64_t all = word >> (8 * (8 - digits));
    std::memcpy(to, &all, sizeof all);
  }
  to[int_digits] = '.';
  if (decimals > 0) {
    const std::uint64_t last = word >> (8 * (8 - decimals));
    std::memcpy(to + int_digits + 1, &last, sizeof last);
  }
}

// Fw.d of a field of the direct road, straight into the output: the short road's rounding to a
// whole number n of units of the last place, and a text that fits as it stands (with the
// stored policy also a value of 51 units at least, which reads back within 1 %). False, with
// nothing written, for any other value; this road writes what RealText::fixed() would.
template <bool kFloatItem>
inline bool direct_fixed(RecordText& out, double x, int w, int d, RealPolicy policy) {
  const std::size_t width = static_cast<std::size_t>(w);
  const double p = std::fabs(x) * kExactPowers[d];
  if (policy == RealPolicy::Stored && x != 0.0 && !(p >= 51.0)) return false;
  std::uint64_t n = 0;
  if (!units<kFloatItem>(p, n)) return false;
  const std::size_t decimals = static_cast<std::size_t>(d);
  // The digits written: n's own, and zeros in front up to the decimals.
  const std::size_t digits = std::max(digit_count(n), decimals);
  const std::size_t int_digits = n == 0 && d == 0 ? 0 : digits - decimals;
  const bool negative = x < 0;
  std::size_t length = (negative ? 1 : 0) + int_digits + 1 + decimals;
  const bool zero = int_digits == 0 && (length + 1 <= width || d == 0);
  if (zero) ++length;
  if (length > width) return false;
  // A number of nine digits or more, rarer, takes divisions by a power of ten, and one whose
  // whole part is beyond 32 bits the other road.
  if (n >= 100000000 && n / kUnits[d] > UINT32_MAX) return false;
  char* to = out.begin_field(width);
  std::memset(to, ' ', kBlock);
  char* point = to + width - decimals - 1;
  char* first = point - int_digits;
  if (n < 100000000) {
    point_digits(static_cast<std::uint32_t>(n), int_digits, decimals, first);
  } else {
    const std::uint64_t whole = n / kUnits[d];
    const std::uint32_t frac = static_cast<std::uint32_t>(n - whole * kUnits[d]);
    last_digits(static_cast<std::uint32_t>(whole), int_digits, first);
    *point = '.';
    if (d > 0) last_digits(frac, decimals, point + 1);
  }
  if (zero) *--first = '0';
  if (negative) *--first = '-';
  out.keep(to + width);
  return true;
}

}  // namespace rec::detail
