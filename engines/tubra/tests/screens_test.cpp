// The screens of TUBRA on the headless backend, each as it stands when its key is read.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "engines/tubra/tests/fixtures.h"
#include "engines/tubra/tubra.h"
#include "testsupport/testsupport.h"

namespace tubra::test {
namespace {

namespace fs = std::filesystem;
using testsupport::read_file;

// Rows count from 0 at the top. The expected texts carry their leading blanks but no padding on
// the right.
std::string row(const kit::Cells& cells, int r) { return kit::row_text(cells, r); }

// One run of the whole program in process. Keys must be pushed on the backend before run(), since
// the script can't be added to while the program waits; afterwards exit holds the exit code and
// the backend holds the screens.
struct Session {
  RecordingBackend backend;
  kit::ProgramExit exit;
  void run() { exit = kit::run_program(backend, &tubra_entry); }
};

TEST(Screens, MissingOrEmptyProblemFile) {
  testsupport::TempDir dir;
  // The directory outlives the passes: the first finds no file, the second finds the empty one the
  // first left behind, and the third gets one written empty. All three must look the same.
  for (int pass = 0; pass < 3; ++pass) {
    SCOPED_TRACE(pass);
    if (pass == 2) testsupport::write_file("TUBRA.SAV", "");
    Session s;
    s.backend.push_text(" ");
    s.run();
    EXPECT_EQ(s.exit.code, 0);
    ASSERT_EQ(s.backend.cells_seen.size(), 1u);
    const kit::Cells& c = s.backend.cells_seen[0];
    EXPECT_EQ(row(c, 7), std::string(19, ' ') + "ERROR!! - INPUT FILE TUBRA.SAV DOES NOT EXIST");
    EXPECT_EQ(row(c, 8), std::string(19, ' ') + "      OR IS EMPTY!  YOU MUST LOAD A PREVIOUS");
    EXPECT_EQ(row(c, 9), std::string(19, ' ') + "      PROBLEM OR ENTER A NEW PROBLEM TO CONTINUE");
    EXPECT_EQ(row(c, 11), std::string(19, ' ') + "      ... press any key to continue");
    // The problem file is left behind empty; the report and plot file exist without content.
    EXPECT_TRUE(fs::exists("TUBRA.SAV"));
    EXPECT_EQ(fs::file_size("TUBRA.SAV"), 0u);
    EXPECT_EQ(read_file("TUBRA.OUT"), "");
    EXPECT_EQ(read_file("ZORP.PLT"), "");
  }
}

TEST(Screens, ReadErrorAndEarlyEnd) {
  struct Case {
    const char* name;
    std::string text;
    std::vector<std::pair<int, std::string>> rows;
  };
  ProblemInput input;
  input.wells = {WellInput{}, WellInput{}};
  const std::string good = sav_text(input);
  std::string letter = good;
  // The first line end closes the title, so 5 further on is column 5 of xmin: "   -1000.0" becomes
  // "   -X000.0".
  letter[good.find('\n') + 5] = 'X';
  ProblemInput thin = input;
  thin.wells[0].poros = 0;
  // Only the listed rows are compared. In the last case the final "       0.0" is the yw field of
  // well 2, as the F10.2 zeros after it have one blank fewer; the text stops 4 columns into that
  // field.
  const Case cases[] = {
      {"letter in record 2",
       letter,
       {{5, "ERROR DURING READ IN SUBROUTINE TBRINP !!"},
        {6, "Closely check all model options and input parameters.If you"},
        {7, "loaded a previous problem, was an appropriate input file specified?"},
        {9, "press any key to continue..."}}},
      {"porosity of zero",
       sav_text(thin),
       {{5, "ERROR DURING READ IN SUBROUTINE TBRINP !!"},
        {8, "WELL 1: POROSITY IS ZERO"},
        {9, "press any key to continue..."}}},
      {"end inside record 4 of well 2",
       good.substr(0, good.rfind("       0.0") + 4),
       {{5, "UNEXPECTED END OF FILE ENCOUNTERED IN SUBROUTINE TBRINP !!"},
        {6, "Closely check all model options and input parameters."},
        {8, "press any key to continue..."}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testsupport::TempDir dir;
    // An older report must be gone even when the problem can't be read, which the last check of
    // the loop confirms.
    testsupport::write_file("TUBRA.OUT", "old report\n");
    testsupport::write_file("TUBRA.SAV", c.text);
    Session s;
    s.backend.push_text(" ");
    s.run();
    EXPECT_EQ(s.exit.code, 0);
    ASSERT_EQ(s.backend.cells_seen.size(), 1u);
    const kit::Cells& cells = s.backend.cells_seen[0];
    for (const auto& [r, text] : c.rows) {
      EXPECT_EQ(row(cells, r), std::string(10, ' ') + text);
      EXPECT_EQ(cells[r][10].attr, 12);
    }
    EXPECT_EQ(read_file("TUBRA.OUT"), "");
  }
}

TEST(Screens, RunningNoticeStaysAtTheEnd) {
  testsupport::TempDir dir;
  ProblemInput input;
  WellInput w;
  w.iczopt = 2;
  w.ttime = 50;
  w.npath = 4;
  input.wells = {w};
  testsupport::write_file("TUBRA.SAV", sav_text(input));
  Session s;
  s.run();
  EXPECT_EQ(s.exit.code, 0);
  // Taken from the backend after the run and not from cells_seen, because no key is read while the
  // notice stands.
  EXPECT_EQ(s.backend.row_text(7), std::string(29, ' ') + "*** TUBRA RUNNING ***");
  EXPECT_EQ(s.backend.attr_at(7, 29), 159);
  EXPECT_TRUE(s.backend.cursor_visible());
}

TEST(Screens, StagnationPointOutsideTheStudyArea) {
  testsupport::TempDir dir;
  ProblemInput input;
  // The distance is Q / (2 pi U) = 500 / (2 pi * 1) = 79.58, which is 29.58 beyond this limit. The
  // 40 units the screen asks for would move xmax to 90 and take the point in.
  input.xmax = 50;  // the stagnation point lies at x = 79.58
  input.wells = {WellInput{}};
  testsupport::write_file("TUBRA.SAV", sav_text(input));
  Session s;
  s.backend.push_text(" ");
  s.run();
  EXPECT_EQ(s.exit.code, 0);
  EXPECT_EQ(s.backend.beeps(), 1);
  ASSERT_EQ(s.backend.cells_seen.size(), 1u);
  const kit::Cells& c = s.backend.cells_seen[0];
  EXPECT_EQ(row(c, 7), std::string(10, ' ') + "ERROR: STAGNATION POINT OUTSIDE PROBLEM BOUNDS !!");
  EXPECT_EQ(row(c, 9),
            " INCREASE PROBLEM BOUNDARY       40. UNITS IN DIRECTION  OF XMAX TO OBTAIN");
  EXPECT_EQ(row(c, 10), " CAPTURE ZONE FOR WELL #    1");
  EXPECT_EQ(row(c, 12), "          press any key to continue...");
  EXPECT_EQ(c[7][10].attr, 7);
  const std::string out = read_file("TUBRA.OUT");
  // The report gives the local coordinate. The local x axis runs against the flow, so the point
  // downstream of the well is negative here though it lies at positive x in the user frame.
  EXPECT_NE(out.find("\n\n               STAGNATION POINT OUTSIDE PLOTTING LIMITS\n"
                     "               STAGNATION POINT X COORDINATE =   -79.5773\n"),
            std::string::npos);
  // The bounds and the well heading are written before the stagnation point is refused, so they
  // remain without a curve.
  EXPECT_EQ(read_file("ZORP.PLT"),
            "    -1000.       50.     -500.      500.    0\n WELL NUMBER    1\n");
}

TEST(Screens, ZeroGradientEndsTheWellOnly) {
  testsupport::TempDir dir;
  ProblemInput input;
  WellInput still;
  still.gradt = 0;
  WellInput moving;
  moving.npath = 2;
  input.wells = {still, moving};
  testsupport::write_file("TUBRA.SAV", sav_text(input));
  Session s;
  // One key is enough: only the first well stops at a screen.
  s.backend.push_text(" ");
  s.run();
  EXPECT_EQ(s.exit.code, 0);
  ASSERT_EQ(s.backend.cells_seen.size(), 1u);
  const kit::Cells& c = s.backend.cells_seen[0];
  EXPECT_EQ(row(c, 7), std::string(10, ' ') + "EXECUTION OF TUBRA STOPPED!");
  EXPECT_EQ(row(c, 9), std::string(10, ' ') + "CAN NOT HAVE STEADY-STATE OR HYBRID CAPTURE ZONE");
  EXPECT_EQ(row(c, 10), std::string(10, ' ') + "WITH ZERO HYDRAULIC GRADIENT.");
  EXPECT_EQ(row(c, 12), std::string(10, ' ') + "press any key to continue...");
  EXPECT_EQ(c[7][10].attr, 12);
  const std::string plt = read_file("ZORP.PLT");
  // The heading of well 1 is followed directly by that of well 2, so the first well left no data
  // and the second was still traced.
  EXPECT_NE(plt.find(" WELL NUMBER    1\n WELL NUMBER    2\n         2\n"), std::string::npos);
}

TEST(Screens, PointLimitWarning) {
  // Steps of 1 m: the dividing streamlines need far more than 500 points.
  ProblemInput input;
  // At 1 m a step, 500 points cover about 500 m, while the study area reaches 1000 m upstream of
  // the well.
  input.dlmax = 1;
  input.wells = {WellInput{}};
  for (bool esc : {true, false}) {
    SCOPED_TRACE(esc ? "Esc" : "another key");
    testsupport::TempDir dir;
    testsupport::write_file("TUBRA.SAV", sav_text(input));
    Session s;
    if (esc) {
      s.backend.push(kit::keys::kEsc);
    } else {
      s.backend.push(kit::keys::kDown);  // a cursor key continues; only Esc aborts
      s.backend.push_text("x");
    }
    s.run();
    EXPECT_EQ(s.exit.code, 0);
    // Both dividing streamlines hit the limit and each warning reads one key. Esc at the first
    // means the second never appears.
    ASSERT_EQ(s.backend.cells_seen.size(), esc ? 1u : 2u);
    const kit::Cells& c = s.backend.cells_seen[0];
    EXPECT_EQ(row(c, 6), "      ** WARNING **");
    // The first text line is wider than the screen and wraps, as console output does.
    EXPECT_EQ(row(c, 7),
              "            MAXIMUM NUMBER OF ALLOWABLE POINTS ( 500) EXCEEDED FOR PATHLINE NO.");
    // The text up to "NO." fills 79 columns, so the pathline number lands on this row and the
    // lines after it stand one row lower.
    EXPECT_EQ(row(c, 8), " 1");
    EXPECT_EQ(row(c, 9),
              "      IN AKTRAK.  THE CORRESPONDING CAPTURE ZONE WILL BE TRUNCATED PREMATURELY.");
    EXPECT_EQ(row(c, 10), "      INCREASE SPATIAL STEP SIZE TO AVOID THIS PROBLEM.");
    EXPECT_EQ(row(c, 12), "      <Esc=abort TUBRA run, any other key to continue execution>");
    EXPECT_EQ(c[6][6].attr, 12);
    const std::string plt = read_file("ZORP.PLT");
    if (esc) {
      // The run ends at once; what was written stays.
      EXPECT_EQ(plt, "    -1000.      500.     -500.      500.    0\n WELL NUMBER    1\n");
      EXPECT_NE(read_file("TUBRA.OUT").find("     WELL NUMBER   1\n"), std::string::npos);
    } else {
      EXPECT_EQ(s.backend.row_text(7), std::string(29, ' ') + "*** TUBRA RUNNING ***");
      // The point count of a line cut at the limit.
      EXPECT_NE(plt.find("\n       500\n"), std::string::npos);
    }
  }
}

TEST(Screens, PointLimitWithoutAScreenCutsTheLinesAndGoesOn) {
  // The tracing driven on its own, without a kit: the warning is passed over, as after a key
  // other than Esc, and the dividing streamlines end at the point limit.
  ProblemInput input;
  input.dlmax = 1;
  input.wells = {WellInput{}};
  Traced t(input);
  // Must come after the constructor, which points the tracer at its own kit.
  t.tracer.kit = nullptr;
  t.run();
  EXPECT_NE(t.plot.str().find("\n       500\n"), std::string::npos);
}

TEST(Screens, CtrlBreakEndsTheTracing) {
  testsupport::TempDir dir;
  ProblemInput input;
  input.wells = {WellInput{}};
  testsupport::write_file("TUBRA.SAV", sav_text(input));
  Session s;
  s.backend.push_break();
  s.run();
  EXPECT_EQ(s.exit.code, 254);
  // No screen was kept, so the break took effect without a key read.
  EXPECT_TRUE(s.backend.cells_seen.empty());
}

TEST(Screens, StepCheckLimit) {
  // A velocity far larger everywhere beyond the start point defeats every halving.
  RecordingBackend backend;
  backend.push_text(" ");
  kit::Kit kit(backend);
  std::ostringstream report;
  Tracer t;
  t.kit = &kit;
  t.report = &report;
  // Speed is 1e-9 at the start point and 1 at any x above 0. Halving the step from 5 still leaves
  // its end above 0, so the two speeds never come closer.
  t.velocity = [](real x, real, real& vx, real& vy) {
    vx = x > 0 ? 1.0f : 1e-9f;
    vy = 0;
  };
  Well w;
  w.dlmax = 5;
  // The step as it stands before the check: 5 long in x, with dt the time it takes at the start
  // point's speed, 5 / 1e-9. check changes dl in place.
  real dl = 5, dt = dl / 1e-9f, dx = 5, dy = 0, xn = 5, yn = 0;
  check(t, w, dt, dl, 0, 0, xn, yn, dx, dy, 1);
  // Twenty halvings, 5 / 1048576 or about 4.8e-6, and then the check gives up and reports.
  EXPECT_FLOAT_EQ(dl, 5.0f / (1 << 20));
  EXPECT_EQ(report.str(),
            " MAXIMUM ITERATIONS REACHED IN CHECK: DECREASE STEP SIZE AND CLOSELY\n"
            " CHECK INPUT DATA FOR ERRONEOUS VALUES\n\n");
  ASSERT_EQ(backend.cells_seen.size(), 1u);
  const kit::Cells& c = backend.cells_seen[0];
  EXPECT_EQ(row(c, 0), " MAXIMUM ITERATIONS REACHED IN CHECK: DECREASE STEP SIZE AND CLOSELY");
  EXPECT_EQ(row(c, 1), " CHECK INPUT DATA FOR ERRONEOUS VALUES");
  EXPECT_EQ(row(c, 3), " press any key...");
  // The single scripted key was used up by the prompt, so check did wait for it.
  EXPECT_TRUE(backend.script_empty());
}

}  // namespace
}  // namespace tubra::test
