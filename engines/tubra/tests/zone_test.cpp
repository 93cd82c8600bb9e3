// Capture zones against closed forms: stagnation points, the widths of steady zones, the stream
// function along traced lines, travel-time extents, the hybrid cap and stream closures.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "engines/tubra/tests/fixtures.h"

namespace tubra::test {
namespace {

constexpr double kPiD = std::numbers::pi;

// Reference aquifer with a stream or barrier at x = -100 (well at the origin).
WellInput bounded(int ibtype, float angle, float qw) {
  WellInput w;
  w.ibtype = ibtype;
  w.dist = 100;
  w.angle = angle;
  w.qw = qw;
  return w;
}

ProblemInput one_well(const WellInput& w, float xmin = -1000, float xmax = 500) {
  ProblemInput s;
  s.xmin = xmin;
  s.xmax = xmax;
  s.wells = {w};
  return s;
}

// |y| where a user-frame line crosses x = xc (the first crossing).
double width_at(const Line& l, double xc) {
  for (int i = 2; i <= l.n; ++i) {
    const double x1 = l.x(i - 1), x2 = l.x(i);
    if ((x1 - xc) * (x2 - xc) <= 0 && x1 != x2) {
      const double f = (xc - x1) / (x2 - x1);
      return std::fabs(l.y(i - 1) + f * (l.y(i) - l.y(i - 1)));
    }
  }
  return NAN;
}

// Stream function of the well's field in its local frame, unwrapped along a line (user frame).
std::vector<double> stream_function(const Traced& t, const Line& l) {
  const Well& w = t.w;
  const double c = std::cos(w.orient), s = std::sin(w.orient);
  const double x0 = w.xw - w.dist * c, y0 = w.yw - w.dist * s;
  const double a = w.flowan, q = w.qw, u = w.u, d = w.dist;
  const double image = d > 1e-5 ? (w.ibtype == 2 ? -1.0 : 1.0) : 0.0;
  std::vector<double> psi;
  double prev1 = 0, prev2 = 0, turn1 = 0, turn2 = 0;
  for (int i = 1; i <= l.n; ++i) {
    const double xl = c * (l.x(i) - x0) + s * (l.y(i) - y0);
    const double yl = -s * (l.x(i) - x0) + c * (l.y(i) - y0);
    const double a1 = std::atan2(yl, xl - d), a2 = std::atan2(yl, xl + d);
    if (i > 1) {
      turn1 += std::remainder(a1 - prev1, 2 * kPiD) - (a1 - prev1);
      turn2 += std::remainder(a2 - prev2, 2 * kPiD) - (a2 - prev2);
    }
    prev1 = a1;
    prev2 = a2;
    psi.push_back(u * (yl * std::cos(a) - xl * std::sin(a)) - q / (2 * kPiD) * (a1 + turn1) +
                  image * q / (2 * kPiD) * (a2 + turn2));
  }
  return psi;
}

TEST(StagnationPoints, MatchClosedFormsAndStopTheFlow) {
  struct Case {
    const char* name;
    WellInput well;
    std::vector<std::pair<double, double>> expected;  // user frame
  };
  WellInput north;
  north.angle = 90;
  WellInput southwest;
  southwest.angle = 225;
  const double l = 500 / (2 * 3.1416);
  const Case cases[] = {
      {"no boundary, flow east", WellInput{}, {{l, 0}}},
      {"no boundary, flow north", north, {{0, l}}},
      {"no boundary, flow south-west", southwest, {{-l / std::sqrt(2.0), -l / std::sqrt(2.0)}}},
      // Flow straight at the stream: QPARM 0.5 and 2.
      {"towards stream, QPARM 0.5", bounded(1, 180, 157.08f), {{-100 + 100 * std::sqrt(0.5), 0}}},
      {"towards stream, QPARM 2", bounded(1, 180, 628.32f), {{-100, 100}, {-100, -100}}},
      {"away from stream", bounded(1, 0, 500), {{60.98, 0}}},
      {"along the stream", bounded(1, 90, 314.2f), {{9.87, 45.51}}},
      {"barrier", bounded(2, 90, 314.2f), {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Traced t(one_well(c.well));
    Zone& z = *t.zone;
    t.w.iczopt = 0;
    if (closed_form_applies(t.w)) {
      closed_form_stagnation(t.w, t.w.qw / (kTwoPi * t.w.u), z);
    } else {
      stagpt(t.tracer, t.w, z);
    }
    ASSERT_EQ(z.nstag, static_cast<int>(c.expected.size()));
    for (int k = 1; k <= z.nstag; ++k) {
      float xu, yu;
      t.user(z.xstg(k), z.ystg(k), xu, yu);
      EXPECT_NEAR(xu, c.expected[k - 1].first, 0.02);
      EXPECT_NEAR(yu, c.expected[k - 1].second, 0.02);
      float vx, vy;
      vsiaq(t.w, z.xstg(k), z.ystg(k), vx, vy);
      EXPECT_LT(std::hypot(vx, vy), 1e-4);
    }
  }
}

TEST(StagnationPoints, ParallelStreamReportsBoundingPointAtInfinity) {
  Traced t(one_well(bounded(1, 90, 314.2f)));
  stagpt(t.tracer, t.w, *t.zone);
  EXPECT_FLOAT_EQ(t.zone->ya, -1.0e10f);
  EXPECT_EQ(t.report.str(),
            "\n\n          X AND Y COORDINATES OF BOUNDING POINT OF STREAM CAPTURE ZONE (XA AND "
            "YA)\n\n                      0.0000E+00 -0.1000E+11\n\n\n");
}

TEST(FlowField, BoundariesHoldTheirConditionsOnTheLocalYAxis) {
  // A stream keeps the head constant along it (no tangential flow from the wells); a barrier
  // lets no water across (the wells add no normal flow).
  for (int ibtype : {1, 2}) {
    Traced t(one_well(bounded(ibtype, 37, 500)));
    const Well& w = t.w;
    const double c = 1.0 / (w.thick * w.poros);
    for (float y : {-300.0f, -20.0f, 5.0f, 150.0f}) {
      float vx, vy;
      vsiaq(w, 0, y, vx, vy);
      if (ibtype == 1) {
        EXPECT_NEAR(vy, c * w.u * std::sin(w.flowan), 1e-6) << y;
      } else {
        EXPECT_NEAR(vx, c * w.u * std::cos(w.flowan), 1e-6) << y;
      }
    }
  }
}

TEST(FlowField, TransformsPlaceWellAndImage) {
  WellInput input = bounded(1, 30, 500);
  input.xw = 250;
  input.yw = -40;
  input.orient = 120;
  Traced t(one_well(input));
  float xu, yu;
  t.user(t.w.dist, 0, xu, yu);
  EXPECT_NEAR(xu, 250, 1e-3);
  EXPECT_NEAR(yu, -40, 1e-3);
  float xi, yi;
  double theta = t.w.orient;
  findimg(t.w, xi, yi, theta);
  t.user(-t.w.dist, 0, xu, yu);
  EXPECT_NEAR(xi, xu, 0.01);
  EXPECT_NEAR(yi, yu, 0.01);
}

TEST(SteadyZone, WidthsMatchTheDividingStreamlines) {
  struct Case {
    const char* name;
    ProblemInput input;
    int lines;
    std::vector<std::pair<double, double>> widths;  // user x, half-width
  };
  const Case cases[] = {
      // No boundary: Q/(4U) at the well, towards Q/(2U) = 250 far upstream.
      {"no boundary", one_well(WellInput{}), 2, {{0, 125.0}, {-100, 167.77}, {-1000, 231.87}}},
      // Flow towards the stream, QPARM below 1: one stagnation point, no stream water.
      {"stream, QPARM 0.64",
       one_well(bounded(1, 180, 200), -200, 1000),
       2,
       {{0, 59.15}, {100, 86.26}, {400, 97.52}}},
      // QPARM above 1: two stagnation points on the stream, four lines.
      {"stream, QPARM 1.59",
       one_well(bounded(1, 180, 500), -200, 1000),
       4,
       {{0, 148.35}, {400, 210.85}, {1000, 219.77}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Traced t(c.input);
    t.run();
    Zone& z = *t.zone;
    ASSERT_EQ(z.nline, c.lines);
    for (auto [x, half] : c.widths) {
      EXPECT_NEAR(width_at(z.div(1), x), half, 2.0) << x;
      EXPECT_NEAR(width_at(z.div(z.nline == 4 ? 3 : 2), x), half, 2.0) << x;
    }
  }
}

TEST(SteadyZone, StreamFunctionIsConstantAlongTracedLines) {
  const ProblemInput cases[] = {
      one_well(WellInput{}),
      one_well(bounded(1, 180, 500), -200, 1000),
      one_well(bounded(1, 0, 500), -200, 1000),
      one_well(bounded(1, 90, 314.2f), -200, 1000),
      one_well(bounded(1, 150, 500), -200, 1000),
  };
  for (const ProblemInput& input : cases) {
    Traced t(input);
    t.run();
    Zone& z = *t.zone;
    ASSERT_GE(z.nline, 2);
    for (int l = 1; l <= z.nline; ++l) {
      const std::vector<double> psi = stream_function(t, z.div(l));
      // The last point may be the well itself or a clipped crossing: compare the traced body.
      for (std::size_t i = 1; i + 1 < psi.size(); ++i) {
        ASSERT_NEAR(psi[i], psi[0], 0.01 * t.w.qw) << "line " << l << " point " << i + 1;
      }
    }
  }
}

TEST(SteadyZone, StreamClosures) {
  {
    // Flow away from the stream: every drop comes from the stream between the contact points.
    Traced t(one_well(bounded(1, 0, 500), -200, 1000));
    t.run();
    Zone& z = *t.zone;
    ASSERT_EQ(z.nline, 3);
    EXPECT_NEAR(z.div(1).x(z.div(1).n), -100, 1e-3);
    EXPECT_NEAR(std::fabs(z.div(1).y(z.div(1).n)), 114.36, 0.5);
    EXPECT_NEAR(z.div(3).x(z.div(3).n), 0, 1e-3);  // the third line ends in the well
    EXPECT_NEAR(z.xbnd(1), -100, 1e-3);
    EXPECT_NEAR(z.ybnd(1), -114.36, 0.5);
    EXPECT_NEAR(z.ybnd(2), 114.36, 0.5);
    // The stream contribution line runs from the well straight to the stream.
    EXPECT_NE(t.report.str().find(" STREAM CONTRIBUTION ZONE BOUNDARY STREAMLINE\n"),
              std::string::npos);
  }
  {
    // Flow along the stream: one line meets the stream, the closure runs to the study limit.
    Traced t(one_well(bounded(1, 90, 314.2f), -200, 1000));
    t.run();
    Zone& z = *t.zone;
    EXPECT_EQ(z.strhit, 1);
    EXPECT_NEAR(z.div(1).y(z.div(1).n), -10.0, 0.5);
    EXPECT_NEAR(z.ybnd(1), -500, 1e-3);
    EXPECT_NEAR(z.ybnd(2), 0, 1e-3);
    EXPECT_NEAR(z.trk.x(z.trk.n), -80.48, 1.0);  // stream contribution line
    EXPECT_NEAR(z.trk.y(z.trk.n), -500, 1e-3);
  }
  {
    // Flow at 30 degrees onto the stream: the flow across the stream changes direction where
    // U cos(alpha) + Q D / (pi (y^2 + D^2)) = 0, below the foot of the well since the flow runs
    // up the stream. Two lines pass that bounding point: one upstream, one into the well.
    Traced t(one_well(bounded(1, 150, 500), -200, 1000));
    t.run();
    Zone& z = *t.zone;
    const double ya = -100 * std::sqrt(500 / (kPiD * 100 * std::cos(kPiD / 6)) - 1);
    EXPECT_NEAR(z.ya, ya, 0.05);
    ASSERT_EQ(z.nline, 5);
    const Line& up = z.div(4);
    const Line& in = z.div(5);
    EXPECT_NEAR(up.x(1), -100, 1e-3);
    EXPECT_NEAR(up.y(1), ya - z.dstart, 0.05);
    EXPECT_NEAR(in.y(1), ya + z.dstart, 0.05);
    EXPECT_NEAR(in.x(in.n), 0, 1e-3);  // ends in the well
    EXPECT_NEAR(in.y(in.n), 0, 1e-3);
    // The closure runs from the bounding point to where the first dividing streamline meets
    // the stream.
    EXPECT_NEAR(z.div(1).x(z.div(1).n), -100, 1e-3);
    EXPECT_NEAR(z.ybnd(1), ya, 0.05);
    EXPECT_NEAR(z.ybnd(2), z.div(1).y(z.div(1).n), 1e-3);
  }
}

TEST(TimeRelatedZone, AxisExtentsMatchTravelTimes) {
  const double nb = 0.25 * 10;
  auto up = [&](double r) { return upstream_time(500, 1, nb, 1, r); };
  auto down = [&](double s) { return downstream_time(500, 1, nb, 1, s); };
  for (float ttime : {100.0f, 365.0f}) {
    SCOPED_TRACE(ttime);
    WellInput w;
    w.iczopt = 2;
    w.ttime = ttime;
    w.npath = 20;  // the outline is not refined: its points are the pathlines' ends
    Traced t(one_well(w));
    t.run();
    Zone& z = *t.zone;
    EXPECT_EQ(t.w.npath, 24);  // two angles inserted on each side of the stagnation direction
    // Pathline 1 starts upstream (local x points against the flow); 13 runs straight downstream.
    EXPECT_NEAR(-z.xend(1), solve(up, ttime, 1, 1000), 0.5);
    const double lstag = 500 / (2 * kPiD);
    EXPECT_NEAR(z.xend(13), solve(down, ttime, 1, lstag - 1e-9), 0.5);
  }
}

TEST(TimeRelatedZone, AreaAndRadialZones) {
  struct Case {
    const char* name;
    WellInput well;
    double radius_0, radius_pi;  // extents along the local axis away from / towards the boundary
  };
  WellInput still;
  still.gradt = 0;
  WellInput stream = bounded(1, 0, 500);
  stream.gradt = 0;
  WellInput barrier = bounded(2, 0, 500);
  barrier.gradt = 0;
  const double r = std::sqrt(1 + 500 * 100 / (kPiD * 0.25 * 10));
  const Case cases[] = {
      {"radial", still, r, r},
      {"stream without ambient flow", stream, 71.69, 97.00},
      {"barrier without ambient flow", barrier, 88.06, 66.00},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WellInput w = c.well;
    w.iczopt = 2;
    w.ttime = 100;
    w.npath = 20;
    w.iplot = 1;
    Traced t(one_well(w));
    t.run();
    Zone& z = *t.zone;
    ASSERT_EQ(t.w.npath, 20);
    ASSERT_EQ(z.nout, 21);
    EXPECT_NEAR(std::hypot(z.xend(1) - w.xw, z.yend(1) - w.yw), c.radius_0, 0.6);
    EXPECT_NEAR(std::hypot(z.xend(11) - w.xw, z.yend(11) - w.yw), c.radius_pi, 0.6);
    // The zone holds the water pumped in the travel time: area pi r0^2 + Q t / (n B), less the
    // chord error of a 20-point outline.
    double area = 0;
    for (int i = 1; i < z.nout; ++i) {
      area += z.xend(i) * z.yend(i + 1) - z.xend(i + 1) * z.yend(i);
    }
    EXPECT_NEAR(std::fabs(area) / 2 / (kPiD + 500 * 100 / 2.5), 0.985, 0.02);
  }
}

TEST(TimeRelatedZone, StreamAxisExtentsMatchTravelTimes) {
  // Flow straight at a stream 100 m from the well (user x = -100). Along the axis through well
  // and image the backward motion has |dx/dt| = (U/nB) (x^2 + D^2 (p - 1)) / |x^2 - D^2| in the
  // local x (distance from the stream), which integrates in closed form on both sides.
  const double nb = 2.5, d = 100;
  struct Case {
    float qw, ttime;
  } cases[] = {{500, 200}, {500, 400}, {200, 24.81f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.qw << " " << c.ttime);
    const double p = c.qw / (kPiD * d);
    const double b2 = d * d * (p - 1);  // x^2 + b2 is the numerator
    // Antiderivative of 1 / (x^2 + b2) for either sign of b2 (p above or below 1).
    const auto inv = [&](double x) {
      if (b2 > 0) return std::atan(x / std::sqrt(b2)) / std::sqrt(b2);
      const double xs = std::sqrt(-b2);
      return std::log(std::fabs((x - xs) / (x + xs))) / (2 * xs);
    };
    const double k = d * d + b2;  // (D^2 - x^2) = k - (x^2 + b2)
    const auto up = [&](double x) { return nb * ((x - (d + 1)) - k * (inv(x) - inv(d + 1))); };
    const auto toward = [&](double x) { return nb * (k * (inv(d - 1) - inv(x)) - ((d - 1) - x)); };
    // Towards the stream: the stream itself when reached in time, else before the stagnation
    // point between stream and well (p below 1).
    const double xstop = b2 > 0 ? 0.0 : std::sqrt(-b2) + 1e-6;
    const double toward_end = toward(xstop) <= c.ttime ? 0.0
                                                       : solve([&](double x) { return -toward(x); },
                                                               -c.ttime, xstop, d - 1);

    WellInput w = bounded(1, 180, c.qw);
    w.iczopt = 2;
    w.ttime = c.ttime;
    w.npath = 40;  // an even spread that keeps a line on the axis towards the stream
    Traced t(one_well(w, -200, 1000));
    t.run();
    Zone& z = *t.zone;
    int axis = 0;
    for (int i = 1; i <= t.w.npath; ++i) {
      if (std::fabs(z.theta(i) - kPiD) < 1e-4) axis = i;
    }
    ASSERT_GT(axis, 0);
    ASSERT_NEAR(z.theta(1), 0, 1e-6);
    // User x = local x - 100.
    EXPECT_NEAR(z.xend(1) + d, solve(up, c.ttime, d + 1, 1100), 0.5);
    EXPECT_NEAR(z.yend(1), 0, 0.05);
    EXPECT_NEAR(z.xend(axis) + d, toward_end, 0.5);
    EXPECT_NEAR(z.yend(axis), 0, 0.05);
  }
}

TEST(TimeRelatedZone, AreaWithFlowTowardsAnObliqueStream) {
  // Another aquifer (T = 200, i = 0.005, B = 20, n = 0.3) and a stream at 45 degrees, 300 m
  // from a well away from the origin: the zone still holds the water pumped in the travel time,
  // pi r0^2 + Q t / (n B), less the chord error of its 24-point outline.
  WellInput w;
  w.xw = 300;
  w.yw = 400;
  w.qw = 800;
  w.transm = 200;
  w.gradt = 0.005f;
  w.angle = 225;
  w.poros = 0.3f;
  w.thick = 20;
  w.ibtype = 1;
  w.dist = 300;
  w.orient = 45;
  w.iczopt = 2;
  w.ttime = 200;
  w.npath = 20;
  ProblemInput input = one_well(w, -500, 1000);
  input.ymin = -500;
  input.ymax = 1000;
  Traced t(input);
  t.run();
  Zone& z = *t.zone;
  ASSERT_EQ(t.w.npath, 24);
  ASSERT_EQ(z.nout, 25);
  double area = 0;
  for (int i = 1; i < z.nout; ++i) {
    area += z.xend(i) * z.yend(i + 1) - z.xend(i + 1) * z.yend(i);
  }
  EXPECT_NEAR(std::fabs(area) / 2 / (kPiD + 800.0 * 200 / (0.3 * 20)), 0.985, 0.015);
  // No end point reaches the stream: all lie on the well's side of it.
  const double c = std::cos(kPiD / 4), s = std::sin(kPiD / 4);
  for (int i = 1; i <= z.nout; ++i) {
    EXPECT_GT((z.xend(i) - w.xw) * c + (z.yend(i) - w.yw) * s, -w.dist) << i;
  }
}

// The curve records of a plot stream without labels: a count, then the points eight fields a
// line.
std::vector<std::vector<std::pair<double, double>>> curves_of(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::vector<std::pair<double, double>>> curves;
  std::string line;
  while (std::getline(in, line)) {
    const int n = std::stoi(line);
    std::vector<double> values;
    while (static_cast<int>(values.size()) < 2 * n && std::getline(in, line)) {
      for (std::size_t c = 0; c + 10 <= line.size(); c += 10) {
        values.push_back(std::stod(line.substr(c, 10)));
      }
    }
    auto& pts = curves.emplace_back();
    for (std::size_t i = 0; i + 1 < values.size(); i += 2)
      pts.emplace_back(values[i], values[i + 1]);
  }
  return curves;
}

// Travel time along a traced polyline (user frame), from the velocity at each chord's middle.
double travel_time(const Traced& t, const std::vector<std::pair<double, double>>& pts) {
  const Well& w = t.w;
  const double c = std::cos(w.orient), s = std::sin(w.orient);
  const double x0 = w.xw - w.dist * c, y0 = w.yw - w.dist * s;
  double time = 0;
  for (std::size_t i = 1; i < pts.size(); ++i) {
    const double xm = (pts[i - 1].first + pts[i].first) / 2 - x0;
    const double ym = (pts[i - 1].second + pts[i].second) / 2 - y0;
    real vx, vy;
    vsiaq(w, static_cast<real>(c * xm + s * ym), static_cast<real>(-s * xm + c * ym), vx, vy);
    time += std::hypot(pts[i].first - pts[i - 1].first, pts[i].second - pts[i - 1].second) /
            std::hypot(vx, vy);
  }
  return time;
}

TEST(TimeRelatedZone, LongTravelTimeCutsTheStagnationNeighboursShort) {
  // TDFAC = 2 pi U^2 / (B Q n) = 2 pi / 1250 per day, so TTIME = 2000 gives TDIM > 2 pi: the
  // two pathlines beside the stagnation direction end at 2 pi / TDFAC = 1250 days, the next two
  // at (TDIM + 2 pi) / (2 TDFAC) = 1625 days, the middle one at the stagnation point.
  WellInput w;
  w.iczopt = 2;
  w.ttime = 2000;
  w.npath = 20;
  Traced t(one_well(w, -2000, 500));
  t.run();
  ASSERT_EQ(t.w.npath, 24);
  const auto curves = curves_of(t.plot.str());
  ASSERT_EQ(curves.size(), 24u);
  for (int l = 1; l <= 24; ++l) {
    SCOPED_TRACE(l);
    const auto& pts = curves[static_cast<std::size_t>(l - 1)];
    if (l == 13) {
      EXPECT_LE(std::hypot(pts.back().first - 79.58, pts.back().second), 2.0);
      EXPECT_LT(travel_time(t, pts), 1250);
      continue;
    }
    const double expected = l == 12 || l == 14 ? 1250 : l == 11 || l == 15 ? 1625 : 2000;
    EXPECT_NEAR(travel_time(t, pts) / expected, 1.0, 0.01);
  }
  // The upstream line against the travel time along the axis.
  const double up = solve([](double r) { return upstream_time(500, 1, 2.5, 1, r); }, 2000, 1, 2000);
  EXPECT_NEAR(-curves[0].back().first, up, 1.0);
}

TEST(HybridZone, CapRadiusIsTheUpstreamTravelDistance) {
  WellInput w;
  w.iczopt = 1;
  w.ttime = 400;
  Traced t(one_well(w));
  t.run();
  Zone& z = *t.zone;
  // The travel-time line starts on the unit circle round the well.
  const double rt = solve([](double r) { return upstream_time(500, 1, 2.5, 1, r); }, 400, 1, 1000);
  EXPECT_NEAR(z.rtmsla, rt, 1.0);
  ASSERT_EQ(z.ncap, 3);
  // The 21-point arc runs from one crossing through the terminal point to the other.
  EXPECT_NEAR(z.xarc(11), z.xtmsla, 1e-3);
  EXPECT_NEAR(z.yarc(11), z.ytmsla, 1e-3);
  for (int i : {1, 21}) {
    EXPECT_NEAR(std::hypot(z.xarc(i), z.yarc(i)), z.rtmsla, 1.0);
    EXPECT_NEAR(z.xarc(i), -205.27, 1.0);
    EXPECT_NEAR(std::fabs(z.yarc(i)), 190.47, 1.0);
  }
  EXPECT_NE(
      t.report.str().find(" CAPPING BOUNDARY SEGMENT\n NUMBER OF INTERPOLATED POINTS =         "
                          "21\n"),
      std::string::npos);
}

TEST(HybridZone, CapBesideAStream) {
  // Flow straight at a stream with QPARM above 1: the terminal point lies on the upstream axis
  // where the closed-form travel time from the unit circle reaches TTIME, and the cap meets the
  // two dividing streamlines that leave the stream's stagnation points upstream.
  WellInput w = bounded(1, 180, 500);
  w.iczopt = 1;
  w.ttime = 400;
  Traced t(one_well(w, -200, 1000));
  t.run();
  Zone& z = *t.zone;
  const double d = 100, p = 500 / (kPiD * d), b = d * std::sqrt(p - 1), k = p * d * d;
  const auto up = [&](double x) {
    return 2.5 * ((x - (d + 1)) - (k / b) * (std::atan(x / b) - std::atan((d + 1) / b)));
  };
  const double rt = solve(up, 400, d + 1, 1100) - d;
  EXPECT_NEAR(z.rtmsla, rt, 1.0);
  EXPECT_NEAR(z.xtmsla, rt, 1.0);
  ASSERT_EQ(z.nline, 4);
  ASSERT_EQ(z.ncap, 3);
  EXPECT_NEAR(z.xarc(11), z.xtmsla, 1e-3);
  EXPECT_NEAR(z.yarc(11), z.ytmsla, 1e-3);
  // The ends of the arc lie on the circle, on the ends of the capped upstream lines 1 and 3.
  const Line& l1 = z.div(1);
  const Line& l3 = z.div(3);
  for (int i : {1, 21}) EXPECT_NEAR(std::hypot(z.xarc(i), z.yarc(i)), z.rtmsla, 1.0) << i;
  EXPECT_NEAR(z.yarc(1), -z.yarc(21), 0.5);
  EXPECT_NEAR(std::hypot(z.xarc(1) - l1.x(l1.n), z.yarc(1) - l1.y(l1.n)), 0, 5.0);
  EXPECT_NEAR(std::hypot(z.xarc(21) - l3.x(l3.n), z.yarc(21) - l3.y(l3.n)), 0, 5.0);
  // The closure along the stream between the two stagnation points.
  EXPECT_NEAR(z.ybnd(1), -76.91, 0.05);
  EXPECT_NEAR(z.ybnd(2), 76.91, 0.05);
}

TEST(HybridZone, TerminalPointBeyondTheStudyAreaLeavesTheZoneUncapped) {
  WellInput w;
  w.iczopt = 1;
  w.ttime = 2000;
  Traced t(one_well(w));
  t.run();
  const std::string report = t.report.str();
  EXPECT_NE(report.find("(XTMSLA,YTMSLA) AND RTMSLA =     1.0000E+10    1.0000E+10    1.4142E+10"),
            std::string::npos);
  EXPECT_NE(report.find(" CANNOT BE LOCATED FOR THIS WELL"), std::string::npos);
  EXPECT_EQ(report.find("CAPPING BOUNDARY SEGMENT\n"), std::string::npos);
}

TEST(Pathlines, SmallCountsOfStartAngles) {
  // Three pathlines all go to the stagnation direction and its neighbours; two keep their even
  // spread (no neighbour slot below the first angle).
  for (int npath : {2, 3}) {
    SCOPED_TRACE(npath);
    WellInput w;
    w.npath = npath;
    Traced t(one_well(w));
    t.run();
    Zone& z = *t.zone;
    ASSERT_EQ(t.w.npath, npath);
    if (npath == 3) {
      EXPECT_NEAR(z.theta(1), kPi - 0.01f * kPi, 1e-4);
      EXPECT_NEAR(z.theta(2), kPi, 1e-4);
      EXPECT_NEAR(z.theta(3), kPi + 0.01f * kPi, 1e-4);
      // The middle line ends at the stagnation point (user (79.58, 0)).
      const double gap = std::hypot(z.xend(2) - 79.58, z.yend(2));
      EXPECT_GT(gap, 0.0);
      EXPECT_LE(gap, 2.0);
    } else {
      EXPECT_FLOAT_EQ(z.theta(1), 0);
      EXPECT_FLOAT_EQ(z.theta(2), kPi);
    }
  }
}

TEST(Pathlines, CountsOfTheWellsPathlines) {
  // The stagnation direction (180 degrees from the well, user east) takes the nearest angle and
  // its two neighbours; gaps wider than the even spacing get two more angles each. A
  // time-related zone asked for 0 or 1 pathlines gets 20.
  struct Case {
    int iczopt, npath, traced;
  } cases[] = {{0, 0, 0}, {0, 5, 9}, {2, 0, 24}, {2, 1, 24}, {2, 20, 24}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.iczopt << " " << c.npath);
    WellInput w;
    w.iczopt = c.iczopt;
    w.ttime = 100;
    w.npath = c.npath;
    Traced t(one_well(w));
    t.run();
    const std::string report = t.report.str();
    int lines = 0;
    for (std::size_t at = 0; (at = report.find(" STREAMLINE NUMBER ", at)) != std::string::npos;
         ++at) {
      ++lines;
    }
    EXPECT_EQ(lines, c.traced);
    if (c.traced > 0) {
      EXPECT_EQ(t.w.npath, c.traced);
    }
  }
  // Two stagnation points on a stream and the largest count: the refined list outgrows 100.
  WellInput s = bounded(1, 180, 500);
  s.iczopt = 2;
  s.ttime = 100;
  s.npath = 100;
  s.iplot = 1;
  Traced t(one_well(s, -200, 1000));
  t.run();
  EXPECT_GT(t.w.npath, 100);
  EXPECT_GE(t.zone->nout, t.w.npath + 1);
  EXPECT_EQ(t.zone->xend(1), t.zone->xend(t.zone->nout));
}

TEST(Tracking, ArrivalOnTheLastAllowedStepStaysInTheLine) {
  Traced t(one_well(WellInput{}));
  t.backend.push_text(" ");  // answers the point-limit warning of the last step
  t.tracer.velocity = [](real, real, real& vx, real& vy) {
    vx = -1;
    vy = 0;
  };
  Zone& z = *t.zone;
  aktrak(t.tracer, t.w, z, 1, 2, 1, 3.0f, 0.0f);
  const Line& l = z.div(1);
  ASSERT_EQ(l.n, 2);
  EXPECT_FLOAT_EQ(l.x(2), 0);
  EXPECT_FLOAT_EQ(l.y(2), 0);
}

TEST(Frames, ShiftingTheProblemShiftsTheZone) {
  // An oblique stream with ambient flow at 50 degrees to it; a hybrid zone with pathlines.
  WellInput w = bounded(1, 200, 400);
  w.orient = 30;
  w.iczopt = 1;
  w.ttime = 300;
  w.npath = 6;
  ProblemInput base = one_well(w, -800, 800);
  ProblemInput moved = base;
  const float dx = 10000, dy = 20000;
  moved.xmin += dx;
  moved.xmax += dx;
  moved.ymin += dy;
  moved.ymax += dy;
  moved.wells[0].xw += dx;
  moved.wells[0].yw += dy;
  Traced a(base), b(moved);
  a.run();
  b.run();
  const Zone &za = *a.zone, &zb = *b.zone;
  ASSERT_EQ(za.nline, zb.nline);
  ASSERT_GE(za.nline, 2);
  for (int l = 1; l <= za.nline; ++l) {
    const Line &la = za.div(l), &lb = zb.div(l);
    EXPECT_NEAR(la.x(la.n) + dx, lb.x(lb.n), 0.3) << l;
    EXPECT_NEAR(la.y(la.n) + dy, lb.y(lb.n), 0.3) << l;
  }
  EXPECT_NEAR(za.rtmsla, zb.rtmsla, 0.1);
  ASSERT_EQ(a.w.npath, b.w.npath);
  for (int i = 1; i <= a.w.npath; ++i) {
    EXPECT_NEAR(za.xend(i) + dx, zb.xend(i), 0.3) << i;
    EXPECT_NEAR(za.yend(i) + dy, zb.yend(i), 0.3) << i;
  }
}

TEST(Angles, FullTurnsDoNotChangeTheZone) {
  // Flow along a stream: the side of the bounding point depends on the flow angle.
  auto traced = [](float angle) {
    auto t = std::make_unique<Traced>(one_well(bounded(1, angle, 314.2f), -200, 1000));
    t->run();
    return t;
  };
  const auto reference = traced(90);
  for (float angle : {450.0f, -270.0f}) {
    SCOPED_TRACE(angle);
    const auto t = traced(angle);
    ASSERT_EQ(t->zone->nline, reference->zone->nline);
    EXPECT_FLOAT_EQ(t->zone->ya, reference->zone->ya);
    for (int l = 1; l <= t->zone->nline; ++l) {
      const Line &a = t->zone->div(l), &b = reference->zone->div(l);
      EXPECT_NEAR(a.x(a.n), b.x(b.n), 0.5);
      EXPECT_NEAR(a.y(a.n), b.y(b.n), 0.5);
    }
  }
}

}  // namespace
}  // namespace tubra::test
