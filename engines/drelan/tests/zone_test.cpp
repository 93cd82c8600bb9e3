// One run's zone, reduced to its radii, against closed forms of radial and uniform-flow zones in
// confined and leaky aquifers, and its invariance under scaling, translation and rotation.
#include "engines/drelan/zone.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

#include "engines/drelan/polar.h"

namespace {

struct Case {
  float q = 1000, k = 10, b = 20, n = 0.25f, i = 0, kprim = 0, bprim = 0;
  float rw = 1, ttime = 3650, angle = 270, xw = 0, yw = 0, half = 3000, dlmax = 5;
  int npath = 20;
};

using Radii = std::array<float, drelan::kAngles>;

// One run's zone of the case, traced.
std::unique_ptr<drelan::Tracing> trace(const Case& c) {
  drelan::Problem p;
  p.xmin = c.xw - c.half;
  p.xmax = c.xw + c.half;
  p.ymin = c.yw - c.half;
  p.ymax = c.yw + c.half;
  p.dlmax = c.dlmax;
  p.xw = c.xw;
  p.yw = c.yw;
  p.rw = c.rw;
  p.angle = c.angle * 0.0174533f;
  p.ttime = c.ttime;
  p.npath = c.npath;
  p.iaqtyp = c.kprim > 0 ? 1 : 0;
  drelan::ParameterSet set;
  set.qw = c.q;
  set.condkx = c.k;
  set.thick = c.b;
  set.poros = c.n;
  set.gradt = c.i;
  set.kprim = c.kprim;
  set.bprim = c.bprim;
  set.transm = c.b * c.k;
  set.u = set.transm * c.i;

  auto tr = std::make_unique<drelan::Tracing>();
  tr->setup(nullptr, p, nullptr);
  tr->take(set);
  tr->well.npath = p.npath;
  tr->siaqxa();
  return tr;
}

Radii radii(const Case& c) {
  const auto tr = trace(c);
  const int n = tr->zone.nout;
  drelan::PolarForm pf;
  auto table = std::make_unique<drelan::RadiusTable>();
  drelan::conpol(tr->zone.xend.range(1, n), tr->zone.yend.range(1, n), pf);
  drelan::polar(tr->zone.xend.range(1, n), tr->zone.yend.range(1, n), pf, *table, 1);
  Radii r;
  for (int j = 1; j <= drelan::kAngles; ++j) r[j - 1] = (*table)(j, 1);
  return r;
}

TEST(DrelanZone, RadialZoneInAConfinedAquifer) {
  const Radii r = radii(Case{});
  // On the pathlines (0, 36, ..., 180 degrees): sqrt(RW^2 + Q t / (pi b n)).
  for (int j : {1, 18, 30}) EXPECT_NEAR(r[j - 1], 482.044, 482.044 * 3e-3) << j;
  // Between them, chords of the 18-degree polygon.
  const struct {
    int j;
    double radius;
  } chords[] = {{2, 480.56}, {6, 476.76}, {8, 476.14}, {17, 476.76}, {20, 476.76}, {29, 476.80}};
  for (const auto& c : chords) EXPECT_NEAR(r[c.j - 1], c.radius, c.radius * 3e-3) << c.j;
}

TEST(DrelanZone, UniformFlowZonesAgainstTheirAxisTravelTimes) {
  const struct {
    const char* what;
    Case c;
    double up, down;  // radii at 0 (upstream) and 180 degrees (towards the stagnation point)
  } cases[] = {
      {"confined", Case{.i = 0.001f}, 583.91, 390.03},
      {"confined, long", Case{.i = 0.001f, .ttime = 20000}, 1714.08, 670.36},
      {"leaky", Case{.i = 0.001f, .kprim = 0.001f, .bprim = 5}, 558.12, 371.44},
  };
  for (const auto& c : cases) {
    const Radii r = radii(c.c);
    EXPECT_NEAR(r[0], c.up, c.up * 3e-3) << c.what;
    EXPECT_NEAR(r[29], c.down, c.down * 3e-3) << c.what;
    // Every radius lies inside the steady-state zone of the confined well.
    const double xs = 1000 / (2 * 3.1416 * 200 * 0.001);
    for (int j = 2; j <= 29; ++j) {
      const double a = drelan::kAng(j);
      EXPECT_LE(r[j - 1], xs * (M_PI - a) / std::sin(a) * 1.003) << c.what << " " << j;
    }
  }
  // The leaky radial zone: the travel time integral of the Hantush-Jacob flux.
  const Radii leaky = radii(Case{.kprim = 0.001f, .bprim = 5});
  for (int j : {1, 18, 30}) EXPECT_NEAR(leaky[j - 1], 459.62, 459.62 * 3e-3) << j;
}

// How far a backward pathline along the flow axis gets in time `t` from the well radius, where
// `speed` is its speed at distance x from the well: t = integral of dx / speed, by Simpson's rule
// on growing steps. Stops where the speed vanishes (a stagnation point).
template <class Speed>
double axis_reach(Speed speed, double rw, double t) {
  double x = rw, elapsed = 0, h = 1e-3;
  for (;;) {
    const double s0 = speed(x), s2 = speed(x + h);
    if (!(s2 > 0)) return x;
    const double dt = h / 6 * (1 / s0 + 4 / speed(x + h / 2) + 1 / s2);
    if (elapsed + dt >= t) {
      double lo = 0, hi = h;
      for (int k = 0; k < 60; ++k) {
        const double m = (lo + hi) / 2;
        const double dm = m / 6 * (1 / s0 + 4 / speed(x + m / 2) + 1 / speed(x + m));
        (elapsed + dm < t ? lo : hi) = m;
      }
      return x + lo;
    }
    elapsed += dt;
    x += h;
    h = std::min(1.01 * h, 0.5);
  }
}

TEST(DrelanZone, ZonesAgainstTheAxisTravelTimeOfTheirOwnParameters) {
  // Radial and uniform-flow zones, confined and leaky, with flow in several directions and the
  // well away from the origin. On the axis the pathlines run straight: against the ambient flow
  // at the speed V0 + F(x), towards the stagnation point at F(x) - V0, with the well's radial
  // seepage speed F from the Hantush-Jacob flux (K1 of the standard library) or Q/(2 pi b n x).
  const Case cases[] = {
      {.q = 2500, .k = 12, .b = 15, .n = 0.3f, .rw = 0.5f, .ttime = 1000, .angle = 45, .dlmax = 4},
      {.q = 500,
       .k = 25,
       .b = 10,
       .n = 0.2f,
       .i = 0.002f,
       .ttime = 2000,
       .angle = 30,
       .xw = 100,
       .yw = 200,
       .dlmax = 4},
      {.q = 500,
       .k = 25,
       .b = 10,
       .n = 0.2f,
       .i = 0.002f,
       .kprim = 0.01f,
       .bprim = 2,
       .ttime = 2000,
       .angle = 30,
       .xw = 100,
       .yw = 200,
       .dlmax = 4},
      {.q = 2500,
       .k = 12,
       .b = 15,
       .n = 0.3f,
       .kprim = 0.01f,
       .bprim = 2,
       .rw = 0.5f,
       .ttime = 1000,
       .angle = 45,
       .dlmax = 4},
      {.q = 800,
       .k = 5,
       .b = 30,
       .n = 0.15f,
       .i = 0.004f,
       .kprim = 0.0005f,
       .bprim = 10,
       .rw = 0.3f,
       .ttime = 5000,
       .angle = 135,
       .half = 5000,
       .dlmax = 8,
       .npath = 30},
  };
  for (const Case& c : cases) {
    const double t = double(c.k) * c.b, v0 = t * c.i / (c.n * c.b);
    const double l = c.kprim > 0 ? std::sqrt(t * c.bprim / c.kprim) : 0;
    auto well = [&](double x) {
      const double flux = l > 0 ? c.q * std::cyl_bessel_k(1.0, x / l) / (2 * M_PI * c.b * l)
                                : c.q / (2 * M_PI * c.b * x);
      return flux / c.n;
    };
    const double up = axis_reach([&](double x) { return v0 + well(x); }, c.rw, c.ttime);
    const double down = axis_reach([&](double x) { return well(x) - v0; }, c.rw, c.ttime);
    const Radii r = radii(c);
    SCOPED_TRACE(testing::Message() << "Q " << c.q << " i " << c.i << " L " << l);
    EXPECT_NEAR(r[0], up, 1e-3 * up);
    EXPECT_NEAR(r[29], down, 1e-3 * down);
    if (c.i == 0) {
      EXPECT_NEAR(r[17], up, 1e-3 * up);  // 36 degrees, a pathline's angle
    }
  }
}

TEST(DrelanZone, LeakyZoneTendsToTheConfinedOneForALargeLeakageFactor) {
  const Radii confined = radii(Case{.i = 0.001f});
  const Radii leaky = radii(Case{.i = 0.001f, .kprim = 1e-9f, .bprim = 5000});
  for (int j = 0; j < drelan::kAngles; ++j) EXPECT_NEAR(leaky[j], confined[j], 2e-3 * confined[j]);
}

TEST(DrelanZone, ScalingAllLengthsByTwoDoublesEveryRadiusExactly) {
  const Case c{.i = 0.001f};
  Case s = c;
  s.q *= 2;
  s.ttime *= 2;
  s.rw *= 2;
  s.half *= 2;
  s.dlmax *= 2;
  const Radii r1 = radii(c), r2 = radii(s);
  for (int j = 0; j < drelan::kAngles; ++j) EXPECT_EQ(r2[j], 2 * r1[j]) << j;
}

TEST(DrelanZone, ShiftingTheProblemKeepsItsZone) {
  // A long travel time (dimensionless time near 10), where the outline is refined at the
  // stagnation direction from the neighbouring pathlines, measured from the well.
  const Case base{.i = 0.001f, .ttime = 200000, .half = 20000, .dlmax = 50};
  Case shifted = base;
  shifted.xw = 10000;
  shifted.yw = 5000;
  const Radii r0 = radii(base), rs = radii(shifted);
  for (int j = 0; j < drelan::kAngles; ++j) EXPECT_NEAR(rs[j], r0[j], 1e-4 * r0[j]) << j;
}

TEST(DrelanZone, TurningTheFlowKeepsItsZone) {
  // The local flow direction is +pi or -pi as stored (3.1416), so only a tiny cross term turns;
  // near the stagnation point of a long travel time that term is felt, so a short one is used.
  const Case base{.i = 0.001f};
  const Radii r0 = radii(base);
  for (float angle : {0.0f, 90.0f, 200.0f, -90.0f, 450.0f}) {
    Case turned = base;
    turned.angle = angle;
    const Radii rt = radii(turned);
    for (int j = 0; j < drelan::kAngles; ++j) {
      EXPECT_NEAR(rt[j], r0[j], 1e-4 * r0[j]) << angle << " " << j;
    }
  }
}

TEST(DrelanZone, LongTravelTimeStopsTwoWellRadiiShortOfTheStagnationPoint) {
  // Dimensionless time above 5: the pathline aimed at the stagnation point (795.77 downstream)
  // ends at its first point within 2 RW = 20 of it, less than one step of 15 past 775.77.
  const Radii r = radii(Case{.i = 0.001f, .rw = 10, .ttime = 110000, .half = 20000, .dlmax = 15});
  EXPECT_GE(r[29], 795.77 - 20 - 0.01);
  EXPECT_LT(r[29], 795.77 - 20 + 15);
}

TEST(DrelanZone, StartCircleAndTravelTimeOrdering) {
  // Pathlines start on the well radius: a larger radius gives a larger radial zone,
  // sqrt(RW^2 + Q t / (pi b n)).
  const Radii small = radii(Case{.rw = 0.3f}), big = radii(Case{.rw = 50});
  EXPECT_NEAR(big[0], std::sqrt(2500 + 232370.0), 1.5);
  EXPECT_NEAR(small[0], std::sqrt(0.09 + 232370.0), 1.5);
  // Radii do not shrink as the travel time grows.
  const Radii t1 = radii(Case{.i = 0.001f, .ttime = 1000});
  const Radii t2 = radii(Case{.i = 0.001f, .ttime = 4000});
  for (int j = 0; j < drelan::kAngles; ++j) EXPECT_LE(t1[j], t2[j]) << j;
}

}  // namespace
