// The generator against an independent schoolbook model of its digit recurrence and the
// published first values, and its deviates against their distributions.
#include "engines/drelan/generator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

// x <- 5^15 x mod 2^47 on four base-2^15 digits, the way the digit arithmetic is written out:
// schoolbook product keeping digits 1..4, carries upward, the top digit modulo 4.
struct DigitModel {
  // Least significant digit first: the value is x[0] + 2^15 x[1] + 2^30 x[2] + 2^45 x[3].
  std::array<std::int64_t, 4> x{};
  std::array<std::int64_t, 4> m{};
  // Builds the multiplier by multiplying 5 by 5 fourteen times with carries, then splits the seed
  // into digits. The seed must not be negative, since % would then give negative digits.
  explicit DigitModel(std::int64_t seed) {
    m = {5, 0, 0, 0};
    for (int i = 0; i < 14; ++i) {
      std::int64_t carry = 0;
      for (int d = 0; d < 4; ++d) {
        const std::int64_t v = m[d] * 5 + carry;
        m[d] = v % 32768;
        carry = v / 32768;
      }
    }
    for (int d = 0; d < 4; ++d) {
      x[d] = seed % 32768;
      seed /= 32768;
    }
  }
  // Advances the model one step and returns the new state, not the old one.
  std::uint64_t next() {
    std::array<std::int64_t, 4> p{};
    // Products with i + j above 3 are multiples of 2^60 and vanish modulo 2^47, so they are
    // skipped.
    for (int i = 0; i < 4; ++i)
      for (int j = 0; i + j < 4; ++j) p[i + j] += x[i] * m[j];
    // Carries go from the lowest digit up, because a digit can be split only after it has received
    // the carry from below.
    for (int d = 0; d < 3; ++d) {
      p[d + 1] += p[d] / 32768;
      p[d] %= 32768;
    }
    // The top digit has weight 2^45, so keeping its two low bits reduces the whole number modulo
    // 2^47.
    p[3] %= 4;
    x = p;
    return static_cast<std::uint64_t>(x[0] + 32768 * (x[1] + 32768 * (x[2] + 32768 * x[3])));
  }
};

TEST(DrelanGenerator, FollowsTheDigitRecurrenceFromTheDriverSeed) {
  DigitModel model(1234567891);
  // Check of the digits: 18829 + 13818 * 2^15 + 28 * 2^30 = 30517578125 = 5^15.
  EXPECT_EQ(model.m, (std::array<std::int64_t, 4>{18829, 13818, 28, 0}));
  drelan::Generator g;
  g.ranset(1234567890);  // even: made odd
  EXPECT_EQ(g.state(), 1234567891u);
  for (int n = 1; n <= 20000; ++n) {
    g.unfrn();
    // ASSERT stops at the first difference, since each later state depends on this one.
    ASSERT_EQ(g.state(), model.next()) << n;
    // An odd state times an odd multiplier stays odd, so the state can never become 0.
    ASSERT_EQ(g.state() % 2, 1u);
  }
}

TEST(DrelanGenerator, PublishedStatesAndDeviates) {
  struct Point {
    int n;
    std::uint64_t x;
    double u;
  };
  // Each deviate is its state over 2^47: 33481534257463 / 140737488355328 = 0.2379. The points
  // must be in ascending n, because the loop below only moves forward.
  const Point points[] = {
      {1, 33481534257463u, 0.23790061473846436},   {2, 2511464673867u, 0.01784502901136875},
      {3, 14839368488527u, 0.10544005781412125},   {4, 100596614385795u, 0.7147819399833679},
      {5, 49694049022759u, 0.35309743881225586},   {6, 2152337165179u, 0.015293275006115437},
      {10, 51402293739435u, 0.36523526906967163},  {100, 127537513815299u, 0.9062085151672363},
      {1000, 28468716388275u, 0.2022823989391327}, {10000, 69749986729875u, 0.49560344219207764},
  };
  drelan::Generator g;
  g.ranset(1234567890);
  int n = 0;
  for (const Point& p : points) {
    float u = 0;
    while (n < p.n) {
      u = g.unfrn();
      ++n;
    }
    EXPECT_EQ(g.state(), p.x) << p.n;
    EXPECT_EQ(u, static_cast<float>(p.u)) << p.n;
  }
}

TEST(DrelanGenerator, SeedRules) {
  drelan::Generator g;
  // Seeds of 0 or below are replaced by 2001.
  for (int seed : {0, -7}) {
    g.ranset(seed);
    EXPECT_EQ(g.state(), 2001u) << seed;
  }
  // An even seed is raised by one and an odd one is kept.
  g.ranset(4);
  EXPECT_EQ(g.state(), 5u);
  g.ranset(5);
  EXPECT_EQ(g.state(), 5u);
}

TEST(DrelanGenerator, FirstNormalAndExponentialDeviates) {
  const double normals[] = {-1.3238659, -2.0658844, 0.8943496,  0.4534547,  0.8057038,
                            -0.4064832, -0.0384470, -0.1037548, -0.6511385, 0.2057295};
  const int draws[] = {4, 4, 4, 4, 3, 4, 3, 4, 4, 4};
  // The second generator starts from the same seed and takes only uniform draws. Equal states
  // after each normal show how many uniforms that normal used, 3 or 4 here.
  drelan::Generator g, count;
  g.ranset(1234567890);
  count.ranset(1234567890);
  for (int i = 0; i < 10; ++i) {
    EXPECT_NEAR(g.anrmrn(), normals[i], 2e-7) << i;
    for (int d = 0; d < draws[i]; ++d) count.unfrn();
    EXPECT_EQ(g.state(), count.state()) << "draws consumed by normal " << i;
  }
  const double exps[] = {1.4359022, 4.0260301, 2.2496126, 0.3357778, 1.0410112};
  // Reseeding makes the exponentials start from the first uniform again: -ln(0.2379006) = 1.4359.
  g.ranset(1234567890);
  for (double e : exps) EXPECT_NEAR(g.exprn(), e, 2e-7);
}

struct Moments {
  double mean = 0, var = 0;
};
// Sample mean and variance in two passes. The variance divides by n - 1, so at least two values
// are needed.
Moments moments(const std::vector<double>& v) {
  Moments m;
  for (double x : v) m.mean += x;
  m.mean /= v.size();
  for (double x : v) m.var += (x - m.mean) * (x - m.mean);
  m.var /= v.size() - 1;
  return m;
}

TEST(DrelanGenerator, DeviatesHaveTheirDistributions) {
  constexpr int kN = 100000;
  drelan::Generator g;
  g.ranset(1234567890);
  std::vector<double> u(kN), z(kN), e(kN);
  // The three samples are taken one after another from a single stream, so changing the order
  // changes all the numbers tested below.
  for (double& x : u) x = g.unfrn();
  for (double& x : z) x = g.anrmrn();
  for (double& x : e) x = g.exprn();

  const Moments mu = moments(u), mz = moments(z), me = moments(e);
  // The limits are a little over three standard errors. For this mean the error is sqrt(1 / 12 /
  // 100000) = 0.0009, against a limit of 0.003.
  EXPECT_NEAR(mu.mean, 0.5, 0.003);
  EXPECT_NEAR(mu.var, 1.0 / 12, 0.001);
  EXPECT_NEAR(mz.mean, 0.0, 0.01);
  EXPECT_NEAR(mz.var, 1.0, 0.015);
  EXPECT_NEAR(me.mean, 1.0, 0.01);
  EXPECT_NEAR(me.var, 1.0, 0.03);

  // Tail fractions of the normal, which each branch of the method must get right.
  int beyond1 = 0, beyond2 = 0, beyond3 = 0;
  for (double x : z) {
    beyond1 += std::fabs(x) > 1;
    beyond2 += std::fabs(x) > 2;
    beyond3 += std::fabs(x) > 3;
    ASSERT_LT(std::fabs(x), 8.7);
  }
  EXPECT_NEAR(beyond1 / double(kN), 0.3173, 0.005);
  EXPECT_NEAR(beyond2 / double(kN), 0.0455, 0.002);
  EXPECT_NEAR(beyond3 / double(kN), 0.0027, 0.0006);
  // Kolmogorov-Smirnov distance of the normal sample.
  std::sort(z.begin(), z.end());
  double ks = 0;
  // The sample's distribution function jumps from i / kN to (i + 1) / kN at z[i], so both sides of
  // the step are compared. This needs the sorted order.
  for (int i = 0; i < kN; ++i) {
    const double phi = 0.5 * std::erfc(-z[i] / std::sqrt(2.0));
    ks = std::max({ks, std::fabs(phi - double(i) / kN), std::fabs(phi - double(i + 1) / kN)});
  }
  // The 1 percent critical distance is about 1.63 / sqrt(100000) = 0.0052, so the limit lies just
  // above it.
  EXPECT_LT(ks, 0.006);
}

}  // namespace
