// Pathlines and capture zones on the grid: uniform heads give the straight line and the travel
// time of uniform flow, the in-cell solution is exact on h ~ x² - y², and capture zones from
// heads of the analytical solution agree with the closed forms of the semi-analytical option.
#include <gtest/gtest.h>

#include <cmath>

#include "engines/loxvin/tests/fixtures.h"

namespace loxvin::test {
namespace {

ProblemInput grid(float x0, float x1, float y0, float y1, int ncols, int nrows, int ihdata) {
  ProblemInput s;
  s.ihdata = ihdata;
  s.xmin = x0;
  s.xmax = x1;
  s.ymin = y0;
  s.ymax = y1;
  s.ncols = ncols;
  s.nrows = nrows;
  return s;
}

struct Path {
  int np = 0, limit = 0;
  float telap = 0;
  std::vector<Point> pts;
};

Path trace(Bench& b, float x, float y, float tlim) {
  loxvin::Run& r = *b;
  r.t.idir = 1;
  r.t.xs = x;
  r.t.ys = y;
  r.tlim = tlim;
  Path p;
  ptrack(r, 1, p.np, p.limit);
  p.telap = r.t.telap;
  for (int i = 1; i <= p.np; ++i) p.pts.emplace_back(r.t.xp(i), r.t.yp(i));
  return p;
}

TEST(LoxvinNumericTracking, UniformHeadsGiveUniformFlow) {
  testsupport::TempDir dir;
  for (int ihdata : {1, 2}) {
    ProblemInput s = grid(0, 1000, 0, 500, 11, 6, ihdata);
    const std::vector<float> xs = lines(0, 1000, 11), ys = lines(0, 500, 6);
    auto h = [](double x, double) { return 10 - 0.001 * x; };
    Bench b(s, ihdata == 1 ? heads_text(xs, ys, h) : heads_text(centres(xs), centres(ys), h));
    Path p = trace(b, 50, 250, 1e6);
    EXPECT_EQ(p.np, 31) << ihdata;  // three points a cell
    EXPECT_FLOAT_EQ(p.pts.back().first, 1000) << ihdata;
    for (const Point& pt : p.pts) EXPECT_NEAR(pt.second, 250, 1e-3) << ihdata;
    EXPECT_NEAR(p.telap, 950 * 0.25 / (10 * 0.001), 0.5) << ihdata;  // distance·n/(K·i)
    Path cut = trace(b, 50, 250, 10000);
    EXPECT_NEAR(cut.pts.back().first, 450, 1e-2) << ihdata;
    EXPECT_FLOAT_EQ(cut.telap, 10000) << ihdata;
  }
}

// The largest grid, 55 lines each way, fills the node and element tables to their ends.
TEST(LoxvinNumericTracking, LargestGrid) {
  testsupport::TempDir dir;
  for (int ihdata : {1, 2}) {
    ProblemInput s = grid(0, 5400, 0, 5400, 55, 55, ihdata);
    const std::vector<float> l = lines(0, 5400, 55);
    auto h = [](double x, double y) { return 20 - 0.001 * x - 0.0005 * y; };
    Bench b(s, ihdata == 1 ? heads_text(l, l, h) : heads_text(centres(l), centres(l), h));
    Path p = trace(b, 10, 10, 1e7);
    EXPECT_EQ(p.limit, 0) << ihdata;
    EXPECT_FLOAT_EQ(p.pts.back().first, 5400) << ihdata;  // along the gradient (2, 1)
    EXPECT_NEAR(p.pts.back().second, 10 + 5390 / 2.0, 1) << ihdata;
  }
}

// On square cells the faces of h = 100 - a(x² - y²)/(2k) carry exactly v = (a x, -a y), which
// varies linearly across every cell: the particle keeps x·y constant.
TEST(LoxvinNumericTracking, InCellSolutionIsExact) {
  testsupport::TempDir dir;
  for (int ihdata : {1, 2}) {
    ProblemInput s = grid(100, 1100, 100, 1100, 11, 11, ihdata);
    const std::vector<float> l = lines(100, 1100, 11);
    auto h = [](double x, double y) { return 100 - 1.25e-4 * (x * x - y * y); };
    Bench b(s, ihdata == 1 ? heads_text(l, l, h) : heads_text(centres(l), centres(l), h));
    EXPECT_NEAR(b.run->g->cell(45).ax, 0.01, 1e-5);
    EXPECT_EQ(b.run->g->cell(45).linx, 1);
    Path p = trace(b, 250, 900, 100);
    for (const Point& pt : p.pts) EXPECT_NEAR(pt.first * pt.second, 225000, 50) << ihdata;
    EXPECT_NEAR(p.pts.back().first, 250 * std::exp(1.0), 0.1) << ihdata;
    EXPECT_NEAR(p.pts.back().second, 900 / std::exp(1.0), 0.05) << ihdata;
  }
}

// A well in uniform flow, heads of the analytical solution on 50 m cells: the vertices on the
// flow axis against the closed forms (588.06 downstream, -782.33 upstream at 3650 days), and
// the outline's area against the volume pumped, Q t / (n b).
void expect_axis_vertices(const Result& r, double x0) {
  auto v = vertices(r, 1);
  ASSERT_EQ(v.size(), 100u);
  EXPECT_NEAR(v[0].first - x0, 588.06, 0.012 * 588.06);
  EXPECT_NEAR(v[50].first - x0, -782.33, 0.012 * 782.33);
  EXPECT_NEAR(polygon_area(v), 1000 * 3650 / (0.25 * 10), 0.04 * 1.46e6);
}

ProblemInput well_in_flow(int ihdata, float xw) {
  ProblemInput s = grid(0, 2000, 0, 2000, 41, 41, ihdata);
  s.tcz = 3650;
  s.pumping = {Pumping{xw, xw, 1000, 0, 1, 100, 0}};
  return s;
}

double analytic_head(double x, double y, double xw) {
  const double r = std::max(std::hypot(x - xw, y - xw), 0.5);
  return 50 - 0.001 * x + 1000 / (2 * 3.14159265 * 100) * std::log(r);
}

TEST(LoxvinNumericCaptureZone, BlockCentredHeadsMatchTheAnalyticalZone) {
  testsupport::TempDir dir;
  const std::vector<float> c = centres(lines(0, 2000, 41));
  Result r;
  run_in(r, sav_text(well_in_flow(2, 1025)),
         heads_text(c, c, [](double x, double y) { return analytic_head(x, y, 1025); }));
  ASSERT_EQ(r.end.code, 0) << r.end.text;
  expect_axis_vertices(r, 1025);
}

// Heads at nodes: the elements around the well are crossed with checked steps, whose cell
// velocities are already reversed for the capture zone.
TEST(LoxvinNumericCaptureZone, NodalHeadsMatchTheAnalyticalZone) {
  testsupport::TempDir dir;
  const std::vector<float> l = lines(0, 2000, 41);
  Result r;
  run_in(r, sav_text(well_in_flow(1, 1000)),
         heads_text(l, l, [](double x, double y) { return analytic_head(x, y, 1000); }));
  ASSERT_EQ(r.end.code, 0) << r.end.text;
  expect_axis_vertices(r, 1000);
}

// A forward pathline into the well's cell, heads at block centres: the cell takes inflow through
// all its faces, and the particle jumps to its centre without points from an earlier cell.
TEST(LoxvinNumericTracking, SinkCellEndsAtItsCentre) {
  testsupport::TempDir dir;
  const std::vector<float> c = centres(lines(0, 2000, 41));
  ProblemInput s = well_in_flow(2, 1025);
  s.pumping[0].flag = 0;
  s.fwd = {{600, 1030}};
  s.tmax = 1e6f;
  Result r;
  run_in(r, sav_text(s),
         heads_text(c, c, [](double x, double y) { return analytic_head(x, y, 1025); }));
  ASSERT_EQ(r.end.code, 0) << r.end.text;
  ASSERT_EQ(r.plot.curves.size(), 1u);
  const auto& pts = r.plot.curves[0].points;
  EXPECT_EQ(pts.back(), std::make_pair(1025.0, 1025.0));
  for (std::size_t i = 1; i < pts.size(); ++i) EXPECT_GE(pts[i].first, pts[i - 1].first) << i;
}

// A capture time shorter than the water needs to cross the well's cell: the start circle
// shrinks so that the pathlines still start before the time limit and run outward.
TEST(LoxvinNumericCaptureZone, ShortCaptureTimeStartsInsideTheLimit) {
  testsupport::TempDir dir;
  const std::vector<float> c = centres(lines(0, 2000, 41));
  ProblemInput s = well_in_flow(2, 1025);
  s.tcz = 5;
  Result r;
  run_in(r, sav_text(s),
         heads_text(c, c, [](double x, double y) { return analytic_head(x, y, 1025); }));
  ASSERT_EQ(r.end.code, 0) << r.end.text;
  const double rstart = std::sqrt(0.5 * 1000 / (3.1416 * 0.25 * 10));
  for (const auto& v : vertices(r, 1)) {
    const double d = std::hypot(v.first - 1025, v.second - 1025);
    EXPECT_GT(d, rstart + 5);
    EXPECT_LT(d, 50);
  }
}

// Wells on a corner and on an edge of the grid: their start circles cross the edge, and the part
// beyond it starts on the edge, so that no capture-zone vertex lies outside the study area.
TEST(LoxvinNumericCaptureZone, WellsOnTheGridEdge) {
  const std::vector<Point> wells = {{0, 0}, {1000, 1000}, {1000, 500}};
  auto head = [&](double x, double y) {
    double h = 50 - 0.001 * x;
    for (const Point& w : wells)
      h += 0.8 * std::log(std::max(std::hypot(x - w.first, y - w.second), 5.0));
    return h;
  };
  const std::vector<float> l = lines(0, 1000, 11);
  for (int ihdata : {1, 2}) {
    testsupport::TempDir dir;
    ProblemInput s = grid(0, 1000, 0, 1000, 11, 11, ihdata);
    s.tcz = 2000;
    for (const Point& w : wells) s.pumping.push_back(Pumping{w.first, w.second, 500, 0, 1, 8, 0});
    Result r;
    for (int i = 0; i < 50; ++i) r.backend.push_text(" ");
    run_in(r, sav_text(s),
           ihdata == 1 ? heads_text(l, l, head) : heads_text(centres(l), centres(l), head));
    ASSERT_EQ(r.end.code, 0) << r.end.text;
    for (int k = 1; k <= 3; ++k) {
      const auto v = vertices(r, k);
      ASSERT_EQ(v.size(), 8u) << ihdata << " well " << k;
      for (const auto& p : v) {
        EXPECT_TRUE(p.first >= 0 && p.first <= 1000 && p.second >= 0 && p.second <= 1000)
            << ihdata << " well " << k << " at " << p.first << "," << p.second;
      }
    }
  }
}

}  // namespace
}  // namespace loxvin::test

namespace loxvin::test {
namespace {

// Face velocities of one 100 x 100 element, with the pattern codes, gradients and linear flags
// that the cell-face computation gives them.
void set_cell(CellVelocity& c, float vx1, float vx2, float vy1, float vy2) {
  auto code = [](float v1, float v2) {
    if (v2 < 0 && v1 < 0) return 1;
    if (v2 >= 0 && v1 >= 0) return 2;
    return v2 >= 0 ? 3 : 4;
  };
  c = CellVelocity{};
  c.vx1 = vx1, c.vx2 = vx2, c.vy1 = vy1, c.vy2 = vy2;
  c.ax = (vx2 - vx1) / 100, c.ay = (vy2 - vy1) / 100;
  c.ipatx = code(vx1, vx2), c.ipaty = code(vy1, vy2);
  c.linx = vx1 != vx2, c.liny = vy1 != vy2;
}

// One cell step in element 1 (0..100 both ways) of a 2 x 2 grid whose elements all carry the
// same face velocities. The particle never leaves the element: it stops inside at the time
// limit or stands exactly on the face it leaves by, whatever the start (on a stagnation line, on
// a face, just beyond a face within the hand-over's tolerance) and however the velocity changes
// sign across the element.
TEST(LoxvinCellStep, EndsInsideOrOnTheFaceItLeavesBy) {
  testsupport::TempDir dir;
  struct Case {
    const char* what;
    float vx1, vx2, vy1, vy2, x, y, tlim;
    float xe, ye;  // expected end; NAN: anywhere inside
  };
  const float any = NAN;
  const Case cases[] = {
      {"on a divergent stagnation line", 0.001f, 0.001f, -0.01f, 0.01f, 10, 50, 1e6f, 100, 50},
      {"beyond a face of zero velocity", 0.015f, -0.0147f, -0.0f, 0.0266f, 0, -0.008f, 47600, any,
       0},
      {"convergent across, out through the top", 0.01f, -0.01f, 0.002f, 0.002f, 10, 20, 1e6f, any,
       100},
      {"saddle, long time", 0.01f, -0.01f, -0.01f, 0.01f, 30, 60, 1e6f, any, 100},
      {"time limit inside", 0.01f, 0.01f, 0.0f, 0.0f, 10, 50, 1000, 20, 50},
      {"stagnation point on a corner", 0.0f, 0.01f, 0.0f, 0.01f, 0, 0, 1e6f, any, any},
  };
  const std::vector<float> l = lines(0, 200, 3);
  for (const Case& c : cases) {
    Bench b(grid(0, 200, 0, 200, 3, 3, 1), heads_text(l, l, [](double, double) { return 10.0; }));
    loxvin::Run& r = *b;
    for (int e = 1; e <= 4; ++e) set_cell(r.g->cell(e), c.vx1, c.vx2, c.vy1, c.vy2);
    float xe = 0, ye = 0, telap = 0;
    int ieln = 1, istop = 0;
    ptram(r, c.x, c.y, xe, ye, 1, 2, ieln, c.tlim, telap, istop, 2);
    EXPECT_TRUE(xe >= 0 && xe <= 100 && ye >= 0 && ye <= 100) << c.what << ": " << xe << ", " << ye;
    if (!std::isnan(c.xe)) {
      EXPECT_NEAR(xe, c.xe, 1e-3) << c.what;
    }
    if (!std::isnan(c.ye)) {
      EXPECT_NEAR(ye, c.ye, 1e-3) << c.what;
    }
    EXPECT_LE(telap, c.tlim) << c.what;
    for (int k = 1; k <= 2; ++k)
      EXPECT_TRUE(r.t.xint(k) >= 0 && r.t.xint(k) <= 100 && r.t.yint(k) >= 0 && r.t.yint(k) <= 100)
          << c.what << ": intermediate point " << k;
  }
}

// A well in uniform flow with a long capture time: the pathlines that converge on the stagnation
// point downstream stop there at the time limit instead of being thrown past the grid's edge by
// the cell step in which they reach it.
TEST(LoxvinNumericCaptureZone, PathlinesStayOnTheGridAtTheStagnationPoint) {
  const std::vector<float> l = lines(0, 1000, 11);
  auto head = [](double x, double y) {
    return 100 - 0.002 * x + 0.5 * std::log(std::max(std::hypot(x - 600, y - 500), 10.0) / 1000);
  };
  for (float tcz : {20000.0f, 50000.0f, 1.0e6f}) {
    testsupport::TempDir dir;
    ProblemInput s = grid(0, 1000, 0, 1000, 11, 11, 1);
    s.tcz = tcz;
    s.pumping.push_back(Pumping{600, 500, 500, 0, 1, 12, 0});
    Result r;
    for (int i = 0; i < 50; ++i) r.backend.push_text(" ");
    run_in(r, sav_text(s), heads_text(l, l, head));
    ASSERT_EQ(r.end.code, 0) << r.end.text;
    for (const Curve& c : r.plot.curves)
      for (const auto& [x, y] : c.points)
        EXPECT_TRUE(x >= 0 && x <= 1000 && y >= 0 && y <= 1000) << tcz << ": " << x << ", " << y;
    EXPECT_EQ(r.plt.find("*"), std::string::npos) << tcz;
    // The stagnation point lies 0.5/0.002 = 250 downstream of the well.
    const auto v = vertices(r, 1);
    ASSERT_FALSE(v.empty());
    if (tcz == 50000) {
      EXPECT_NEAR(v[0].first, 850, 5) << tcz;
      EXPECT_NEAR(v[0].second, 500, 1) << tcz;
    }
  }
}

}  // namespace
}  // namespace loxvin::test

namespace loxvin::test {
namespace {

// Uniform flow of seepage velocity (-0.04, 0.06) (h = 10 + 0.001 x - 0.0015 y, K/n = 40) on cells
// 50 wide and 100 or 200 tall, and the same turned a quarter about the diagonal: flow (0.06,
// -0.04) on cells 100 or 200 wide and 50 tall. A particle that reaches an x face close to a y
// face (or the other way) leaves by the face it reaches first.
struct Telescoped {
  bool tall;
  std::vector<float> xs() const { return tall ? lines(0, 300, 7) : rows(); }
  std::vector<float> ys() const { return tall ? rows() : lines(0, 300, 7); }
  static std::vector<float> rows() { return {0, 100, 200, 400, 600}; }
  double head(double x, double y) const {
    return tall ? 10 + 0.001 * x - 0.0015 * y : 10 + 0.001 * y - 0.0015 * x;
  }
  Point velocity() const { return tall ? Point{-0.04f, 0.06f} : Point{0.06f, -0.04f}; }
  // (a, b) of the tall grid in this grid's axes.
  Point at(float a, float b) const { return tall ? Point{a, b} : Point{b, a}; }
  ProblemInput input(int ihdata) const {
    ProblemInput s = grid(0, xs().back(), 0, ys().back(), xs().size(), ys().size(), ihdata);
    s.iugrid = 0;
    s.xgrid = xs();
    s.ygrid = ys();
    s.tmax = 100000;
    return s;
  }
  std::string heads(int ihdata) const {
    auto h = [this](double x, double y) { return head(x, y); };
    return ihdata == 1 ? heads_text(xs(), ys(), h) : heads_text(centres(xs()), centres(ys()), h);
  }
};

// One cell step: the exit point and time of uniform flow, and the element the particle goes on
// in, never the stuck test's end. Elements are given as (column, row) of the tall grid.
TEST(LoxvinCellStep, LeavesByTheFaceItReachesFirst) {
  testsupport::TempDir dir;
  struct Case {
    const char* what;
    float x, y;        // start, tall grid
    int col, row;      // start element
    float xe, ye, dt;  // exit point, tall grid, and time
    int next_col, next_row;
  };
  const Case cases[] = {
      {"x face, 0.75 % of the height above a y face", 101, 200, 3, 3, 100, 201.5f, 25, 2, 3},
      {"x face, 0.8 % of the height below a y face", 110, 184.2f, 3, 2, 100, 199.2f, 250, 2, 2},
      {"y face, 1.2 % of the width from an x face", 120.6f, 170, 3, 2, 100.6f, 200, 500, 3, 3},
      {"through the corner", 120, 170, 3, 2, 100, 200, 500, 2, 3},
  };
  for (bool tall : {true, false}) {
    const Telescoped t{tall};
    const int nry = t.ys().size() - 1;
    auto element = [&](int col, int row) {
      const auto [j, i] = t.at(col, row);
      return (static_cast<int>(j) - 1) * nry + static_cast<int>(i);
    };
    for (int ihdata : {1, 2}) {
      Bench b(t.input(ihdata), t.heads(ihdata));
      for (const Case& c : cases) {
        const std::string what = std::string(c.what) + (tall ? ", tall cells" : ", wide cells") +
                                 ", ihdata " + std::to_string(ihdata);
        const auto [x, y] = t.at(c.x, c.y);
        const auto [xe_want, ye_want] = t.at(c.xe, c.ye);
        float xe = 0, ye = 0, telap = 0;
        int ieln = 0, istop = 0;
        ptram(*b, x, y, xe, ye, element(c.col, c.row), 0, ieln, 1e6f, telap, istop, nry);
        EXPECT_NEAR(xe, xe_want, 1e-3) << what;
        EXPECT_NEAR(ye, ye_want, 1e-3) << what;
        EXPECT_NEAR(telap, c.dt, 1e-3 * c.dt) << what;
        EXPECT_EQ(ieln, element(c.next_col, c.next_row)) << what;
        EXPECT_EQ(istop, 0) << what;
      }
    }
  }
}

// Whole pathlines across the telescoped grids: straight to the study area's edge, where they
// reach it, after the travel time of uniform flow. The starts make the particle meet faces near
// corners, pass through a node and reach the edge close to a grid line.
TEST(LoxvinNumericTracking, TelescopedCellsRunStraightToTheEdge) {
  testsupport::TempDir dir;
  const Point starts[] = {{121, 170}, {120, 170}, {110, 184.2f}, {121, 219.5f}, {280, 20}};
  for (bool tall : {true, false}) {
    const Telescoped t{tall};
    for (int ihdata : {1, 2}) {
      Bench b(t.input(ihdata), t.heads(ihdata));
      for (const Point& s : starts) {
        // Tall grid: the left edge is met first from every start (y stays below 600).
        const float tend = s.first / 0.04f;
        const auto [x0, y0] = t.at(s.first, s.second);
        const auto [xe, ye] = t.at(0, s.second + 0.06f * tend);
        const std::string what = std::to_string(s.first) + ", " + std::to_string(s.second) +
                                 (tall ? ", tall cells" : ", wide cells") + ", ihdata " +
                                 std::to_string(ihdata);
        Path p = trace(b, x0, y0, 100000);
        EXPECT_NEAR(p.pts.back().first, xe, 1e-2) << what;
        EXPECT_NEAR(p.pts.back().second, ye, 1e-2) << what;
        EXPECT_NEAR(p.telap, tend, 0.05) << what;
        const auto [vx, vy] = t.velocity();
        for (const Point& pt : p.pts)  // on the straight line through the start
          EXPECT_NEAR((pt.first - x0) * vy - (pt.second - y0) * vx, 0, 1e-3) << what;
      }
    }
  }
}

// The whole program on a problem of tall cells: the forward pathline reaches the left edge at
// (0.0, 351.5) in the plot file and the report.
TEST(LoxvinNumericTracking, TallCellsPathlineReachesTheEdge) {
  testsupport::TempDir dir;
  const Telescoped t{true};
  ProblemInput s = t.input(1);
  s.tcz = 0;
  s.fwd = {{121, 170}};
  Result r;
  run_in(r, sav_text(s), t.heads(1));
  ASSERT_EQ(r.end.code, 0) << r.end.text;
  const auto paths = curves_of(r, "FORWARD PATHS");
  ASSERT_EQ(paths.size(), 1u);
  EXPECT_EQ(paths[0].points.back(), std::make_pair(0.0, 351.5));
  EXPECT_NE(r.out.find("       0.0     351.5\n"), std::string::npos) << r.out;
}

}  // namespace
}  // namespace loxvin::test
