// The whole program run headless: its screens, and its files byte for byte against the layouts.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "engines/fenqal/tests/sav_builder.h"
#include "screen/headless.h"
#include "screen/kit.h"
#include "testsupport/plot_grammar.h"
#include "testsupport/testsupport.h"

int fenqal_entry(kit::Kit& kit);

namespace fenqal {
namespace {

namespace fs = std::filesystem;
using test::Sav;
using test::SavWell;
using testsupport::read_file;

struct Outcome {
  kit::ProgramExit end;
  kit::HeadlessBackend screen;
};

// Runs FENQAL in the current directory with one key for any screen it shows.
void run(Outcome& r) {
  r.screen.push_text(" ");
  r.end = kit::run_program(r.screen, &fenqal_entry);
}

void run_with(const std::string& sav, Outcome& r) {
  testsupport::write_file("FENQAL.SAV", sav);
  run(r);
}

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) out.push_back(l);
  return out;
}

std::string join(const std::vector<std::string>& lines) {
  std::string s;
  for (const auto& l : lines) s += l + "\n";
  return s;
}

std::string pad(std::string s, size_t n) {
  s.resize(n, ' ');
  return s;
}

TEST(FenqalScreens, MissingOrEmptyProblemFileShowsItsScreenAndCreatesNothing) {
  for (bool empty : {false, true}) {
    testsupport::TempDir dir;
    if (empty) testsupport::write_file("FENQAL.SAV", "");
    Outcome r;
    run(r);
    EXPECT_EQ(r.end.code, 0);
    EXPECT_EQ(r.screen.row_text(7), pad("", 19) + "ERROR!! - INPUT FILE FENQAL.SAV DOES NOT EXIST");
    EXPECT_EQ(r.screen.row_text(8), pad("", 19) + "      OR IS EMPTY!  YOU MUST LOAD A PREVIOUS");
    EXPECT_EQ(r.screen.row_text(9),
              pad("", 19) + "      PROBLEM OR ENTER A NEW PROBLEM TO CONTINUE");
    EXPECT_EQ(r.screen.row_text(11), pad("", 19) + "      ... press any key to continue");
    EXPECT_TRUE(r.screen.script_empty());  // the key was taken
    for (const char* f : {"FENQAL.OUT", "ZORP.PLT", "SURF.DAT"}) EXPECT_FALSE(fs::exists(f)) << f;
  }
}

TEST(FenqalScreens, ReadFailuresShowTheirScreenAndLeaveEmptyOutputFiles) {
  Sav s;
  s.injection = {SavWell{.q = 100}};
  auto good = lines_of(s.text());
  auto bad_field = good;
  bad_field[1].replace(0, 5, "  x.5");
  auto cut = good;
  cut.resize(3);
  auto thin = good;
  thin[2].replace(10, 10, "      0.00");  // no thickness
  const struct {
    std::string sav;
    std::vector<std::pair<int, std::string>> rows;
  } cases[] = {
      {join(bad_field),
       {{5, "ERROR DURING READ IN FENQAL !!"},
        {6, "Closely check all model options and input parameters.If you"},
        {7, "loaded a previous problem, was an appropriate input file specified?"},
        {9, "press any key to continue..."}}},
      {join(thin), {{5, "ERROR DURING READ IN FENQAL !!"}, {8, "THICKNESS IS ZERO"}}},
      {join(cut),
       {{5, "UNEXPECTED END OF FILE ENCOUNTERED FENQAL !!"},
        {6, "Closely check all model options and input parameters."},
        {8, "press any key to continue..."}}},
  };
  for (const auto& c : cases) {
    testsupport::TempDir dir;
    // Old results must not survive a failed run.
    testsupport::write_file("ZORP.PLT", "old plot\n");
    Outcome r;
    run_with(c.sav, r);
    EXPECT_EQ(r.end.code, 0);
    for (const auto& [row, text] : c.rows) {
      EXPECT_EQ(r.screen.row_text(row), pad("", 10) + text);
      EXPECT_EQ(r.screen.attr_at(row, 10), 12);
    }
    EXPECT_TRUE(r.screen.cursor_visible());
    for (const char* f : {"FENQAL.OUT", "ZORP.PLT", "SURF.DAT"}) {
      EXPECT_TRUE(fs::exists(f)) << f;
      EXPECT_EQ(fs::file_size(f), 0u) << f;
    }
  }
}

// Two injection wells without rate, two forward start points and a pumping well without rate in
// a uniform flow of exactly 10 m/d: every streamline moves 5 m a step, half a day each, and ends
// at the period's 100 days, so every number of the files is known in advance.
Sav uniform_golden(int unitcd) {
  Sav s;
  s.title = "GOLDEN UNIFORM FLOW";
  s.unitcd = unitcd;
  s.gradt = 0.25f;
  s.injection = {SavWell{.name = "INJA      ", .beta = 90, .npath = 8},
                 SavWell{.name = "INJB      ", .y = 100, .rw = 0, .npath = 3, .iplint = 0}};
  s.forward = {SavWell{.y = -100}, SavWell{.y = -200}};
  s.pumping = {SavWell{.name = "PUMP      ", .x = 800}};
  s.times = {300, 25, 50.5f, 75, 10};
  s.tlimit = 100;
  s.dlmax = 5;
  s.xmin = -500;
  s.xmax = 1500;
  return s;
}

// The plotted points of one such streamline from (x0, y0): the stored points 1, 4, 7, ... of the
// centre, the start twice and 200 steps of 5 m.
std::string uniform_curve(float x0, float y0) {
  std::vector<float> stored = {x0, x0, x0};
  for (int i = 1; i <= 200; ++i) stored.push_back(x0 + 5.0f * static_cast<float>(i));
  std::string s;
  char buf[32];
  const int m = (static_cast<int>(stored.size()) + 2) / 3;
  std::snprintf(buf, sizeof buf, "%10d\n", m);
  s += buf;
  for (int i = 1; i <= m; ++i) {
    std::snprintf(buf, sizeof buf, "%10.1f%10.1f", stored[3 * i - 3], y0);
    s += buf;
    if (i % 4 == 0 || i == m) s += "\n";
  }
  return s;
}

TEST(FenqalScreens, CtrlBreakEndsALongRun) {
  testsupport::TempDir dir;
  Sav s = uniform_golden(1);
  s.tlimit = 0;  // no limit: these streamlines would run until the coordinates stop changing
  testsupport::write_file("FENQAL.SAV", s.text());
  Outcome r;
  r.screen.push_break();
  r.end = kit::run_program(r.screen, &fenqal_entry);
  EXPECT_EQ(r.end.code, 254);
  EXPECT_NE(r.end.text.find("Execution terminated because of CTRL-BREAK"), std::string::npos);
}

TEST(FenqalFiles, ReportAndPlotFileOfAKnownProblemByteForByte) {
  testsupport::TempDir dir;
  Outcome r;
  run_with(uniform_golden(1).text(), r);
  ASSERT_EQ(r.end.code, 0) << r.end.text;

  const std::string titles =
      "  NUMBER OF     WELL        TIME OF        ANGLE BETA\n"
      " STREAMLINE   REACHED       ARRIVAL        IN DEGREES\n\n";
  auto section = [&](const std::string& name, const std::string& line) {
    return "\n STREAMLINES DEPARTING FROM INJECTION WELL " + name + "\n\n" + titles + line + "\n";
  };
  const std::string expected =
      pad("GOLDEN UNIFORM FLOW", 80) + "\n" +
      "\n"
      "    M AND DAY SYSTEM OF UNITS IS USED\n"
      " REGIONAL FLOW, PORE VELOCITY    = 1.000E+01 M/DAY   \n"
      " ORIENTATION OF REGIONAL FLOW    =      0.00 DEGREES\n"
      " THICKNESS OF THE AQUIFER        = 1.000E+01 METERS  \n"
      " POROSITY                        =     25.00 PERCENT\n"
      " PERIOD STUDIED                  = 1.000E+02 DAYS    \n"
      " INITIAL AQUIFER CONCENTRATION   = 0.000E+00 PERCENT \n"
      " DEFAULT INJECTION CONCENTRATION = 0.000E+00 PERCENT \n"
      " STREAMLINE STEP LENGTH          = 5.000E+00 METERS  \n"
      " ADSORPTION CAPACITY OF ROCK     =      0.00 PERCENT\n"
      "\n"
      "  5 FRONTS ARE PLOTTED AT  1.00E+01 DAYS     2.50E+01 DAYS     5.05E+01 DAYS    \n"
      "           7.50E+01 DAYS     3.00E+02 DAYS    \n"
      "\n"
      " NUMBER OF INJECTION WELLS =  4\n"
      " NUMBER OF PUMPING WELLS   =  1\n"
      "\n"
      "1                             4 INJECTION WELLS\n"
      "  WELL NAME       X          Y       FLOW-RATE CONCENTRATION RADIUS INDICATOR\n"
      "                 METERS     METERS     M3/DAY     PERCENT      M     \n"
      "\n"
      " INJA           0.00E+00   0.00E+00   0.00E+00   0.00E+00   5.00E-01     0\n"
      " INJB           0.00E+00   1.00E+02   0.00E+00   0.00E+00   7.50E+00     0\n"
      " AMBIENT        0.00E+00  -1.00E+02   0.00E+00   0.00E+00   5.00E-01     0\n"
      " AMBIENT        0.00E+00  -2.00E+02   0.00E+00   0.00E+00   5.00E-01     0\n"
      "\n"
      "0                            1 PRODUCTION WELLS\n"
      "  WELL NAME       X          Y       FLOW-RATE    RADIUS  INDICATOR\n"
      "                 METERS     METERS     M3/DAY       M     \n"
      "\n"
      " PUMP           8.00E+02   0.00E+00   0.00E+00   5.00E-01      0\n" +
      section("INJA      ", "     1      +++NONE+++    100.0 DAYS         90.0") +
      section("INJB      ", "     1      +++NONE+++    100.0 DAYS          0.0") +
      section("AMBIENT   ", "     1      +++NONE+++    100.0 DAYS          0.0") +
      section("AMBIENT   ", "     1      +++NONE+++    100.0 DAYS          0.0");
  EXPECT_EQ(read_file("FENQAL.OUT"), expected);

  // Every real well keeps its number after a well without rate; the start points follow the
  // path label.
  const std::string plot =
      "     -500.     1500.     -500.      500.    0\n"
      " WELL NUMBER      1\n" +
      uniform_curve(0, 0) + " WELL NUMBER      2\n" + uniform_curve(0, 100) + " REVERSE PATHS\n" +
      uniform_curve(0, -100) + uniform_curve(0, -200);
  EXPECT_EQ(read_file("ZORP.PLT"), plot);
  EXPECT_TRUE(testsupport::check_plot_file(read_file("ZORP.PLT")).empty());
  EXPECT_EQ(read_file("SURF.DAT"), "");
  // The running notice stays on the screen, blinking.
  EXPECT_EQ(r.screen.row_text(7), pad("", 29) + "*** FENQAL RUNNING ***");
  EXPECT_EQ(r.screen.attr_at(7, 29), 159);
  EXPECT_TRUE(r.screen.cursor_visible());
}

TEST(FenqalFiles, FeetReportsFixedFormsAndFeetUnits) {
  testsupport::TempDir dir;
  Outcome r;
  run_with(uniform_golden(2).text(), r);
  ASSERT_EQ(r.end.code, 0);
  const auto lines = lines_of(read_file("FENQAL.OUT"));
  ASSERT_GT(lines.size(), 34u);
  EXPECT_EQ(lines[2], "   FT AND DAY SYSTEM OF UNITS IS USED");
  EXPECT_EQ(lines[3], " REGIONAL FLOW, PORE VELOCITY    =     10.00 FT/DAY  ");
  EXPECT_EQ(lines[5], " THICKNESS OF THE AQUIFER        =     10.00 FEET    ");
  EXPECT_EQ(lines[7], " PERIOD STUDIED                  =    100.00 DAYS    ");
  EXPECT_EQ(lines[10], " STREAMLINE STEP LENGTH          =      5.00 FEET    ");
  EXPECT_EQ(lines[21], "                 FEET       FEET       FT3/DAY    PERCENT    FEET    ");
  EXPECT_EQ(lines[24],
            " INJB              0.00     100.00       0.00    0.00E+00   7.50E+00     0");
  EXPECT_EQ(lines[32], " PUMP            800.00       0.00       0.00    5.00E-01      0");
  EXPECT_EQ(read_file("ZORP.PLT").substr(0, 46), "     -500.     1500.     -500.      500.    1\n");
}

// The header shows the period as read and the step after its default; the tracing itself runs
// without a limit, so a streamline that cannot move is at rest, not at the end of the period.
TEST(FenqalFiles, PeriodOfZeroIsPrintedAsReadAndTracedWithoutLimit) {
  testsupport::TempDir dir;
  Sav s;
  s.adsorb = 1;  // everything held back: no streamline moves
  s.injection = {SavWell{.name = "INJA      ", .q = 100, .npath = 2}};
  s.tlimit = 0;
  s.dlmax = 0;
  Outcome r;
  run_with(s.text(), r);
  ASSERT_EQ(r.end.code, 0);
  const auto lines = lines_of(read_file("FENQAL.OUT"));
  ASSERT_GE(lines.size(), 28u);
  EXPECT_EQ(lines[7], " PERIOD STUDIED                  = 0.000E+00 DAYS    ");
  EXPECT_EQ(lines[10], " STREAMLINE STEP LENGTH          = 5.000E+00 METERS  ");
  EXPECT_EQ(lines[11], " ADSORPTION CAPACITY OF ROCK     =    100.00 PERCENT");
  EXPECT_EQ(lines[lines.size() - 2], "     1      STAGNATION      0.0 DAYS          0.0");
  EXPECT_EQ(lines.back(), "     2      STAGNATION      0.0 DAYS        180.0");
}

// A flow so fast that each step's time is lost in the streamline's running total: the time never
// reaches the limit and the streamline leaves the study area for good. It ends after its bound on
// steps as at the time limit, with finite points and a printable time.
TEST(FenqalFiles, StreamlineWhoseTimeStopsGrowingEndsAsAtTheTimeLimit) {
  testsupport::TempDir dir;
  Sav s;
  s.transm = 65536;
  s.thick = 21;
  s.gradt = 50;
  s.angle = 90;
  s.injection = {SavWell{.name = "INJA      ", .x = 6, .q = 2000, .rw = 0.3f, .npath = 1}};
  s.tlimit = 1000;
  s.dlmax = 1.5f;
  s.xmax = 50;
  Outcome r;
  run_with(s.text(), r);
  ASSERT_EQ(r.end.code, 0);
  const auto lines = lines_of(read_file("FENQAL.OUT"));
  EXPECT_EQ(lines.back(), "     1      +++NONE+++   1000.0 DAYS          0.0");
  const std::string plt = read_file("ZORP.PLT");
  EXPECT_EQ(plt.find_first_of("*"), std::string::npos);
  EXPECT_EQ(plt.find("nan"), std::string::npos);
  EXPECT_EQ(plt.find("inf"), std::string::npos);
}

TEST(FenqalFiles, HeadGridOfALinearHeadByteForByte) {
  testsupport::TempDir dir;
  // No well has a rate, so the heads fall 0.25 m per metre along x through 100 m at x = 500.
  Sav s = uniform_golden(1);
  s.ihcalc = 1;
  s.nhrows = 2;
  s.nhcols = 3;
  s.xref = 500;
  s.yref = 0;
  s.href = 100;
  Outcome r;
  run_with(s.text(), r);
  ASSERT_EQ(r.end.code, 0);
  const std::string plot = read_file("ZORP.PLT");
  const std::string block =
      " GRID & HEADS\n"
      "    2    3\n"
      "  666.67  666.67  666.67\n"
      "  500.00  500.00\n"
      " 266.667 100.000 -66.667\n"
      " 266.667 100.000 -66.667\n";
  const size_t at = plot.find(" GRID & HEADS");
  ASSERT_NE(at, std::string::npos);
  const auto tail = lines_of(plot.substr(at));
  ASSERT_EQ(tail.size(), 7u);
  EXPECT_EQ(plot.substr(at, block.size()), block);
  std::istringstream range(tail[6]);
  double hmin, hmax, hsent;
  int ibflag;
  range >> hmin >> hmax >> hsent >> ibflag;
  EXPECT_NEAR(hmin, -66.6667, 1e-3);
  EXPECT_NEAR(hmax, 266.6667, 1e-3);
  EXPECT_NEAR(hsent, -66.6667 - 99.99, 1e-3);
  EXPECT_EQ(ibflag, 0);
  EXPECT_TRUE(testsupport::check_plot_file(plot).empty());

  // SURF.DAT: one free-format x, y, head record per node, rows from YMIN up, XMIN first.
  const auto surf = lines_of(read_file("SURF.DAT"));
  ASSERT_EQ(surf.size(), 6u);
  const double xs[] = {-166.6667, 500, 1166.6667}, ys[] = {-250, 250};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(surf[i].size(), 49u) << surf[i];
    std::istringstream rec(surf[i]);
    double x, y, h;
    rec >> x >> y >> h;
    EXPECT_NEAR(x, xs[i % 3], 1e-3);
    EXPECT_NEAR(y, ys[i / 3], 1e-3);
    EXPECT_NEAR(h, 100 - 0.25 * (x - 500), 1e-3);
  }
}

// A study area so wide that the squared distances to the well overflow a real: those nodes have
// no head (HSENT in the block, no SURF.DAT record), the node on the well keeps its floored head.
TEST(FenqalFiles, HeadsBeyondTheRangeOfARealAreNodesWithoutAHead) {
  testsupport::TempDir dir;
  Sav s;
  s.pumping = {SavWell{.name = "PUMP      ", .q = 1000, .npath = 0}};
  s.xmin = -1.5e20f;
  s.xmax = 1.5e20f;
  s.ymin = -10;
  s.ymax = 10;
  s.ihcalc = 1;
  s.nhrows = 1;
  s.nhcols = 3;
  s.xref = 100;
  s.href = 100;
  Outcome r;
  run_with(s.text(), r);
  ASSERT_EQ(r.end.code, 0);
  // head = HREF + Q / (4 pi b K) (ln RW - ln r_ref^2) at the well's node.
  const double h = 100 + 1000 / (12.566371 * 10 * 10) * (std::log(0.5) - std::log(1.0e4));
  const auto surf = lines_of(read_file("SURF.DAT"));
  ASSERT_EQ(surf.size(), 1u);
  std::istringstream rec(surf[0]);
  double x, y, head;
  rec >> x >> y >> head;
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);
  EXPECT_NEAR(head, h, 1e-3);
  const std::string plot = read_file("ZORP.PLT");
  const auto tail = lines_of(plot.substr(plot.find(" GRID & HEADS")));
  ASSERT_EQ(tail.size(), 6u);
  EXPECT_EQ(tail[4], "  -7.871  92.119  -7.871");
  std::istringstream range(tail[5]);
  double hmin, hmax, hsent;
  int ibflag;
  range >> hmin >> hmax >> hsent >> ibflag;
  EXPECT_NEAR(hmin, h, 1e-4);
  EXPECT_NEAR(hmax, h, 1e-4);
  EXPECT_NEAR(hsent, h - 99.99, 1e-4);
  EXPECT_EQ(ibflag, 0);
}

// A doublet with fronts and heads: the plot file follows the grammar, the fronts are closed
// curves of NPATH + 1 points, and the head block and SURF.DAT agree node for node.
TEST(FenqalFiles, DoubletWithFrontsAndHeadsFollowsThePlotGrammar) {
  testsupport::TempDir dir;
  Sav s;
  s.injection = {SavWell{.name = "INJ1      ", .q = 1000, .npath = 12, .iplint = 5}};
  s.pumping = {SavWell{.name = "PUMP1     ", .x = 200, .q = 1000}};
  s.times = {100, 50};
  s.tlimit = 3000;
  s.dlmax = 1;
  s.ihcalc = 1;
  s.nhrows = 4;
  s.nhcols = 12;
  s.xref = 450;
  s.yref = 450;
  s.href = 20;
  Outcome r;
  run_with(s.text(), r);
  ASSERT_EQ(r.end.code, 0);
  const std::string text = read_file("ZORP.PLT");
  const auto plot = testsupport::parse_plot_file(text);
  EXPECT_TRUE(plot.problems.empty()) << plot.problems.front();
  // Streamlines 1, 6 and 11, then two fronts.
  ASSERT_EQ(plot.curves.size(), 5u);
  EXPECT_EQ(plot.labels,
            (std::vector<std::string>{" WELL NUMBER      1", " WELL NUMBER         --- FRONTS"}));
  for (int f = 3; f <= 4; ++f) {
    const auto& pts = plot.curves[f].points;
    ASSERT_EQ(pts.size(), 13u);
    EXPECT_EQ(pts.front(), pts.back());
  }
  // The 50-day front lies inside the 100-day front on the side away from the pumping well.
  EXPECT_LT(std::fabs(plot.curves[3].points[6].first), std::fabs(plot.curves[4].points[6].first));

  // The report lists every streamline; the first one arrives.
  const auto lines = lines_of(read_file("FENQAL.OUT"));
  int listed = 0;
  for (const auto& l : lines) {
    if (l.size() == 49 && l.substr(12, 10) == "PUMP1     ") ++listed;
    if (l.size() == 49 && l.substr(12, 10) == "+++NONE+++") ++listed;
  }
  EXPECT_EQ(listed, 12);

  ASSERT_TRUE(plot.grid.has_value());
  const auto& g = *plot.grid;
  EXPECT_EQ(g.nrows, 4);
  EXPECT_EQ(g.ncols, 12);
  ASSERT_EQ(g.dx.size(), 12u);
  for (double d : g.dx) EXPECT_NEAR(d, 83.33, 1e-9);
  ASSERT_EQ(g.dy.size(), 4u);
  for (double d : g.dy) EXPECT_NEAR(d, 250.0, 1e-9);
  const auto surf = lines_of(read_file("SURF.DAT"));
  ASSERT_EQ(surf.size(), 48u);
  double lo = 1e30, hi = -1e30;
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 12; ++j) {
      std::istringstream rec(surf[i * 12 + j]);
      double x, y, h;
      rec >> x >> y >> h;
      EXPECT_NEAR(x, -500 + (j + 0.5) * 1000.0 / 12, 1e-3);
      EXPECT_NEAR(y, -500 + (i + 0.5) * 250.0, 1e-3);
      EXPECT_NEAR(g.rows[i][j], h, 5e-4);
      lo = std::min(lo, h);
      hi = std::max(hi, h);
    }
  }
  EXPECT_NEAR(g.hmin, lo, 1e-4);
  EXPECT_NEAR(g.hmax, hi, 1e-4);
  EXPECT_NEAR(g.hsent, lo - 99.99, 1e-3);
  EXPECT_EQ(g.ibflag, 0);
}

TEST(FenqalFiles, PlottingIntervalsAndSwitches) {
  const struct {
    int npath, iplint, ipltsl, ipltfr, indic;
    size_t streamline_curves;
    bool fronts;
  } cases[] = {
      {0, 0, 0, 0, 0, 10, true},   // 40 streamlines, every fourth plotted
      {-1, 1, 0, 0, 0, 0, false},  // none traced: the label alone
      {8, -1, 0, 0, 0, 0, true},   // none plotted, fronts still drawn
      {8, 20, 0, 0, 0, 1, true},   // an interval beyond the count plots the first only
      {8, 1, -1, 0, 0, 0, true},   // no streamline curves at all
      {8, 1, 0, -1, 0, 8, false},  // no fronts at all
      {8, 1, 0, 0, -1, 8, false},  // no fronts for this well
      {4, 1, 0, 0, 0, 4, false},   // too few streamlines for fronts
  };
  for (const auto& c : cases) {
    testsupport::TempDir dir;
    Sav s;
    s.injection = {SavWell{.q = 1000, .npath = c.npath, .iplint = c.iplint, .indic = c.indic}};
    s.times = {100};
    s.tlimit = 150;
    s.dlmax = 2;
    s.ipltsl = c.ipltsl;
    s.ipltfr = c.ipltfr;
    Outcome r;
    run_with(s.text(), r);
    const auto plot = testsupport::parse_plot_file(read_file("ZORP.PLT"));
    EXPECT_TRUE(plot.problems.empty());
    const size_t fronts = c.fronts ? 1 : 0;
    EXPECT_EQ(plot.curves.size(), c.streamline_curves + fronts) << c.npath << " " << c.iplint;
    EXPECT_EQ(plot.labels.size(), 1 + fronts);
    EXPECT_EQ(plot.labels.front(), " WELL NUMBER      1");
    const bool heading = read_file("FENQAL.OUT").find("STREAMLINES DEPARTING") != std::string::npos;
    EXPECT_EQ(heading, c.npath != -1);
  }
}

TEST(FenqalFiles, CaptureZoneModeNumbersPumpingWellsInTheWholeTable) {
  testsupport::TempDir dir;
  Sav s;
  s.lcapz = true;
  s.gradt = 0.001f;
  s.injection = {SavWell{.q = 50}, SavWell{.x = 300, .q = 50}};
  s.pumping = {SavWell{.x = -200, .q = 100, .npath = 4},
               SavWell{.x = 0, .y = 300, .q = 0, .npath = 4},  // a pumping well without rate
               SavWell{.x = 200, .q = 100, .npath = 4}};
  s.reverse = {SavWell{.x = 100, .y = 100}, SavWell{.x = -100, .y = -100}};
  s.tlimit = 200;
  s.dlmax = 2;
  Outcome r;
  run_with(s.text(), r);
  const auto plot = testsupport::parse_plot_file(read_file("ZORP.PLT"));
  EXPECT_TRUE(plot.problems.empty());
  EXPECT_EQ(plot.labels, (std::vector<std::string>{" WELL NUMBER      3", " WELL NUMBER      4",
                                                   " WELL NUMBER      5", " FORWARD PATHS"}));
  EXPECT_EQ(plot.curves.back().label, " FORWARD PATHS");
  EXPECT_EQ(plot.curves[plot.curves.size() - 3].label, " WELL NUMBER      5");
}

}  // namespace
}  // namespace fenqal
