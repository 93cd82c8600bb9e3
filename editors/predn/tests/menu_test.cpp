// The control menu's summary and help pages.
#include <gtest/gtest.h>

#include <string>

#include "editors/predn/tests/fixtures.h"
#include "testsupport/session.h"
#include "testsupport/testsupport.h"

namespace predn::test {
namespace {

using kit::keys::kDown;
using kit::keys::kEnd;
using kit::keys::kEnter;
using kit::keys::kEsc;
using kit::keys::kPgDn;
using testsupport::seq;
using testsupport::Session;
using testsupport::Shot;

TEST(PrednMenu, SummaryShowsTheProblemAndOneParameter) {
  testsupport::TempDir dir;
  // Each x answers a wait for any key: after parameter 5, after parameter 7, and after the N that
  // ends the summary. A missing or extra x would shift the keys that follow onto the wrong prompt.
  const Session r = run_loaded(seq({kEsc, "s", "y", "5", "x", "y", "7", "x", "n", "x", kEnd}));
  EXPECT_EQ(r.exit.code, 0);
  const Shot* s = r.find(3, 28, "DRELAN PROBLEM SUMMARY");
  // An assertion that stops the test, because the lines below dereference the shot. The other
  // lookups do the same.
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->attr(3, 28), 78);
  EXPECT_TRUE(s->shows(5, 52, "leaky-confined"));
  // F10.0 keeps the decimal point, so 1000 fills ten columns as five blanks and "1000." before the
  // unit.
  EXPECT_TRUE(s->shows(6, 52, "     1000. m"));
  EXPECT_TRUE(s->shows(8, 52, "      0.15 m"));
  EXPECT_TRUE(s->shows(9, 52, "    180.00 degrees"));
  EXPECT_TRUE(s->shows(11, 52, "       250"));
  EXPECT_TRUE(s->shows(12, 52, " 0.50 0.90 0.95"));
  EXPECT_TRUE(s->shows(13, 52, "     3650. days"));
  EXPECT_TRUE(s->shows(17, 17, "Display parameter-specific distributions? (Y/N)"));
  const Shot* list = r.find(22, 19, "Select Parameter [1-7], <Esc=abort>");
  ASSERT_NE(list, nullptr);
  EXPECT_TRUE(list->shows(15, 25, "1 - Well Discharge"));
  // The reference problem is leaky, so the list has seven entries, in rows 15 to 21.
  EXPECT_TRUE(list->shows(21, 25, "7 - Confining Bed Thickness"));
  const Shot* table = r.find(16, 38, "Empirical Distribution");
  ASSERT_NE(table, nullptr);
  EXPECT_TRUE(table->shows(16, 17, "AQUIFER THICKNESS =>"));
  // Two blanks before the 3: one is the gap between label and number, the other pads the
  // two-column count.
  EXPECT_TRUE(table->shows(17, 39, "Number of pairs =  3"));
  const Shot* lognormal = r.find(16, 38, "LogNormal Distribution");
  ASSERT_NE(lognormal, nullptr);
  EXPECT_TRUE(lognormal->shows(17, 37, "Mean:"));
  // The mean and deviation appear as typed, 5 and 1, not as their values in log space.
  EXPECT_TRUE(lognormal->shows(17, 43, "       5.0 m"));
  EXPECT_TRUE(lognormal->shows(18, 43, "       1.0 m"));
  EXPECT_NE(r.find(22, 28, "<Press Any Key to Continue>"), nullptr);
}

// The summary's question beeps each time it is asked, and again at a key other than Y and N.
TEST(PrednMenu, SummaryQuestionBeepsEachTimeItIsAsked) {
  const auto beeps = [](const char* answers) {
    testsupport::TempDir dir;
    return run_loaded(seq({kEsc, "s", answers, "x", kEnd})).beeps;
  };
  const int answered = beeps("n");
  EXPECT_EQ(beeps("zn") - answered, 2);    // the refused key, and the question asked again
  EXPECT_EQ(beeps("y5xn") - answered, 1);  // asked again after a parameter was shown
}

// Five percentiles start two columns early so that the five fields fit.
TEST(PrednMenu, FivePercentilesStartTwoColumnsEarlier) {
  testsupport::TempDir dir;
  std::string sav = kDemo;
  const std::string three = "    3\n      0.50      0.90      0.95\n";
  // The count and the line of values are replaced together, since the count says how many values
  // belong to the record.
  sav.replace(sav.find(three), three.size(),
              "    5\n      0.50      0.75      0.90      0.95      0.99\n");
  testsupport::write_file("DRELAN.SAV", sav);
  const Session r = run_predn(seq({kEsc, "s", "n", "x", kEnd}));
  EXPECT_EQ(r.exit.code, 0);
  EXPECT_NE(r.find(12, 50, " 0.50 0.75 0.90 0.95 0.99"), nullptr);
}

TEST(PrednMenu, EscAtTheParameterChoiceEndsTheSummary) {
  testsupport::TempDir dir;
  // No x follows the second Esc, as this way out does not wait for a key. The End after it goes to
  // the form and ends the run.
  const Session r = run_loaded(seq({kEsc, "s", "y", kEsc, kEnd}));
  EXPECT_EQ(r.exit.code, 0);
  // Back in the title field after Esc: the form is shown again.
  EXPECT_TRUE(r.shots.back().shows(2, 34, "-- DRELAN --"));
}

TEST(PrednMenu, HelpPagesOfEachScreen) {
  const struct {
    const char* what;
    std::vector<kit::Key> keys;  // up to the help's first page
    int pages;
    const char* heading;
  } cases[] = {
      {"general data", seq({kEsc, "h"}), 3, "Units:"},
      {"the well", seq({kPgDn, kEsc, "h"}), 2, "Well Location:"},
      {"run settings", seq({kPgDn, kPgDn, kEsc, "h"}), 1, "Number of Monte Carlo Runs:"},
      {"the distribution menu",
       seq({kPgDn, kPgDn, kPgDn, kDown, kDown, kDown, kDown, kDown, kDown, kEnter, "h"}), 3,
       "Well Discharge:"},
      {"the statistics", seq({kPgDn, kPgDn, kPgDn, kEnter, kEsc, "h"}), 2, "Distribution Type:"},
      {"the capture zone",
       seq({kPgDn, kPgDn, kPgDn, "\r\r\r\r\rn\r\r\rn\r\rn\r\r\rn\r\r\r\r\r\r\r\rn\r\rn\r\r\r\r\rn",
            kEsc, "h"}),
       1, "Capture Zone Type:"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    testsupport::TempDir dir;
    std::vector<kit::Key> keys = c.keys;
    // One key for each page, the last included, so that the help is closed before the keys that
    // end the run.
    for (int i = 0; i < c.pages; ++i) keys.push_back({'x', false});
    // Back on the distribution menu a type is chosen first: End in a menu is no way out.
    if (c.heading == std::string("Well Discharge:")) keys.push_back(kEnter);
    keys.push_back(kEnd);
    const Session r = run_loaded(keys);
    EXPECT_EQ(r.exit.code, 0);
    const Shot* first = r.find(4, 6, c.heading);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->shows(2, 33, "DRELAN  HELP"));
    int pages = 0;
    const Shot* last = nullptr;
    // Each shot with the help heading counts as one page, so a page that is missing or shown twice
    // fails the comparison after the loop.
    for (const Shot& s : r.shots) {
      if (!s.shows(2, 33, "DRELAN  HELP")) continue;
      ++pages;
      last = &s;
      // The prompt's row holds the prompt alone: every page but the last lets Esc leave.
      std::string prompt = s.at(22, 5, 70);
      // Trimming the blanks leaves whatever else is on the row, so remains of the page text beside
      // the prompt would fail the comparison.
      prompt = prompt.substr(prompt.find_first_not_of(' '));
      prompt.erase(prompt.find_last_not_of(' ') + 1);
      // pages already counts this shot, so it equals c.pages on the last page. With three pages,
      // the first two must offer Esc and the third must not; a single page must not either.
      EXPECT_EQ(prompt, pages == c.pages ? "Press any key to continue"
                                         : "Press any key to continue  <ESC=abort>");
    }
    EXPECT_EQ(pages, c.pages);
    ASSERT_NE(last, nullptr);
    EXPECT_NE(last->at(22, 0, 80).find("Press any key to continue"), std::string::npos);
  }
}

}  // namespace
}  // namespace predn::test
