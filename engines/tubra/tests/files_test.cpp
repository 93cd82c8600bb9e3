// Whole runs: the run report, ZORP.PLT and SURF.DAT as files.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "engines/tubra/tests/fixtures.h"
#include "engines/tubra/tubra.h"
#include "testsupport/plot_grammar.h"
#include "testsupport/testsupport.h"

namespace tubra::test {
namespace {

using testsupport::read_file;

// surf is empty when no heads were asked for as well as when the run wrote no surface records, so
// a test that expects it empty has to set ihcalc to 1 for the check to mean anything.
struct Result {
  kit::ProgramExit exit;
  std::string out, plt, surf;
};

// The file names are relative, so the input and the outputs share the working directory; each test
// creates its TempDir before calling this. A second call in the same test replaces TUBRA.SAV.
Result run_tubra(const ProblemInput& input) {
  testsupport::write_file("TUBRA.SAV", sav_text(input));
  kit::HeadlessBackend b;
  Result r;
  r.exit = kit::run_program(b, &tubra_entry);
  r.out = read_file("TUBRA.OUT");
  r.plt = read_file("ZORP.PLT");
  if (input.ihcalc == 1) r.surf = read_file("SURF.DAT");
  return r;
}

// The plot flag follows the option because the outline of a time-related zone is written only when
// iplot is 1. Fields not set here keep the defaults of WellInput, on which the expected echo and
// the point counts depend.
ProblemInput case_a(int iczopt, float ttime, int npath) {
  ProblemInput s;
  s.title = "Case A: single well, uniform flow to the east";
  WellInput w;
  w.iczopt = iczopt;
  w.ttime = ttime;
  w.npath = npath;
  w.iplot = iczopt == 2 ? 1 : 0;
  s.wells = {w};
  return s;
}

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> v;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) v.push_back(l);
  return v;
}

// Follows one time-related zone from the input echo through the pathline count to the closed
// outline. The 20 pathlines asked for become 24 because the angles next to the stagnation
// direction are pulled in to 0.01 pi from it, which leaves a gap of 0.19 pi on either side against
// a normal spacing of 0.1 pi; each wide gap receives two more angles.
TEST(RunFiles, EchoAndRecordsOfATimeRelatedZone) {
  testsupport::TempDir dir;
  ProblemInput input = case_a(2, 100, 20);
  input.ihcalc = 1;
  input.nhrows = 10;
  input.nhcols = 15;
  input.xref = -1000;
  input.href = 100;
  const Result r = run_tubra(input);
  ASSERT_EQ(r.exit.code, 0);
  const std::string echo =
      "Case A: single well, uniform flow to the east     \n"
      "\n"
      "     UNITS USED FOR SIMULATION =   0\n"
      "        0 = METERS AND DAYS\n"
      "        1 = FEET AND DAYS\n"
      "\n"
      "     COORDINATE LIMITS OF STUDY AREA\n"
      "          XMIN =   -1000.00\n"
      "          XMAX =     500.00\n"
      "          YMIN =    -500.00\n"
      "          YMAX =     500.00\n"
      "\n"
      "     MAXIMUM STEP LENGTH =       5.00\n"
      "\n"
      "     NUMBER OF WELLS =     1\n"
      "\n"
      "                                  WELL NUMBER    1\n"
      "\n"
      "                              X COORDINATE =        0.0\n"
      "                              Y COORDINATE =        0.0\n"
      "                            WELL DISCHARGE =      500.0\n"
      "                            TRANSMISSIVITY =      500.0\n"
      "                        HYDRAULIC GRADIENT =   0.002000\n"
      "                     ANGLE OF AMBIENT FLOW =       0.00\n"
      "                          AQUIFER POROSITY =       0.25\n"
      "                         AQUIFER THICKNESS =      10.00\n"
      "                             BOUNDARY TYPE = NO BOUNDARY\n"
      "              SELECTED CAPTURE ZONE OPTION = TIME-RELATED\n"
      "                         TRAVEL TIME VALUE =     100.00\n"
      "     CAPTURE ZONE BOUNDARY PLOTTING OPTION = YES\n"
      "                       NUMBER OF PATHLINES =         20\n"
      "\n"
      "     WELL NUMBER   1\n"
      " STREAMLINE NUMBER           1\n";
  // Compares the start of the report alone, up to the first pathline's heading; the traced points
  // that follow are not pinned here.
  EXPECT_EQ(r.out.substr(0, echo.size()), echo);
  EXPECT_NE(r.out.find("\n STREAMLINE NUMBER          24\n"), std::string::npos);
  EXPECT_EQ(r.out.find("\n STREAMLINE NUMBER          25\n"), std::string::npos);
  // The 24 end points and the repeated first one make 25. At the stagnation direction the single
  // end point is joined by one point from each neighbouring pathline, which gives 27. The text
  // carries its own leading blank besides the record's, hence two blanks.
  EXPECT_NE(r.out.find("\n  TIME-RELATED CAPTURE ZONE\n  NUMBER OF POINTS =          27\n"),
            std::string::npos);

  const testsupport::PlotFile plot = testsupport::parse_plot_file(r.plt);
  EXPECT_TRUE(plot.problems.empty()) << plot.problems.front();
  // The limits line takes 46 characters with its newline and the well label 18, together 64.
  EXPECT_EQ(r.plt.substr(0, 64),
            "    -1000.      500.     -500.      500.    0\n WELL NUMBER    1\n");
  ASSERT_EQ(plot.curves.size(), 25u);  // 24 pathlines and the closed outline
  const auto& outline = plot.curves.back().points;
  ASSERT_EQ(outline.size(), 27u);
  // Exact equality holds because the closing point is a copy of the first end point, and both pass
  // through the refinement unchanged.
  EXPECT_EQ(outline.front(), outline.back());
  ASSERT_TRUE(plot.grid.has_value());
}

TEST(RunFiles, ReportRepeatsEveryPlottedCurve) {
  // A stream well with flow away from the stream: contribution line, three dividing
  // streamlines, the boundary line and five pathlines.
  testsupport::TempDir dir;
  ProblemInput input;
  input.xmin = -200;
  input.xmax = 1000;
  WellInput w;
  w.ibtype = 1;
  w.dist = 100;
  w.npath = 5;
  input.wells = {w};
  const Result r = run_tubra(input);
  ASSERT_EQ(r.exit.code, 0);
  const testsupport::PlotFile plot = testsupport::parse_plot_file(r.plt);
  ASSERT_TRUE(plot.problems.empty()) << plot.problems.front();
  const std::vector<std::string> plt = lines_of(r.plt);
  // Plot order: contribution line, marker, dividing streamlines, boundary line, pathlines.
  ASSERT_GE(plot.curves.size(), 7u);
  // The marker is a degenerate curve: two points, both at the well's position, here the origin.
  EXPECT_EQ(plot.curves[1].points.size(), 2u);
  EXPECT_NE(r.plt.find("\n         2\n       0.0       0.0       0.0       0.0\n"),
            std::string::npos);
  EXPECT_EQ(plot.curves[5].points.size(), 2u);
  // The boundary lies at distance 100 from the well on the side of the image. With the well at 0
  // and the image at -200, the line midway is x = -100.
  EXPECT_NEAR(plot.curves[5].points[0].first, -100, 0.05);
  for (std::size_t c = 0; c < plot.curves.size(); ++c) {
    if (c == 1) continue;                   // the marker is in the plot file only
    const int first = plot.curves[c].line;  // 1-based count line
    // Eight numbers fit on a line and each point takes two, so the division rounds up: 2 points
    // give 11 / 8 = 1 line, 5 points give 17 / 8 = 2 lines.
    const std::size_t n = (2 * plot.curves[c].points.size() + 7) / 8;
    std::string block;
    // first is a 1-based line number used as a 0-based index, so plt[first] is already the line
    // after the count.
    for (std::size_t i = 0; i < n; ++i) block += plt[first + i] + "\n";
    EXPECT_NE(r.out.find(block), std::string::npos) << "curve " << c;
  }
  const std::string report = r.out;
  EXPECT_NE(report.find(" STREAM CONTRIBUTION ZONE BOUNDARY STREAMLINE\n NUMBER OF POINTS = "),
            std::string::npos);
  EXPECT_NE(report.find(" CAPTURE ZONE BOUNDARY SEGMENT           3\n"), std::string::npos);
  EXPECT_NE(report.find(" NUMBER OF STREAM BOUNDARY POINTS =           2\n"), std::string::npos);
}

// The same well is run alone and then as the second of two, and its plot records must match
// character for character. The stream well placed before it leaves stagnation points, neighbour
// lines and a changed pathline count behind, any of which would alter the second well's curves if
// carried over.
TEST(RunFiles, WellsDoNotInterfere) {
  testsupport::TempDir dir;
  ProblemInput alone = case_a(1, 400, 3);
  alone.wells[0].xw = 100;
  ProblemInput both = alone;
  WellInput stream;  // two stagnation points on a stream, pathlines traced
  stream.angle = 180;
  stream.ibtype = 1;
  stream.dist = 100;
  stream.npath = 6;
  both.wells.insert(both.wells.begin(), stream);
  const std::string single = run_tubra(alone).plt;
  const std::string pair = run_tubra(both).plt;
  // The label line is 18 characters long with its newline; it is cut off because the well number
  // differs between the runs.
  const std::string tail = single.substr(single.find(" WELL NUMBER    1\n") + 18);
  // Without this stop a missing label would go unnoticed by the next line: npos + 18 wraps round
  // to offset 17.
  ASSERT_NE(pair.find(" WELL NUMBER    2\n"), std::string::npos);
  EXPECT_EQ(pair.substr(pair.find(" WELL NUMBER    2\n") + 18), tail);
}

TEST(RunFiles, NoWells) {
  testsupport::TempDir dir;
  ProblemInput input;
  Result r = run_tubra(input);
  EXPECT_EQ(r.plt, "    -1000.      500.     -500.      500.    0\n");
  // The last 29 characters are exactly the well-count line, so the report must end there.
  EXPECT_EQ(r.out.substr(r.out.size() - 29), "     NUMBER OF WELLS =     0\n");
  // Heads asked for without a well: the block is written, and no node has a head.
  input.ihcalc = 1;
  input.nhrows = 2;
  input.nhcols = 3;
  input.href = 50;
  r = run_tubra(input);
  ASSERT_EQ(r.exit.code, 0);
  EXPECT_EQ(r.surf, "");
  const testsupport::PlotFile plot = testsupport::parse_plot_file(r.plt);
  ASSERT_TRUE(plot.problems.empty()) << plot.problems.front();
  ASSERT_TRUE(plot.grid.has_value());
  // With no head to measure, the range keeps its starting value, the reference head, at both ends;
  // the sentinel then follows as 50 - 999 = -949.
  EXPECT_DOUBLE_EQ(plot.grid->hmin, 50);
  EXPECT_DOUBLE_EQ(plot.grid->hmax, 50);
  EXPECT_DOUBLE_EQ(plot.grid->hsent, 50 - 999.0);
  EXPECT_EQ(plot.grid->ibflag, 0);
  for (const auto& row : plot.grid->rows) {
    for (double h : row) EXPECT_DOUBLE_EQ(h, -949.0);
  }
}

// A discharge so large against the conductivity that every head overflows a real: the nodes
// are written as nodes without a head, never as an infinity or a row of asterisks.
TEST(RunFiles, HeadsBeyondTheRangeOfARealAreNodesWithoutAHead) {
  testsupport::TempDir dir;
  ProblemInput input = case_a(2, 100, 4);
  input.wells[0].qw = 3.0e38f;
  input.wells[0].transm = 1.0e-3f;
  input.ihcalc = 1;
  input.nhrows = 2;
  input.nhcols = 3;
  // The reference point must not be as far from the well as a node is. The two logarithms would
  // then nearly cancel, and that node would get a finite head in spite of the huge discharge.
  input.xref = -900;
  input.href = 50;
  const Result r = run_tubra(input);
  ASSERT_EQ(r.exit.code, 0);
  EXPECT_EQ(r.surf, "");
  const std::string grid = r.plt.substr(r.plt.find(" GRID & HEADS"));
  // Three column widths of 1500 / 3 and two row heights of 1000 / 2 come first, then two rows of
  // sentinels, then the range record with both ends at the reference head.
  EXPECT_EQ(grid,
            " GRID & HEADS\n"
            "    2    3\n"
            "  500.00  500.00  500.00\n"
            "  500.00  500.00\n"
            "-949.000-949.000-949.000\n"
            "-949.000-949.000-949.000\n"
            "             50.0            50.0          -949.0          0\n");
}

// A study area wider than the range of a real: its cells fit, and are written as numbers.
TEST(RunFiles, CellsOfAStudyAreaWiderThanARealFit) {
  testsupport::TempDir dir;
  ProblemInput input;
  // The width of 6.0E38 is beyond a real, whose limit is about 3.4E38, but a third of it, 2.0E38,
  // and half of it, 3.0E38, are not. The division therefore has to happen in double before the
  // result is narrowed.
  input.xmin = input.ymin = -3.0e38f;
  input.xmax = input.ymax = 3.0e38f;
  input.dlmax = 6.0e36f;
  input.ihcalc = 1;
  input.nhrows = 2;
  input.nhcols = 3;
  input.href = 50;
  const Result r = run_tubra(input);
  ASSERT_EQ(r.exit.code, 0);
  const std::string grid = r.plt.substr(r.plt.find(" GRID & HEADS"));
  const std::string cells =
      " GRID & HEADS\n"
      "    2    3\n"
      " 2.0E+38 2.0E+38 2.0E+38\n"
      " 3.0E+38 3.0E+38\n";
  EXPECT_EQ(grid.substr(0, cells.size()), cells);
}

// Heads from the uniform gradient plus Thiem's logarithm, with the image of a boundary.
double closed_form_head(const ProblemInput& s, double x, double y) {
  // An independent computation in double from the input in degrees. Subtracting the potential at
  // the reference point replaces the engine's constant. Small squared distances are not raised
  // here, so the points passed in must stay off the well and its image.
  const WellInput& w = s.wells[0];
  const double k = w.transm / w.thick, q = w.transm * w.gradt / w.thick;
  const double a = w.angle * std::numbers::pi / 180, th = w.orient * std::numbers::pi / 180;
  // The image lies twice the boundary distance from the well, against the local x axis. For the
  // oblique barrier below, that is 300 from (100, 50) at 30 degrees, or about (-159.8, -100).
  const double xi = w.xw - 2 * w.dist * std::cos(th), yi = w.yw - 2 * w.dist * std::sin(th);
  auto phi = [&](double px, double py) {
    double v = -q * (px * std::cos(a) + py * std::sin(a));
    const double r1 = (px - w.xw) * (px - w.xw) + (py - w.yw) * (py - w.yw);
    const double r2 = (px - xi) * (px - xi) + (py - yi) * (py - yi);
    // The factor is 4 pi and not 2 pi because the logarithm is taken of the squared distance,
    // which doubles it.
    const double c = w.qw / (4 * std::numbers::pi * w.thick);
    v += c * std::log(r1);
    if (w.ibtype == 1) v -= c * std::log(r2);
    if (w.ibtype == 2) v += c * std::log(r2);
    return v;
  };
  return s.href + (phi(x, y) - phi(s.xref, s.yref)) / k;
}

TEST(RunFiles, HeadGridAndSurfaceFile) {
  struct Case {
    const char* name;
    ProblemInput input;
    // Number of nodes expected on the far side of the boundary, worked out from the geometry and
    // not from the run.
    int without_head;
  };
  ProblemInput h1 = case_a(2, 100, 20);
  h1.ihcalc = 1;
  h1.nhrows = 10;
  h1.nhcols = 15;
  h1.xref = -1000;
  h1.href = 100;
  ProblemInput h2;
  h2.xmin = -200;
  h2.xmax = 1000;
  h2.ihcalc = 1;
  h2.nhrows = 10;
  h2.nhcols = 12;
  h2.xref = 1000;
  h2.href = 10;
  WellInput stream;
  stream.angle = 180;
  stream.ibtype = 1;
  stream.dist = 100;
  h2.wells = {stream};
  // A barrier at 30 degrees crossing the grid's corner, the flow along it, the reference point
  // between nodes.
  ProblemInput h3;
  h3.xmin = h3.ymin = -500;
  h3.xmax = h3.ymax = 500;
  h3.ihcalc = 1;
  h3.nhrows = h3.nhcols = 10;
  h3.xref = h3.yref = 420;
  h3.href = 20;
  WellInput barrier;
  barrier.xw = 100;
  barrier.yw = 50;
  barrier.angle = 120;
  barrier.ibtype = 2;
  barrier.dist = 150;
  barrier.orient = 30;
  barrier.iczopt = 2;
  barrier.ttime = 100;
  barrier.npath = 4;
  h3.wells = {barrier};
  // For the stream the boundary is x = -100 and the first column of nodes is at x = -150, so one
  // node in each of 10 rows has no head. The oblique barrier cuts off 10, 10, 9, 7, 5, 3 and 2
  // nodes in the first seven columns, together 46.
  const Case cases[] = {
      {"no boundary", h1, 0}, {"stream crossing the grid", h2, 10}, {"oblique barrier", h3, 46}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testsupport::TempDir dir;
    const Result r = run_tubra(c.input);
    const testsupport::PlotFile plot = testsupport::parse_plot_file(r.plt);
    ASSERT_TRUE(plot.problems.empty()) << plot.problems.front();
    ASSERT_TRUE(plot.grid.has_value());
    const auto& g = *plot.grid;
    const ProblemInput& s = c.input;
    const double dx = (s.xmax - s.xmin) / s.nhcols, dy = (s.ymax - s.ymin) / s.nhrows;
    EXPECT_EQ(g.ibflag, s.wells[0].ibtype > 0 ? 1 : 0);
    EXPECT_NEAR(g.hsent, g.hmin - 999.0, 1e-3);
    std::istringstream surf(r.surf);
    int records = 0, missing = 0;
    double lo = 1e30, hi = -1e30;
    for (int j = 0; j < s.nhrows; ++j) {
      for (int i = 0; i < s.nhcols; ++i) {
        const double x = s.xmin + (i + 0.5) * dx, y = s.ymin + (j + 0.5) * dy;
        const double h = g.rows[j][i];
        // The sentinel lies 999 below the lowest head, so this small tolerance cannot mistake a
        // real head for it.
        if (std::fabs(h - g.hsent) < 1e-3) {
          ++missing;
          // Only nodes beyond the boundary: on the far side of the line through the foot of
          // the well, across the local x axis.
          const WellInput& w = s.wells[0];
          const double th = w.orient * std::numbers::pi / 180;
          EXPECT_LT((x - w.xw) * std::cos(th) + (y - w.yw) * std::sin(th), -w.dist);
          continue;
        }
        double sx, sy, sh;
        // The surface file has no record for a node without a head, so it is read in step with the
        // grid, row by row from ymin, and moves on only at nodes that have one. A record too many
        // or too few shifts the coordinates compared next.
        ASSERT_TRUE(surf >> sx >> sy >> sh);
        ++records;
        EXPECT_NEAR(sx, x, 1e-3);
        EXPECT_NEAR(sy, y, 1e-3);
        EXPECT_NEAR(sh, h, 6e-4);
        EXPECT_NEAR(h, closed_form_head(s, x, y), 2e-3);
        lo = std::min(lo, sh);
        hi = std::max(hi, sh);
      }
    }
    double extra;
    // The surface file must be used up once the last node is passed.
    EXPECT_FALSE(surf >> extra);
    EXPECT_EQ(missing, c.without_head);
    EXPECT_EQ(records, s.nhrows * s.nhcols - c.without_head);
    EXPECT_NEAR(g.hmin, lo, 1e-4);
    EXPECT_NEAR(g.hmax, hi, 1e-4);
  }
}

}  // namespace
}  // namespace tubra::test

namespace tubra::test {
namespace {

// Heads far below zero or beyond 1E10, where HMIN - 999 no longer fits the nodes' field or no
// longer differs from HMIN in a real: the nodes beyond the stream read back as the range
// record's HSENT, and every other node reads back above it.
TEST(RunFiles, HeadSentinelOfLowAndHugeHeads) {
  // Near 2.0E10 neighbouring reals are 2048 apart, so subtracting 999 can round back to the same
  // value; -5000 - 999 with three decimals needs nine characters where a node's field has eight.
  for (float href : {0.0f, -5000.0f, 2.0e10f, -3.0e12f}) {
    SCOPED_TRACE(href);
    testsupport::TempDir dir;
    ProblemInput s;
    s.xmin = -200;
    s.xmax = 1000;
    s.ihcalc = 1;
    s.nhrows = 10;
    s.nhcols = 12;
    s.xref = 1000;
    s.href = href;
    WellInput stream;
    stream.angle = 180;
    stream.ibtype = 1;
    stream.dist = 100;
    s.wells = {stream};
    const Result r = run_tubra(s);
    const testsupport::PlotFile plot = testsupport::parse_plot_file(r.plt);
    ASSERT_TRUE(plot.problems.empty()) << plot.problems.front();
    ASSERT_TRUE(plot.grid.has_value());
    const auto& g = *plot.grid;
    // Both sides are narrowed to a real before the comparison, so that the different notations of
    // the range record and the node rows do not matter once they read back as the same real.
    const float hsent = static_cast<float>(g.hsent);
    int sentinels = 0;
    for (const auto& row : g.rows)
      for (double h : row) {
        if (static_cast<float>(h) == hsent) {
          ++sentinels;
        } else {
          EXPECT_GT(static_cast<float>(h), hsent);
        }
      }
    EXPECT_EQ(sentinels, 10);  // the nodes beyond the stream
  }
}

// A reference head of four decimals and no well: every node is one without a head, and HMIN -
// 999 has more decimals than the nodes' field shows. The nodes and the range record's HSENT
// still read back as one number.
TEST(RunFiles, HeadSentinelOfTheNodesIsTheRangeRecords) {
  const struct {
    float href;
    const char* node;
  } cases[] = {{25.4659f, "-973.534"}, {5000.466f, "4001.466"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.href);
    testsupport::TempDir dir;
    ProblemInput s;
    s.ihcalc = 1;
    s.nhrows = 2;
    s.nhcols = 3;
    std::string sav = sav_text(s);  // the head-grid record last, HREF typed with four decimals
    sav.erase(sav.rfind('\n', sav.size() - 2) + 1);
    sav += rec::fmt("(2I5,3F10.4)", s.nhrows, s.nhcols, 0.0f, 0.0f, c.href);
    testsupport::write_file("TUBRA.SAV", sav);
    kit::HeadlessBackend b;
    ASSERT_EQ(kit::run_program(b, &tubra_entry).code, 0);
    const std::string plt = read_file("ZORP.PLT");
    const testsupport::PlotFile plot = testsupport::parse_plot_file(plt);
    ASSERT_TRUE(plot.problems.empty()) << plot.problems.front();
    ASSERT_TRUE(plot.grid.has_value());
    EXPECT_EQ(plot.grid->hmin, std::stod(rec::FreeRecord().real(c.href).str()));
    EXPECT_NE(plt.find(std::string(c.node) + c.node + c.node + "\n"), std::string::npos) << plt;
    EXPECT_EQ(plot.grid->hsent, std::stod(c.node)) << plt.substr(plt.rfind('\n', plt.size() - 2));
  }
}

}  // namespace
}  // namespace tubra::test
