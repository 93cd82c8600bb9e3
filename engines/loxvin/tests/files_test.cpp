// Whole runs of the program: the files byte for byte and against the plot-file grammar, and the
// screens of the failure paths, the point-limit warning and Ctrl-Break.
#include <gtest/gtest.h>

#include <filesystem>

#include "engines/loxvin/tests/fixtures.h"
#include "engines/loxvin/tests/small_files.h"

namespace loxvin::test {
namespace {

namespace fs = std::filesystem;

// Text of a screen row from a column on. The start is clamped to the row's length because substr
// throws beyond it; a short row then gives an empty string and a plain mismatch instead of an
// exception.
std::string at(const kit::HeadlessBackend& b, int row, int col) {
  return b.row_text(row).substr(std::min<std::size_t>(col, b.row_text(row).size()));
}

// The engine names its files without a directory, so the TempDir must exist before run_in and
// outlive the checks. The exit code is asserted first, since comparing the files of a failed run
// would only bury the cause.
TEST(LoxvinFiles, SmallProblemByteForByte) {
  testsupport::TempDir dir;
  Result r;
  run_in(r, kSmallSav);
  ASSERT_EQ(r.end.code, 0) << r.end.text;
  EXPECT_EQ(r.out, kSmallReport);
  EXPECT_EQ(r.plt, kSmallPlot);
  EXPECT_EQ(r.surf, kSmallSurf);
  // The grammar check does not depend on the expected text, so it also catches a wrong record that
  // was copied into kSmallPlot.
  EXPECT_TRUE(
      testsupport::check_plot_file(r.plt, testsupport::GridCountOrder::ColumnsFirst).empty());
}

TEST(LoxvinFiles, GridTablesByteForByte) {
  testsupport::TempDir dir;
  Result r;
  run_in(r, kGridSav, kGridHeads, "H.DAT");
  ASSERT_EQ(r.end.code, 0) << r.end.text;
  // Only the grid tables are compared, as a part of the report, so changes elsewhere in it do not
  // break this test.
  EXPECT_NE(r.out.find(kGridTables), std::string::npos) << r.out;
  EXPECT_FALSE(fs::exists("SURF.DAT"));
}

// Every record kind the engine writes, in one file: the grammar holds, and a numerical problem
// with a stale head-calculation flag ends its plot file without a head-grid block.
TEST(LoxvinFiles, PlotGrammarOfBothOptions) {
  testsupport::TempDir dir;
  ProblemInput s;
  s.xmin = s.ymin = -1000;
  s.xmax = s.ymax = 1000;
  s.gradt = 0.001f;
  s.tcz = 365;
  // Wells 1 and 3 ask for capture zones of 8 and 3 pathlines; well 2 only pumps. It stands between
  // them so that a label numbered by capture zone instead of by well would show up as a wrong
  // number.
  s.pumping = {Pumping{0, 0, 1000, 0.5f, 1, 8, 0}, Pumping{500, 500, 500, 0.5f, 0, 0, 0},
               Pumping{-500, 300, 800, 0.5f, 1, 3, 0}};
  s.fwd = {{-800, 0}, {-800, 100}};
  s.rev = {{700, -200}};
  s.ihcalc = 1;
  s.nhrows = 12;
  s.nhcols = 7;
  s.href = 20;
  Result r;
  run_in(r, sav_text(s));
  ASSERT_EQ(r.end.code, 0) << r.end.text;
  const auto plot = testsupport::parse_plot_file(r.plt, testsupport::GridCountOrder::ColumnsFirst);
  EXPECT_TRUE(plot.problems.empty()) << plot.problems.front();
  const std::vector<std::string> labels = {"FORWARD PATHS", "REVERSE PATHS", "WELL NUMBER    1",
                                           "WELL NUMBER    3"};
  // Must be an ASSERT: the loop below indexes the plot's labels by the expected count.
  ASSERT_EQ(plot.labels.size(), labels.size());
  for (std::size_t i = 0; i < labels.size(); ++i)
    EXPECT_NE(plot.labels[i].find(labels[i]), std::string::npos) << plot.labels[i];
  // Two forward paths, one reverse path and the 8 and 3 paths of the two capture zones make 14
  // curves.
  EXPECT_EQ(plot.curves.size(), 2u + 1u + 8u + 3u);
  ASSERT_TRUE(plot.grid.has_value());
  // Rows and columns differ, 12 against 7, so that swapped counts cannot pass.
  EXPECT_EQ(plot.grid->ncols, 7);
  EXPECT_EQ(plot.grid->nrows, 12);
  // The grid's marker value lies 999.99 below its lowest head, so it can never equal a head of the
  // grid.
  EXPECT_NEAR(plot.grid->hsent, plot.grid->hmin - 999.99, 1e-3);
  // One line for each of the 84 grid points and one line more.
  EXPECT_EQ(std::count(r.surf.begin(), r.surf.end(), '\n'), 12 * 7 + 1);

  // A fresh directory for the second run: the first one left a SURF.DAT, which would make the last
  // check here fail.
  testsupport::TempDir dir2;
  std::string sav = kGridSav;
  // The control record is eight fields of five characters, hence the 40. Only the last field
  // changes, from 0 to 1: the head-calculation flag, which read_head_grid clears again because the
  // fourth field, the head data option, is 1.
  sav.replace(sav.find("    0    0    0    1    1    0    0    0"), 40,
              "    0    0    0    1    1    0    0    1");
  // The reader still reads the head-grid record when the flag is 1 and clears the flag only
  // afterwards, so without this line the run would stop at the end of the file.
  sav += "    2    2      0.00      0.00     10.00\n";
  Result n;
  run_in(n, sav, kGridHeads, "H.DAT");
  ASSERT_EQ(n.end.code, 0) << n.end.text;
  EXPECT_TRUE(
      testsupport::check_plot_file(n.plt, testsupport::GridCountOrder::ColumnsFirst).empty());
  EXPECT_EQ(n.plt.find("GRID & HEADS"), std::string::npos);
  EXPECT_FALSE(fs::exists("SURF.DAT"));
}

// A missing file and one of zero length must lead to the same screen.
TEST(LoxvinScreens, MissingOrEmptyProblemFile) {
  for (bool empty : {false, true}) {
    testsupport::TempDir dir;
    if (empty) testsupport::write_file("LOXVIN.SAV", "");
    RecordingBackend b;
    // The key is queued before the run because the screen waits for one.
    b.push_text("x");
    const kit::ProgramExit end = kit::run_program(b, &loxvin_entry);
    // A refused input is an ordinary end of the program with code 0, so the screen is what tells
    // it apart from a finished run.
    EXPECT_EQ(end.code, 0);
    ASSERT_FALSE(b.screens.empty());
    EXPECT_EQ(b.row_text(7).substr(19), "ERROR!! - INPUT FILE LOXVIN.SAV DOES NOT EXIST");
    EXPECT_EQ(at(b, 8, 19), "      OR IS EMPTY!  YOU MUST LOAD A PREVIOUS");
    EXPECT_EQ(at(b, 11, 19), "      ... press any key to continue");
    EXPECT_EQ(testsupport::read_file("LOXVIN.OUT"), "");
    EXPECT_FALSE(fs::exists("ZORP.PLT"));
  }
}

// One bad input and the screen it must lead to.
struct BadFile {
  const char* what;
  std::function<std::string()> sav;
  // Contents of H.DAT. Empty means that no such file is written, and also that a reason is
  // expected on row 7 and not on row 11.
  std::string heads;
  // Row of the first text: 5 for the error block screens, 7 for the missing head file, whose texts
  // start at column 19 instead of 10.
  int row;
  std::string text;
  std::string reason = "";  // the reason line of a refused value, row 7
};

TEST(LoxvinScreens, ReadErrorsOfBothFiles) {
  // One default pumping well, so that the file holds a well count and a well record for the cases
  // to alter or cut.
  const std::string good = sav_text([] {
    ProblemInput s;
    s.pumping = {Pumping{}};
    return s;
  }());
  // The heads take two lines, five on the first and one on the second. Cutting after the first
  // newline therefore leaves 5 of 6.
  const std::string six = std::string(kGridHeads);
  const std::vector<BadFile> cases = {
      {"letter in a record",
       [&] {
         // The replacement is as long as the field it overwrites, so the other fields keep their
         // columns and the letter is the only fault.
         std::string t = good;
         t.replace(t.find("    0    1    1"), 5, "    a");
         return t;
       },
       "", 5, "ERROR DURING READ IN SUBROUTINE LXVINP !!"},
      {"file cut inside the wells", [&] { return good.substr(0, good.find("    1       0.0")); },
       "", 5, "UNEXPECTED END OF FILE ENCOUNTERED IN SUBROUTINE LXVINP !!"},
      {"count beyond its table",
       [&] {
         // Ten characters are replaced and the newline after them stays. The limit is 50, so 51 is
         // the smallest count refused, and the check fails before any well is read.
         std::string t = good;
         t.replace(t.find("    1    0\n"), 10, "   51    0");
         return t;
       },
       "", 5, "ERROR DURING READ IN SUBROUTINE LXVINP !!", "PUMPING WELLS MUST BE 0 TO 50"},
      {"no grid head file", [] { return std::string(kGridSav); }, "", 7,
       "ERROR!! - HEAD INPUT FILE DOES NOT EXIST OR"},
      {"short grid head file", [] { return std::string(kGridSav); },
       six.substr(0, six.find('\n') + 1), 5,
       "UNEXPECTED END OF FILE ENCOUNTERED WHEN READING HEAD VALUES !!",
       "THE FILE ENDS AFTER 5 OF 6 HEADS"},
      {"letter in a head", [] { return std::string(kGridSav); },
       "    1    10.000    2     9.9x0    3     9.800    4    10.000    5     9.900\n"
       "    6     9.800\n",
       5, "ERROR READING HYDRAULIC HEAD VALUES !!", "LINE 1: HEAD 2 IS NOT A NUMBER"},
  };
  for (const BadFile& c : cases) {
    // A new directory for each case, so that no H.DAT of an earlier case is found by a later one.
    testsupport::TempDir dir;
    testsupport::write_file("LOXVIN.SAV", c.sav());
    if (!c.heads.empty()) testsupport::write_file("H.DAT", c.heads);
    RecordingBackend b;
    b.push_text("x");
    const kit::ProgramExit end = kit::run_program(b, &loxvin_entry);
    EXPECT_EQ(end.code, 0) << c.what;
    const int col = c.row == 7 ? 19 : 10;
    EXPECT_EQ(at(b, c.row, col), c.text) << c.what;
    // The missing-head screen has neither the block's colour nor a reason line, so these checks
    // are for the block screens only.
    if (c.row == 5) {
      EXPECT_EQ(b.attr_at(c.row, col), 12) << c.what;
      // The reason under the texts: the problem file's on row 7, the head file's on row 11.
      EXPECT_EQ(b.row_text(c.heads.empty() ? 7 : 11),
                c.reason.empty() ? "" : std::string(10, ' ') + c.reason)
          << c.what;
    }
    // No results may be left behind by a refused input. This holds for the head file too, so the
    // heads must be read before the plot file is opened.
    EXPECT_EQ(testsupport::read_file("LOXVIN.OUT"), "") << c.what;
    EXPECT_FALSE(fs::exists("ZORP.PLT")) << c.what;
  }
}

// Uniform flow along a long strip of land: the pathline reaches 500 points at x = 5090.
ProblemInput long_pathline() {
  // The path starts at x = 100 and 499 steps of 10 take it to 5090, well inside the area's edge at
  // 10000, so the point limit is what stops it.
  ProblemInput s;
  s.xmin = 0;
  s.xmax = 10000;
  s.ymin = 0;
  s.ymax = 1000;
  s.gradt = 0.001f;
  // Far above the 124750 days that the 500 points take, so the time limit does not end the path
  // first.
  s.tmax = 1e9f;
  s.fwd = {{100, 500}};
  // The head grid is written after the pathlines; its block in the plot file shows whether the run
  // went on past the warning.
  s.ihcalc = 1;
  s.nhrows = s.nhcols = 2;
  return s;
}

// Esc at the warning ends the run with code 0, and what the report held up to then is kept.
TEST(LoxvinScreens, PointLimitWarningEscEndsTheRun) {
  testsupport::TempDir dir;
  Result r;
  r.backend.push(kit::keys::kEsc);
  run_in(r, sav_text(long_pathline()));
  EXPECT_EQ(r.end.code, 0);
  ASSERT_EQ(r.backend.screens.size(), 1u);
  const std::string& screen = r.backend.screens[0];
  EXPECT_NE(screen.find("      ** WARNING **"), std::string::npos) << screen;
  // The text is console output from the cursor at (7, 6); its first line runs past column 79.
  EXPECT_NE(
      screen.find("            MAXIMUM NUMBER OF ALLOWABLE POINTS ( 500) EXCEEDED FOR FORWARD "
                  "PATHL\nINE\n      NO. 1 IN FRPATH.  THE PATHLINE WILL BE TERMINATED "
                  "PREMATURELY.\n      INCREASE SPATIAL STEP SIZE TO AVOID THIS PROBLEM."),
      std::string::npos)
      << screen;
  EXPECT_NE(screen.find("      <Esc=abort LOXVIN run, any other key to continue execution>"),
            std::string::npos);
  // This line has to reach the report before the warning screen, because Esc closes the file. The
  // time follows from the path: 4990 length units at 25 days each are 124750 days.
  EXPECT_NE(r.out.find("WARNING: MAXIMUM NO. OF ALLOWABLE POINTS FOR FORWARD PATHLINE NO.    "
                       "1EXCEEDED\n           *** PATHLINE TERMINATED EARLY AT   124750.0 DAYS"),
            std::string::npos);
  EXPECT_TRUE(r.plot.curves.empty());  // the cut pathline is not plotted, nor the head grid
  EXPECT_EQ(r.plt.find("GRID & HEADS"), std::string::npos);
}

// Going on keeps the cut pathline: it is plotted with all of its 500 points, and the head grid
// follows.
TEST(LoxvinScreens, PointLimitWarningOtherKeyGoesOn) {
  testsupport::TempDir dir;
  Result r;
  r.backend.push_text(" ");
  run_in(r, sav_text(long_pathline()));
  EXPECT_EQ(r.end.code, 0);
  ASSERT_EQ(r.plot.curves.size(), 1u);
  EXPECT_EQ(r.plot.curves[0].points.size(), 500u);
  // The warning has overwritten the running notice, so it must be drawn again after the key.
  EXPECT_EQ(r.backend.row_text(7).substr(29), "*** LOXVIN RUNNING ***");
  EXPECT_EQ(r.backend.attr_at(7, 29), 159);
  EXPECT_NE(r.plt.find("GRID & HEADS"), std::string::npos);
}

// The six texts of the point-limit warning: forward, reverse and capture-zone pathlines (any
// other kind takes the capture-zone text), with the step-size advice of the semi-analytical
// option only.
TEST(LoxvinScreens, PointLimitWarningTexts) {
  struct Form {
    int kind;
    const char* first;  // the part of the first line that fits on the screen's row
    const char* second;
  };
  // Kind 7 stands for any value outside 1 to 3 and must give the same text as 3.
  const std::vector<Form> forms = {
      {1, "EXCEEDED FOR FORWARD PATHL",
       "      NO. 3 IN FRPATH.  THE PATHLINE WILL BE TERMINATED PREMATURELY."},
      {2, "EXCEEDED FOR REVERSE PATHL",
       "      NO. 3 IN FRPATH.  THE PATHLINE WILL BE TERMINATED PREMATURELY."},
      {3, "EXCEEDED FOR REVERSE PATHL",
       "      NO. 3 FOR PUMPING WELL NO. 4 IN CPZONE.  THE CAPTURE ZONE WILL BE"},
      {7, "EXCEEDED FOR REVERSE PATHL",
       "      NO. 3 FOR PUMPING WELL NO. 4 IN CPZONE.  THE CAPTURE ZONE WILL BE"},
  };
  // Head data option 0 is the semi-analytical option, which gets the step-size advice; 2 is a
  // numerical one, which does not.
  for (int ihdata : {0, 2})
    for (const Form& f : forms) {
      testsupport::TempDir dir;
      ProblemInput s;
      s.ihdata = ihdata;
      // Used by the numerical case only, where the reader refuses a grid with fewer than two lines
      // each way.
      s.ncols = s.nrows = 3;
      RecordingBackend b;
      kit::Kit kit(b);
      // iwarn is called on a bare Run, without the engine's entry, so that each kind can be
      // reached without building a path that long. The problem still goes through read_problem, as
      // iwarn takes the option from it.
      loxvin::Run r(kit);
      std::istringstream in(sav_text(s));
      ASSERT_EQ(read_problem(in, r.p).status, rec::ReadStatus::Ok);
      // Any key but Esc, so that iwarn returns to the test.
      b.push_text(" ");
      iwarn(r, 3, f.kind, 4);
      ASSERT_EQ(b.screens.size(), 1u);
      std::istringstream rows(b.screens[0]);
      std::vector<std::string> row;
      // The screen is split so that the index in the vector is the row number on the screen.
      for (std::string line; std::getline(rows, line);) row.push_back(line);
      // Row 12 is the highest one read below.
      ASSERT_GE(row.size(), 13u);
      const std::string what = std::to_string(ihdata) + "/" + std::to_string(f.kind);
      EXPECT_EQ(row[6], "      ** WARNING **") << what;
      EXPECT_EQ(row[7],
                std::string("            MAXIMUM NUMBER OF ALLOWABLE POINTS ( 500) ") + f.first)
          << what;
      // Row 8 holds the end of the first line, which wraps at column 79, so the second line of the
      // text is on row 9.
      EXPECT_EQ(row[9], f.second) << what;
      // The capture-zone text finishes its sentence on this row and the advice follows after two
      // blanks. For the other kinds the advice has the row to itself, or the row is empty in a
      // numerical run.
      std::string third = f.kind == 1 || f.kind == 2 ? "" : "      TRUNCATED PREMATURELY.";
      if (ihdata == 0)
        third += f.kind == 1 || f.kind == 2
                     ? "      INCREASE SPATIAL STEP SIZE TO AVOID THIS PROBLEM."
                     : "  INCREASE SPATIAL STEP SIZE TO AVOID THIS PROBLEM.";
      EXPECT_EQ(row[10], third) << what;
      EXPECT_EQ(row[12], "      <Esc=abort LOXVIN run, any other key to continue execution>")
          << what;
      EXPECT_EQ(b.attr_at(6, 6), 12) << what;
      EXPECT_EQ(kit.row_text(7).substr(29), "*** LOXVIN RUNNING ***") << what;  // after the key
      EXPECT_EQ(kit.attr_at(7, 29), 159) << what;
    }
}

// A pathline that starts on the stagnation point of a well in uniform flow: the velocity at the
// start is almost zero, so ten halvings of the step do not agree with its midpoint.
TEST(LoxvinScreens, StepCheckMessageWaitsForAKey) {
  testsupport::TempDir dir;
  ProblemInput s;
  s.xmin = s.ymin = -5000;
  s.xmax = s.ymax = 5000;
  s.dlmax = 100;
  s.gradt = 0.001f;
  s.pumping = {Pumping{0, 0, 1000, 0.5f, 0, 0, 0}};
  std::string sav = sav_text(s);
  // Start points are patched into the text: a count of zero becomes a count of one with its point.
  // The search runs from the end because earlier records, such as the control record, can end in a
  // zero field too.
  sav.replace(sav.rfind("    0\n"), 6, "    1\n    1  1591.547       0.0\n    0\n");
  Result r;
  r.backend.push_text(" ");
  run_in(r, sav);
  EXPECT_EQ(r.end.code, 0) << r.end.text;
  // One screen means that the message came up once and that one key was enough to go on.
  ASSERT_EQ(r.backend.screens.size(), 1u);
  // Console output from the cursor, which the running notice left behind its text.
  EXPECT_NE(
      r.backend.screens[0].find("*** LOXVIN RUNNING *** MAXIMUM ITERATIONS REACHED IN\n CHECK: "
                                "DECREASE STEP SIZE AND CLOSELY\n CHECK INPUT DATA FOR "
                                "ERRONEOUS VALUES\n\n press any key..."),
      std::string::npos)
      << r.backend.screens[0];
  // The report's copy ends in a blank line, without the key prompt.
  EXPECT_NE(
      r.out.find(" MAXIMUM ITERATIONS REACHED IN CHECK: DECREASE STEP SIZE AND CLOSELY\n CHECK "
                 "INPUT DATA FOR ERRONEOUS VALUES\n\n"),
      std::string::npos);
}

// The break is polled before every 64th step only, so the test needs a path of hundreds of steps
// to be sure of reaching a poll.
TEST(LoxvinScreens, CtrlBreakEndsTheComputation) {
  testsupport::TempDir dir;
  Result r;
  r.backend.push_break();
  run_in(r, sav_text(long_pathline()));
  // A break has its own exit code, unlike Esc at the warning, which ends with 0. The report still
  // holds what was written before it.
  EXPECT_EQ(r.end.code, 254);
  EXPECT_NE(r.out.find("NUMBER OF FORWARD TRACKED PATHLINES ="), std::string::npos);
}

}  // namespace
}  // namespace loxvin::test
