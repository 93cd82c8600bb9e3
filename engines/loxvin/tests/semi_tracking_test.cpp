// Semi-analytical pathlines and capture zones against closed forms: uniform flow, the radial
// isochrone t = π n b r²/Q, a well in uniform flow along its axis, leaky and unconfined wells,
// a strip aquifer, and problems turned or shifted by the working frame.
#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

#include "engines/loxvin/tests/fixtures.h"

namespace loxvin::test {
namespace {

ProblemInput uniform_flow(float angle) {
  ProblemInput s;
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
  ProblemInput s = uniform_flow(0);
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
  ProblemInput s;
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
  ProblemInput s;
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

Result run_input(const ProblemInput& s) {
  Result r;
  run_in(r, sav_text(s));
  EXPECT_EQ(r.end.code, 0) << r.end.text;
  return r;
}

double radius(const std::pair<double, double>& v, double x0 = 0, double y0 = 0) {
  return std::hypot(v.first - x0, v.second - y0);
}

// The start circle is the well's radius unless the water would need more than a tenth of the
// capture time to cross it: then it shrinks to the radius crossed in that tenth.
TEST(LoxvinSemiCaptureZone, StartCircle) {
  testsupport::TempDir dir;
  for (auto [tcz, rstart] : std::vector<std::pair<float, double>>{{3650, 0.5}, {0.001f, 0.11284}}) {
    ProblemInput s;
    s.tcz = tcz;
    s.pumping = {Pumping{}};
    Bench b(s);
    loxvin::Run& r = *b;
    r.tlim = tcz;
    cpzone(r);
    // The last of the 20 pathlines started at the angle 19·2π/20.
    const double ang = 19 * 6.2832 / 20;
    EXPECT_NEAR(r.t.xp(1), rstart * std::cos(ang), 1e-4) << tcz;
    EXPECT_NEAR(r.t.yp(1), rstart * std::sin(ang), 1e-4) << tcz;
  }
}

TEST(LoxvinSemiCaptureZone, RadialIsochrone) {
  testsupport::TempDir dir;
  ProblemInput s;
  s.pumping = {Pumping{}};
  Result r = run_input(s);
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
  ProblemInput s;
  s.xmin = s.ymin = -20000;
  s.xmax = s.ymax = 20000;
  s.gradt = 0.001f;
  s.pumping = {Pumping{}};
  Result r = run_input(s);
  auto v = vertices(r, 1);
  ASSERT_EQ(v.size(), 20u);
  EXPECT_NEAR(v[0].first, 588.06, 0.6);
  EXPECT_NEAR(v[10].first, -782.33, 0.8);
  EXPECT_NEAR(polygon_area(v), 1000 * 3650 / (0.25 * 10), 0.03 * 1.46e6);

  // Shorter and longer times on the same axis.
  for (auto [tcz, down, up] : std::vector<std::tuple<float, double, double>>{
           {365, 205.96, -225.42}, {36500, 1312.82, -3221.12}}) {
    ProblemInput t = s;
    t.tcz = tcz;
    auto tv = vertices(run_input(t), 1);
    ASSERT_EQ(tv.size(), 20u);
    EXPECT_NEAR(tv[0].first, down, 1e-3 * down + 0.05) << tcz;
    EXPECT_NEAR(tv[10].first, up, -1e-3 * up + 0.05) << tcz;
  }

  s.angle = 90;
  Result turned = run_input(s);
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
  ProblemInput leaky;
  leaky.iaqtyp = 1;
  leaky.kprim = 0.001f;
  leaky.bprim = 1;
  leaky.pumping = {Pumping{}};
  leaky.xmin = leaky.ymin = -5000;
  leaky.xmax = leaky.ymax = 5000;
  // t(r) = TSTART + (2π b n L²/Q)·∫ du/K1(u) from r0/L to r/L, L = sqrt(T B'/K') = 316.23 m.
  for (auto [tcz, r] :
       std::vector<std::pair<float, double>>{{365, 199.54}, {3650, 505.15}, {36500, 998.67}}) {
    leaky.tcz = tcz;
    for (const auto& p : vertices(run_input(leaky), 1)) EXPECT_NEAR(radius(p), r, 1e-3 * r) << tcz;
  }

  ProblemInput thiem;
  thiem.iaqtyp = 2;
  thiem.transm = 200;
  thiem.thick = 20;
  thiem.hzero = 20;
  thiem.pumping = {Pumping{0, 0, 500, 0.5f, 1, 20, 1000}};
  for (const auto& p : vertices(run_input(thiem), 1)) EXPECT_NEAR(radius(p), 346.37, 0.35);

  thiem.wrech = 0.001f;
  thiem.pumping[0].rinf = 398.94f;
  for (const auto& p : vertices(run_input(thiem), 1)) EXPECT_NEAR(radius(p), 287.91, 0.3);
}

// A strip with barriers on both sides: on the centre line v = (Q/(2 b n W)) coth(π x / W).
TEST(LoxvinSemiCaptureZone, StripAndItsWorkingFrames) {
  testsupport::TempDir dir;
  ProblemInput s;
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
  Result base = run_input(s);
  auto v = vertices(base, 1);
  ASSERT_EQ(v.size(), 10u);
  EXPECT_NEAR(v[0].first, 3694.1, 4);
  EXPECT_NEAR(v[5].first, -3694.1, 4);

  // The same strip lying between y = -100 and y = 100: every point written 100 lower.
  ProblemInput shifted = s;
  shifted.ymin = -100;
  shifted.ymax = 100;
  shifted.pumping[0].y = 0;
  shifted.fwd = {{-3000, -60}};
  Result sh = run_input(shifted);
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
  ProblemInput upright = s;
  upright.xmin = 0;
  upright.xmax = 200;
  upright.ymin = -6000;
  upright.ymax = 6000;
  upright.ibcode = 5;
  upright.pumping[0].x = 100;
  upright.pumping[0].y = 0;
  upright.fwd = {{160, -3000}};
  Result up = run_input(upright);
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

// A strip standing between x = 100 and x = 300 with a barrier on the left and a stream on the
// right is traced in its working frame, where it lies along x with the barrier on top. The same
// problem written in that frame gives every pathline and head mapped back by (x', y') ->
// (XMAX - y', YMIN + x'), and the very same head-grid block, whose counts stay those of the
// working frame.
TEST(LoxvinSemiCaptureZone, TurnedStripWithAStreamMatchesItsWorkingFrame) {
  testsupport::TempDir dir;
  ProblemInput user;
  user.xmin = 100;
  user.xmax = 300;
  user.ymin = -500;
  user.ymax = 500;
  user.ibcode = 7;
  user.stripw = 200;
  user.gradt = 0.001f;
  user.angle = 0;  // towards the stream
  user.tcz = 2000;
  user.pumping = {Pumping{220, 50, 300, 0.5f, 1, 8, 0}};
  user.fwd = {{100, 300}};  // on the barrier edge
  user.ihcalc = 1;
  user.nhrows = 4;
  user.nhcols = 2;
  user.xref = 100;
  user.yref = -500;
  user.href = 10;
  auto working = [&](Point p) { return Point(p.second - user.ymin, user.xmax - p.first); };
  ProblemInput work = user;
  work.xmin = 0;
  work.xmax = user.ymax - user.ymin;
  work.ymin = 0;
  work.ymax = user.xmax - user.xmin;
  work.ibcode = 3;
  work.angle = -90;
  const Point well = working({220, 50});
  work.pumping[0].x = well.first;
  work.pumping[0].y = well.second;
  work.fwd = {working(user.fwd[0])};
  work.nhrows = user.nhcols;
  work.nhcols = user.nhrows;
  const Point ref = working({user.xref, user.yref});
  work.xref = ref.first;
  work.yref = ref.second;
  {
    Bench b(user);  // the working frame of the user's problem is the written one
    const loxvin::Run& r = *b;
    EXPECT_TRUE(r.iswap);
    EXPECT_EQ(r.p.ibcode, 3);
    EXPECT_NEAR(r.p.angle * kDegPerRad, -90, 1e-4);
    EXPECT_FLOAT_EQ(r.p.xfwd(1), 800);  // (y - YMIN, XMAX - XMIN): on the working top edge
    EXPECT_FLOAT_EQ(r.p.yfwd(1), 200);
  }
  Result a = run_input(user);
  Result b = run_input(work);
  ASSERT_EQ(a.plot.curves.size(), 9u);
  ASSERT_EQ(b.plot.curves.size(), a.plot.curves.size());
  for (std::size_t c = 0; c < a.plot.curves.size(); ++c) {
    const auto& pa = a.plot.curves[c].points;
    const auto& pb = b.plot.curves[c].points;
    ASSERT_EQ(pa.size(), pb.size()) << c;
    for (std::size_t i = 0; i < pa.size(); ++i) {
      EXPECT_NEAR(pa[i].first, user.xmax - pb[i].second, 0.15) << c << " " << i;
      EXPECT_NEAR(pa[i].second, user.ymin + pb[i].first, 0.15) << c << " " << i;
    }
  }
  EXPECT_EQ(a.plt.substr(a.plt.find(" GRID & HEADS")), b.plt.substr(b.plt.find(" GRID & HEADS")));
  EXPECT_EQ(a.plt.substr(a.plt.find(" GRID & HEADS"), 24), " GRID & HEADS\n    4    2");
  std::istringstream sa(a.surf), sb(b.surf);
  double xa, ya, ha, xb, yb, hb;
  int n = 0;
  while (sa >> xa >> ya >> ha) {
    ASSERT_TRUE(sb >> xb >> yb >> hb);
    EXPECT_NEAR(xa, user.xmax - yb, 1e-3) << n;
    EXPECT_NEAR(ya, user.ymin + xb, 1e-3) << n;
    EXPECT_NEAR(ha, hb, 1e-5) << n;
    ++n;
  }
  EXPECT_EQ(n, 4 * 2 + 1);
  EXPECT_NEAR(xa, 100, 1e-3);  // the reference point last, in the user's frame, at its head
  EXPECT_NEAR(ya, -500, 1e-3);
  EXPECT_NEAR(ha, 10, 1e-5);
}

}  // namespace
}  // namespace loxvin::test
