// The whole program in-process on the headless screen: its files byte for byte or record by
// record, its screens, and every way it ends.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <sstream>
#include <vector>

#include "engines/drelan/drelan.h"
#include "engines/drelan/echo.h"
#include "engines/drelan/polar.h"
#include "engines/drelan/sampling.h"
#include "engines/drelan/tests/fixtures.h"
#include "engines/drelan/zone.h"
#include "screen/headless.h"
#include "testsupport/plot_grammar.h"
#include "testsupport/testsupport.h"

namespace {

using drelan_test::Param;
using drelan_test::Sav;
using testsupport::read_file;

// Each test writes DRELAN.SAV in a temporary directory, queues keys on a headless screen and runs
// the real entry point through this helper. It then checks the exit code and text, the screen rows
// and the files left behind: the report, the plot and the listings. Keys must be queued before the
// call, since the program runs to its end inside it. Some tests compare literal text, while others
// recompute a zone from a formula or from the engine's own tracing.
kit::ProgramExit run(kit::HeadlessBackend& b) { return kit::run_program(b, &drelan_entry); }

// A final newline adds no empty last entry, and empty text gives no lines at all. A size of 1
// therefore means a header alone, and 0 an empty file.
std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The echo of a problem file as the program writes it.
std::string echo_of(const std::string& sav) {
  // The text goes through the engine's own reader and echo, so comparisons with this result check
  // where the echo stands and what follows it. Its wording and columns are pinned by the literal
  // text in ListingsAndReportOfASmallFixedProblem.
  std::istringstream in(sav);
  drelan::Problem p;
  EXPECT_EQ(drelan::tbrinp(in, p).status, rec::ReadStatus::Ok);
  std::ostringstream out;
  drelan::echo(out, p);
  return out.str();
}

// Fixture B: every parameter constant, uniform flow towards the south; the smallest, the median
// and the largest radius of the runs.
Sav fixture_b() {
  Sav s = Sav::constant();
  s.pctl = {0.0f, 0.5f, 1.0f};
  return s;
}

TEST(DrelanProgram, MissingOrEmptyProblemFile) {
  for (const bool empty : {false, true}) {
    testsupport::TempDir dir;
    if (empty) testsupport::write_file("DRELAN.SAV", "");
    kit::HeadlessBackend b;
    // The error screen waits for a key, so one is queued before the run.
    b.push_text("x");
    const kit::ProgramExit r = run(b);
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(b.row_text(7),
              std::string(19, ' ') + "ERROR!! - INPUT FILE DRELAN.SAV DOES NOT EXIST");
    EXPECT_EQ(b.row_text(8), std::string(19, ' ') + "      OR IS EMPTY!  YOU MUST LOAD A PREVIOUS");
    EXPECT_EQ(b.row_text(9),
              std::string(19, ' ') + "      PROBLEM OR ENTER A NEW PROBLEM TO CONTINUE");
    EXPECT_EQ(b.row_text(11), std::string(19, ' ') + "      ... press any key to continue");
    EXPECT_EQ(read_file("DRELAN.OUT"), "");
    EXPECT_EQ(read_file("ZORP.PLT"), "");
    EXPECT_EQ(std::filesystem::exists("DRELAN.SAV"), empty);  // a missing file is not created
    // The listing is absent here, whereas an accepted problem with no runs leaves it empty. The
    // program therefore ended before it opened its listings.
    EXPECT_FALSE(std::filesystem::exists("CAPTUR.VAR"));
  }
}

TEST(DrelanProgram, ReadFailuresAndRefusedDataEndOnTheErrorScreens) {
  const std::string good = Sav::constant().text();
  Sav one_pair = Sav::constant();
  one_pair.params[0] = {1, 6, 0, 0, 0, 0, {{1000, 1}}};
  std::string letter = good;
  letter[letter.find("3000.0")] = 'X';
  std::size_t cut = 0;
  // Leaves cut at the start of the fourth line. The first case keeps three more characters, so
  // that record begins but never completes.
  for (int i = 0; i < 3; ++i) cut = good.find('\n', cut) + 1;
  const struct {
    std::string sav;
    int row;
    std::string text;
  } cases[] = {
      {good.substr(0, cut + 3), 5, "UNEXPECTED END OF FILE ENCOUNTERED IN SUBROUTINE TBRINP !!"},
      {letter, 5, "ERROR DURING READ IN SUBROUTINE TBRINP !!"},
      {one_pair.text(), 8, "WELL DISCHARGE RATE: AN EMPIRICAL TABLE NEEDS 2 TO 50 PAIRS"},
  };
  // Read failures show their text on row 5 and refused data on row 8, but both end with code 0
  // after one key and leave no listing behind.
  for (const auto& c : cases) {
    testsupport::TempDir dir;
    testsupport::write_file("DRELAN.SAV", c.sav);
    kit::HeadlessBackend b;
    b.push_text("x");
    const kit::ProgramExit r = run(b);
    EXPECT_EQ(r.code, 0) << c.text;
    EXPECT_EQ(b.row_text(c.row), std::string(10, ' ') + c.text);
    EXPECT_EQ(b.attr_at(c.row, 10), 12);
    EXPECT_EQ(read_file("DRELAN.OUT"), "");
    EXPECT_EQ(read_file("ZORP.PLT"), "");
    EXPECT_FALSE(std::filesystem::exists("CAPTUR.VAR"));
  }
}

TEST(DrelanProgram, ConstantParametersGiveTheDeterministicZoneInEveryRunAndPercentile) {
  testsupport::TempDir dir;
  const Sav sav = fixture_b();
  testsupport::write_file("DRELAN.SAV", sav.text());
  std::vector<std::string> first;
  // Both passes share one directory, so the second meets the files of the first. Equal contents
  // show that files are replaced rather than appended to and that nothing depends on the time or
  // on an earlier run.
  for (int pass = 0; pass < 2; ++pass) {
    kit::HeadlessBackend b;
    const kit::ProgramExit r = run(b);
    ASSERT_EQ(r.code, 0) << r.text;
    for (int i = 1; i <= 3; ++i) {
      // Each run reports on a screen row of its own, so the lines of all three are still there at
      // the end.
      EXPECT_EQ(b.row_text(i - 1), " MONTE CARLO RUN => ITERATION #    " + std::to_string(i) +
                                       " OUT OF    3 ITERATIONS");
    }
    EXPECT_TRUE(b.cursor_visible());
    std::vector<std::string> files;
    for (const char* f : {"DRELAN.OUT", "ZORP.PLT", "RANBND.LST", "CAPTUR.VAR", "DD.LST"}) {
      files.push_back(read_file(f));
    }
    if (pass == 0) first = files;
    EXPECT_EQ(files, first) << "a second run of the same problem differs";
  }
  // The indexes follow the list of names above: 0 is the report, 1 the plot, 2 RANBND.LST, 3
  // CAPTUR.VAR and 4 DD.LST. Constant parameters have no draw to reject, so RANBND.LST stays
  // empty.
  EXPECT_EQ(first[2], "");
  EXPECT_EQ(first[3],
            " RUN #       QW        CONDKX        GRADT       POROS        B       TRANSM "
            "(=CONDKX*B)\n"
            "    1     1000.00       10.00     0.00100        0.25       20.00      200.00\n"
            "    2     1000.00       10.00     0.00100        0.25       20.00      200.00\n"
            "    3     1000.00       10.00     0.00100        0.25       20.00      200.00\n");
  // That header takes three lines: the title, a blank and the column headings.
  EXPECT_EQ(lines_of(first[4]).size(), 3u);  // the header only

  const testsupport::PlotFile plot = testsupport::parse_plot_file(first[1]);
  EXPECT_TRUE(plot.problems.empty()) << plot.problems.front();
  EXPECT_EQ(plot.xmin, -3000);
  EXPECT_EQ(plot.ymax, 3000);
  EXPECT_EQ(plot.labels, std::vector<std::string>(3, " WELL NUMBER"));
  ASSERT_EQ(plot.curves.size(), 4u);  // the well marker, then one zone per percentile
  EXPECT_EQ(plot.curves[0].points,
            (std::vector<std::pair<double, double>>{{0.0, 0.0}, {0.0, 0.0}}));
  const auto& zone = plot.curves[1].points;
  ASSERT_EQ(zone.size(), 60u);
  // The smallest and the largest radius agree: every run gave the same zone.
  EXPECT_EQ(plot.curves[2].points, zone);
  EXPECT_EQ(plot.curves[3].points, zone);
  // North of the well upstream (the flow runs south), towards the stagnation point downstream.
  EXPECT_NEAR(zone[0].first, 0.0, 0.05);
  // The ambient velocity is 10 x 0.001 / 0.25 = 0.04 a day, or 146 over 3650 days, and the
  // stagnation distance L is 1000 / (2 pi x 200 x 0.001) = 795.8. Upstream, x - L ln(1 + x/L) =
  // 146 gives 583.9. Downstream, -x - L ln(1 - x/L) = 146 gives 390.
  EXPECT_NEAR(zone[0].second, 583.9, 583.9 * 3e-3);
  EXPECT_NEAR(zone[29].second, -390.0, 390.0 * 3e-3);
  // The last of the 60 points repeats the first and closes the outline.
  EXPECT_EQ(zone[59], zone[0]);

  // The report: the echo, the heading, then each zone with its percentile.
  const std::string echo = echo_of(sav.text());
  // This has to hold before the next line cuts the echo off by its length, otherwise the remaining
  // lines would be misaligned.
  ASSERT_EQ(first[0].substr(0, echo.size()), echo);
  const std::vector<std::string> rest = lines_of(first[0].substr(echo.size()));
  // Three lines come before the zones. Each zone then takes 18: a blank, its title, the point
  // count and 15 lines with four points each.
  ASSERT_EQ(rest.size(), 3u + 3 * 18);
  EXPECT_EQ(rest[0], "");
  EXPECT_EQ(rest[1], "");
  EXPECT_EQ(rest[2], "COORDINATES OF MONTE CARLO CAPTURE ZONE(S)");
  EXPECT_EQ(rest[3], "");
  EXPECT_EQ(rest[4], "    0 th PERCENTILE CAPTURE ZONE");
  EXPECT_EQ(rest[5], "        60");
  EXPECT_EQ(rest[22], "   50 th PERCENTILE CAPTURE ZONE");
  EXPECT_EQ(rest[40], "  100 th PERCENTILE CAPTURE ZONE");
  // The blocks are 18 lines apart, so the same point line sits at offsets 6, 24 and 42.
  for (int i = 0; i < 15; ++i) {
    EXPECT_EQ(rest[6 + i], rest[24 + i]);
    EXPECT_EQ(rest[6 + i], rest[42 + i]);
  }
}

TEST(DrelanProgram, EveryZoneTypeRunsAsTimeRelated) {
  std::string plots[3];
  for (int type = 0; type <= 2; ++type) {
    testsupport::TempDir dir;
    Sav sav = fixture_b();
    sav.nmcrun = 2;
    sav.iczopt = type;
    testsupport::write_file("DRELAN.SAV", sav.text());
    kit::HeadlessBackend b;
    ASSERT_EQ(run(b).code, 0);
    plots[type] = read_file("ZORP.PLT");
  }
  EXPECT_EQ(plots[0], plots[2]);
  EXPECT_EQ(plots[1], plots[2]);
  // Three empty or broken plots would also equal each other, so the curve count makes sure that
  // zones were written.
  EXPECT_EQ(testsupport::parse_plot_file(plots[2]).curves.size(), 4u);
}

TEST(DrelanProgram, NoPathlineCountOrOneTracesTwentyInEveryRun) {
  // The count is put back before every run: the smallest and largest zones of two runs agree,
  // and equal those of 20 pathlines.
  std::string plots[3];
  const int counts[] = {0, 1, 20};
  for (int i = 0; i < 3; ++i) {
    testsupport::TempDir dir;
    Sav sav = fixture_b();
    // Two runs are needed to see a count that is changed during the first and not restored for the
    // second.
    sav.nmcrun = 2;
    sav.npath = counts[i];
    testsupport::write_file("DRELAN.SAV", sav.text());
    kit::HeadlessBackend b;
    ASSERT_EQ(run(b).code, 0);
    plots[i] = read_file("ZORP.PLT");
  }
  EXPECT_EQ(plots[0], plots[2]);
  EXPECT_EQ(plots[1], plots[2]);
  const testsupport::PlotFile plot = testsupport::parse_plot_file(plots[2]);
  ASSERT_EQ(plot.curves.size(), 4u);
  // Curve 1 holds the smallest radii of the two runs and curve 3 the largest, so equality means
  // both runs traced the same zone.
  EXPECT_EQ(plot.curves[1].points, plot.curves[3].points);
}

TEST(DrelanProgram, ListingsAndReportOfASmallFixedProblem) {
  testsupport::TempDir dir;
  Sav sav = Sav::constant();
  sav.params[0] = {1, 1, 1000, 100};    // normal discharge, no bounds
  sav.params[1] = {2, 4, 0, 0, 5, 15};  // uniform conductivity
  testsupport::write_file("DRELAN.SAV", sav.text());
  kit::HeadlessBackend b;
  ASSERT_EQ(run(b).code, 0);
  // These draws are the same each time, so a change in the random sequence or in the order in
  // which parameters are drawn shows up here. TRANSM comes from the unrounded values: run 3 prints
  // 275.17, although 13.76 x 20 is 275.20.
  EXPECT_EQ(read_file("CAPTUR.VAR"),
            " RUN #       QW        CONDKX        GRADT       POROS        B       TRANSM "
            "(=CONDKX*B)\n"
            "    1      867.61        8.53     0.00100        0.25       20.00      170.62\n"
            "    2      881.56        8.65     0.00100        0.25       20.00      173.05\n"
            "    3     1210.41       13.76     0.00100        0.25       20.00      275.17\n");
  EXPECT_EQ(read_file("RANBND.LST"), "");
  // The echo below gives a maximum drawdown of 0.00, and still no set is listed as rejected: 0
  // means no limit.
  EXPECT_EQ(read_file("DD.LST"),
            "  MONTE CARLO RUNS REJECTED BECAUSE MAXIMUM DRAWDOWN WAS EXCEEDED\n\n"
            " RUN #  DRAWDOWN   MAX. DD      QW        TRANSM         RE     RW    GRADT\n");
  // The echo is spelled out literally, since building it with the engine's own function would hide
  // a changed column or heading.
  const std::string s30(30, ' ');
  const std::string expected_echo =
      " MONTE CARLO OUTPUT\n"
      "\n"
      "\n"
      " UNITS USED FOR SIMULATION =   0\n"
      "   0 = METERS AND DAYS\n"
      "   1 = FEET AND DAYS\n"
      "\n"
      " COORDINATE LIMITS OF STUDY AREA\n"
      "     XMIN =    -3000.0\n"
      "     XMAX =     3000.0\n"
      "     YMIN =    -3000.0\n"
      "     YMAX =     3000.0\n"
      "\n"
      " MAXIMUM STEP LENGTH =        5.0\n"
      "\n"
      " NO. OF MONTE CARLO RUNS =     3\n"
      "\n"
      "\n" +
      s30 + "X COORDINATE =        0.0\n" + s30 + "Y COORDINATE =        0.0\n" + s30 +
      " WELL RADIUS =       1.00\n"
      "                     ANGLE OF AMBIENT FLOW =     270.00\n"
      "        MAXIMUM ALLOWABLE DRAWDOWN AT WELL =       0.00\n"
      "\n"
      "                         CAPTURE ZONE TYPE = TIME-RELATED\n"
      "                         TRAVEL TIME VALUE =    3650.00\n"
      "                       NUMBER OF PATHLINES =         20\n"
      "\n"
      "\n"
      "  *************************************\n"
      "     UNCERTAIN MODEL INPUT PARAMETERS \n"
      "  *************************************\n"
      "\n"
      "                    DISTRIBUTION TYPES\n"
      "                  ----------------------\n"
      "                    0 = CONSTANT VALUE\n"
      "                    1 = NORMAL\n"
      "                    2 = LOGNORMAL\n"
      "                    3 = EXPONENTIAL\n"
      "                    4 = UNIFORM\n"
      "                    5 = LOG10 UNIFORM\n"
      "                    6 = EMPIRICAL\n"
      "\n"
      "\n"
      "                                                     STANDARD     LOWER      UPPER\n"
      "         VARIABLE       DISTRIBUTION     MEAN        DEVIATION    BOUND      BOUND\n"
      "         --------      --------------   ------      -----------  -------    -------\n"
      "\n"
      "         WELL DISCHARGE       1           1000.0      100.0        0.0        0.0\n"
      " HYDRAULIC CONDUCTIVITY       4              0.0        0.0        5.0       15.0\n"
      "     HYDRAULIC GRADIENT       0         0.001000   0.000000   0.000000   0.000000\n"
      "               POROSITY       0             0.25       0.00       0.00       0.00\n"
      "      AQUIFER THICKNESS       0             20.0        0.0        0.0        0.0\n";
  const std::string report = read_file("DRELAN.OUT");
  const std::vector<std::string> got = lines_of(report), want = lines_of(expected_echo);
  // The report goes on after the echo, so it may be longer. The check also keeps the loop within
  // the lines that exist.
  ASSERT_GE(got.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) EXPECT_EQ(got[i], want[i]) << "line " << i + 1;
}

TEST(DrelanProgram, EmpiricalAndLognormalRecordsInTheEcho) {
  testsupport::TempDir dir;
  Sav sav = Sav::constant();
  // Without runs nothing follows the echo, so the last lines of the report are the end of the echo
  // itself.
  sav.nmcrun = 0;
  // The problem holds these as log-space values, about 4.6002 and 0.0998, so the echo has to print
  // the original pair instead.
  sav.params[0] = {1, 2, 100, 10};  // lognormal, echoed as the file's mean and deviation
  sav.params[3] = {4, 6, 0, 0, 0, 0, {{0.1f, 0.0f}, {0.2f, 0.5f}, {0.35f, 1.0f}}};
  testsupport::write_file("DRELAN.SAV", sav.text());
  kit::HeadlessBackend b;
  ASSERT_EQ(run(b).code, 0);
  const std::vector<std::string> got = lines_of(read_file("DRELAN.OUT"));
  // The twelve lines are five parameter rows, a blank, the table title, another blank, the pair
  // count and three pairs.
  const std::vector<std::string> tail(got.end() - 12, got.end());
  EXPECT_EQ(tail,
            (std::vector<std::string>{
                "         WELL DISCHARGE       2            100.0       10.0        0.0        0.0",
                " HYDRAULIC CONDUCTIVITY       0             10.0        0.0        0.0        0.0",
                "     HYDRAULIC GRADIENT       0         0.001000   0.000000   0.000000   0.000000",
                "               POROSITY       6             0.00       0.00       0.00       0.00",
                "      AQUIFER THICKNESS       0             20.0        0.0        0.0        0.0",
                "", " EMPIRICAL DISTRIBUTION FOR POROSITY                 ", "", "         3",
                "      0.10      0.00", "      0.20      0.50", "      0.35      1.00"}));
  // No runs: no progress line, listing files created empty, the plot header alone.
  EXPECT_EQ(b.row_text(0), "");
  EXPECT_EQ(read_file("CAPTUR.VAR"), "");
  EXPECT_EQ(read_file("DD.LST"), "");
  EXPECT_EQ(lines_of(read_file("ZORP.PLT")).size(), 1u);
}

TEST(DrelanProgram, PercentileSectionOnlyWithTwoRunsOrMore) {
  const struct {
    int nmcrun;
    std::vector<float> pctl;
    const char* after_echo;  // what the report holds after the echo
    int captur_lines;
  } cases[] = {
      {0, {0.5f}, "", 0},
      {1, {0.5f}, "", 2},
      {2, {}, "\n\nCOORDINATES OF MONTE CARLO CAPTURE ZONE(S)\n", 3},
  };
  // One run has no ranking, so its percentile request adds nothing to the report. With two runs
  // and no percentiles only the heading appears. CAPTUR.VAR has its header plus a line for each
  // run, but stays empty when there are none.
  for (const auto& c : cases) {
    testsupport::TempDir dir;
    Sav sav = fixture_b();
    sav.nmcrun = c.nmcrun;
    sav.pctl = c.pctl;
    testsupport::write_file("DRELAN.SAV", sav.text());
    kit::HeadlessBackend b;
    ASSERT_EQ(run(b).code, 0);
    EXPECT_EQ(read_file("DRELAN.OUT"), echo_of(sav.text()) + c.after_echo) << c.nmcrun;
    EXPECT_EQ(lines_of(read_file("ZORP.PLT")).size(), 1u) << c.nmcrun;
    EXPECT_EQ(lines_of(read_file("CAPTUR.VAR")).size(), static_cast<std::size_t>(c.captur_lines));
    for (int row = 0; row < 3; ++row) {
      // A progress row is filled exactly when its index is below the number of runs.
      EXPECT_EQ(b.row_text(row).empty(), row >= c.nmcrun) << c.nmcrun << " row " << row;
    }
  }
}

TEST(DrelanProgram, PercentileZonesFollowTheRankedRuns) {
  // Radial flow, uniform discharge: the radius at every angle grows with the discharge, so the
  // zone of rank idx is the zone of the idx-th smallest discharge, sqrt(RW^2 + Q t/(pi b n)).
  testsupport::TempDir dir;
  Sav sav = Sav::constant();
  sav.nmcrun = 100;
  sav.pctl = {0.1f, 0.5f, 0.9f};
  sav.params[0] = {1, 4, 0, 0, 500, 1500};
  // A zero gradient removes the ambient flow, which makes every zone a circle whose radius depends
  // on the discharge alone.
  sav.params[2] = {3, 0, 0};
  testsupport::write_file("DRELAN.SAV", sav.text());
  kit::HeadlessBackend b;
  ASSERT_EQ(run(b).code, 0);
  std::vector<double> q;
  for (const std::string& line : lines_of(read_file("CAPTUR.VAR"))) {
    // A data line opens with a run number five characters wide, and the discharge fills the next
    // twelve.
    if (line.substr(0, 6) != " RUN #") q.push_back(std::stod(line.substr(5, 12)));
  }
  ASSERT_EQ(q.size(), 100u);
  std::sort(q.begin(), q.end());
  const testsupport::PlotFile plot = testsupport::parse_plot_file(read_file("ZORP.PLT"));
  ASSERT_EQ(plot.curves.size(), 4u);
  // With 100 runs, percentiles 0.1, 0.5 and 0.9 pick the 10th, 50th and 90th smallest radius.
  // Ranks count from 1, hence the - 1 when indexing q.
  const int idx[] = {10, 50, 90};
  for (int k = 0; k < 3; ++k) {
    // The leading 1 is the well radius squared. A discharge of 1000 gives sqrt(1 + 1000 x 3650 /
    // 15.708) = 482.04.
    const double want = std::sqrt(1 + q[idx[k] - 1] * 3650 / (3.1416 * 20 * 0.25));
    // Curve 0 is the well marker, so the zones start at 1. Their first point lies due north of a
    // well at the origin, which makes its y coordinate the radius.
    EXPECT_NEAR(plot.curves[k + 1].points[0].second, want, 3e-4 * want + 0.05) << idx[k];
  }
}

TEST(DrelanProgram, PercentileZoneIsTheRunsZoneTurnedIntoTheUserFrame) {
  // Flow towards 30 degrees, the well away from the origin: the local x axis points to 210
  // degrees, and point j of the zone lies at the run's radius at angle ANG(j) from it, turning
  // counter-clockwise for points 1..30 and clockwise for their mirror images 31..59.
  testsupport::TempDir dir;
  Sav sav = Sav::constant();
  sav.angle = 30;
  sav.xw = 1000;
  sav.yw = -500;
  // The study area stays a square of side 6000 centred on the moved well.
  sav.xmin = -2000;
  sav.xmax = 4000;
  sav.ymin = -3500;
  sav.ymax = 2500;
  sav.nmcrun = 2;
  testsupport::write_file("DRELAN.SAV", sav.text());
  kit::HeadlessBackend b;
  ASSERT_EQ(run(b).code, 0);

  // The run's radii, traced alone with the same values.
  std::istringstream in(sav.text());
  drelan::Problem p;
  ASSERT_EQ(drelan::tbrinp(in, p).status, rec::ReadStatus::Ok);
  drelan::ParameterSet set;
  // All parameters are constant, so their means are the values every run uses, indexed by
  // parameter number.
  set.qw = p.mean(1);
  set.condkx = p.mean(2);
  set.gradt = p.mean(3);
  set.poros = p.mean(4);
  set.thick = p.mean(5);
  // The derived values have to be filled in by hand before the set is handed to the tracing: 20 x
  // 10 = 200, and 200 x 0.001 = 0.2.
  set.transm = set.thick * set.condkx;
  set.u = set.transm * set.gradt;
  auto tr = std::make_unique<drelan::Tracing>();
  tr->setup(nullptr, p, nullptr);
  tr->take(set);
  tr->well.npath = p.npath;
  tr->siaqxa();
  const int n = tr->zone.nout;
  drelan::PolarForm pf;
  auto radii = std::make_unique<drelan::RadiusTable>();
  // conpol prepares the polar form of the outline that polar then reads. Only the first n entries
  // belong to the outline, and the radii go into column 1 of the table.
  drelan::conpol(tr->zone.xend.range(1, n), tr->zone.yend.range(1, n), pf);
  drelan::polar(tr->zone.xend.range(1, n), tr->zone.yend.range(1, n), pf, *radii, 1);

  const testsupport::PlotFile plot = testsupport::parse_plot_file(read_file("ZORP.PLT"));
  ASSERT_TRUE(plot.problems.empty()) << plot.problems.front();
  ASSERT_EQ(plot.curves.size(), 2u);
  EXPECT_EQ(plot.curves[0].points,
            (std::vector<std::pair<double, double>>{{1000.0, -500.0}, {1000.0, -500.0}}));
  const auto& zone = plot.curves[1].points;
  ASSERT_EQ(zone.size(), 60u);
  const double orient = 210 * M_PI / 180;
  for (int i = 1; i <= 60; ++i) {
    // Points 31 to 59 walk back through angles 29 to 1, so 31 mirrors 29 and 59 mirrors 1. Point
    // 60 closes the outline at angle 1 again.
    const int j = i <= 30 ? i : i < 60 ? 60 - i : 1;
    const double a = orient + (i <= 30 || i == 60 ? 1 : -1) * drelan::kAng(j);
    const double r = (*radii)(j, 1);
    EXPECT_NEAR(zone[i - 1].first, 1000 + r * std::cos(a), 0.06) << i;
    EXPECT_NEAR(zone[i - 1].second, -500 + r * std::sin(a), 0.06) << i;
  }
  // The report lists the same points.
  const std::vector<std::string> report = lines_of(read_file("DRELAN.OUT"));
  const std::vector<std::string> plot_lines = lines_of(read_file("ZORP.PLT"));
  ASSERT_GE(report.size(), 15u);
  // The 60 points fill the last 15 lines of both files, four to a line, so the tails must match
  // character for character.
  EXPECT_EQ(std::vector<std::string>(report.end() - 15, report.end()),
            std::vector<std::string>(plot_lines.end() - 15, plot_lines.end()));
}

TEST(DrelanProgram, StopWithATextFlushesItsFiles) {
  testsupport::TempDir dir;
  Sav sav = Sav::constant();
  // These bounds pass the checks made after reading, so the failure comes up in the first run,
  // when the value is drawn.
  sav.params[1] = {2, 5, 0, 0, 0, 10};  // log10 uniform from 0: no logarithm
  testsupport::write_file("DRELAN.SAV", sav.text());
  kit::HeadlessBackend b;
  const kit::ProgramExit r = run(b);
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.text, "\nExecution terminated : ARGUMENT OF LOG = 0 IN LOG10U");
  EXPECT_EQ(b.row_text(0), " MONTE CARLO RUN => ITERATION #    1 OUT OF    3 ITERATIONS");
  const std::vector<std::string> report = lines_of(read_file("DRELAN.OUT"));
  // The diagnostic is the last thing written before the stop, so finding it in the file shows that
  // buffered output was not lost.
  EXPECT_EQ(report.back(),
            " VALUE OF LOWER AND UPPER IN LOG10U           0.00000000         10.00000000");
  EXPECT_EQ(lines_of(read_file("CAPTUR.VAR")).size(), 1u);  // the header, written and flushed
  EXPECT_EQ(lines_of(read_file("ZORP.PLT")).size(), 1u);
}

// Every set exceeds the allowed drawdown (DD about 180 against 1), and the thickness passes its
// bounds about once in 500 draws, each rejection two lines of RANBND.LST: the run stops on the
// drawdown screen's reason once the rejections of the whole run are spent, with listings of a
// few megabytes.
TEST(DrelanProgram, RejectionsOfAWholeRunAreBounded) {
  testsupport::TempDir dir;
  Sav sav = Sav::constant();
  sav.dlmax = 10;
  sav.nmcrun = 15;
  sav.rw = 0.5f;
  sav.angle = 0;
  sav.maxdd = 1;
  sav.ttime = 1825;
  sav.npath = 16;
  // The thickness has mean 5 and deviation 1825, so its density is nearly flat across the bounds.
  // The chance of landing between 16 and 25 is about 9 / (1825 x 2.507) = 0.002.
  sav.params = {{1, 0, 2000}, {2, 0, 1}, {3, 0, 0.001f}, {4, 0, 0.25f}, {5, 1, 5, 1825, 16, 25}};
  testsupport::write_file("DRELAN.SAV", sav.text());
  kit::HeadlessBackend b;
  const kit::ProgramExit r = run(b);
  EXPECT_EQ(r.code, 1);
  const std::string prefix =
      "\nExecution terminated : PARAMETER SETS REJECTED BY THE DRAWDOWN SCREEN IN ";
  EXPECT_EQ(r.text.substr(0, prefix.size()), prefix) << r.text;
  // No set is accepted, so the limit is reached while the first of the 15 runs is still looking
  // for one. The number of draws is left open.
  EXPECT_TRUE(r.text.ends_with(" DRAWS, RUN 1")) << r.text;
  const auto ranbnd = std::filesystem::file_size("RANBND.LST");
  EXPECT_GT(ranbnd, 1000000u);  // the rejections are listed, up to the limit
  EXPECT_LE(ranbnd + std::filesystem::file_size("DD.LST"), 5000000u);
  EXPECT_EQ(lines_of(read_file("DD.LST")).back().substr(0, 5), "    1");
}

TEST(DrelanProgram, PointLimitWarningEscEndsTheRunAnyOtherKeyGoesOn) {
  // Radial zone of 482 with steps of 0.5: every pathline reaches the 500-point limit.
  Sav sav = Sav::constant();
  // The 499 steps between 500 points cover at most 249.5, about half of the 482 needed.
  sav.dlmax = 0.5f;
  sav.params[2] = {3, 0, 0};
  {
    testsupport::TempDir dir;
    testsupport::write_file("DRELAN.SAV", sav.text());
    kit::HeadlessBackend b;
    b.push(kit::keys::kEsc);
    const kit::ProgramExit r = run(b);
    // Giving up with Esc counts as a normal end, unlike the stops with a text, which return 1.
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(b.row_text(6), "      ** WARNING **");
    // The console text starts at column 6 with its own 6 blanks and wraps at column 80.
    EXPECT_EQ(b.row_text(7),
              std::string(12, ' ') +
                  "MAXIMUM NUMBER OF ALLOWABLE POINTS ( 500) EXCEEDED FOR PATHLINE NO.");
    EXPECT_EQ(b.row_text(8), " 1");
    EXPECT_EQ(b.row_text(9).substr(0, 16), "      IN BKTRAK.");
    EXPECT_EQ(b.row_text(12), "      <Esc=abort DRELAN run, any other key to continue execution>");
    EXPECT_EQ(read_file("DRELAN.OUT"), echo_of(sav.text()));
    EXPECT_EQ(lines_of(read_file("ZORP.PLT")).size(), 1u);
    const std::vector<std::string> captur = lines_of(read_file("CAPTUR.VAR"));
    // The header and the line of run 1 are there although its tracing was abandoned, so the
    // parameters are listed before the pathlines are traced.
    ASSERT_EQ(captur.size(), 2u);
    EXPECT_EQ(captur[1].substr(0, 5), "    1");
  }
  {
    testsupport::TempDir dir;
    // The step length and zero gradient set above still apply. Only the run count changes, so that
    // the number of key waits equals the number of pathlines.
    sav.nmcrun = 1;
    testsupport::write_file("DRELAN.SAV", sav.text());
    kit::HeadlessBackend b;
    b.push_text(std::string(20, 'x'));  // one key for each of the 20 pathlines
    const kit::ProgramExit r = run(b);
    EXPECT_EQ(r.code, 0) << r.text;
    // An empty script proves that each pathline took its key, since a warning shown only once
    // would leave 19 unread.
    EXPECT_TRUE(b.script_empty());
    // This row carried the warning text while the program waited, so the message must have been
    // drawn over it after the key.
    EXPECT_EQ(b.row_text(7), std::string(29, ' ') + "*** DRELAN RUNNING ***");
    EXPECT_EQ(b.attr_at(7, 29), 159);
    EXPECT_EQ(lines_of(read_file("CAPTUR.VAR")).size(), 2u);
  }
}

TEST(DrelanProgram, StepCheckLimitGoesToTheReportOnlyWithoutAKeyWait) {
  // A step length below the check's floor: every step of every pathline fails its 20 halvings,
  // and every pathline reaches the point limit (one key each, and no more).
  testsupport::TempDir dir;
  Sav sav = Sav::constant();
  sav.nmcrun = 1;
  sav.dlmax = 1e-10f;
  sav.params[2] = {3, 0, 0};
  testsupport::write_file("DRELAN.SAV", sav.text());
  kit::HeadlessBackend b;
  b.push_text(std::string(20, 'x'));
  const kit::ProgramExit r = run(b);
  EXPECT_EQ(r.code, 0) << r.text;
  EXPECT_TRUE(b.script_empty());
  const std::string report = read_file("DRELAN.OUT");
  const std::string text =
      " MAXIMUM ITERATIONS REACHED IN CHECK: DECREASE STEP SIZE AND CLOSELY\n"
      " CHECK INPUT DATA FOR ERRONEOUS VALUES\n\n";
  const std::string echo = echo_of(sav.text());
  ASSERT_EQ(report.substr(0, echo.size()), echo);
  std::string expected;
  // The first point of a pathline needs no step, so 500 points make 499 messages each and 9980 in
  // all. With a single run there is no percentile section after them.
  for (int i = 0; i < 20 * 499; ++i) expected += text;  // steps 2..500 of 20 pathlines
  // Both strings exceed a million characters, so they are compared inside EXPECT_TRUE, which does
  // not print them on failure as EXPECT_EQ would.
  EXPECT_TRUE(report.substr(echo.size()) == expected);
  EXPECT_EQ(b.screen_text().find("press any key"), std::string::npos);
}

TEST(DrelanProgram, CtrlBreakEndsARunWithItsCode) {
  testsupport::TempDir dir;
  Sav sav = fixture_b();
  // The high run count leaves plenty of work outstanding when the queued break is noticed.
  sav.nmcrun = 1000;
  testsupport::write_file("DRELAN.SAV", sav.text());
  kit::HeadlessBackend b;
  b.push_break();
  const kit::ProgramExit r = run(b);
  EXPECT_EQ(r.code, 254);
  EXPECT_EQ(r.text, "Execution terminated because of CTRL-BREAK");
  // The echo alone is expected: the percentile heading follows only after all runs, and the break
  // comes before that.
  EXPECT_EQ(read_file("DRELAN.OUT"), echo_of(sav.text()));  // written and closed
}

}  // namespace
