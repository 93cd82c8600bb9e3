// TUBRA.SAV between PRETB and TUBRA: values a fixed field would lose, the barrier rule, the
// full run title, files that cannot be read whole, and the engine's reader on what PRETB writes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "editors/pretb/problem.h"
#include "editors/pretb/tests/session.h"
#include "engines/tubra/problem.h"
#include "engines/tubra/tubra.h"
#include "records/atomic_file.h"
#include "testsupport/testsupport.h"

namespace pretb::test {
namespace {

using kit::keys::kEnd;
using kit::keys::kHome;
using kit::keys::kPgDn;
using testsupport::read_file;
using testsupport::write_file;

tubra::Problem tubra_reads(std::string_view text) {
  std::istringstream in{std::string(text)};
  tubra::Problem p;
  EXPECT_TRUE(tubra::read_problem(in, p).ok());
  return p;
}

TEST(PretbFiles, ValuesAFixedFieldWouldLoseAndTheFullTitle) {
  testsupport::TempDir dir;
  const std::string title = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcdefghijklmn";
  ASSERT_EQ(title.size(), 50u);
  // A step of 0.03 (0.0 in F10.1: two decimals), a reference point at 1,000,000 (too wide for
  // F10.3: two decimals) and a travel time of 1.0E7 days (too wide for F10.2: one decimal).
  const Session r = run_pretb(
      seq({title, "\r0\r1\r0\r2000000\r0\r2000000\r0.03\r1\r", "n",
           "10\r10\r1000000\r1000000\r50\r", "n", "1000\r1000\r1000\r100\r0.00003\r0\r0.2\r10\r",
           "n", "0\r", "n", "2\r1e7\r0\r1\r", "n"}));
  EXPECT_EQ(r.exit.code, 0);
  const std::string file = read_file("TUBRA.SAV");
  EXPECT_EQ(file,
            title +
                "\n"
                "       0.0 2000000.0       0.0 2000000.0      0.03    0    1\n"
                "    1\n"
                "    1000.0    1000.0    1000.0     100.0  0.000030      0.00      0.20     10.00\n"
                "    0      0.00      0.00\n"
                "    210000000.0   20    1\n"
                "   10   101000000.001000000.00    50.000\n");
  const tubra::Problem p = tubra_reads(file);
  EXPECT_EQ(p.runttl, title);
  EXPECT_FLOAT_EQ(p.dlmax, 0.03f);
  EXPECT_FLOAT_EQ(p.ttime(1), 1.0e7f);
  EXPECT_EQ(p.npath(1), 20);
  EXPECT_FLOAT_EQ(p.xref, 1.0e6f);
  EXPECT_FLOAT_EQ(p.yref, 1.0e6f);

  // Reloaded, the fields show the same text, and Enter on them keeps the file.
  const Session again = run_pretb(seq({"\r\r\r\r\r\r\r\r\r", "n", kEnd}));
  EXPECT_EQ(again.exit.code, 0);
  EXPECT_TRUE(again.shots.front().shows(18, 53, "0.03      "));
  EXPECT_TRUE(again.shots.front().shows(4, 25, title));
  EXPECT_EQ(read_file("TUBRA.SAV"), file);
}

TEST(PretbFiles, CoordinatesBeyondTheirFieldsKeepTheirDigits) {
  testsupport::TempDir dir;
  // Easting and northing of a real site: the study area in F10.1, the reference point in F10.3.
  const Session r = run_pretb(seq({"UTM\r0\r0\r-10350000\r-10349000\r5123000\r5124000\r\r1\r", "n",
                                   "10\r10\r-10349500\r5123456.5\r50\r", "n"}));
  EXPECT_EQ(r.exit.code, 0);
  const std::string file = read_file("TUBRA.SAV");
  EXPECT_EQ(file.substr(51),
            "-10350000.-10349000. 5123000.0 5124000.0      10.0    0    1\n"
            "    0\n"
            "   10   10-10349500.5123456.50    50.000\n");
  const tubra::Problem p = tubra_reads(file);
  EXPECT_FLOAT_EQ(p.xmax - p.xmin, 1000.0f);
  EXPECT_FLOAT_EQ(p.yref, 5123456.5f);

  // Reloaded, Enter through the fields takes the study area and keeps the file.
  const Session again = run_pretb(seq({"\r\r\r\r\r\r\r\r\r", "n", "\r\r\r\r\r", "n"}));
  EXPECT_EQ(again.exit.code, 0);
  EXPECT_EQ(again.find(17, 15, "ERROR!"), nullptr);
  EXPECT_TRUE(again.shots.front().shows(13, 53, "-10350000."));
  EXPECT_EQ(read_file("TUBRA.SAV"), file);
}

TEST(PretbFiles, EmptyStepLengthIsOneHundredthOfTheWidth) {
  struct Case {
    const char* keys;
    const char* records;
  };
  // The second study area is wider than the range of a real; its hundredth is not.
  const Case cases[] = {
      {"S\r0\r0\r0\r1000\r0\r500\r\r0\r",
       "       0.0    1000.0       0.0     500.0      10.0    0    0\n    0\n"},
      {"S\r0\r0\r-3E38\r3E38\r0\r500\r\r0\r",
       "-3.000E+38 3.000E+38       0.0     500.0 6.000E+36    0    0\n    0\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    testsupport::TempDir dir;
    EXPECT_EQ(run_pretb(seq({c.keys, "n"})).exit.code, 0);
    EXPECT_EQ(read_file("TUBRA.SAV").substr(51), c.records);
  }
}

TEST(PretbFiles, BarrierWellIsTimeRelated) {
  testsupport::TempDir dir;
  const std::string barrier =
      replaced(replaced(kHybrid, "    0      0.00      0.00", "    2    100.00      0.00"),
               "    1   3650.00    0    0", "    0  50000.00    0    0");
  const std::string written =
      replaced(barrier, "    0  50000.00    0    0", "    2  20000.00   20    0");
  // Saved without passing the capture-zone screen, the writer makes the zone time-related.
  write_file("TUBRA.SAV", barrier);
  EXPECT_EQ(run_pretb(seq({kHome})).exit.code, 0);
  EXPECT_EQ(read_file("TUBRA.SAV"), written);

  // The capture-zone screen shows type 2 without asking; the first field is the travel time.
  write_file("TUBRA.SAV", barrier);
  const Session r = run_pretb(seq({kPgDn, kPgDn, kPgDn, kPgDn, "30000\r0\r1\r", "n"}));
  EXPECT_EQ(r.exit.code, 0);
  EXPECT_EQ(read_file("TUBRA.SAV"),
            replaced(barrier, "    0  50000.00    0    0", "    2  30000.00   20    1"));
  const Shot* zone = r.find(4, 21, "CAPTURE-ZONE TYPE OPTION FOR WELL #");
  ASSERT_NE(zone, nullptr);
  EXPECT_EQ(zone->ch(7, 51), '2');
  EXPECT_TRUE(zone->shows(11, 42, "=> (must use if barrier"));
  EXPECT_TRUE(zone->shows(12, 46, "boundary is present)"));
  EXPECT_EQ(zone->row, 14);
  EXPECT_EQ(zone->col, 51);
  EXPECT_NE(r.find(17, 30, "(default = 20)"), nullptr);
}

TEST(PretbFiles, FilesThatCannotBeReadWhole) {
  struct Case {
    const char* name;
    std::string file;
    const char* screen;  // the read-failure screen's first line
    const char* reason;  // the reason line above its prompt
    const char* wells;   // the well count the general-data screen then shows
  };
  const std::string cut(kHybrid.substr(0, kHybrid.find("    1000.0")));
  const std::vector<Case> cases = {
      {"ends after the well count", cut,
       "UNEXPECTED END OF FILE ENCOUNTERED IN SUBROUTINE TBRINP !!", "", "1 "},
      {"letter in a number", replaced(kHybrid, "     500.0", "     5OO.0"),
       "ERROR DURING READ IN SUBROUTINE TBRINP !!", "", "1 "},
      {"more wells than the table", replaced(kHybrid, "\n    1\n", "\n   51\n"),
       "ERROR DURING READ IN SUBROUTINE TBRINP !!", "MORE THAN 50 WELLS", "0 "},
      {"more pathlines than the table",
       replaced(kHybrid, "    1   3650.00    0", "    1   3650.00  101"),
       "ERROR DURING READ IN SUBROUTINE TBRINP !!", "WELL 1: MORE THAN 100 PATHLINES", "1 "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testsupport::TempDir dir;
    write_file("TUBRA.SAV", c.file);
    const Session r = run_pretb(seq({" ", kEnd}));
    EXPECT_EQ(r.exit.code, 0);
    ASSERT_GE(r.shots.size(), 2u);
    EXPECT_TRUE(r.shots[0].shows(5, 10, c.screen));
    EXPECT_EQ(r.shots[0].attr(5, 10), 12);
    const int reason_row = std::string_view(c.screen).starts_with("ERROR") ? 8 : 7;
    std::string reason = c.reason;
    reason.resize(69, ' ');
    EXPECT_EQ(r.shots[0].at(reason_row, 10, 69), reason);
    EXPECT_TRUE(r.shots[1].shows(11, 53, c.wells));
    // What was read is saved again; the counts stay within their tables.
    const tubra::Problem p = [&] {
      std::istringstream in(read_file("TUBRA.SAV"));
      tubra::Problem q;
      tubra::read_problem(in, q);
      return q;
    }();
    EXPECT_LE(p.nwells, 1);
    EXPECT_LE(p.npath(1), 100);
  }
}

TEST(PretbFiles, LineEndsAndEndOfFileMark) {
  testsupport::TempDir dir;
  std::string dos;
  for (char ch : kHybrid) dos += ch == '\n' ? std::string("\r\n") : std::string(1, ch);
  write_file("TUBRA.SAV", dos + "\x1a");
  EXPECT_EQ(run_pretb(seq({kEnd})).exit.code, 0);
  EXPECT_EQ(read_file("TUBRA.SAV"), kHybrid);
}

TEST(PretbFiles, TubraReadsWhatPretbWritesAndPretbShowsWhatTubraRan) {
  testsupport::TempDir dir;
  write_file("TUBRA.SAV", kHybrid);
  const tubra::Problem p = tubra_reads(kHybrid);
  EXPECT_EQ(p.nwells, 1);
  EXPECT_FLOAT_EQ(p.xw(1), 1000.0f);
  EXPECT_FLOAT_EQ(p.qw(1), 500.0f);
  EXPECT_FLOAT_EQ(p.gradt(1), 0.005f);
  EXPECT_FLOAT_EQ(p.angled(1), 0.0f);
  EXPECT_FLOAT_EQ(p.orient(1), -3.1416f);
  EXPECT_EQ(p.iczopt(1), 1);
  EXPECT_FLOAT_EQ(p.ttime(1), 3650.0f);
  EXPECT_EQ(p.nhrows, 20);
  EXPECT_EQ(p.nhcols, 30);
  EXPECT_FLOAT_EQ(p.href, 50.0f);

  kit::HeadlessBackend engine;
  EXPECT_EQ(kit::run_program(engine, &tubra_entry).code, 0);
  ASSERT_TRUE(std::filesystem::exists("TUBRA.OUT"));

  const Session r = run_pretb(seq({kPgDn, kPgDn, kEnd}));
  EXPECT_EQ(r.exit.code, 0);
  const Shot& well = r.shots[2];
  EXPECT_TRUE(well.shows(11, 48, "1000.0    "));
  EXPECT_TRUE(well.shows(13, 48, "500.0     "));
  EXPECT_TRUE(well.shows(14, 48, "100.0     "));
  EXPECT_TRUE(well.shows(15, 48, "0.005000  "));
  EXPECT_TRUE(well.shows(17, 48, "0.20"));
  EXPECT_TRUE(well.shows(18, 48, "10.00     "));
  EXPECT_TRUE(r.shots[1].shows(7, 52, "30 "));
  EXPECT_TRUE(r.shots[1].shows(16, 52, "50.00 "));
  EXPECT_EQ(read_file("TUBRA.SAV"), kHybrid);
}

TEST(PretbFiles, FailedWriteLeavesTheOldFile) {
  testsupport::TempDir dir;
  write_file("OLD.SAV", "old\n");
  EXPECT_EQ(rec::write_atomically("OLD.SAV", "new\n"), 0);
  EXPECT_EQ(read_file("OLD.SAV"), "new\n");
  // A target that cannot be replaced: the write fails and leaves nothing behind.
  std::filesystem::create_directory("TUBRA.SAV");
  write_file("TUBRA.SAV/keep", "x");
  EXPECT_NE(rec::write_atomically("TUBRA.SAV", std::string(kHybrid)), 0);
  EXPECT_EQ(read_file("TUBRA.SAV/keep"), "x");
  int entries = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(".")) ++entries;
  EXPECT_EQ(entries, 2);
}

}  // namespace
}  // namespace pretb::test
