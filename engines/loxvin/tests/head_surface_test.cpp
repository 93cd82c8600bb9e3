// Heads on the head-plot grid against closed forms (confined, leaky, unconfined, the regional
// plane), and the strip's head terms against the strip's velocities.
#include <gtest/gtest.h>

#include <cmath>

#include "engines/loxvin/tests/fixtures.h"

namespace loxvin::test {
namespace {

// A 2 x 2 head-plot grid over 0..100 with a well at its centre and the reference point at the
// origin: every cell centre lies 35.36 from the well, half as far as the reference point.
struct HeadCase {
  const char* what;
  int iaqtyp;
  float q, gradt;
  bool well;
  double cell, ref;  // the head of the first cell and of the reference point
  double cell2;      // the head of the second cell
  int ibound;        // a straight boundary on the left (3 barrier, -3 stream): image at (-50, 50)
};

TEST(LoxvinHeadSurface, ClosedForms) {
  const std::vector<HeadCase> cases = {
      {"confined", 0, 1000, 0, true, 10 - 1000 / (6.2832 * 100) * std::log(2.0), 10,
       10 - 1000 / (6.2832 * 100) * std::log(2.0), 0},
      {"leaky", 1, 1000, 0, true, 8.932556, 10, 8.932556, 0},
      {"unconfined", 2, 500, 0, true, 8.622719, 8.916591, 8.622719, 0},
      {"regional plane", 0, 0, 0.001f, false, 9.975, 10, 9.925, 0},
      // (Q / 2πT)·(ln r + ln r') against the reference point, with r' measured to the image;
      // a stream's image has the opposite rate.
      {"confined, barrier image", 0, 1000, 0, true, 9.074396, 10, 9.834766, 3},
      {"confined, stream image", 0, 1000, 0, true, 8.719253, 10, 7.958883, -3},
      // The stream image lessens the drawdown: HN = (H0 - sqrt S(r)) + (sqrt S(r') - H0); the
      // reference point, as far from the well as from its image, keeps HREF.
      {"unconfined, stream image", 2, 500, 0, true, 9.659251, 10, 9.459816, -3},
  };
  for (const HeadCase& c : cases) {
    testsupport::TempDir dir;
    ProblemInput s;
    s.xmin = s.ymin = 0;
    s.xmax = s.ymax = 100;
    s.iaqtyp = c.iaqtyp;
    s.gradt = c.gradt;
    s.ibound = c.ibound;
    if (c.well) s.pumping = {Pumping{50, 50, c.q, 0.5f, 0, 0, 1000}};
    if (c.iaqtyp == 1) {
      s.kprim = 0.001f;
      s.bprim = 1;
    }
    if (c.iaqtyp == 2) {
      s.transm = 200;
      s.thick = 20;
      s.hzero = 20;
    }
    s.ihcalc = 1;
    s.nhrows = s.nhcols = 2;
    s.href = 10;
    Result r;
    run_in(r, sav_text(s));
    ASSERT_EQ(r.end.code, 0) << c.what << r.end.text;
    const auto plot =
        testsupport::parse_plot_file(r.plt, testsupport::GridCountOrder::ColumnsFirst);
    ASSERT_TRUE(plot.problems.empty()) << c.what << plot.problems.front();
    ASSERT_TRUE(plot.grid.has_value()) << c.what;
    EXPECT_NEAR(plot.grid->rows[0][0], c.cell, 6e-4) << c.what;
    EXPECT_NEAR(plot.grid->rows[0][1], c.cell2, 6e-4) << c.what;
    EXPECT_NEAR(plot.grid->hmax, std::max(c.ref, std::max(c.cell, c.cell2)), 1e-5) << c.what;
    if (c.iaqtyp == 2) {
      EXPECT_EQ(r.surf, "") << c.what;  // no head surface for an unconfined aquifer
    } else {
      EXPECT_EQ(std::count(r.surf.begin(), r.surf.end(), '\n'), 5) << c.what;
      EXPECT_NE(r.surf.find(rec::FreeRecord().real(0).real(0).real(10).str()), std::string::npos)
          << c.what;
    }
  }
}

// Heads that overflow a real are nodes without a head: no SURF.DAT record, HSENT in the block,
// and a head range over the finite heads alone (the reference head when there are none).
TEST(LoxvinHeadSurface, HeadsBeyondTheRangeOfARealAreNodesWithoutAHead) {
  struct Case {
    const char* what;
    float gradt;
    int iaqtyp;
    std::string surf, block;
  };
  const std::string sent = "-989.990";
  const std::string range = rec::FreeRecord().real(10).real(10).real(-989.99f).integer(0).str();
  const std::vector<Case> cases = {
      // Only the middle column, on the reference point's line across the gradient, keeps a head.
      {"gradient of 3E+38", 3.0e38f, 0,
       rec::FreeRecord().real(75).real(25).real(10).str() +
           rec::FreeRecord().real(75).real(75).real(10).str() +
           rec::FreeRecord().real(75).real(0).real(10).str(),
       "    3    2\n   50.00   50.00   50.00\n   50.00   50.00\n" + sent + "  10.000" + sent +
           "\n" + sent + "  10.000" + sent + "\n" + range},
      // A leakage factor beyond a real makes every head, the reference point's too, NaN.
      {"leaky aquifer with KPRIM 1E-38", 0, 1, "",
       "    3    2\n   50.00   50.00   50.00\n   50.00   50.00\n" + sent + sent + sent + "\n" +
           sent + sent + sent + "\n" + range},
  };
  for (const Case& c : cases) {
    testsupport::TempDir dir;
    ProblemInput s;
    s.xmin = s.ymin = 0;
    s.xmax = 150;
    s.ymax = 100;
    s.iaqtyp = c.iaqtyp;
    s.gradt = c.gradt;
    if (c.iaqtyp == 1) {
      s.pumping = {Pumping{50, 50, 1000, 0.5f, 0, 0, 1000}};
      s.kprim = 1.0e-38f;
      s.bprim = 1;
    }
    s.ihcalc = 1;
    s.nhrows = 2;
    s.nhcols = 3;
    s.xref = 75;
    s.href = 10;
    Result r;
    run_in(r, sav_text(s));
    ASSERT_EQ(r.end.code, 0) << c.what << r.end.text;
    EXPECT_EQ(r.surf, c.surf) << c.what;
    EXPECT_EQ(r.plt.substr(r.plt.find(" GRID & HEADS\n") + 14), c.block) << c.what;
  }
}

// No point has a head (a leakage factor beyond a real), so HMIN is the reference head, typed with
// four decimals: HMIN - 999.99 has more than the nodes' field shows, and the nodes and the range
// record's HSENT still read back as one number.
TEST(LoxvinHeadSurface, NodesWithoutAHeadCarryTheRangeRecordsSentinel) {
  const struct {
    float href;
    const char* node;
  } cases[] = {{25.4659f, "-974.524"}, {5000.466f, "4000.476"}};
  for (const auto& c : cases) {
    testsupport::TempDir dir;
    ProblemInput s;
    s.xmin = s.ymin = 0;
    s.xmax = 150;
    s.ymax = 100;
    s.iaqtyp = 1;
    s.pumping = {Pumping{50, 50, 1000, 0.5f, 0, 0, 1000}};
    s.kprim = 1.0e-38f;
    s.bprim = 1;
    s.ihcalc = 1;
    s.nhrows = 1;
    s.nhcols = 2;
    std::string sav = sav_text(s);  // the head-grid record last, HREF typed with four decimals
    sav.erase(sav.rfind('\n', sav.size() - 2) + 1);
    sav += rec::fmt("(2I5,3F10.4)", s.nhrows, s.nhcols, s.xref, s.yref, c.href);
    Result r;
    run_in(r, sav);
    ASSERT_EQ(r.end.code, 0) << r.end.text;
    const std::string block = r.plt.substr(r.plt.find(" GRID & HEADS\n"));
    EXPECT_NE(block.find("\n" + std::string(c.node) + c.node + "\n"), std::string::npos) << block;
    std::istringstream range(block.substr(block.rfind('\n', block.size() - 2)));
    double hmin, hmax, hsent;
    range >> hmin >> hmax >> hsent;
    EXPECT_EQ(hsent, std::stod(c.node)) << block;
    EXPECT_EQ(static_cast<float>(hmin), c.href) << block;
  }
}

// K ∇(head term) is the strip's Darcy flux of the well, and the term is zero on a stream edge.
TEST(LoxvinHeadSurface, StripHeadsMatchStripVelocities) {
  testsupport::TempDir dir;
  const float w = 200, k = 10, b = 10;
  for (int code = 1; code <= 4; ++code) {
    ProblemInput s;
    s.ymin = 0;
    s.ymax = w;
    s.ibcode = code;
    s.stripw = w;
    Bench bench(s);
    const loxvin::Run& r = *bench;
    const float xw = 0, yw = 70;
    auto h = [&](float x, float y) { return hdstrp(r, xw, yw, x, y, 1000, 0.5f, b, k); };
    for (auto [x, y] : std::vector<Point>{{40, 30}, {-150, 150}, {300, 100}}) {
      const float d = 0.5f;
      const double gx = (h(x + d, y) - h(x - d, y)) / (2.0 * d);
      const double gy = (h(x, y + d) - h(x, y - d)) / (2.0 * d);
      float fx = 0, fy = 0;
      dfxfy(r, xw, yw, x, y, 1000 / (4 * b * w), fx, fy);
      const double scale = std::hypot(fx, fy);
      EXPECT_NEAR(k * gx, fx, 2e-3 * scale + 1e-6) << "code " << code << " at " << x << "," << y;
      EXPECT_NEAR(k * gy, fy, 2e-3 * scale + 1e-6) << "code " << code << " at " << x << "," << y;
    }
    for (float x : {-300.0f, 25.0f, 500.0f}) {
      if (code == 2 || code == 3) {
        EXPECT_NEAR(h(x, 0), 0, 1e-4) << code;
      }
      if (code == 2 || code == 4) {
        EXPECT_NEAR(h(x, w), 0, 1e-4) << code;
      }
    }
  }
}

}  // namespace
}  // namespace loxvin::test
