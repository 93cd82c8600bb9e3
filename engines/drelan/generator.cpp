#include "engines/drelan/generator.h"

#include <cmath>

namespace drelan {

void Generator::ranset(std::int32_t seed) {
  std::int64_t s = seed <= 0 ? 2001 : seed;
  s = 2 * (s / 2) + 1;
  x_ = static_cast<std::uint64_t>(s) & kModulusMask;
}

std::array<std::uint32_t, 4> Generator::digits() const {
  constexpr std::uint64_t kDigitMask = (std::uint64_t{1} << kDigitBits) - 1;
  return {static_cast<std::uint32_t>(x_ & kDigitMask),
          static_cast<std::uint32_t>((x_ >> kDigitBits) & kDigitMask),
          static_cast<std::uint32_t>((x_ >> (2 * kDigitBits)) & kDigitMask),
          static_cast<std::uint32_t>(x_ >> (3 * kDigitBits))};
}

float Generator::unfrn() {
  // Unsigned 64-bit products wrap modulo 2^64, a multiple of 2^47, so the masked product is the
  // exact recurrence; the digits then give the deviate exactly as the digit arithmetic would.
  x_ = (x_ * kMultiplier) & kModulusMask;
  const std::array<std::uint32_t, 4> d = digits();
  const float b = 32768.0f;
  float u = static_cast<float>(d[0]) / b + static_cast<float>(d[1]);
  u = u / b + static_cast<float>(d[2]);
  u = u / b + static_cast<float>(d[3]);
  return u / 4.0f;
}

float Generator::exprn() {
  float u = unfrn();
  while (u < 1e-20f) u = unfrn();
  return -std::log(u);
}

float Generator::anrmrn() {
  const float u = unfrn();
  if (u < 0.8638f) {
    const float u1 = unfrn();
    const float u2 = unfrn();
    const float u3 = unfrn();
    return 2.0f * (u1 + u2 + u3 - 1.5f);
  }
  if (u < 0.9745f) {
    const float u1 = unfrn();
    const float u2 = unfrn();
    return 1.5f * (u1 + u2 - 1.0f);
  }
  if (u < 0.99730206f) {
    // The wedge: rejection from the difference between the normal density and the rectangles
    // and triangles of the first two branches. Acceptance is above 1/3 per try.
    for (;;) {
      const float x = 6.0f * unfrn() - 3.0f;
      const float y = 0.358f * unfrn();
      const float ax = std::fabs(x);
      const float a = 17.497313f * std::exp(-(x * x / 2.0f));
      float g;
      if (ax < 1.0f) {
        g = a - 17.443922f + 4.7357035f * (x * x) + 2.1578755f * ax;
      } else if (ax < 1.5f) {
        g = a - 2.3678517f * ((ax - 3.0f) * (ax - 3.0f)) + 2.1578755f * (ax - 1.5f);
      } else {
        g = a - 2.3678517f * ((ax - 3.0f) * (ax - 3.0f));
      }
      if (g > y) return x;
    }
  }
  // The tail beyond 3.
  float x;
  do {
    x = std::sqrt(9.0f + 2.0f * exprn());
  } while (!(unfrn() < 3.0f / x));
  return unfrn() >= 0.5f ? -x : x;
}

}  // namespace drelan
