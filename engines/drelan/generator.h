// The package's own random-number generator: the multiplicative congruential recurrence
// x <- 5^15 x mod 2^47 on an odd 47-bit state, with its uniform deviate formed digit by digit in
// single precision, and the standard normal and exponential deviates drawn from it. A problem
// therefore gives the same draws on every machine.
#pragma once

#include <array>
#include <cstdint>

namespace drelan {

class Generator {
 public:
  static constexpr int kDigitBits = 15;
  static constexpr std::uint64_t kModulusMask = (std::uint64_t{1} << 47) - 1;
  static constexpr std::uint64_t kMultiplier = 30517578125ULL;  // 5^15

  // RANSET: a seed <= 0 becomes 2001; an even seed is made odd by adding one.
  void ranset(std::int32_t seed);
  // UNFRN: advances the state once and returns x / 2^47, formed in single precision as
  // ((d1/B + d2)/B + d3)/B + d4, divided by 4 (d1 the least significant base-2^15 digit).
  float unfrn();
  // ANRMRN: a standard normal deviate by the rectangle-wedge-tail method.
  float anrmrn();
  // EXPRN: a unit exponential deviate.
  float exprn();

  std::uint64_t state() const { return x_; }
  // The state as four base-2^15 digits, least significant first.
  std::array<std::uint32_t, 4> digits() const;

 private:
  std::uint64_t x_ = 2001;
};

}  // namespace drelan
