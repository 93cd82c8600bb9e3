// The data screens on a loaded problem: refusals and what is then saved, the screen order under
// PgUp, the help pages and the summary.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "editors/prefnq/editor.h"
#include "editors/prefnq/tests/prefnq_session.h"
#include "screen/screen_text.h"

namespace prefnq::test {
namespace {

using kit::keys::kDel;
using kit::keys::kEnd;
using kit::keys::kEsc;
using kit::keys::kPgDn;
using kit::keys::kPgUp;
using testsupport::read_file;
using testsupport::replaced;
using testsupport::write_file;

// A text expected at a screen position. Rows that leave it as {} get a null text, which the bounds
// test reads as no message to look for.
struct Seen {
  int row, col;
  const char* text;
};

// One run of the editor on kCapture. The pairs in changes are (old, new) text applied in order; an
// empty list means the saved file must equal kCapture byte for byte, so the refused value left no
// trace.
struct RefusalCase {
  const char* what;
  std::vector<kit::Key> keys;
  std::vector<std::pair<const char*, const char*>> changes;  // kCapture as saved
  Seen seen;                                                 // a text some screen showed
  int beeps = -1;                                            // -1: not counted
};

const RefusalCase kRefusals[] = {
    {"51 pumping wells",
     seq({kPgDn, "51\r", " ", kEnd}),
     {},
     {8, 10, "Maximum of 50 pumping wells permitted!  press any key"}},
    {"21 injection wells",
     seq({kPgDn, "\r", "21\r", " ", kEnd}),
     {},
     {8, 10, "Maximum of 20 injection wells permitted! press any key"}},
    {"option 3",
     seq({kPgDn, "\r\r", "3\r", " ", kEnd}),
     {},
     {12, 25, "Must use option (1) or (2)!  press any key..."}},
    {"option 2 without injection wells",
     seq({kPgDn, "\r", "0\r", "2\r", " ", kEnd}),
     {{"    1    1      0.00", "    0    1      0.00"},
      {"               200.0    1800.0     100.0      0.10      0.00      0.00 0 0 0\n", ""}},
     {12, 10, "Option (2) requires 1 or more injection wells! press any key"}},
    {"porosity 0.0098",
     seq({kPgDn, "\r\r\r\r\r", "0.0098\r", " ", kEnd}),
     {},
     {20, 20, "Porosity must be greater than or equal to 0.01!"}},
    {"porosity 1.0",
     seq({kPgDn, "\r\r\r\r\r", "1\r", " ", kEnd}),
     {},
     {20, 20, "Porosity must be less than 1.0!"}},
    {"gradient 0.15 with its caution",
     seq({kPgDn, "\r\r\r\r\r\r", "0.15\r", kEnd}),
     {{"  0.005000", "  0.150000"}},
     {19, 21, "CAUTION: gradient is generally less than 0.1"}},
    {"8 front times",
     seq({kPgDn, kPgDn, kPgDn, kPgDn, "\r", "8\r", " ", kEnd}),
     {},
     {11, 12, "MAXIMUM OF 7 TIME VALUES PERMITTED!  press any key..."}},
    {"150 pathlines twice: one warning, then the most the file holds",
     seq({kPgDn, kPgDn, kPgDn, "\r\r\r\r", "150\r", " ", "\r", "\r", "n", kEnd}),
     {{"      0.0012 1 0", "      0.0099 1 0"}},
     {18, 20, "Generally, 100 pathlines or less is sufficient!"}},
    {"an interval of 150: the most the file holds",
     seq({kPgDn, kPgDn, kPgDn, "\r\r\r\r", "\r", "150\r", "n", kEnd}),
     {{"      0.0012 1 0", "      0.001299 0"}},
     {15, 19, "   Pathline Plotting Interval:"}},
    {"pathlines 0 and interval 0: the defaults",
     seq({kPgDn, kPgDn, kPgDn, "\r\r\r\r", "0\r", "0\r", "n", kEnd}),
     {{"      0.0012 1 0", "      0.0020 1 0"}},
     {12, 19, "          Number of Pathlines:"}},
    {"a well radius of 0",
     seq({kPgDn, kPgDn, kPgDn, "\r\r\r", "0\r", "\r\r", "n", kEnd}),
     {{"     500.0      0.10", "     500.0      0.50"}},
     {11, 19, "              Well Radius (m):"}},
    {"a rate of 0 for a traced well beeps",
     seq({kPgDn, kPgDn, kPgDn, "\r\r", "0\r", kEnd}),
     {},
     {10, 19, "         Pumping Rate (m**3/d):"},
     1},
    {"a rate of 0 for a well not traced",
     seq({kPgDn, kPgDn, "\r\r", "0\r", "\r", "n", kEnd}),
     {{"    1800.0     100.0", "    1800.0       0.0"}},
     {10, 19, "       Recharge Rate (m**3/d):"},
     0},
    {"units 5: feet",
     seq({"\r", "5\r", kEnd}),
     {{"              1    0    2    T", "              2    0    2    T"}},
     {6, 53, "0"}},
    {"XMAX equal to XMIN",
     seq({"\r\r\r", "0\r", " ", kEnd}),
     {},
     {15, 15, "ERROR! XMAX MUST BE GREATER THAN XMIN  press any key..."}},
    {"a step of 300 kept",
     seq({"\r\r\r\r\r\r\r", "300\r", "n", kEnd}),
     {{"   3650.00     10.00", "   3650.00    300.00"}},
     {19, 16, "       Maximum Spatial Step Length:"}},
    {"a step beyond XMAX replaced",
     seq({"\r\r\r\r\r\r\r", "3000\r", "n", kEnd}),
     {},
     {19, 16, "       Maximum Spatial Step Length:"}},
    {"a start point beyond YMAX left by End",
     seq({kPgDn, kPgDn, kPgDn, kPgDn, kPgDn, "\r\r", "3000\r", " ", kEnd}),
     {},
     {13, 30, "Y-COORDINATE GREATER THAN YMAX !!"}},
};

// Plays each row of kRefusals in a directory of its own, so that no FENQAL.SAV of one row is
// loaded by the next, then compares the whole saved file rather than the one field, which also
// catches a change elsewhere.
TEST(PrefnqScreens, RefusalsAndWhatIsThenSaved) {
  for (const RefusalCase& c : kRefusals) {
    SCOPED_TRACE(c.what);
    testsupport::TempDir dir;
    write_file("FENQAL.SAV", kCapture);
    const Session r = run_prefnq(c.keys);
    EXPECT_EQ(r.exit.code, 0);
    std::string expected(kCapture);
    // Each change works on the result of the one before. Option 2 without injection wells needs
    // two: the count goes from 1 to 0 and the well's own line disappears.
    for (const auto& [from, to] : c.changes) expected = replaced(expected, from, to);
    EXPECT_EQ(read_file("FENQAL.SAV"), expected);
    // The message is gone again by the time the session ends, so it is looked for in every shot
    // and not only in the last.
    EXPECT_NE(r.find(c.seen.row, c.seen.col, c.seen.text), nullptr) << c.seen.text;
    if (c.beeps >= 0) {
      EXPECT_EQ(r.beeps, c.beeps);
    }
  }
}

// The fields whose values FENQAL bounds take a value at the bound and refuse one beyond it, so
// no saved value is one the engine refuses. On the front-mode problem, ended with End.
TEST(PrefnqScreens, FieldsTheEngineBoundsTakeTheBoundAndRefuseBeyond) {
  // In kFronts there is an injection well but no pumping well, so three PgDn lead past the
  // general, aquifer and injection well screens to the times. Two Enters pass the time limit and
  // the number of times, and the typed text lands on the first time, 100.
  const auto times_screen = [](std::string_view typed) {
    return seq({kPgDn, kPgDn, kPgDn, "\r\r", typed, kEnd});
  };
  // Passes `before` fields of the aquifer screen with Enter, then types. The literal holds eight
  // Enters, so `before` runs from 0 to 8: 5 stops at the porosity and 8 at the adsorption, the
  // ninth field, which front mode shows.
  const auto aquifer = [](int before, std::string_view typed) {
    return seq({kPgDn, std::string_view("\r\r\r\r\r\r\r\r").substr(0, before), typed, kEnd});
  };
  // The times are sorted when saved: 1e12 typed over the first time, 100, moves to the end, so the
  // expected line starts at 200 and ends in 1.000E+12. The space typed after some refused values
  // answers their message.
  const struct {
    const char* what;
    std::vector<kit::Key> keys;
    std::pair<const char*, const char*> change;  // kFronts as saved; none when refused
    Seen refusal;                                // {} when accepted
  } cases[] = {
      {"a front time at the bound",
       times_screen("1e12\r"),
       {"    7         100.00    200.00    300.00    400.00    500.00    600.00    700.00",
        "    7         200.00    300.00    400.00    500.00    600.00    700.00 1.000E+12"},
       {}},
      {"a front time beyond it",
       times_screen("1.1e12\r "),
       {},
       {21, 12, "MAXIMUM TIME VALUE IS 1.0E+12 DAYS!  press any key..."}},
      {"a porosity just below 1",
       aquifer(5, "0.99\r"),
       {"      0.25  0.001", "      0.99  0.001"},
       {}},
      {"a porosity of 1", aquifer(5, "1\r "), {}, {20, 20, "Porosity must be less than 1.0!"}},
      {"an adsorption of 1",
       aquifer(8, "1\rn"),
       {"     90.00      0.30", "     90.00      1.00"},
       {}},
      {"an adsorption beyond 1", aquifer(8, "1.01\r"), {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    testsupport::TempDir dir;
    write_file("FENQAL.SAV", kFronts);
    const Session r = run_prefnq(c.keys);
    EXPECT_EQ(r.exit.code, 0);
    // An empty pair holds null pointers, so a row without a change is one whose value must be
    // refused.
    const bool accepted = c.change.first != nullptr;
    EXPECT_EQ(read_file("FENQAL.SAV"),
              accepted ? replaced(kFronts, c.change.first, c.change.second) : std::string(kFronts));
    // Counted exactly: a refused value beeps once and an accepted one not at all. For the
    // adsorption of 1.01, which has no message in its row, this and the unchanged file are the
    // whole check.
    EXPECT_EQ(r.beeps, accepted ? 0 : 1);
    if (c.refusal.text != nullptr) {
      EXPECT_NE(r.find(c.refusal.row, c.refusal.col, c.refusal.text), nullptr);
    }
  }
}

// The step shows one decimal, and two where the file keeps a second one; Enter on it keeps it.
TEST(PrefnqScreens, StepLengthShownAsSavedAndKeptByEnter) {
  // The shown texts are padded to ten columns, so a digit left over behind the number fails the
  // comparison.
  const std::pair<const char*, const char*> cases[] = {{"     10.00", "10.0      "},
                                                       {"     10.25", "10.25     "}};
  for (const auto& [saved, shown] : cases) {
    SCOPED_TRACE(saved);
    testsupport::TempDir dir;
    // The 3650.00 in front is part of the match because the aquifer thickness is also written as
    // 10.00; it ties the replacement to the step.
    const std::string sav =
        replaced(kCapture, "   3650.00     10.00", std::string("   3650.00") + saved);
    write_file("FENQAL.SAV", sav);
    // Seven Enters reach the step, the eighth field of the general screen; the next one accepts it
    // as shown, and n answers the screen's prompt. A step of 10.25 shown as 10.2 or 10.3 would be
    // read back changed and saved so.
    const Session r = run_prefnq(seq({"\r\r\r\r\r\r\r", "\r", "n", kEnd}));
    EXPECT_EQ(r.exit.code, 0);
    EXPECT_TRUE(r.shots.front().shows(19, 53, shown)) << r.shots.front().at(19, 53, 10);
    EXPECT_EQ(read_file("FENQAL.SAV"), sav);
  }
}

// The way back must skip the same screens as the way forward. With the head flag at 1 the grid
// comes between the general and the aquifer screen; with no injection wells, PgUp from the pumping
// wells lands on the aquifer screen.
TEST(PrefnqScreens, PgUpLeadsBackThroughTheScreensShown) {
  const std::string with_grid = replaced(kCapture, "    2    T    0", "    2    T    1") +
                                "   20   30    100.00    100.00     50.00\n";
  const std::string no_injection = replaced(
      replaced(kCapture, "    1    1      0.00", "    0    1      0.00"),
      "               200.0    1800.0     100.0      0.10      0.00      0.00 0 0 0\n", "");
  const struct {
    const char* what;
    std::string sav;
    std::vector<kit::Key> keys;
    Seen last;  // the screen left with End
  } cases[] = {
      {"aquifer back to the general screen",
       std::string(kCapture),
       seq({kPgDn, kPgUp, kEnd}),
       {4, 14, "Run Title:"}},
      {"aquifer back to the head-plot grid",
       with_grid,
       seq({kPgDn, kPgDn, kPgUp, kEnd}),
       {5, 12, "UNIFORM GRID INFORMATION FOR PLOTTING HYDRAULIC HEAD"}},
      {"pumping wells back past no injection wells",
       no_injection,
       seq({kPgDn, kPgDn, kPgUp, kEnd}),
       {6, 12, " Number of Pumping Wells in study area:"}},
      {"start points back to the times",
       std::string(kCapture),
       seq({kPgDn, kPgDn, kPgDn, kPgDn, kPgDn, kPgUp, kEnd}),
       {4, 25, "** TEMPORAL PARAMETERS **"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    testsupport::TempDir dir;
    write_file("FENQAL.SAV", c.sav);
    const Session r = run_prefnq(c.keys);
    EXPECT_EQ(r.exit.code, 0);
    // End leaves the screen that PgUp led to, so the last shot tells where it went.
    EXPECT_TRUE(r.shots.back().shows(c.last.row, c.last.col, c.last.text));
    // Moving about without typing must not alter a byte of the file.
    EXPECT_EQ(read_file("FENQAL.SAV"), c.sav);
  }
  testsupport::TempDir dir;
  write_file("FENQAL.SAV", kCapture);
  EXPECT_EQ(run_prefnq(seq({kPgUp})).exit.code, 0);  // PgUp on the first screen saves
  EXPECT_EQ(read_file("FENQAL.SAV"), kCapture);
}

// The help number for help_entry, which takes only the Kit; it must be set before each run_session
// call.
int g_help = 0;
// A small program that shows one help text directly, without loading a problem or passing through
// a data screen.
int help_entry(kit::Kit& kit) {
  kit.spininit();
  Editor e(kit);
  e.forms.defwin();
  kit.setattr(kit::attr::emphasis);
  e.help(g_help);
  kit.stop();
}

// Counts shots, not distinct pages: a page seen in two shots counts twice.
int help_pages(const Session& r) {
  int pages = 0;
  for (const Shot& s : r.shots) pages += s.shows(2, 33, "FENQAL  HELP") ? 1 : 0;
  return pages;
}

// Each pair is a help number and its count of pages.
TEST(PrefnqScreens, HelpPagesOfEachHelpNumber) {
  const std::pair<int, int> cases[] = {{1, 2}, {2, 4}, {3, 2}, {4, 1}, {5, 1}, {6, 1}};
  for (const auto& [n, pages] : cases) {
    SCOPED_TRACE(n);
    g_help = n;
    // Six spaces are more than the longest help, four pages, needs.
    const Session r = testsupport::run_session(&help_entry, seq({"      "}));
    EXPECT_EQ(help_pages(r), pages);
    // The closing prompt's column depends on the help: 26 for number 2, 25 for number 4 and 27 for
    // the others.
    const int last_col = 8 + (n == 2 ? 18 : n == 4 ? 17 : 19);
    EXPECT_TRUE(r.shots.back().shows(22, last_col, "Press any key to continue"));
    // Only a help with a further page to skip is checked for the prompt that offers Esc.
    if (pages > 1) {
      EXPECT_TRUE(r.shots.front().shows(22, 18, "Press any key to continue  <ESC=abort>"));
    }
    if (n == 1) {
      EXPECT_TRUE(r.shots.front().shows(14, 55, " * pumping"));
      EXPECT_TRUE(r.shots.front().shows(11, 61, "(XMAX,YMAX)"));
      // The drawing of the first page must be wiped before the last one is shown.
      EXPECT_FALSE(r.shots.back().shows(14, 55, " * pumping"));
    }
  }
}

TEST(PrefnqScreens, HelpFromAFieldAndBack) {
  testsupport::TempDir dir;
  write_file("FENQAL.SAV", kCapture);
  // Esc on the first of the aquifer screen's four pages; then the head-plot grid's help is that
  // of the screen before it.
  const Session r = run_prefnq(seq({kPgDn, kEsc, "h", kEsc, kEnd}));
  EXPECT_EQ(help_pages(r), 1);
  // Guards the index 3 used below. The shots run: general screen, aquifer screen, menu, first help
  // page, and then the aquifer screen again.
  ASSERT_GE(r.shots.size(), 4u);
  EXPECT_TRUE(r.shots[1].same_cells(r.shots.back()));
  EXPECT_TRUE(r.shots[3].shows(4, 6, "Number of Pumping Wells:"));

  write_file("FENQAL.SAV", replaced(kCapture, "    2    T    0", "    2    T    1") +
                               "   20   30    100.00    100.00     50.00\n");
  // With heads asked for, one PgDn stops at the grid. Two spaces turn its two help pages, and the
  // "Units:" entry shows that they belong to the general screen.
  const Session grid = run_prefnq(seq({kPgDn, kEsc, "h", " ", " ", kEnd}));
  EXPECT_EQ(help_pages(grid), 2);
  EXPECT_NE(grid.find(4, 6, "Units:"), nullptr);
}

TEST(PrefnqScreens, SummaryShowsTheProblemAndAWellThenTheFormAsItWas) {
  testsupport::TempDir dir;
  write_file("FENQAL.SAV", kCapture);
  // After Esc and s, x is no answer and beeps; y asks for a well number, -3 is refused and its
  // message dismissed; y and 1 show the well; n ends the questions and the last space leaves the
  // summary.
  const Session r =
      run_prefnq(seq({kEsc, "s", "x", "y", "-3\r", " ", "y", "1\r", " ", "n", " ", kEnd}));
  EXPECT_EQ(r.exit.code, 0);
  const Shot* summary = r.find(4, 28, "FENQAL PROBLEM SUMMARY");
  ASSERT_NE(summary, nullptr);
  EXPECT_EQ(summary->attr(4, 28), 78);
  EXPECT_TRUE(summary->shows(6, 32, "Simulation Option:   capture zones"));
  EXPECT_TRUE(summary->shows(7, 52, "         1"));
  EXPECT_TRUE(summary->shows(9, 52, "      100. m**2/d"));
  EXPECT_TRUE(summary->shows(10, 52, "  0.005000 m/m"));
  EXPECT_TRUE(summary->shows(14, 52, "     3650. days"));
  EXPECT_NE(r.find(21, 20, "Well number out of range! press any key..."), nullptr);
  const Shot* well = r.find(17, 25, "PUMPING WELL #1  PARAMETERS");
  ASSERT_NE(well, nullptr);
  EXPECT_TRUE(well->shows(18, 52, "     1000. m"));
  EXPECT_TRUE(well->shows(20, 52, "      500. m**3/d"));
  EXPECT_TRUE(well->shows(21, 52, "        12"));
  EXPECT_NE(r.find(22, 28, "<Press Any Key to Continue>"), nullptr);
  EXPECT_GE(r.beeps, 2);  // the summary's tone and the key that is neither y nor n
  // The field behind the menu gets the form back, cell for cell.
  EXPECT_TRUE(r.shots.front().same_cells(r.shots.back()));
  EXPECT_EQ(read_file("FENQAL.SAV"), kCapture);
}

// Function keys whose scan codes are those of the letters (Alt-F7 'n', Shift-F6 'Y') are no
// answer to the summary's question: each beeps and the question stays until a typed n.
TEST(PrefnqScreens, SummaryQuestionTakesOnlyTypedLetters) {
  testsupport::TempDir dir;
  write_file("FENQAL.SAV", kCapture);
  // The same session without the two function keys gives the number of beeps the summary makes by
  // itself, so the difference of 2 belongs to those keys alone.
  const Session plain = run_prefnq(seq({kEsc, "s", "n", " ", kEnd}));
  // The second member, true, marks a function key, whose code here equals that of a letter.
  const Session keys =
      run_prefnq(seq({kEsc, "s", kit::Key{'n', true}, kit::Key{'Y', true}, "n", " ", kEnd}));
  EXPECT_EQ(keys.beeps, plain.beeps + 2);
  // Had the function key with the code of Y counted as a yes, the question about a well would have
  // gone on to its parameters.
  EXPECT_EQ(keys.find(17, 25, "PUMPING WELL #1  PARAMETERS"), nullptr);
  EXPECT_TRUE(keys.shots.back().same_cells(plain.shots.back()));
  EXPECT_EQ(read_file("FENQAL.SAV"), kCapture);
}

// The control menu opened again from the summary's well-number field saves and restores its own
// screen: the summary comes back, and so does the form behind the first menu.
TEST(PrefnqScreens, MenuInsideTheSummaryRestoresBothScreens) {
  testsupport::TempDir dir;
  write_file("FENQAL.SAV", kCapture);
  // The second Esc is pressed in the well-number field; x leaves the menu opened there, and the 1
  // typed next must still reach that field.
  const Session r = run_prefnq(seq({kEsc, "s", "y", kEsc, "x", "1\r", " ", "n", " ", kEnd}));
  EXPECT_EQ(r.exit.code, 0);
  // Looks for one shot with both the menu line and the summary's title, which proves that the menu
  // was opened over the summary and not over the form.
  const auto nested = std::find_if(r.shots.begin(), r.shots.end(), [](const Shot& s) {
    return s.shows(21, 11, "(H)ELP   (M)AIN") && s.shows(4, 28, "FENQAL PROBLEM SUMMARY");
  });
  EXPECT_NE(nested, r.shots.end());
  EXPECT_NE(r.find(17, 25, "PUMPING WELL #1  PARAMETERS"), nullptr);
  EXPECT_TRUE(r.shots.front().same_cells(r.shots.back()));
  EXPECT_EQ(read_file("FENQAL.SAV"), kCapture);
}

}  // namespace
}  // namespace prefnq::test
