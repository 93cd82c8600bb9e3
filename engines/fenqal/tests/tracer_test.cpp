// Streamline tracing against closed forms: the radial front of one injection well, the doublet's
// arrival times, a pumping well in uniform flow; and the exact relations of the scheme (the
// retardation scaling, mirror symmetry, the duality of the two modes, thinning, termination).
#include "engines/fenqal/tracer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <sstream>
#include <vector>

#include "engines/fenqal/problem_reader.h"
#include "engines/fenqal/tests/sav_builder.h"

namespace fenqal {
namespace {

using test::Sav;
using test::SavWell;

constexpr double kPi = std::numbers::pi;

Problem read(const Sav& s) {
  std::istringstream in(s.text());
  Problem p;
  EXPECT_EQ(read_problem(in, p).status, rec::ReadStatus::Ok);
  return p;
}

struct Line {
  FlowResult f;
  std::vector<float> xs, ys;            // stored points
  std::vector<float> front_x, front_y;  // one per front time
};

// Traces the streamlines of entry k as the run driver does.
std::vector<Line> trace(const Problem& p, int k) {
  Tracer tr(p);
  const WellTable& w = p.wells;
  std::vector<Line> lines;
  const int n = w.npath(k);
  for (int j = 1; j <= n; ++j) {
    const float a = std::fmod(
        static_cast<float>(j - 1) * kTwoPi / static_cast<float>(n) + w.beta(k) * kTwoPi / 360.0f,
        kTwoPi);
    tr.xsl(1) = w.xw(k);
    tr.ysl(1) = w.yw(k);
    Line l;
    l.f = tr.flow(std::fabs(w.qw(k)) < kZeroRate ? 0.0f : w.rw(k), a, j);
    for (int i = 1; i <= tr.npts; ++i) {
      l.xs.push_back(tr.xsl(i));
      l.ys.push_back(tr.ysl(i));
    }
    for (int t = 1; t <= p.ntime; ++t) {
      l.front_x.push_back(tr.xfr(j, t));
      l.front_y.push_back(tr.yfr(j, t));
    }
    lines.push_back(l);
  }
  return lines;
}

// One injection well of 1000 m3/d in a still aquifer, 36 streamlines.
Sav radial() {
  Sav s;
  s.injection = {SavWell{.name = "INJ1      ", .q = 1000, .rw = 0.5f, .npath = 36}};
  s.times = {100, 200, 400};
  s.tlimit = 500;
  s.dlmax = 1;
  return s;
}

// The injected water fills a cylinder: pi (r^2 - RW^2) b n R = Q t.
double radial_front(double t, double retardation) {
  return std::sqrt(0.25 + 1000.0 * t / (retardation * kPi * 0.25 * 10.0));
}

TEST(FenqalTracing, RadialFrontsOfOneInjectionWellAreCirclesOfTheInjectedVolume) {
  const Problem p = read(radial());
  const auto lines = trace(p, 1);
  ASSERT_EQ(lines.size(), 36u);
  for (const Line& l : lines) {
    EXPECT_EQ(l.f.ireach, 0);
    EXPECT_GE(l.f.t, 500.0f);
    EXPECT_LT(l.f.t, 502.0f);
    for (int t = 0; t < 3; ++t) {
      const double r = std::hypot(l.front_x[t], l.front_y[t]);
      EXPECT_NEAR(r, radial_front(p.times(t + 1), 1.0), 0.1) << "time " << p.times(t + 1);
    }
  }
}

// The first step leaves from the well's radius and ends one step further out; its time is the
// step over the speed at its far end, and a front inside it lies on the line from the radius
// along that velocity. Radial speed Q / (2 pi n b r).
TEST(FenqalTracing, FirstStepRunsFromTheRadiusAtTheSpeedOneStepOut) {
  Sav s = radial();
  s.injection[0].npath = 1;
  s.times = {0.01f};
  Problem p = read(s);
  p.tlimit = 0.02f;  // ends after the first step
  const Line l = trace(p, 1)[0];
  const double speed = 1000.0 / (2 * kPi * 0.25 * 10 * 1.5);
  ASSERT_EQ(l.xs.size(), 3u);
  EXPECT_EQ(l.xs[1], 0.5f);
  EXPECT_EQ(l.xs[2], 1.5f);
  EXPECT_NEAR(l.f.t, 1.0 / speed, 1e-6);
  EXPECT_NEAR(l.front_x[0], 0.5 + 0.01 * speed, 1e-5);
}

TEST(FenqalTracing, AllSevenFrontTimesAreCrossedWithoutReadingPastTheTable) {
  Sav s = radial();
  s.injection[0].npath = 6;
  s.times = {10, 20, 50, 100, 200, 300, 450};
  const Problem p = read(s);
  for (const Line& l : trace(p, 1)) {
    for (int t = 1; t <= 7; ++t) {
      EXPECT_NEAR(std::hypot(l.front_x[t - 1], l.front_y[t - 1]), radial_front(p.times(t), 1.0),
                  0.1);
    }
  }
}

TEST(FenqalTracing, HalfAdsorptionDoublesEveryTimeExactly) {
  const Problem base = read(radial());
  Sav s = radial();
  s.adsorb = 0.5f;
  s.tlimit = 1000;
  s.times = {200, 400, 800};
  const Problem slowed = read(s);
  const auto a = trace(base, 1), b = trace(slowed, 1);
  ASSERT_EQ(a.size(), b.size());
  for (size_t j = 0; j < a.size(); ++j) {
    EXPECT_EQ(b[j].f.t, 2.0f * a[j].f.t);
    EXPECT_EQ(b[j].xs, a[j].xs);
    EXPECT_EQ(b[j].front_x, a[j].front_x);
    EXPECT_EQ(b[j].front_y, a[j].front_y);
  }
  // And against the closed form with retardation 2.
  EXPECT_NEAR(std::hypot(b[0].front_x[0], b[0].front_y[0]), radial_front(200, 2.0), 0.1);
}

// An injection well and a pumping well 200 m apart, no regional flow.
Sav doublet(float dlmax) {
  Sav s;
  s.injection = {SavWell{.name = "INJ1      ", .q = 1000, .rw = 0.05f, .npath = 8}};
  s.pumping = {SavWell{.name = "PUMP1     ", .x = 200, .q = 1000, .rw = 0.05f, .npath = 8}};
  s.times = {50, 100, 200};
  s.tlimit = 5000;
  s.dlmax = dlmax;
  return s;
}

TEST(FenqalTracing, DoubletArrivalTimesFollowTheCircularStreamlines) {
  const Problem p = read(doublet(0.25f));
  const auto lines = trace(p, 1);
  // t(theta) = (pi n b d^2 / Q) (sin theta - theta cos theta) / sin^3 theta, exact with RW.
  const struct {
    int j;
    double t, tol;
  } cases[] = {{1, kPi * 0.25 * 10 * 200 * 200 / 3000.0, 0.0005},
               {2, 134.854, 0.003},
               {8, 134.854, 0.003},
               {3, 314.283, 0.006},
               {7, 314.283, 0.006},
               {4, 2110.14, 0.01},
               {6, 2110.14, 0.01}};
  for (const auto& c : cases) {
    const Line& l = lines[c.j - 1];
    EXPECT_EQ(l.f.ireach, 2) << "streamline " << c.j;
    EXPECT_NEAR(l.f.t, c.t, c.t * c.tol) << "streamline " << c.j;
    // It ends on the pumping well's circle, then at its centre.
    ASSERT_GE(l.xs.size(), 2u);
    EXPECT_NEAR(std::hypot(l.xs[l.xs.size() - 2] - 200.0, l.ys[l.ys.size() - 2]), 0.05, 1e-4);
    EXPECT_EQ(l.xs.back(), 200.0f);
    EXPECT_EQ(l.ys.back(), 0.0f);
  }
  // The scheme's own times, from an independent simulation of its stepping rules. They tell a
  // step that starts from the velocity evaluated last (before the final correction) from one
  // that starts from a fresh evaluation at the accepted point, which gives 134.963, 315.150 and
  // 2119.866.
  const struct {
    int j;
    double t, tol;
  } scheme[] = {{2, 134.965, 0.001}, {3, 315.168, 0.005}, {4, 2120.06, 0.03}};
  for (const auto& c : scheme) EXPECT_NEAR(lines[c.j - 1].f.t, c.t, c.tol) << "streamline " << c.j;
  EXPECT_EQ(lines[4].f.ireach, 0);  // straight away from the pumping well
  EXPECT_GE(lines[4].f.t, 5000.0f);
  for (int j = 2; j <= 4; ++j) {
    EXPECT_NEAR(lines[j - 1].f.t, lines[9 - j].f.t, 1e-4 * lines[j - 1].f.t) << "mirror " << j;
  }
  // Along the axis x(t) solves t = (2 pi n b / (Q d)) (d x^2 / 2 - x^3 / 3).
  EXPECT_NEAR(lines[0].front_x[0], 96.99, 0.1);
  EXPECT_NEAR(lines[0].front_x[1], 174.37, 0.1);
  EXPECT_NEAR(lines[0].front_y[1], 0.0, 0.01);
  // Having arrived at 104.7 days, it stands on the 200-day front where it met the well's circle.
  EXPECT_EQ(lines[0].front_x[2], lines[0].xs[lines[0].xs.size() - 2]);
  EXPECT_NEAR(lines[0].front_x[2], 199.95, 1e-3);
}

TEST(FenqalTracing, DoubletErrorShrinksWithTheStep) {
  const double exact = 314.283;
  const double coarse = trace(read(doublet(0.5f)), 1)[2].f.t - exact;
  const double fine = trace(read(doublet(0.25f)), 1)[2].f.t - exact;
  EXPECT_GT(coarse, 0);
  EXPECT_GT(fine, 0);
  EXPECT_LT(fine, 0.7 * coarse);
}

TEST(FenqalTracing, CaptureZoneModeMirrorsTheDoublet) {
  const auto front = trace(read(doublet(0.25f)), 1);
  Sav s = doublet(0.25f);
  s.lcapz = true;
  s.pumping[0].beta = 180;
  const Problem p = read(s);
  const auto back = trace(p, 2);
  ASSERT_EQ(back.size(), 8u);
  for (int j = 1; j <= 4; ++j) {
    EXPECT_EQ(back[j - 1].f.ireach, 1);
    EXPECT_NEAR(back[j - 1].f.t, front[j - 1].f.t, 1e-4 * front[j - 1].f.t) << j;
  }
}

// A pumping well of 100 m3/d in a regional flow of 0.04 m/d towards +x, traced upstream.
Sav uniform_capture() {
  Sav s;
  s.lcapz = true;
  s.gradt = 0.001f;
  s.pumping = {SavWell{.name = "PUMP1     ", .q = 100, .rw = 0.5f, .npath = 8}};
  s.times = {1000, 10000, 89000};
  s.tlimit = 90000;
  s.dlmax = 1;
  s.xmin = s.ymin = -1000;
  s.xmax = s.ymax = 1000;
  return s;
}

TEST(FenqalTracing, PumpingWellInUniformFlowHasItsStagnationPointAndCaptureWidth) {
  const Problem p = read(uniform_capture());
  const auto lines = trace(p, 1);
  // Downstream the streamline comes to rest at the stagnation point, moved by the bore term to
  // (xs + sqrt(xs^2 - 4 RW^2)) / 2 with xs = Q / (2 pi K b i).
  const double xs = 100.0 / (2 * kPi * 0.1);
  const double stag = (xs + std::sqrt(xs * xs - 1.0)) / 2;
  const Line& down = lines[0];
  EXPECT_LT(down.f.t, 90000.0f);
  EXPECT_EQ(down.f.ireach, 0);
  EXPECT_NEAR(down.xs.back(), stag, 1e-2);
  // Axis travel times: downstream t = (1/k)(-u - ln(1 - u)), upstream t = (x - xs ln(1 + x/xs))/v0.
  const float down_x[] = {87.90f, 154.26f, 159.15f}, up_x[] = {-140.94f, -660.94f, -4082.48f};
  for (int t = 0; t < 3; ++t) {
    EXPECT_NEAR(down.front_x[t], down_x[t], 0.1);
    EXPECT_NEAR(lines[4].front_x[t], up_x[t], 0.2);
    EXPECT_NEAR(lines[4].front_y[t], 0.0, 0.01);
  }
  // The stream function y = (Q / (2 pi T i)) (phi - theta) on the side streamlines.
  for (int j : {2, 3, 4, 6, 7, 8}) {
    const Line& l = lines[j - 1];
    const double theta = (j - 1) * 2 * kPi / 8 - (j > 5 ? 2 * kPi : 0);
    EXPECT_EQ(l.f.ireach, 0);
    EXPECT_GE(l.f.t, 90000.0f);
    for (size_t i = 0; i < l.xs.size(); ++i) {
      if (std::hypot(l.xs[i], l.ys[i]) < 5) continue;
      const double phi = std::atan2(l.ys[i], l.xs[i]);
      const double psi = 0.1 * l.ys[i] - 100.0 / (2 * kPi) * (phi - theta);
      ASSERT_LT(std::fabs(psi), 0.25) << "streamline " << j << " point " << i;
    }
  }
  // The 45 degree streamline crosses the well's line at y = Q / (8 T i) = 125.
  const Line& l2 = lines[1];
  for (size_t i = 1; i < l2.xs.size(); ++i) {
    if (l2.xs[i] <= 0 && l2.xs[i - 1] > 0) {
      const double f = l2.xs[i - 1] / (l2.xs[i - 1] - l2.xs[i]);
      EXPECT_NEAR(l2.ys[i - 1] + f * (l2.ys[i] - l2.ys[i - 1]), 125.0, 2.0);
      break;
    }
  }
  for (int j = 2; j <= 4; ++j) {
    EXPECT_NEAR(lines[j - 1].f.t, lines[9 - j].f.t, 1e-4 * lines[j - 1].f.t);
    EXPECT_NEAR(lines[j - 1].front_y[2], -lines[9 - j].front_y[2], 0.01);
  }
}

TEST(FenqalTracing, InjectionAgainstTheFlowEqualsPumpingTracedUpstream) {
  const Problem capture = read(uniform_capture());
  Sav s = uniform_capture();
  s.lcapz = false;
  s.angle = 180;
  s.injection = s.pumping;
  s.pumping.clear();
  const Problem front = read(s);
  const auto a = trace(capture, 1), b = trace(front, 1);
  // The streamline into the stagnation point is unstable: sin 180 degrees is not 0 in float, so it
  // leaves the axis in front mode. It agrees up to its first front.
  EXPECT_NEAR(a[0].front_x[0], b[0].front_x[0], 0.01);
  for (size_t j = 1; j < a.size(); ++j) {
    EXPECT_NEAR(a[j].f.t, b[j].f.t, 1e-4 * a[j].f.t) << j;
    EXPECT_NEAR(a[j].xs.back(), b[j].xs.back(), 0.01);
    EXPECT_NEAR(a[j].ys.back(), b[j].ys.back(), 0.01);
    for (int t = 0; t < 3; ++t) EXPECT_NEAR(a[j].front_x[t], b[j].front_x[t], 0.01);
  }
}

TEST(FenqalTracing, StartPointsBeginAtThePointAndRestWhereTheFlowStops) {
  Sav s;
  s.gradt = 0.001f;  // 0.04 m/d towards +x
  s.forward = {SavWell{.x = 10, .y = 20}};
  s.times = {100, 1000};
  s.tlimit = 500;
  const Problem p = read(s);
  ASSERT_EQ(p.ntot, 1);
  const Line l = trace(p, 1)[0];
  ASSERT_GE(l.xs.size(), 3u);
  EXPECT_EQ(l.xs[1], 10.0f);  // the start point twice, the first step taking no time
  EXPECT_EQ(l.xs[2], 10.0f);
  EXPECT_NEAR(l.front_x[0], 14.0, 1e-3);
  EXPECT_NEAR(l.front_x[1], l.xs.back(), 1e-6);     // ended before the second time
  EXPECT_NEAR(l.xs.back(), 10 + 0.04 * 500, 1.01);  // within the step that passes the limit
  EXPECT_GE(l.f.t, 500.0f);

  // Without any flow the point does not move: it stands on every front.
  Sav still = s;
  still.gradt = 0;
  const Line r = trace(read(still), 1)[0];
  EXPECT_EQ(r.f.t, 0.0f);
  EXPECT_EQ(r.xs.size(), 2u);
  EXPECT_EQ(r.front_x, (std::vector<float>{10, 10}));
  EXPECT_EQ(r.front_y, (std::vector<float>{20, 20}));
}

// A start point in a uniform flow of 10 m/d runs along the axis into a pumping well of almost
// no rate 100 m downstream, whose bore speeds the flow to 10 (1 + RW^2 / r^2). Within RW + DLMAX
// of the well it arrives: the point moves onto the well's circle and the time grows by the
// remaining distance over the speed before the move; a front inside that extra time is the
// circle point.
TEST(FenqalTracing, ArrivalMovesOntoTheCircleAndAddsTheRestAtTheSpeedBeforeTheMove) {
  Sav s;
  s.gradt = 0.25f;
  s.forward = {SavWell{}};
  s.pumping = {SavWell{.x = 100, .q = 1, .rw = 0.5f}};
  s.times = {9.8f};
  s.dlmax = 5;
  Problem p = read(s);
  p.wells.qw(2) = 1.0E-6f;
  const Line l = trace(p, 1)[0];
  EXPECT_EQ(l.f.ireach, 2);
  // 19 steps of 5 m to x = 95, slowed by the bore term's integral 0.1 * 0.25 (1/5 - 1/100),
  // then 4.5 m at the speed at x = 95.
  const double steps = 9.5 - 0.1 * 0.25 * (1.0 / 5 - 1.0 / 100);
  EXPECT_NEAR(l.f.t, steps + 4.5 / (10 * (1 + 0.25 / 25)), 2e-3);
  ASSERT_GE(l.xs.size(), 2u);
  EXPECT_FLOAT_EQ(l.xs[l.xs.size() - 2], 99.5f);
  EXPECT_EQ(l.xs.back(), 100.0f);
  EXPECT_FLOAT_EQ(l.front_x[0], 99.5f);
}

TEST(FenqalTracing, ThinningKeepsTheFirstThreePointsAndEverySecondFromTheFifth) {
  rec::Table<float, kMaxPts> xs, ys;
  for (int i = 1; i <= kMaxPts; ++i) xs(i) = ys(i) = static_cast<float>(i);
  const int n = Tracer::weed(xs, ys, kMaxPts + 1);
  EXPECT_EQ(n, 2501);
  EXPECT_EQ(xs(3), 3.0f);
  EXPECT_EQ(xs(4), 5.0f);
  EXPECT_EQ(xs(2500), 4997.0f);

  // A radial streamline of about 6300 steps of 0.04 m is thinned once and goes on: spacing two
  // steps up to position 2500, one step after the new point at 2501.
  Sav s = radial();
  s.injection[0].npath = 1;
  s.dlmax = 0.04f;
  const Line l = trace(read(s), 1)[0];
  ASSERT_GT(l.xs.size(), 2600u);
  EXPECT_LT(l.xs.size(), 5000u);
  EXPECT_NEAR(l.xs[2] - l.xs[1], 0.04, 1e-4);
  EXPECT_NEAR(l.xs[3] - l.xs[2], 0.08, 1e-4);  // raw points 3 and 5
  EXPECT_NEAR(l.xs[2499] - l.xs[2498], 0.08, 1e-4);
  EXPECT_NEAR(l.xs[2500] - l.xs[2499], 0.16, 1e-4);  // raw point 4997, then the new 5001st
  EXPECT_NEAR(l.xs.back() - l.xs[l.xs.size() - 2], 0.04, 1e-4);
  EXPECT_NEAR(l.front_x[2], radial_front(400, 1.0), 0.1);
}

TEST(FenqalTracing, AStepBelowTheCoordinatesResolutionEndsTheStreamline) {
  Sav s;
  s.gradt = 0.001f;
  s.forward = {SavWell{.x = 1.0E6f, .y = 1.0E6f}};
  s.dlmax = 0.01f;  // a sixth of the spacing of floats near a million
  s.tlimit = 1.0E6f;
  const Line l = trace(read(s), 1)[0];
  EXPECT_EQ(l.xs.size(), 3u);
  EXPECT_EQ(l.f.ireach, 0);
  EXPECT_EQ(l.f.t, 0.0f);
}

TEST(FenqalTracing, NonFiniteVelocitiesEndTheStreamline) {
  // A thickness of zero never passes the reader; the tracer must still end on the NaN it gives.
  Problem p = read(doublet(1));
  p.thick = 0;
  p.porvel = 0;
  Tracer tr(p);
  tr.xsl(1) = 0;
  tr.ysl(1) = 0;
  const FlowResult f = tr.flow(0.05f, 0.3f, 1);
  EXPECT_LE(tr.npts, 3);
  EXPECT_EQ(f.ireach, 0);
}

}  // namespace
}  // namespace fenqal

namespace fenqal {
namespace {

// The velocity of many wells (a count that is no multiple of four, a start point and a well
// without a rate among them) is the sum of the wells' terms in the table's order, to the bit,
// and zero on a well's centre or inside its radius.
TEST(FenqalTracing, VelocityIsTheSumOfTheWellsInTheirOrder) {
  Sav s;
  s.gradt = 0.002f;
  s.angle = 30;
  for (int i = 0; i < 5; ++i) {
    const float f = static_cast<float>(i);
    s.injection.push_back(
        SavWell{.x = -300 + 130 * f, .y = -40 * f, .q = 200 + 50 * f, .rw = 1 + f});
  }
  for (int i = 0; i < 6; ++i) {
    const float f = static_cast<float>(i);
    s.pumping.push_back(
        SavWell{.x = -250 + 110 * f, .y = 60 + 17 * f, .q = i == 2 ? 0 : 300 + 30 * f});
  }
  s.forward = {SavWell{.x = 10, .y = 20}};
  const Problem p = read(s);
  const Tracer tr(p);
  const WellTable& w = p.wells;
  auto by_well = [&](float x, float y) {
    float sx = 0, sy = 0, cx = 0, cy = 0;
    for (int i = 1; i <= p.ntot; ++i) {
      if (std::fabs(w.qw(i)) < kZeroRate) continue;
      const float dx = x - w.xw(i), dy = y - w.yw(i);
      const float r2 = dx * dx + dy * dy;
      const float rho = w.rw(i) * w.rw(i) / r2;
      if (r2 < 1.0E-8f || rho > 1.0f) return Velocity{};
      sx = sx + w.qw(i) * dx / r2;
      sy = sy + w.qw(i) * dy / r2;
      const float pr = (dx * tr.vx0 + dy * tr.vy0) / r2;
      cx = cx - rho * (2.0f * dx * pr - tr.vx0);
      cy = cy - rho * (2.0f * dy * pr - tr.vy0);
    }
    return Velocity{tr.wcoef * sx + tr.vx0 - cx, tr.wcoef * sy + tr.vy0 - cy};
  };
  const std::vector<std::pair<float, float>> points = {
      {0, 0}, {900, -700}, {-300, 0}, {-170.5f, -40}, {-30, 94}, {10, 20}, {1e6f, 3}};
  for (const auto& [x, y] : points) {
    const Velocity v = tr.vxvy(x, y), e = by_well(x, y);
    EXPECT_EQ(v.x, e.x) << x << ", " << y;
    EXPECT_EQ(v.y, e.y) << x << ", " << y;
  }
  EXPECT_EQ(tr.vxvy(-300, 0).x, 0);       // on an injection well's centre
  EXPECT_EQ(tr.vxvy(-170.5f, -40).x, 0);  // inside a well's radius
  EXPECT_NE(tr.vxvy(-30, 94).x, 0);       // on the well without a rate
}

}  // namespace
}  // namespace fenqal
