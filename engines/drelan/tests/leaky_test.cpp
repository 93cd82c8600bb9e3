// The leaky-aquifer velocity against point values, its flux integral and its confined limit.
#include "engines/drelan/leaky.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "engines/drelan/bessel.h"

namespace {

drelan::LeakyAquifer base() {
  drelan::LeakyAquifer a;
  a.qw = 1000;
  a.thick = 20;
  a.poros = 0.25f;
  a.transm = 200;
  a.gradt = 0.001f;
  a.kprim = 0.001f;
  a.bprim = 5;  // L = 1000
  a.flowan = 3.1416f;
  return a;
}

TEST(DrelanLeaky, PointValues) {
  const drelan::LeakyAquifer a = base();
  const struct {
    float x, y;
    double vx, vy;
  } cases[] = {{1000, 0, -0.059159257, -2.94e-7},
               {0, 500, -0.04, -0.052726329},
               {-300, 400, -0.0083643789, -0.042181122}};
  for (const auto& c : cases) {
    float vx, vy;
    drelan::lconvel(a, c.x, c.y, vx, vy);
    EXPECT_NEAR(vx, c.vx, 2e-7 * std::fabs(c.vx) + 1e-8) << c.x << "," << c.y;
    EXPECT_NEAR(vy, c.vy, 2e-7 * std::fabs(c.vy) + 1e-8) << c.x << "," << c.y;
  }
  // Flow the other way round the circle only turns the tiny ambient y term.
  drelan::LeakyAquifer b = a;
  b.flowan = -3.1416f;
  float vx, vy;
  drelan::lconvel(b, 1000, 0, vx, vy);
  EXPECT_NEAR(vy, 2.94e-7, 1e-8);
}

TEST(DrelanLeaky, FluxThroughACircleIsTheWellRateTimesXK1) {
  drelan::LeakyAquifer a = base();
  for (float r : {10.0f, 1000.0f, 2500.0f}) {
    // Integrate the outward normal flux times the thickness round the circle.
    constexpr int kN = 720;
    double q = 0;
    for (int i = 0; i < kN; ++i) {
      const double t = 2 * M_PI * (i + 0.5) / kN;
      float fx, fy;
      drelan::lcf(a, static_cast<float>(r * std::cos(t)), static_cast<float>(r * std::sin(t)), fx,
                  fy);
      q -= (fx * std::cos(t) + fy * std::sin(t)) * a.thick * r * 2 * M_PI / kN;
    }
    const double x = r / 1000.0;
    EXPECT_NEAR(q / a.qw, x * drelan::bessk1(static_cast<float>(x)), 2e-5) << r;
  }
  float fx, fy;
  drelan::lcf(a, 1000, 0, fx, fy);
  EXPECT_NEAR(-fx * 2 * 3.1416 * 20 * 1000 / 1000, 0.6019072, 1e-5);  // C/L K1(1), at r = L
}

TEST(DrelanLeaky, ApproachesTheConfinedVelocityAsTheLeakageFactorGrows) {
  drelan::LeakyAquifer a = base();
  a.kprim = 1e-9f;
  a.bprim = 5000;  // L = 1e6
  for (const auto& p : {std::array<float, 2>{1000, 0}, {0, 500}, {-300, 400}}) {
    float vx, vy;
    drelan::lconvel(a, p[0], p[1], vx, vy);
    // The confined velocity of a well at the origin in ambient flow along FLOWAN.
    const double c = 1 / (a.thick * a.poros), u = a.transm * a.gradt;
    const double r2 = double(p[0]) * p[0] + double(p[1]) * p[1];
    const double cx = c * (u * std::cos(a.flowan) - a.qw * p[0] / (2 * 3.1416 * r2));
    const double cy = c * (u * std::sin(a.flowan) - a.qw * p[1] / (2 * 3.1416 * r2));
    EXPECT_NEAR(vx, cx, 1e-5 * std::hypot(cx, cy));
    EXPECT_NEAR(vy, cy, 1e-5 * std::hypot(cx, cy));
  }
}

}  // namespace
