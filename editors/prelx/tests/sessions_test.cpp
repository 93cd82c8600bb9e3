// Whole PRELX sessions: new problems of both options typed in, reloads that must leave the file
// as it was, quitting, and the order of the screens with the targets of PgUp.
#include <gtest/gtest.h>

#include "editors/prelx/tests/session.h"
#include "testsupport/testsupport.h"

namespace prelx::test {
namespace {

using kit::keys::kEnd;
using kit::keys::kEsc;
using kit::keys::kHome;
using kit::keys::kPgDn;
using kit::keys::kPgUp;
using testsupport::read_file;
using testsupport::write_file;

// Starts in an empty directory, so the values in the saved file come from the typed keys and the
// editor's own defaults and adjustments.
TEST(PrelxSession, NewSemiAnalyticalProblem) {
  testsupport::TempDir dir;
  const Session r = run_prelx(semi_session());
  EXPECT_EQ(r.exit.code, 0);
  EXPECT_EQ(read_file("LOXVIN.SAV"), kSemi);
  // A beep marks a refused key or value, so none may sound while a valid problem is typed.
  EXPECT_EQ(r.beeps, 0);

  const Shot& first = r.shots.front();
  EXPECT_TRUE(first.shows(3, 24, "- -  L O X V I N   O P T I O N S - -"));
  EXPECT_TRUE(first.shows(9, 15, "1 - SEMI-ANALYTICAL calculation of Capture Zones for"));
  EXPECT_TRUE(first.shows(13, 15, "2 - NUMERICAL calculation of Capture Zones using the"));
  EXPECT_TRUE(first.shows(21, 32, "Enter Choice:"));
  EXPECT_EQ(first.attr(21, 32), 7);
  EXPECT_EQ(first.attr(9, 15), 31);

  const Shot* general = r.find(3, 14, "Run Title:");
  // ASSERT and not EXPECT, because the checks that follow go through the pointer and a missing
  // screen would make it null. The same holds for the other screens looked up this way.
  ASSERT_NE(general, nullptr);
  EXPECT_TRUE(general->shows(2, 35, "-- LOXVIN --"));
  EXPECT_EQ(general->attr(2, 35), 28);
  EXPECT_TRUE(general->shows(24, 5, "<Enter> = select value   <Esc> = options menu"));
  EXPECT_TRUE(general->shows(9, 37, "Aquifer Type Selection:"));
  EXPECT_TRUE(general->shows(15, 25, "Perform Hydraulic Head Calculation:"));

  const Shot* area = r.find(5, 17, "** STUDY AREA BOUNDARIES AND STEP LENGTH **");
  ASSERT_NE(area, nullptr);
  EXPECT_TRUE(area->shows(15, 17, "Maximum Spatial Step Length (m):"));

  const Shot* well = r.find(4, 25, "** PUMPING WELL PARAMETERS **");
  ASSERT_NE(well, nullptr);
  EXPECT_TRUE(well->shows(6, 29, " Pumping Well Number "));
  EXPECT_EQ(well->attr(6, 29), 95);
  EXPECT_EQ(well->ch(6, 51), '1');
  EXPECT_TRUE(well->shows(11, 32, "Well Radius (m):"));
  // The wells share one form and differ in the number at column 51. The shot above shows 1 there;
  // this one shows that the form came up again for the second well.
  EXPECT_TRUE(r.find(6, 51, "2") != nullptr);

  const Shot* reverse = r.find(6, 20, "Number of Reverse Pathlines:");
  ASSERT_NE(reverse, nullptr);
}

// Both input files must exist before the run, since the session names them on the first data
// screen. The study area in the saved file, 0 to 100 both ways, is never typed; it comes from the
// outer grid lines.
TEST(PrelxSession, NewNumericalProblemWithGridFile) {
  testsupport::TempDir dir;
  write_file("GRID.TXT", kGridText);
  write_file("HEADS.DAT", kHeads);
  const Session r = run_prelx(numerical_session());
  EXPECT_EQ(r.exit.code, 0);
  EXPECT_EQ(read_file("LOXVIN.SAV"), kNumerical);

  const Shot* kind = r.find(10, 17, "1 - RECTANGULAR FINITE ELEMENT MODEL or");
  ASSERT_NE(kind, nullptr);
  EXPECT_TRUE(kind->shows(14, 17, "2 - BLOCK-CENTERED FINITE DIFFERENCE MODEL"));
  const Shot* general = r.find(9, 15, "Is a Rectangular Grid with Constant Spacings");
  ASSERT_NE(general, nullptr);
  EXPECT_TRUE(r.find(17, 17, "Read Gridline Coordinates From File? (Y/N):") != nullptr);
  EXPECT_TRUE(r.find(19, 29, "Grid File Name:") != nullptr);
  // The counts read from the file are shown on the count screen.
  const Shot* counts = r.find(5, 20, "** NONUNIFORM GRID INPUT PARAMETERS **");
  ASSERT_NE(counts, nullptr);
  // The screen lists rows above columns, while GRID.TXT gives the 3 column lines first and the 2
  // row lines after them. Swapped counts would show here.
  EXPECT_TRUE(counts->shows(8, 50, "2 "));
  EXPECT_TRUE(counts->shows(9, 50, "3 "));
  EXPECT_TRUE(r.find(6, 50, "50.0") != nullptr);
}

// The grid lines typed on their screens, without a grid-line file: the lines need only ascend,
// and the study area is taken from the outer lines.
TEST(PrelxSession, NewNumericalProblemWithTypedGrid) {
  testsupport::TempDir dir;
  write_file("HEADS.DAT", kHeads);
  // The grid-file question is answered with n, so the counts are typed as 2 rows and 3 columns.
  // The third column line is first given as 50, equal to the second, and then as 100.
  std::vector<kit::Key> keys =
      seq({"2\r", "1\r", "NUM B\r0\rn\ry\rHEADS.DAT\rn\r", "n", "2\r3\r1\r", "n", "0\r50\r50\r",
           " ", "100\r", "n", "0\r100\r", "n"});
  // From the aquifer values on, the keys are those of numerical_session, so both ways of entering
  // the grid must end in the same file.
  for (kit::Key k : seq({"1\r0\r100\r10\r.25\r", "n", "3650\r365\r", "n", "50\r50\r1000\r1\r10\r",
                         "n", "0\r", "n", "0\r", "n"})) {
    keys.push_back(k);
  }
  const Session r = run_prelx(keys);
  EXPECT_EQ(r.exit.code, 0);
  EXPECT_EQ(read_file("LOXVIN.SAV"), kNumerical);
  // The third column line equal to the second is refused.
  EXPECT_NE(r.find(7, 60, "<must be larger"), nullptr);
}

TEST(PrelxSession, LoadedProblemSavedUnchanged) {
  struct Case {
    const char* name;
    std::string_view file;
    std::vector<kit::Key> keys;
  };
  // End saves from the option screen without visiting the others, while Enter on every field makes
  // the editor take each shown value in again, so a value that lost digits on the screen would
  // change the file. The numerical problem has eleven screens, from the options to the reverse
  // points, and the eleventh PgDn leaves the last one and saves.
  const Case cases[] = {
      {"semi, End at once", kSemi, {kEnd}},
      {"semi, Enter through every screen", kSemi, enter_through_semi()},
      {"numerical, End at once", kNumerical, {kEnd}},
      {"numerical, PgDn through every screen", kNumerical,
       seq({kPgDn, kPgDn, kPgDn, kPgDn, kPgDn, kPgDn, kPgDn, kPgDn, kPgDn, kPgDn, kPgDn})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testsupport::TempDir dir;
    write_file("LOXVIN.SAV", c.file);
    write_file("HEADS.DAT", kHeads);
    const Session r = run_prelx(c.keys);
    EXPECT_EQ(r.exit.code, 0);
    EXPECT_EQ(read_file("LOXVIN.SAV"), c.file);
  }
}

TEST(PrelxSession, QuitLeavesTheFileAlone) {
  testsupport::TempDir dir;
  write_file("LOXVIN.SAV", kSemi);
  // On the title field: Esc, Q, then Esc returns to the form; Esc, Q and any key quits.
  const Session r = run_prelx(seq({"\r", kEsc, "q", kEsc, "X", kEsc, "q", "x"}));
  EXPECT_EQ(r.exit.code, 0);
  // The title on the screen had already become XWO WELLS, so finding TWO WELLS in the file shows
  // that quitting dropped an edit and not merely that nothing had changed.
  EXPECT_EQ(read_file("LOXVIN.SAV"), kSemi);
  const Shot* quit = r.find(5, 8, "EXECUTION OF LOXVIN PREPROCESSOR HALTED -");
  ASSERT_NE(quit, nullptr);
  EXPECT_TRUE(quit->shows(7, 8, "REVISIONS (IF ANY) TO CURRENT DATA SET WILL NOT BE SAVED"));
  EXPECT_EQ(quit->attr(5, 8), 12);
  // Esc on the quit screen brings the form back as it was before the menu, cursor included.
  const Shot& form = r.shots[1];
  // The X typed after the return replaces the first letter of the title, which shows that the
  // cursor stands at the start of the field again.
  const Shot* back = r.find(3, 25, "XWO WELLS");
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->at(5, 15, 60), form.at(5, 15, 60));
}

// Which screen PgUp leads to: the title of the screen each key script reaches last.
TEST(PrelxSession, PreviousScreens) {
  struct Case {
    const char* name;
    std::string_view file;
    std::vector<kit::Key> keys;
    int row, col;
    const char* title;
  };
  const std::string uniform = replaced(kNumerical, "    0    0    1    1    1    0    0    0",
                                       "    0    1    1    1    1    0    0    0");
  // A uniform grid has its flag set and no coordinate lines, so both replacements are needed
  // before the file can be loaded.
  const std::string uniform_file =
      replaced(uniform, "    3    2    1\n       0.0      50.0     100.0\n       0.0     100.0\n",
               "    3    2    1\n");
  const std::string with_heads = replaced(kSemi, "    0    1    1    0    0    0    0    0",
                                          "    0    1    1    0    0    0    0    1") +
                                 "   10   10      0.00      0.00     10.00\n";
  // The scripts go forward with PgDn and back once. With a uniform grid the fourth PgDn already
  // reaches LXMEN3, as there are no screens for single grid lines; with a non-uniform grid it
  // takes six, because the counts, column lines and row lines each have their own.
  const Case cases[] = {
      {"numerical uniform grid: LXMEN3 back to the uniform grid", uniform_file,
       seq({kPgDn, kPgDn, kPgDn, kPgDn, kPgUp}), 5, 21, "** UNIFORM GRID INPUT PARAMETERS **"},
      {"non-uniform grid: its counts back to the first data screen", kNumerical,
       seq({kPgDn, kPgDn, kPgDn, kPgUp}), 9, 15, "Is a Rectangular Grid with Constant Spacings"},
      {"non-uniform grid: LXMEN3 back to the row lines", kNumerical,
       seq({kPgDn, kPgDn, kPgDn, kPgDn, kPgDn, kPgDn, kPgUp}), 3, 26, "ROW GRID-LINE COORDINATES"},
      {"head-plot grid: the study area back to it", with_heads, seq({kPgDn, kPgDn, kPgDn, kPgUp}),
       5, 12, "UNIFORM GRID INFORMATION FOR PLOTTING HYDRAULIC HEAD"},
      {"no recharge wells: the forward points back past them to the pumping wells", kSemi,
       seq({kPgDn, kPgDn, kPgDn, kPgDn, kPgDn, kPgDn, kPgUp}), 4, 25,
       "** PUMPING WELL PARAMETERS **"},
      {"semi: the first data screen back to the option screen", kSemi, seq({kPgDn, kPgUp}), 3, 24,
       "- -  L O X V I N   O P T I O N S - -"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testsupport::TempDir dir;
    write_file("LOXVIN.SAV", c.file);
    write_file("HEADS.DAT", kHeads);
    std::vector<kit::Key> keys = c.keys;
    // Home leaves the editor from the screen that PgUp reached, so the last shot is that screen
    // and the exit code is 0 instead of the 254 of a script that runs out.
    keys.push_back(kHome);
    const Session r = run_prelx(keys);
    EXPECT_EQ(r.exit.code, 0);
    ASSERT_GE(r.shots.size(), 2u);
    const Shot& last = r.shots.back();
    EXPECT_TRUE(last.shows(c.row, c.col, c.title)) << last.at(c.row, 0, 80);
    EXPECT_EQ(read_file("LOXVIN.SAV"), c.file);
  }
}

TEST(PrelxSession, NewProblemLeftOnTheOptionScreen) {
  testsupport::TempDir dir;
  // PgDn without a choice only beeps; PgUp then saves the all-zero problem, whose aquifer is
  // written as the readers take it (uniform).
  const Session r = run_prelx({kPgDn, kPgUp});
  EXPECT_EQ(r.exit.code, 0);
  EXPECT_EQ(r.beeps, 1);
  // The three zero counts, for wells, forward points and reverse points, are followed by no lines
  // of their own, which is why the file ends so early.
  EXPECT_EQ(read_file("LOXVIN.SAV"), std::string(50, ' ') +
                                         "\n"
                                         "    0    0    1    0    0    0    0    0\n"
                                         "       0.0       0.0       0.0       0.0\n"
                                         "       0.0\n"
                                         "      0.00      0.00      0.00      0.00\n"
                                         "      0.00      0.00\n"
                                         "    0    0\n"
                                         "  0.000000      0.00    0\n"
                                         "    0\n"
                                         "    0\n");
}

TEST(PrelxSession, NumericalChoiceClearsSemiAnalyticalItems) {
  testsupport::TempDir dir;
  // The first option field set to 2 makes the aquifer unconfined and the last set to 1 asks for
  // heads. Each brings a further line, added below: one after the boundary line, the other at the
  // end of the file.
  const std::string unconfined_heads = replaced(kSemi, "    0    1    1    0    0    0    0    0",
                                                "    2    1    1    0    0    0    0    1");
  // An unconfined problem with head calculation turned numerical: no head-plot grid screen,
  // and recharge wells may be given again.
  std::string file = replaced(unconfined_heads, "  0.001000      0.00    0\n",
                              "  0.001000      0.00    0\n  0.000000     10.00\n") +
                     "   10   10      0.00      0.00     10.00\n";
  write_file("LOXVIN.SAV", file);
  write_file("HEADS.DAT", kHeads);
  // Two bare Enters keep the title and the aquifer type. The first y chooses a uniform grid, so no
  // grid-line file is asked for after HEADS.DAT.
  const Session r = run_prelx(seq({"2\r", "1\r", "\r\r", "y\ry\rHEADS.DAT\r", "n"}));
  EXPECT_EQ(r.exit.code, 254);  // the script ends on the next screen
  const Shot& last = r.shots.back();
  EXPECT_TRUE(last.shows(5, 21, "** UNIFORM GRID INPUT PARAMETERS **")) << last.at(5, 0, 80);
}

}  // namespace
}  // namespace prelx::test
