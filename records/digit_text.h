// The digits of whole numbers and the roundings that the fields' short roads share: the digit
// count of a number, its last digits written by whole words, the nearest whole number to a
// product with a power of ten, and the exact test for a tie that a correctly rounded
// conversion would send to the even digit.
#pragma once

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "records/powers_of_ten.h"

namespace rec::detail {

// The number of decimal digits of m (one for zero): from its bit width, which gives it or one
// more.
inline std::size_t digit_count(std::uint64_t m) {
  static constexpr std::uint64_t kPowers[] = {1ULL,
                                              10ULL,
                                              100ULL,
                                              1000ULL,
                                              10000ULL,
                                              100000ULL,
                                              1000000ULL,
                                              10000000ULL,
                                              100000000ULL,
                                              1000000000ULL,
                                              10000000000ULL,
                                              100000000000ULL,
                                              1000000000000ULL,
                                              10000000000000ULL,
                                              100000000000000ULL,
                                              1000000000000000ULL,
                                              10000000000000000ULL,
                                              100000000000000000ULL,
                                              1000000000000000000ULL,
                                              10000000000000000000ULL};
  const int t = (std::bit_width(m | 1) * 1233) >> 12;
  return static_cast<std::size_t>(t + 1 - ((m | 1) < kPowers[t] ? 1 : 0));
}

// The eight decimal digits of v < 10^8 as characters in one word, the first in its lowest byte
// (the first in memory). Worked out in registers, a lane for each part: the halves of four
// digits, then pairs, then digits. The multiplications stand for exact divisions by 100 and
// by 10 over the lanes' ranges (below 10^4 and below 100), and no lane overflows into the next.
inline std::uint64_t eight_digits(std::uint32_t v) {
  std::uint64_t x = (v / 10000) | (static_cast<std::uint64_t>(v % 10000) << 32);
  const std::uint64_t hundreds = ((x * 10486) >> 20) & 0x0000007F0000007FULL;
  x = ((x - hundreds * 100) << 16) | hundreds;
  const std::uint64_t tens = ((x * 103) >> 10) & 0x000F000F000F000FULL;
  x = ((x - tens * 10) << 8) | tens;
  return x | 0x3030303030303030ULL;
}

// Writes the last n (at most ten) digits of v and returns the end. The last eight go in one
// store of a word built in registers, which may reach eight characters beyond the end: every
// buffer here has room for that.
inline char* last_digits(std::uint32_t v, std::size_t n, char* to) {
  static_assert(std::endian::native == std::endian::little);
  if (n > 8) {
    const std::uint32_t top = v / 100000000;
    if (n > 9) *to++ = static_cast<char>('0' + top / 10);
    *to++ = static_cast<char>('0' + top % 10);
    n = 8;
  }
  const std::uint64_t word = eight_digits(v % 100000000);
  const std::uint64_t last = n == 0 ? 0 : word >> (8 * (8 - n));
  std::memcpy(to, &last, sizeof last);
  return to + n;
}

// The nearest whole number to p >= 0, which a double holds to within half a unit in its last
// place: the exact value's own whenever p lies clearly away from a half. False for halves and
// near-halves, and beyond the whole numbers a double holds.
inline bool nearest_whole(double p, std::uint64_t& n) {
  if (!(p < 4.0e15)) return false;
  // Below 2^52 the conversion's truncation is the floor, without the library call that
  // std::floor is on the base instruction set.
  // Signed conversions, as a double converts to and from an unsigned one in several steps;
  // the rounding up is added rather than chosen, as a branch on it would be mispredicted
  // for every other number.
  const std::int64_t whole = static_cast<std::int64_t>(p);
  const double frac = p - static_cast<double>(whole);
  if (std::fabs(frac - 0.5) <= p * 0x1p-51) return false;
  n = static_cast<std::uint64_t>(whole + static_cast<std::int64_t>(frac > 0.5));
  return true;
}

// The powers of five that a double's 53-bit significand can be a multiple of.
inline constexpr std::uint64_t kPow5[] = {1ULL,
                                          5ULL,
                                          25ULL,
                                          125ULL,
                                          625ULL,
                                          3125ULL,
                                          15625ULL,
                                          78125ULL,
                                          390625ULL,
                                          1953125ULL,
                                          9765625ULL,
                                          48828125ULL,
                                          244140625ULL,
                                          1220703125ULL,
                                          6103515625ULL,
                                          30517578125ULL,
                                          152587890625ULL,
                                          762939453125ULL,
                                          3814697265625ULL,
                                          19073486328125ULL,
                                          95367431640625ULL,
                                          476837158203125ULL,
                                          2384185791015625ULL};

// = m * 2^e, m odd, that is when e = -(places + 1) and, for places < 0, m is a multiple of
// 5^-places: ax * 10^places * 2 is then an odd integer. Exact, from the bits of ax.
inline bool is_tie(double ax, int places) {
  const std::uint64_t bits = std::bit_cast<std::uint64_t>(ax);
  const int biased = static_cast<int>(bits >> 52);
  std::uint64_t m = bits & ((1ULL << 52) - 1);
  int e = -1074;
  if (biased != 0) {
    m |= 1ULL << 52;
    e = biased - 1075;
  }
  if (m == 0) return false;
  const int zeros = std::countr_zero(m);
  if (e + zeros != -(places + 1)) return false;
  return places >= 0 || (-places <= kLargestExactPower && (m >> zeros) % kPow5[-places] == 0);
}

// Adds one at the last digit of a digit text, passing over a point; true when the carry runs
// out of the front.
inline bool increment(char* first, char* last) {
  for (char* p = last; p-- > first;) {
    if (*p == '.') continue;
    if (*p != '9') {
      ++*p;
      return false;
    }
    *p = '0';
  }
  return true;
}

}  // namespace rec::detail
