// Refused counts: every count is held to its table (and to what the engine can use), and a
// refused count left by navigation keeps the value it had.
#include <gtest/gtest.h>

#include "editors/prelx/tests/session.h"
#include "testsupport/testsupport.h"

namespace prelx::test {
namespace {

using kit::keys::kEnd;
using kit::keys::kPgDn;
using kit::keys::kPgUp;
using testsupport::read_file;
using testsupport::write_file;

// kNumerical with a zoned aquifer of one zone.
std::string zoned() {
  // The third option field falls from 1 to 0, which makes the aquifer zoned. The single aquifer
  // line must then give way to a zone block with the count 1 and one zone covering the whole 0 to
  // 100 study area, so that flag and data agree.
  std::string s = replaced(kNumerical, "    0    0    1    1    1    0    0    0",
                           "    0    0    0    1    1    0    0    0");
  return replaced(s, "    100.00     10.00      0.25      0.00\n",
                  "    1\n    1\n       0.0     100.0       0.0     100.0\n"
                  "     100.0     100.0      10.0      0.25\n");
}

// The second option field set to 1 marks the grid as uniform, and such a file carries no grid-line
// coordinates. Only the counts line stays: 3 column lines and 2 row lines over the study area.
std::string uniform_grid() {
  std::string s = replaced(kNumerical, "    0    0    1    1    1    0    0    0",
                           "    0    1    1    1    1    0    0    0");
  return replaced(s, "    3    2    1\n       0.0      50.0     100.0\n       0.0     100.0\n",
                  "    3    2    1\n");
}

// The last option field set to 1 asks for heads, and the file then needs a head-plot grid line
// after the reverse pathlines. It also puts the head-plot screen before the study area, so two
// PgDn reach it.
std::string with_heads() {
  return replaced(kSemi, "    0    1    1    0    0    0    0    0",
                  "    0    1    1    0    0    0    0    1") +
         "   10   10      0.00      0.00     10.00\n";
}

// Passes n screens from the option screen without touching a value. In kSemi, 3 leads to the well
// counts, 5 to the pumping wells, 6 to the forward points and 7 to the reverse points.
std::vector<kit::Key> pgdn(int n) { return std::vector<kit::Key>(n, kPgDn); }

std::vector<kit::Key> keys(std::vector<kit::Key> first,
                           std::initializer_list<testsupport::KeyOrText> rest) {
  for (kit::Key k : seq(rest)) first.push_back(k);
  return first;
}

// Each script types a bad count and then leaves the field with a navigation key instead of a
// corrected value. The saved file must equal the loaded one.
TEST(PrelxRefusals, RefusedCountLeftByNavigationKeepsItsValue) {
  struct Case {
    const char* name;
    std::string file;
    std::vector<kit::Key> keys;
    // Screen position of the message; 0, 0 only fills the place where there is no message to look
    // for.
    int row, col;
    const char* message;  // shown for the refusal, or empty
  };
  // In "recharge wells 21", three PgDn reach the counts, Enter passes the pumping wells, 21 is
  // refused, the space answers the message and PgDn leaves the field. Counts that are too low,
  // such as 0 zones, are expected to beep without a message being checked.
  const Case cases[] = {
      {"pumping wells 51", std::string(kSemi), keys(pgdn(3), {"51\r", " ", kEnd}), 9, 56,
       "   than 51"},
      {"recharge wells 21", std::string(kSemi), keys(pgdn(3), {"\r21\r", " ", kPgDn}), 11, 56,
       "   than 21"},
      {"pathlines 101", std::string(kSemi), keys(pgdn(5), {"\r\r\r\r\r101\r", " ", kEnd}), 19, 25,
       "Maximum of 100 Pathlines Permitted!"},
      {"forward points 41", std::string(kSemi), keys(pgdn(6), {"41\r", " ", kPgUp}), 13, 15,
       "A MAXIMUM OF 40 FORWARD PATHLINES MAY BE SPECIFIED!"},
      {"reverse points 41", std::string(kSemi), keys(pgdn(7), {"41\r", " ", kEnd}), 13, 15,
       "A MAXIMUM OF 40 REVERSE PATHLINES MAY BE SPECIFIED!"},
      {"head-plot columns 55", with_heads(), keys(pgdn(2), {"55\r\r", " ", kEnd}), 10, 6,
       "The no. of columns and rows must be less than 54!"},
      {"head-plot rows 0.4", with_heads(), keys(pgdn(2), {"\r0.4\r", kEnd}), 0, 0, ""},
      {"uniform grid rows 56", uniform_grid(), keys(pgdn(3), {"\r\r\r\r56\r", kEnd}), 13, 53,
       "<=must be 55 or less"},
      {"uniform grid columns 1", uniform_grid(), keys(pgdn(3), {"\r\r\r\r\r1\r", kPgDn}), 0, 0, ""},
      {"grid-line rows 56", std::string(kNumerical), keys(pgdn(3), {"56\r", kEnd}), 8, 52,
       "<=must be 55 or less"},
      {"zones 201", zoned(), keys(pgdn(7), {"201\r", kEnd}), 7, 54, "<= maximum allowable"},
      {"zones 0", zoned(), keys(pgdn(7), {"0\r", kEnd}), 0, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testsupport::TempDir dir;
    write_file("LOXVIN.SAV", c.file);
    write_file("HEADS.DAT", kHeads);
    std::vector<kit::Key> k = c.keys;
    k.push_back(kEnd);  // wherever the navigation led, leave
    const Session r = run_prelx(k);
    EXPECT_EQ(r.exit.code, 0);
    // Needed beside the file check: a script that missed its field would also leave the file
    // unchanged, and in the cases without a message the beep is the only sign of a refusal.
    EXPECT_GE(r.beeps, 1);
    if (*c.message != '\0') {
      EXPECT_NE(r.find(c.row, c.col, c.message), nullptr);
    }
    EXPECT_EQ(read_file("LOXVIN.SAV"), c.file);
  }
}

TEST(PrelxRefusals, OptionScreens) {
  testsupport::TempDir dir;
  // 3 is refused with the selection message; then 1 is taken.
  const Session r = run_prelx(seq({"3\r", " ", "1\r", kEnd}));
  EXPECT_EQ(r.exit.code, 0);
  const Shot* refused = r.find(21, 12, "SELECTION MUST BE AN INTEGER VALUE 1-2!  press any key...");
  ASSERT_NE(refused, nullptr);
  // The title line takes 50 characters and a newline, so the options start at offset 51 and fill
  // eight fields of five characters, 40 in all.
  EXPECT_EQ(read_file("LOXVIN.SAV").substr(51, 40), "    0    1    1    0    0    0    0    0");
}

TEST(PrelxRefusals, ValuesOfTheScreens) {
  struct Case {
    const char* name;
    std::vector<kit::Key> keys;
    int row, col;
    const char* message;
    std::string_view from, to;  // the change in kSemi after the session, if any
  };
  // With the radius raised to 1.0, the reverse start point moves from 500.6 to 500 + 1.0 + 0.1 =
  // 501.1, so one replacement has to span both lines. A boundary is saved as one number: its size
  // is the side, 3 for left and 4 for right, and a minus sign marks a stream. The 0 pathlines
  // become 20, the value kSemi already holds, so that file stays as it was.
  const Case cases[] = {
      {"porosity 0.0098 refused, 0.0099 passes",
       keys(pgdn(3), {"\r\r\r\r0.0098\r", " ", "0.0099\r", kEnd}), 18, 20,
       "Porosity must be greater than or equal to 0.01!", "      0.25      0.00\n",
       "    0.0099      0.00\n"},
      {"XMAX not above XMIN", keys(pgdn(2), {"\r0\r", " ", "\r1000\r", kEnd}), 12, 14,
       "ERROR! XMAX MUST BE GREATER THAN XMIN  press any key...", "", ""},
      {"well outside the study area", keys(pgdn(5), {"1001\r", " ", kEnd}), 12, 10,
       "ERROR! X-COORDINATE OUTSIDE PROBLEM BOUNDARY  press any key...", "", ""},
      // The reverse start point now lies inside the wider well and is moved beyond it.
      {"well radius 0 becomes 1.0", keys(pgdn(5), {"\r\r\r0\r", kEnd}), 0, 0, "",
       "    1000.0       0.5    1   20       0.0\n    2     300.0     700.0     200.0       0.5"
       "    0    0       0.0\n  0.001000      0.00    0\n    0\n    1\n    1     500.6",
       "    1000.0       1.0    1   20       0.0\n    2     300.0     700.0     200.0       0.5"
       "    0    0       0.0\n  0.001000      0.00    0\n    0\n    1\n    1     501.1"},
      {"no pathlines become 20", keys(pgdn(5), {"\r\r\r\r\r0\r", "n", kEnd}), 0, 0, "", "", ""},
      {"boundary: barrier on the left", keys(pgdn(4), {"\r\r2\r3\r", "n", kEnd}), 0, 0, "",
       "  0.001000      0.00    0", "  0.001000      0.00    3"},
      {"boundary: stream on the right", keys(pgdn(4), {"\r\r1\r4\r", "n", kEnd}), 0, 0, "",
       "  0.001000      0.00    0", "  0.001000      0.00   -4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testsupport::TempDir dir;
    write_file("LOXVIN.SAV", kSemi);
    const Session r = run_prelx(c.keys);
    EXPECT_EQ(r.exit.code, 0);
    if (*c.message != '\0') {
      EXPECT_NE(r.find(c.row, c.col, c.message), nullptr);
    }
    EXPECT_EQ(read_file("LOXVIN.SAV"),
              c.from.empty() ? std::string(kSemi) : replaced(kSemi, c.from, c.to));
  }
}

}  // namespace
}  // namespace prelx::test
