// Semi-analytical velocities against their closed forms: point wells and their images, the
// strip's image sums against the sums of explicit image rows, the leaky and unconfined wells.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engines/drelan/bessel.h"
#include "engines/loxvin/tests/fixtures.h"

namespace loxvin::test {
namespace {

constexpr double kPiD = std::numbers::pi;

ProblemInput one_well(float x, float y) {
  ProblemInput s;
  s.pumping = {Pumping{x, y, 1000, 0.5f, 0, 0, 0}};
  return s;
}

TEST(LoxvinVelocity, ConfinedWellsAndImages) {
  testsupport::TempDir dir;
  // One pumping well: Q/(2π b n r) towards the well; a recharge well of the same rate, away.
  ProblemInput s = one_well(0, 0);
  Bench b(s);
  float vx, vy;
  convel(*b, 100, 0, vx, vy);
  const float speed = 1000 / (2 * kPi * 10 * 0.25f * 100);
  EXPECT_NEAR(vx, -speed, 1e-6);
  EXPECT_NEAR(vy, 0, 1e-7);
  s.pumping.clear();
  s.recharge = {Recharge{0, 0, 1000, 0.5f}};
  Bench rb(s);
  convel(*rb, 0, -100, vx, vy);
  EXPECT_NEAR(vx, 0, 1e-7);
  EXPECT_NEAR(vy, -speed, 1e-6);

  // A barrier on the left: no flow across x = XMIN.
  ProblemInput barrier = one_well(-1900, 300);
  barrier.ibound = 3;
  Bench bb(barrier);
  for (float y : {-500.0f, 300.0f, 1200.0f}) {
    convel(*bb, -2000, y, vx, vy);
    EXPECT_NEAR(vx, 0, 1e-6) << y;
  }
  // A stream on top: along y = YMAX the flow is normal to it and twice the well's own.
  ProblemInput stream = one_well(0, 1900);
  stream.ibound = -2;
  Bench sb(stream);
  convel(*sb, 0, 2000, vx, vy);
  EXPECT_NEAR(vx, 0, 1e-7);
  EXPECT_NEAR(vy, -2 * 1000 / (2 * kPi * 10 * 0.25f * 100), 1e-5);  // towards the well
  convel(*sb, 300, 2000, vx, vy);
  EXPECT_NEAR(vx, 0, 1e-7);
}

// Explicit image rows of a strip between y = 0 and y = W, summed symmetrically and extrapolated;
// returns Σ (Q/2πb)(x - xi, y - yi)/r².
std::pair<double, double> image_rows(int code, double w, double xw, double yw, double x, double y,
                                     double q, double b) {
  if (code == 4) {  // the mirror of code 3
    auto [fx, fy] = image_rows(3, w, xw, w - yw, x, w - y, q, b);
    return {fx, -fy};
  }
  struct Row {
    double offset, sign;
  };
  std::vector<Row> rows;
  double period = 2 * w;
  if (code == 1) rows = {{yw, 1}, {-yw, 1}};
  if (code == 2) rows = {{yw, 1}, {-yw, -1}};
  if (code == 3) {
    period = 4 * w;
    rows = {{yw, 1}, {2 * w - yw, 1}, {-yw, -1}, {2 * w + yw, -1}};
  }
  auto sum = [&](int kmax) {
    double sx = 0, sy = 0;
    for (const Row& r : rows)
      for (int k = -kmax; k <= kmax; ++k) {
        const double dx = x - xw, dy = y - (r.offset + k * period);
        const double r2 = dx * dx + dy * dy;
        sx += r.sign * dx / r2;
        sy += r.sign * dy / r2;
      }
    const double c = q / (2 * kPiD * b);
    return std::pair{c * sx, c * sy};
  };
  auto [x1, y1] = sum(4000);
  auto [x2, y2] = sum(8000);
  return {2 * x2 - x1, 2 * y2 - y1};
}

TEST(LoxvinVelocity, StripSumsMatchImageRows) {
  testsupport::TempDir dir;
  const float w = 200;
  for (int code = 1; code <= 4; ++code) {
    ProblemInput s;
    s.ymin = 0;
    s.ymax = w;
    s.ibcode = code;
    s.stripw = w;
    Bench b(s);
    const float xw = 0, yw = 70;
    const float c = 1000 / (4 * 10 * w);
    for (auto [x, y] : std::vector<Point>{{30, 10}, {-150, 190}, {400, 100}, {5, 70}}) {
      float fx = 0, fy = 0;
      dfxfy(*b, xw, yw, x, y, c, fx, fy);
      auto [ex, ey] = image_rows(code, w, xw, yw, x, y, 1000, 10);
      const double scale = std::hypot(ex, ey);
      EXPECT_NEAR(fx, ex, 1e-3 * scale) << "code " << code << " at " << x << "," << y;
      EXPECT_NEAR(fy, ey, 1e-3 * scale) << "code " << code << " at " << x << "," << y;
    }
  }
}

TEST(LoxvinVelocity, StripFarFieldAndOverflow) {
  testsupport::TempDir dir;
  ProblemInput s = one_well(0, 100);
  s.xmin = -50000;
  s.xmax = 50000;
  s.ymin = 0;
  s.ymax = 200;
  s.ibcode = 1;
  s.stripw = 200;
  Bench b(s);
  float vx, vy;
  convel(*b, 3000, 50, vx, vy);  // Q/(2 b n W) spread over the strip
  EXPECT_NEAR(vx, -1.0, 1e-4);
  EXPECT_NEAR(vy, 0, 1e-5);
  convel(*b, -40000, 150, vx, vy);  // far beyond where cosh overflows
  EXPECT_NEAR(vx, 1.0, 1e-4);
  EXPECT_TRUE(std::isfinite(vy));
}

TEST(LoxvinVelocity, LeakyAndUnconfinedWells) {
  testsupport::TempDir dir;
  ProblemInput s = one_well(0, 0);
  s.iaqtyp = 1;
  s.kprim = 0.001f;
  s.bprim = 1;
  Bench b(s);
  const float l = std::sqrt(1.0f / 0.001f * 100);
  float fx, fy;
  lcf(*b, l, 0, 1000, 0, 0, fx, fy);
  EXPECT_NEAR(-fx, 0.60191 * 1000 / (2 * 3.1416 * 10 * l), 1e-5);
  float vx, vy;
  lconvel(*b, 100, 0, vx, vy);
  EXPECT_NEAR(-vx, 0.57936, 2e-4);

  ProblemInput u = one_well(0, 0);
  u.iaqtyp = 2;
  u.pumping[0].q = 500;
  u.pumping[0].rinf = 1000;
  u.transm = 200;
  u.thick = 20;
  u.hzero = 20;
  Bench ub(u);
  uncvel(*ub, 100, 0, vx, vy);
  const double h = std::sqrt(400 - 500 / (3.1416 * 10) * std::log(10.0));
  EXPECT_NEAR(h, 19.0618, 1e-3);
  EXPECT_NEAR(-vx, 500 / (2 * 3.1416 * h * 100 * 0.25), 1e-5);
  uncvel(*ub, 1000.5f, 0, vx, vy);
  EXPECT_EQ(vx, 0);

  // A well strong enough to dewater the aquifer near it: zero velocity and a warning, no NaN.
  u.pumping[0].q = 50000;
  Bench db(u);
  uncvel(*db, 5, 0, vx, vy);
  EXPECT_EQ(vx, 0);
  EXPECT_EQ(vy, 0);
  EXPECT_TRUE(db.run->t.dewatered);
  EXPECT_NE(db.kit.screen_text().find("WARNING! HEAD DROP GREATER THAN AQUIFER THICKNESS"),
            std::string::npos);
}

}  // namespace
}  // namespace loxvin::test

namespace loxvin::test {
namespace {

// The confined velocity of many wells (counts that are no multiples of four, with their images)
// is the sum of the wells' terms in the wells' order, to the bit; a well's own centre adds
// nothing.
TEST(LoxvinVelocity, ConfinedSumRunsOverTheWellsInTheirOrder) {
  testsupport::TempDir dir;
  for (int ibound : {0, 2, -3}) {
    ProblemInput s;
    s.gradt = 0.001f;
    s.angle = 25;
    s.ibound = ibound;
    for (int k = 0; k < 7; ++k) {
      const float f = static_cast<float>(k);
      s.pumping.push_back(Pumping{-1500 + 430 * f, -900 + 260 * f, 300 + 45 * f, 0.5f, 0, 0, 0});
    }
    for (int k = 0; k < 3; ++k) {
      const float f = static_cast<float>(k);
      s.recharge.push_back(Recharge{-700 + 610 * f, 1200 - 380 * f, 250 + 20 * f, 0.5f});
    }
    Bench b(s);
    const loxvin::Run& r = *b;
    const Problem& p = r.p;
    const float thick = p.thick(1), por = p.poros(1);
    auto kind = [&](auto& wells, int n, float sign, float x, float y, float& vx, float& vy) {
      for (bool images : {false, true}) {
        if (images && p.ibound == 0) break;
        float sx = 0, sy = 0;
        for (int k = 1; k <= n; ++k) {
          float xw = wells(k).xw, yw = wells(k).yw, q = wells(k).qw;
          if (images) {
            image_of(p, wells(k).xw, wells(k).yw, xw, yw);
            if (p.ibound < 0) q = -q;
          }
          const float dx = x - xw, dy = y - yw;
          const float r2 = dx * dx + dy * dy;
          if (r2 <= 0) continue;
          sx += sign * (q / 2) * dx / (r2 * kPi * thick);
          sy += sign * (q / 2) * dy / (r2 * kPi * thick);
        }
        vx += sx / por;
        vy += sy / por;
      }
    };
    const std::vector<std::pair<float, float>> points = {
        {0, 0}, {-1500, -900}, {1777, -1234}, {-70, 1200}, {2000, 2000}};
    for (const auto& [x, y] : points) {
      float vx = r.ux, vy = r.uy;
      kind(p.pw, p.npw, -1.0f, x, y, vx, vy);
      kind(p.rw, p.nrw, 1.0f, x, y, vx, vy);
      float cx, cy;
      convel(*b, x, y, cx, cy);
      EXPECT_EQ(cx, vx) << ibound << ": " << x << ", " << y;
      EXPECT_EQ(cy, vy) << ibound << ": " << x << ", " << y;
    }
  }
}

}  // namespace
}  // namespace loxvin::test
