// What PRELX saves it reads back: counts never typed reach the file as what their screens store,
// a file PRELX cannot read is not overwritten by an empty problem, the zones' transmissivities
// keep their digits, and the option screens restore the screen behind the control menu.
#include <gtest/gtest.h>

#include "editors/prelx/tests/session.h"
#include "testsupport/testsupport.h"

namespace prelx::test {
namespace {

using kit::keys::kEnd;
using kit::keys::kEsc;
using kit::keys::kPgDn;
using testsupport::read_file;
using testsupport::write_file;

constexpr const char* kReadError = "ERROR DURING READ IN SUBROUTINE LXVINP !!";

// PRELX started on the file it wrote, left at once with End: the file must load without a
// read-failure screen and be written back unchanged.
void expect_read_back(const std::string& saved) {
  const Session again = run_prelx({kEnd});
  EXPECT_EQ(again.exit.code, 0);
  ASSERT_FALSE(again.shots.empty());
  EXPECT_FALSE(again.shots.front().shows(5, 10, kReadError));
  EXPECT_FALSE(again.shots.front().shows(5, 10, "UNEXPECTED END OF FILE"));
  EXPECT_EQ(read_file("LOXVIN.SAV"), saved);
}

// New problems left before a count was typed, or with a count left at 0 by PgDn: the file holds
// counts the screens would have stored, and the typed head-file name survives a second start.
TEST(PrelxSaves, CountsNeverTypedAreSavedAsTheScreensStoreThem) {
  struct Case {
    const char* name;
    std::vector<kit::Key> keys;
    const char* counts;  // a record the file must hold
  };
  const Case cases[] = {
      {"End on the uniform grid's first field", seq({"2\r1\rT\r0\ry\ry\rH.DAT\rn", kEnd}),
       "\n    2    2    0\n"},
      {"End on the grid-line counts", seq({"2\r1\rT\r0\rn\ry\rH.DAT\rn\r", "n", kEnd}),
       "\n    2    2    0\n"},
      {"grid-line rows left at 0 with PgDn",
       seq({"2\r1\rT\r0\rn\ry\rH.DAT\rn\r", "n", kPgDn, "n", "n", kEnd}), "\n    2    2    0\n"},
      {"zone count left at 0 with PgDn",
       seq({"2\r1\rT\r0\ry\rn\rH.DAT\r", "n", "0\r100\r0\r100\r3\r3\r0\r", "n", "0\r0\r", "n",
            kPgDn, kEnd}),
       "\n    1\n    1\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testsupport::TempDir dir;
    write_file("H.DAT", kHeads);
    const Session r = run_prelx(c.keys);
    EXPECT_EQ(r.exit.code, 0);
    const std::string saved = read_file("LOXVIN.SAV");
    EXPECT_NE(saved.find(c.counts), std::string::npos) << saved;
    EXPECT_NE(saved.find(" H.DAT    "), std::string::npos) << saved;
    expect_read_back(saved);
  }
}

// A file PRELX refuses stays as it is unless the user saves a problem they entered.
TEST(PrelxSaves, RefusedFileIsNotOverwrittenByAnEmptyProblem) {
  const std::string refused = replaced(kNumerical, "    3    2    1\n", "    0    0    1\n");
  testsupport::TempDir dir;
  write_file("HEADS.DAT", kHeads);
  write_file("LOXVIN.SAV", refused);
  for (const std::vector<kit::Key>& keys :
       {seq({" ", kEnd}), seq({" ", kPgDn, kPgDn, kPgDn, kEnd}), seq({" ", "\r\r\r", kEnd})}) {
    const Session r = run_prelx(keys);
    EXPECT_EQ(r.exit.code, 0);
    EXPECT_TRUE(r.shots.front().shows(5, 10, kReadError));
    EXPECT_EQ(read_file("LOXVIN.SAV"), refused);
  }
  // A value typed is the user's word: the problem as it stands is saved, and reads back.
  const Session typed = run_prelx(seq({" ", "\r\rNEW TITLE\r", kEnd}));
  EXPECT_EQ(typed.exit.code, 0);
  const std::string saved = read_file("LOXVIN.SAV");
  EXPECT_EQ(saved.substr(0, 9), "NEW TITLE");
  expect_read_back(saved);
}

// A zoned problem whose transmissivities are no multiple of their thickness in single precision.
std::string zoned_transmissivities() {
  std::string s = replaced(kNumerical, "    0    0    1    1    1    0    0    0",
                           "    0    0    0    1    1    0    0    0");
  return replaced(s, "    100.00     10.00      0.25      0.00\n",
                  "    2\n    1\n       0.0      50.0       0.0     100.0\n"
                  "  805354.7  939561.3      89.0      0.25\n"
                  "    2\n      50.0     100.0       0.0     100.0\n"
                  "  939561.3  805354.7      51.0      0.30\n");
}

TEST(PrelxSaves, ZoneTransmissivitiesKeepTheirDigits) {
  const std::string file = zoned_transmissivities();
  // Enter on every field of both zones (rectangle, prompt, properties, prompt), then End.
  std::vector<kit::Key> enter_zones =
      seq({kPgDn, kPgDn, kPgDn, kPgDn, kPgDn, kPgDn, kPgDn, "\r", "n"});
  for (int k = 0; k < 2; ++k) {
    for (kit::Key key : seq({"\r\r\r\r", "n", "\r\r\r\r", "n"})) enter_zones.push_back(key);
  }
  enter_zones.push_back(kEnd);
  for (const std::vector<kit::Key>& keys : {std::vector<kit::Key>{kEnd}, enter_zones}) {
    testsupport::TempDir dir;
    write_file("HEADS.DAT", kHeads);
    write_file("LOXVIN.SAV", file);
    const Session r = run_prelx(keys);
    EXPECT_EQ(r.exit.code, 0);
    EXPECT_EQ(r.beeps, 0);
    EXPECT_EQ(read_file("LOXVIN.SAV"), file);
  }
}

// A block-centred problem with typed grid lines, two zones, pumping and recharge wells and start
// points of both kinds.
std::string zoned_grid() {
  std::string title = "ZONED GRID";
  title.resize(50, ' ');
  return title +
         "\n"
         "    0    0    0    2    1    0    0    0\n"
         "       0.0     100.0       0.0     100.0\n"
         "    3    2    0\n"
         "       0.0      50.0     100.0\n"
         "       0.0     100.0\n"
         "    2\n"
         "    1\n"
         "       0.0      50.0       0.0     100.0\n"
         "  805354.7  939561.3      89.0      0.25\n"
         "    2\n"
         "      50.0     100.0       0.0     100.0\n"
         "     200.0     150.0      20.0      0.30\n"
         " HEADS.DAT                     \n"
         "   3650.00    365.00\n"
         "    2    1\n"
         "    1      25.0      50.0    1000.0    1   10\n"
         "    2      75.0      50.0     500.0    0    0\n"
         "    1      60.0      20.0     300.0\n"
         "    2\n"
         "    1      10.0      10.0\n"
         "    2      90.0      90.0\n"
         "    1\n"
         "    1      40.0      60.0\n";
}

// Files PRELX wrote, loaded and left at once with End, or with Enter on every field and N at
// every prompt, are written back byte for byte.
TEST(PrelxSaves, LoadAndLeaveKeepsEveryFileByteForByte) {
  struct Case {
    const char* name;
    std::string file;
    std::vector<kit::Key> enter_through;
  };
  const Case cases[] = {
      {"semi-analytical, two wells, a reverse point", std::string(kSemi), enter_through_semi()},
      {"confined strip, both kinds of well, a forward point", std::string(kStrip),
       seq({"\r", "\r\r\r\r", "n", "\r\r\r\r\r", "n", "\r\r\r\r\r\r\r", "n", "\r\r\r\r", "n",
            "\r\r\r\r\r\r", "n", "\r\r\r\r", "n", "\r\r\r", "n", "\r", "n"})},
      {"unconfined beside a stream, head-plot grid", std::string(kUnconfinedHeads),
       seq({"\r", "\r\r\r\r", "n", "\r\r\r\r\r", "n", "\r\r\r\r\r", "n", "\r\r\r\r\r\r\r", "n",
            "\r\r\r\r", "n", "\r\r\r\r\r\r\r", "n", "\r", "n", "\r", "n"})},
      {"numerical, grid-line file", std::string(kNumerical),
       seq({"\r",   "\r", "\r\r\r\r\r\r", "n", "\r\r\r", "n", "\r\r\r",     "n",
            "\r\r", "n",  "\r\r\r\r\r",   "n", "\r\r",   "n", "\r\r\r\r\r", "n",
            "\r",   "n",  "\r",           "n"})},
      {"numerical, zones, wells and start points", zoned_grid(),
       seq({"\r",         "\r", "\r\r\r\r\r\r", "n", "\r\r\r",   "n", "\r\r\r",     "n",
            "\r\r",       "n",  "\r\r",         "n", "\r",       "n", "\r\r\r\r",   "n",
            "\r\r\r\r",   "n",  "\r\r\r\r",     "n", "\r\r\r\r", "n", "\r\r",       "n",
            "\r\r\r\r\r", "n",  "\r\r\r\r",     "n", "\r\r\r",   "n", "\r\r\r\r\r", "n",
            "\r\r\r",     "n"})},
  };
  for (const Case& c : cases) {
    for (const std::vector<kit::Key>& keys : {std::vector<kit::Key>{kEnd}, c.enter_through}) {
      SCOPED_TRACE(std::string(c.name) + (keys.size() == 1 ? ", End" : ", Enter through"));
      testsupport::TempDir dir;
      write_file("HEADS.DAT", kHeads);
      write_file("LOXVIN.SAV", c.file);
      const Session r = run_prelx(keys);
      EXPECT_EQ(r.exit.code, 0);
      EXPECT_EQ(r.beeps, 0);
      EXPECT_EQ(r.shots.size(), keys.size());  // every field was reached
      EXPECT_EQ(read_file("LOXVIN.SAV"), c.file);
    }
  }
}

// Esc, N on an option screen without a choice: the choice is asked again on the screen as it
// stood before the menu.
TEST(PrelxSaves, OptionScreensRestoreTheScreenBehindTheMenu) {
  struct Case {
    const char* name;
    std::vector<kit::Key> keys;
    std::size_t before;  // the shot of the Esc
  };
  const Case cases[] = {
      {"solution option", seq({kEsc, "n", "1\r", kEnd}), 0},
      {"numerical model", seq({"2\r", kEsc, "n", "1\r", kEnd}), 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testsupport::TempDir dir;
    const Session r = run_prelx(c.keys);
    EXPECT_EQ(r.exit.code, 0);
    EXPECT_EQ(r.beeps, 1);
    ASSERT_GT(r.shots.size(), c.before + 2);
    EXPECT_NE(r.shots[c.before + 1].at(21, 0, 80).find("(H)ELP"), std::string::npos);
    const Shot& again = r.shots[c.before + 2];
    EXPECT_TRUE(again.same_cells(r.shots[c.before])) << again.at(21, 0, 80);
  }
}

}  // namespace
}  // namespace prelx::test
