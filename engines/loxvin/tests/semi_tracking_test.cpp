// Semi-analytical pathlines and capture zones against closed forms: uniform flow, the radial
// isochrone t = π n b r²/Q, a well in uniform flow along its axis, leaky and unconfined wells,
// a strip aquifer, and problems turned or shifted by the working frame.
#include <gtest/gtest.h>

#include <cmath>

#include "engines/loxvin/tests/fixtures.h"

namespace loxvin::test {
namespace {

Spec uniform_flow(float angle) {
  Spec s;
  s.xmin = 0;
  s.xmax = 1000;
  s.ymin = 0;
  s.ymax = 1000;
  s.gradt = 0.001f;
  s.angle = angle;
  return s;
}

struct Traced {
  int np = 0, limit = 0;
  float telap = 0;
  std::vector<Point> pts;
};

Traced trace(Bench& b, float x, float y, int dir, float tlim) {
  loxvin::Run& r = *b;
  r.t.idir = dir;
  r.t.xs = x;
  r.t.ys = y;
  r.tlim = tlim;
  Traced t;
  ptrack(r, 1, t.np, t.limit);
  t.telap = r.t.telap;
  for (int i = 1; i <= t.np; ++i) t.pts.emplace_back(r.t.xp(i), r.t.yp(i));
  return t;
}

// U = K i / n = 0.04 m/d: travel time = distance · n / (K · i).
TEST(LoxvinSemiTracking, UniformFlowIsStraightWithExactTimes) {
  testsupport::TempDir dir;
  Bench b(uniform_flow(30));
  Traced t = trace(b, 100, 100, 1, 4900);
  ASSERT_EQ(t.np, 21);
  for (int i = 0; i < 20; ++i) {  // every step DLMAX long, none halved
    EXPECT_NEAR(t.pts[i].first, 100 + 10 * i * std::cos(30 / 57.29578), 2e-3) << i;
    EXPECT_NEAR(t.pts[i].second, 100 + 10 * i * std::sin(30 / 57.29578), 2e-3) << i;
  }
  EXPECT_NEAR(t.pts.back().first, 100 + 196 * std::cos(30 / 57.29578), 2e-3);  // cut at TMAX
  EXPECT_NEAR(t.pts.back().second, 100 + 196 * std::sin(30 / 57.29578), 2e-3);

  Bench e(uniform_flow(0));
  Traced fwd = trace(e, 100, 500, 1, 1e6);
  EXPECT_EQ(fwd.np, 91);
  EXPECT_FLOAT_EQ(fwd.pts.back().first, 1000);
  EXPECT_NEAR(fwd.pts.back().second, 500, 1e-3);
  EXPECT_NEAR(fwd.telap, 900 * 0.25 / (10 * 0.001), 0.05);
  Traced rev = trace(e, 100, 500, -1, 1e6);
  EXPECT_EQ(rev.np, 11);
  EXPECT_FLOAT_EQ(rev.pts.back().first, 0);
  EXPECT_NEAR(rev.telap, 100 * 0.25 / (10 * 0.001), 0.05);
}

TEST(LoxvinSemiTracking, PointLimitCutsThePathline) {
  testsupport::TempDir dir;
  Spec s = uniform_flow(0);
  s.xmax = 10000;
  Bench b(s);
  Traced t = trace(b, 100, 500, 1, 1e9);
  EXPECT_EQ(t.limit, 1);
  EXPECT_EQ(t.np, 500);
  EXPECT_NEAR(t.pts.back().first, 5090, 1e-2);
  EXPECT_NEAR(t.telap, 124750, 1);
}

// A forward pathline from upstream ends exactly on the pumping well's centre.
TEST(LoxvinSemiTracking, ForwardPathlineEndsAtTheWell) {
  testsupport::TempDir dir;
  Spec s;
  s.gradt = 0.001f;
  s.pumping = {Pumping{0, 0, 1000, 0.5f, 0, 0, 0}};
  Bench b(s);
  Traced t = trace(b, -600, 3, 1, 1e6);
  EXPECT_EQ(t.limit, 0);
  EXPECT_EQ(t.pts.back(), Point(0, 0));
}

// Unconfined wells that dewater the aquifer around them stop the pathline with a warning in the
// report instead of tracing NaN.
TEST(LoxvinSemiTracking, DewateredAquiferStopsThePathline) {
  testsupport::TempDir dir;
  Spec s;
  s.iaqtyp = 2;
  s.transm = 200;
  s.thick = 20;
  s.hzero = 20;
  s.pumping = {Pumping{0, 0, 20000, 0.5f, 0, 0, 1000}};
  s.fwd = {{-300, 10}};
  Result r;
  run_in(r, sav_text(s));
  EXPECT_EQ(r.end.code, 0) << r.end.text;
  EXPECT_NE(r.out.find("WARNING: THE WELLS DEWATER THE AQUIFER AT"), std::string::npos);
  EXPECT_EQ(r.out.find("NaN"), std::string::npos);
  EXPECT_EQ(r.out.find("nan"), std::string::npos);
  ASSERT_EQ(r.plot.curves.size(), 1u);
  const auto& last = r.plot.curves[0].points.back();
  EXPECT_GT(std::hypot(last.first, last.second), 10);  // stopped short of the well
}

Result run_spec(const Spec& s) {
  Result r;
  run_in(r, sav_text(s));
  EXPECT_EQ(r.end.code, 0) << r.end.text;
  return r;
}

double radius(const std::pair<double, double>& v, double x0 = 0, double y0 = 0) {
  return std::hypot(v.first - x0, v.second - y0);
}

TEST(LoxvinSemiCaptureZone, RadialIsochrone) {
  testsupport::TempDir dir;
  Spec s;
  s.pumping = {Pumping{}};
  Result r = run_spec(s);
  auto v = vertices(r, 1);
  ASSERT_EQ(v.size(), 20u);
  const double expected = std::sqrt(1000 * 3650 / (3.1416 * 0.25 * 10));  // 681.71
  for (const auto& p : v) EXPECT_NEAR(radius(p), expected, 1e-3 * expected);
  EXPECT_NEAR(polygon_area(v), 10 * expected * expected * std::sin(2 * 3.1416 / 20), 0.01 * 1.4e6);
  // The outline in the report has 21 points, the last the first again.
  const std::size_t at = r.out.find("LIST OF CAPTURE ZONE COORDINATES");
  ASSERT_NE(at, std::string::npos);
  EXPECT_NE(r.out.find(rec::fmt("(8F10.1)", v.front().first, v.front().second), at),
            std::string::npos);
}

// Along the flow axis the travel times have closed forms: dx/dt = A/x - U downstream and
// ds/dt = A/s + U upstream, A = Q/(2π b n), U = K i / n.
TEST(LoxvinSemiCaptureZone, WellInUniformFlowAndItsRotation) {
  testsupport::TempDir dir;
  Spec s;
  s.xmin = s.ymin = -20000;
  s.xmax = s.ymax = 20000;
  s.gradt = 0.001f;
  s.pumping = {Pumping{}};
  Result r = run_spec(s);
  auto v = vertices(r, 1);
  ASSERT_EQ(v.size(), 20u);
  EXPECT_NEAR(v[0].first, 588.06, 0.6);
  EXPECT_NEAR(v[10].first, -782.33, 0.8);
  EXPECT_NEAR(polygon_area(v), 1000 * 3650 / (0.25 * 10), 0.03 * 1.46e6);

  s.angle = 90;
  Result turned = run_spec(s);
  auto w = vertices(turned, 1);
  ASSERT_EQ(w.size(), 20u);
  for (int m = 0; m < 20; ++m) {  // turned by 90 degrees: vertex m + 5 is vertex m rotated
    const auto& a = v[m];
    const auto& c = w[(m + 5) % 20];
    EXPECT_NEAR(c.first, -a.second, 0.15) << m;
    EXPECT_NEAR(c.second, a.first, 0.15) << m;
  }
}

TEST(LoxvinSemiCaptureZone, LeakyAndUnconfinedRadii) {
  testsupport::TempDir dir;
  Spec leaky;
  leaky.iaqtyp = 1;
  leaky.kprim = 0.001f;
  leaky.bprim = 1;
  leaky.pumping = {Pumping{}};
  for (const auto& p : vertices(run_spec(leaky), 1)) EXPECT_NEAR(radius(p), 505.15, 0.5);

  Spec thiem;
  thiem.iaqtyp = 2;
  thiem.transm = 200;
  thiem.thick = 20;
  thiem.hzero = 20;
  thiem.pumping = {Pumping{0, 0, 500, 0.5f, 1, 20, 1000}};
  for (const auto& p : vertices(run_spec(thiem), 1)) EXPECT_NEAR(radius(p), 346.37, 0.35);

  thiem.wrech = 0.001f;
  thiem.pumping[0].rinf = 398.94f;
  for (const auto& p : vertices(run_spec(thiem), 1)) EXPECT_NEAR(radius(p), 287.91, 0.3);
}

// A strip with barriers on both sides: on the centre line v = (Q/(2 b n W)) coth(π x / W).
TEST(LoxvinSemiCaptureZone, StripAndItsWorkingFrames) {
  testsupport::TempDir dir;
  Spec s;
  s.xmin = -6000;
  s.xmax = 6000;
  s.ymin = 0;
  s.ymax = 200;
  s.ibcode = 1;
  s.stripw = 200;
  // Ten pathlines, so that none aims at a stagnation point on a barrier, where rounding alone
  // decides how many tiny steps a pathline takes.
  s.pumping = {Pumping{0, 100, 1000, 0.5f, 1, 10, 0}};
  s.fwd = {{-3000, 40}};
  Result base = run_spec(s);
  auto v = vertices(base, 1);
  ASSERT_EQ(v.size(), 10u);
  EXPECT_NEAR(v[0].first, 3694.1, 4);
  EXPECT_NEAR(v[5].first, -3694.1, 4);

  // The same strip lying between y = -100 and y = 100: every point written 100 lower.
  Spec shifted = s;
  shifted.ymin = -100;
  shifted.ymax = 100;
  shifted.pumping[0].y = 0;
  shifted.fwd = {{-3000, -60}};
  Result sh = run_spec(shifted);
  ASSERT_EQ(sh.plot.curves.size(), base.plot.curves.size());
  for (std::size_t c = 0; c < base.plot.curves.size(); ++c) {
    const auto& a = base.plot.curves[c].points;
    const auto& b = sh.plot.curves[c].points;
    ASSERT_EQ(a.size(), b.size()) << c;
    for (std::size_t i = 0; i < a.size(); ++i) {
      EXPECT_NEAR(b[i].first, a[i].first, 0.15);
      EXPECT_NEAR(b[i].second, a[i].second - 100, 0.15);
    }
  }

  // The strip standing between x = 0 and x = 200, flow and points turned with it: the working
  // frame turns it back, so every point is the base problem's point turned.
  Spec upright = s;
  upright.xmin = 0;
  upright.xmax = 200;
  upright.ymin = -6000;
  upright.ymax = 6000;
  upright.ibcode = 5;
  upright.pumping[0].x = 100;
  upright.pumping[0].y = 0;
  upright.fwd = {{160, -3000}};
  Result up = run_spec(upright);
  ASSERT_EQ(up.plot.curves.size(), base.plot.curves.size());
  for (std::size_t c = 0; c < base.plot.curves.size(); ++c) {
    const auto& a = base.plot.curves[c].points;
    const auto& b = up.plot.curves[c].points;
    ASSERT_EQ(a.size(), b.size()) << c;
    for (std::size_t i = 0; i < a.size(); ++i) {
      // working (x', y') = (y + 6000, 200 - x) of the upright problem is the base (x + 6000, y)
      EXPECT_NEAR(b[i].first, 200 - a[i].second, 0.15);
      EXPECT_NEAR(b[i].second, a[i].first, 0.15);
    }
  }
}

}  // namespace
}  // namespace loxvin::test
