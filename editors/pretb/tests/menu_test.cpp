// The control menu's summary and help pages.
#include <gtest/gtest.h>

#include "editors/pretb/tests/session.h"
#include "testsupport/testsupport.h"

namespace pretb::test {
namespace {

using kit::keys::kEnd;
using kit::keys::kEsc;
using kit::keys::kPgDn;
using testsupport::read_file;
using testsupport::write_file;

// Checks the path through summary() that asks no question: with one well, s in the menu leads
// straight to the sheet.
TEST(PretbMenu, SummaryOfTheOnlyWellOpensAtOnce) {
  testsupport::TempDir dir;
  write_file("TUBRA.SAV", kHybrid);
  // Esc opens the menu, s the summary, the space closes it, and End saves and leaves.
  const Session r = run_pretb(seq({kEsc, "s", " ", kEnd}));
  EXPECT_EQ(r.exit.code, 0);
  const Shot* s = r.find(4, 21, "SUMMARY OF INPUT DATA FOR WELL #");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->attr(4, 21), 78);
  EXPECT_EQ(s->ch(4, 54), '1');
  // The next cell holds no character, so the number is written without padding.
  EXPECT_EQ(s->ch(4, 55), 0);
  // Labels from their columns, values from column 52 as their formats write them.
  const struct {
    int row, col;
    const char* label;
    // Ten columns of number, then the unit: F10.0 writes 500 as six blanks and "500." before
    // m**3/d.
    const char* value;
  } rows[] = {{6, 37, "X Coordinate:", "     1000. m"},
              {8, 30, "Well Discharge Rate:", "      500. m**3/d"},
              {10, 31, "Hydraulic Gradient:", "  0.005000 m/m"},
              {12, 33, "Aquifer Porosity:", "    0.20 dimensionless"},
              {14, 36, "Boundary Type:", " no boundary"},
              {15, 19, "Distance from Well to Boundary:", "        0. m"},
              {17, 32, "Capture Zone Type:", " hybrid"},
              {18, 38, "Travel Time:", "     3650. days"},
              {19, 30, "Number of Pathlines:", "         0"}};
  for (const auto& row : rows) {
    EXPECT_TRUE(s->shows(row.row, row.col, row.label)) << row.label;
    EXPECT_TRUE(s->shows(row.row, 52, row.value)) << row.label;
  }
  EXPECT_TRUE(s->shows(21, 26, "<Press Any Key to Continue>"));
  EXPECT_EQ(s->attr(6, 52), 79);
  // The summary ends on the field it was asked from, with the form restored.
  EXPECT_TRUE((s + 1)->same_cells(r.shots.front()));
}

TEST(PretbMenu, SummaryChoosesOneOfTheFirstNineWells) {
  testsupport::TempDir dir;
  Problem p = hybrid_problem();
  p.nwells = 12;
  // Wells 2 to 12 start as copies of well 1 and get an X of 100 times their number, so the 700
  // found below shows that well 7 was chosen.
  for (int k = 2; k <= 12; ++k) {
    copy_well(p, 1, k);
    p.xw(k) = 100.0f * static_cast<float>(k);
  }
  p.iunits = 1;
  // The file comes from the writer itself, so a session that changes nothing must give back the
  // same text.
  const std::string file = problem_text(p);
  write_file("TUBRA.SAV", file);
  // First round: x is not numeric and beeps, 0 is out of range, and the space answers the message.
  // Second round: 7 opens the summary.
  const Session r = run_pretb(seq({kEsc, "s", "x", "0", " ", kEsc, "s", "7", " ", kEnd}));
  EXPECT_EQ(r.exit.code, 0);
  EXPECT_EQ(read_file("TUBRA.SAV"), file);
  EXPECT_NE(r.find(21, 7, "  Input well number for which summary is desired:"), nullptr);
  EXPECT_NE(r.find(21, 7, " The selected well number is out of range !!    press any key..."),
            nullptr);
  EXPECT_EQ(r.beeps, 1);  // the letter
  const Shot* s = r.find(4, 21, "SUMMARY OF INPUT DATA FOR WELL #");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->ch(4, 54), '7');
  EXPECT_TRUE(s->shows(6, 52, "      700. ft"));
  EXPECT_TRUE(s->shows(9, 52, "      100. ft**2/d"));
}

// Walks to each screen with PgDn and opens its help twice, once through to the last page and once
// aborted on page 1.
TEST(PretbMenu, HelpPagesOfEachScreen) {
  struct Case {
    const char* name;
    std::vector<kit::Key> to_screen;
    const char* headings[3];
  };
  const std::vector<Case> cases = {
      {"general data", {}, {"Units:", "Definition of Study Area:", "Spatial Step Length:"}},
      // The head-plot grid screen shows the pages of the screen before it.
      {"head grid", {kPgDn}, {"Units:", "Definition of Study Area:", "Spatial Step Length:"}},
      {"aquifer", {kPgDn, kPgDn}, {"Well Location:", "Gradient:", "Porosity:"}},
      {"boundary",
       {kPgDn, kPgDn, kPgDn},
       {"Boundary Conditions:", "Distance from the Well", "ANGLE = 0.0 degrees"}},
      {"zone",
       {kPgDn, kPgDn, kPgDn, kPgDn},
       {"CAPTURE ZONE TYPE OPTIONS", "CAPTURE ZONE TYPE OPTIONS (continued)", "Time Value:"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testsupport::TempDir dir;
    write_file("TUBRA.SAV", kHybrid);
    std::vector<kit::Key> keys = c.to_screen;
    // Through all three pages (Esc on the last counts as any key), then Esc on page 1; the
    // form comes back after each.
    for (kit::Key k : seq({kEsc, "h", " ", " ", kEsc, kEsc, "h", kEsc, kEnd})) keys.push_back(k);
    const Session r = run_pretb(keys);
    EXPECT_EQ(r.exit.code, 0);
    // The shots match the keys one for one, so this is the index of the form itself: 0 for general
    // data, 4 for the zone screen.
    const std::size_t field = c.to_screen.size();
    // The nine keys from here on see the form, the menu, three pages, the form, the menu, page 1
    // and the form again.
    ASSERT_EQ(r.shots.size(), field + 9);
    for (int page = 0; page < 3; ++page) {
      const Shot& s = r.shots[field + 2 + page];
      EXPECT_TRUE(s.shows(2, 33, "TUBRA  HELP"));
      EXPECT_EQ(s.attr(2, 33), 15);
      EXPECT_TRUE(s.shows(4, 6, c.headings[page])) << page;
      // Only the first two pages offer Esc to abort, because on the last one any key closes the
      // help.
      EXPECT_TRUE(s.shows(22, 5,
                          page < 2 ? "                Press any key to continue  <ESC=abort>"
                                   : "                      Press any key to continue"));
    }
    // Offset 5 is the form after the last page, offset 8 the form after the abort.
    EXPECT_TRUE(r.shots[field + 5].same_cells(r.shots[field]));
    EXPECT_TRUE(r.shots[field + 8].same_cells(r.shots[field]));
  }
}

}  // namespace
}  // namespace pretb::test
