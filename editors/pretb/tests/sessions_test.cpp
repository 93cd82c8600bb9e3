// Whole PRETB sessions: a new problem typed in, reloads that must leave the file as it was,
// quitting, navigation between the screens, the summary and the help pages.
#include <gtest/gtest.h>

#include "editors/pretb/tests/session.h"
#include "testsupport/testsupport.h"

namespace pretb::test {
namespace {

using kit::keys::kEnd;
using kit::keys::kEsc;
using kit::keys::kHome;
using kit::keys::kPgDn;
using kit::keys::kPgUp;
using testsupport::read_file;
using testsupport::write_file;

// The general data, head grid and aquifer of the reference session, up to its boundary screen.
std::vector<kit::Key> hybrid_until_zone() {
  return seq({"T2 HYBRID\r0\r1\r0\r2000\r0\r2000\r\r1\r", "n", "30\r20\r100\r100\r50\r", "n",
              "1000\r1000\r500\r100\r0.005\r0\r0.2\r10\r", "n", "0\r", "n"});
}

TEST(PretbSession, NewHybridWellWithHeadGrid) {
  testsupport::TempDir dir;
  std::vector<kit::Key> keys = hybrid_until_zone();
  // TMIN = 0.2 * 500 * 10 / (2 * 3.142 * 0.5^2) = 636.6 days: 365 is too short; after the
  // message Enter takes the hybrid type again and 3650 passes.
  for (kit::Key k : seq({"1\r365\r", " ", "\r3650\r0\r", "n"})) keys.push_back(k);
  const Session r = run_pretb(keys);
  EXPECT_EQ(r.exit.code, 0);
  EXPECT_EQ(read_file("TUBRA.SAV"), kHybrid);

  const Shot& first = r.shots.front();
  EXPECT_TRUE(first.shows(2, 35, "-- TUBRA --"));
  EXPECT_EQ(first.attr(2, 35), 28);
  EXPECT_TRUE(first.shows(24, 5, "<Enter> = select value   <Esc> = options menu"));
  EXPECT_EQ(first.attr(24, 5), 15);
  EXPECT_TRUE(first.shows(11, 25, "Capture-Zones are desired:     <= Should be 1 if"));
  EXPECT_EQ(first.row, 4);
  EXPECT_EQ(first.col, 25);

  const Shot* well = r.find(5, 15, "AQUIFER PROPERTIES AND LOCATION FOR WELL #");
  ASSERT_NE(well, nullptr);
  EXPECT_EQ(well->ch(5, 58), '1');
  EXPECT_EQ(well->ch(5, 59), 0);  // the label's code-0 cell
  EXPECT_EQ(well->attr(5, 58), 28);

  const Shot* grid = r.find(5, 12, "UNIFORM GRID INFORMATION FOR PLOTTING HYDRAULIC HEAD");
  ASSERT_NE(grid, nullptr);
  EXPECT_TRUE(grid->shows(14, 16, "X-Coordinate of Reference Head (m):"));

  const Shot* refused = r.find(15, 21, "TIME TOO SHORT FOR HYBRID CAPTURE-ZONE DELINEATION-");
  ASSERT_NE(refused, nullptr);
  EXPECT_TRUE(refused->shows(16, 21, "INCREASE TIME VALUE OR USE TIME-RELATED OPTION"));
  EXPECT_TRUE(refused->shows(18, 21, "press any key to continue..."));
  // The next key is read in the type field again, which still shows the typed digit.
  const Shot& again = *(refused + 1);
  EXPECT_EQ(again.ch(7, 51), '1');
  EXPECT_EQ(again.at(15, 20, 52), std::string(52, ' '));
  EXPECT_EQ(again.row, 7);
  EXPECT_EQ(again.col, 51);
}

TEST(PretbSession, HybridRefusedThenLeftKeepsTimeRelated) {
  testsupport::TempDir dir;
  std::vector<kit::Key> keys = hybrid_until_zone();
  for (kit::Key k : seq({"1\r365\r", " ", kEnd})) keys.push_back(k);
  EXPECT_EQ(run_pretb(keys).exit.code, 0);
  EXPECT_EQ(read_file("TUBRA.SAV"),
            replaced(kHybrid, "    1   3650.00    0    0", "    2    365.00    0    0"));
}

TEST(PretbSession, NewProblemLeftAtOnce) {
  struct Case {
    const char* name;
    std::vector<kit::Key> keys;
    const char* wells;  // the well-count record and what follows it
  };
  const std::string zero_well =
      "    1\n"
      "       0.0       0.0       0.0       0.0  0.000000      0.00      0.00      0.00\n"
      "    0      0.00      0.00\n"
      "    0      0.00    0    0\n";
  const std::vector<Case> cases = {
      // Home, End and PgUp on the first screen save the empty problem.
      {"home", seq({kHome}), "    0\n"},
      {"pgup", seq({kPgUp}), "    0\n"},
      // The general data ended with N and no wells: no well records.
      {"no wells", seq({"\r0\r0\r0\r1\r0\r1\r1\r0\r", "n"}), "    0\n"},
      // PgDn on the general data makes one well, whose screens follow.
      {"pgdn", seq({kPgDn, kEnd}), zero_well.c_str()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testsupport::TempDir dir;
    EXPECT_EQ(run_pretb(c.keys).exit.code, 0);
    const std::string file = read_file("TUBRA.SAV");
    EXPECT_EQ(file.substr(0, 51), std::string(50, ' ') + "\n");
    EXPECT_EQ(file.substr(file.find('\n', 52) + 1), c.wells);
  }
}

TEST(PretbSession, ReloadLeavesTheFileUnchanged) {
  struct Case {
    const char* name;
    std::vector<kit::Key> keys;
  };
  const std::vector<Case> cases = {
      {"end", seq({kEnd})},
      {"enter through every field", seq({"\r\r\r\r\r\r\r\r\r", "n", "\r\r\r\r\r", "n",
                                         "\r\r\r\r\r\r\r\r", "n", "\r", "n", "\r\r\r", "n"})},
      {"pgdn through every screen", seq({kPgDn, kPgDn, kPgDn, kPgDn, kPgDn})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testsupport::TempDir dir;
    write_file("TUBRA.SAV", kHybrid);
    const Session r = run_pretb(c.keys);
    EXPECT_EQ(r.exit.code, 0);
    EXPECT_EQ(read_file("TUBRA.SAV"), kHybrid);
    // The loaded values are shown; zero shows as an empty field.
    const Shot& first = r.shots.front();
    EXPECT_TRUE(first.shows(4, 25, "T2 HYBRID "));
    EXPECT_TRUE(first.shows(14, 53, "2000.0    "));
    EXPECT_TRUE(first.shows(13, 53, "          "));
    EXPECT_TRUE(first.shows(18, 53, "20.0      "));
  }
}

// Files PRETB wrote, loaded and left at once with End or passed through with Enter on every
// field: wells at the position TUBRA carries, and values their fixed decimals would lose.
TEST(PretbSession, FilesPretbWroteComeBackWhole) {
  Problem far = hybrid_problem();
  far.xmin = far.ymin = -1.0e10f;
  far.xmax = far.ymax = 1.0e10f;
  far.xw(1) = 1.0e9f;
  far.yw(1) = -1.0e9f;
  Problem fine = hybrid_problem();
  fine.dlmax = 0.03f;
  fine.angle(1) = 0.001f;
  fine.poros(1) = 0.0099f;
  fine.xref = 1.0e6f;
  fine.href = 0.0004f;
  const std::string files[] = {problem_text(far), problem_text(fine)};
  const std::vector<kit::Key> enter_through =
      seq({"\r\r\r\r\r\r\r\r\r", "n", "\r\r\r\r\r", "n", "\r\r\r\r\r\r\r\r", "n", "\r", "n",
           "\r\r\r", "n"});
  for (const std::string& sav : files) {
    for (const auto& keys : {seq({kEnd}), enter_through}) {
      SCOPED_TRACE(sav);
      testsupport::TempDir dir;
      write_file("TUBRA.SAV", sav);
      const Session r = run_pretb(keys);
      EXPECT_EQ(r.exit.code, 0);
      EXPECT_EQ(r.beeps, 0);
      EXPECT_EQ(read_file("TUBRA.SAV"), sav);
    }
  }
}

TEST(PretbSession, QuitBreakAndReturnFromTheQuitScreen) {
  testsupport::TempDir dir;
  write_file("TUBRA.SAV", kHybrid);
  // Esc q Esc brings the form back as it was; then the user changes XMIN and quits.
  Session r = run_pretb(seq({kEsc, "q", kEsc, "\r\r\r500\r", kEsc, "q", "x"}));
  EXPECT_EQ(r.exit.code, 0);
  EXPECT_EQ(read_file("TUBRA.SAV"), kHybrid);
  const Shot* quit = r.find(5, 8, "EXECUTION OF TUBRA PREPROCESSOR HALTED -");
  ASSERT_NE(quit, nullptr);
  EXPECT_TRUE(quit->shows(8, 8, "<Esc=return to TUBRA preprocessor, any other key to abort>"));
  EXPECT_EQ(quit->attr(5, 8), 12);
  const Shot& before = r.shots[0];
  const Shot& after = *(quit + 1);
  EXPECT_TRUE(after.same_cells(before));

  // Ctrl-Break in the middle of a change leaves the file as it was too.
  kit::HeadlessBackend b;
  b.push_text("\r\r\r500\r");
  b.push_break();
  EXPECT_EQ(kit::run_program(b, &pretb_entry).code, 254);
  EXPECT_EQ(read_file("TUBRA.SAV"), kHybrid);

  // Quitting a new problem writes no file.
  testsupport::TempDir empty;
  EXPECT_EQ(run_pretb(seq({"NEW\r", kEsc, "q", "x"})).exit.code, 0);
  EXPECT_FALSE(std::filesystem::exists("TUBRA.SAV"));
}

TEST(PretbSession, PgUpOnALaterWellStartsTheWellsAgain) {
  testsupport::TempDir dir;
  Problem p = hybrid_problem();
  p.nwells = 2;
  copy_well(p, 1, 2);
  p.xw(2) = 1500;
  const std::string two = problem_text(p);
  write_file("TUBRA.SAV", two);
  // General data, grid, well 1 (three screens), then PgUp on well 2's aquifer screen.
  const Session r = run_pretb(seq({kPgDn, kPgDn, kPgDn, kPgDn, kPgDn, kPgUp, kPgDn, kEnd}));
  EXPECT_EQ(r.exit.code, 0);
  EXPECT_EQ(read_file("TUBRA.SAV"), two);
  ASSERT_EQ(r.shots.size(), 8u);
  EXPECT_TRUE(r.shots[5].shows(5, 58, "2 "));
  EXPECT_TRUE(r.shots[5].shows(11, 48, "1500.0"));
  EXPECT_TRUE(r.shots[6].shows(5, 12, "UNIFORM GRID INFORMATION"));
  EXPECT_TRUE(r.shots[7].shows(5, 58, "1 "));
  EXPECT_TRUE(r.shots[7].shows(11, 48, "1000.0"));
}

}  // namespace
}  // namespace pretb::test
