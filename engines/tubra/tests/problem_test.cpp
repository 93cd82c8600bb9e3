// Reading TUBRA.SAV: values, implied decimals, the well defaults, and every way a file fails.
#include <gtest/gtest.h>

#include <sstream>

#include "engines/tubra/tests/fixtures.h"

namespace tubra::test {
namespace {

// Keeps the status alone and drops the reason, so Refusals calls read_problem itself to check
// both.
rec::ReadStatus read_text(const std::string& text, Problem& p) {
  std::istringstream in(text);
  return read_problem(in, p).status;
}

// The base for the other tests here: well 1 has no boundary and an angle of 30, well 2 has a
// boundary, so both ways of setting a well's frame are covered. With ihcalc = 1, sav_text also
// writes record 7.
ProblemInput two_wells() {
  ProblemInput s;
  s.ihcalc = 1;
  s.nhrows = 10;
  s.nhcols = 15;
  // Three decimals, as many as record 7's F10.3 field holds, so the value survives being written
  // as text.
  s.xref = 123.456f;
  s.yref = -7.5f;
  s.href = 100;
  WellInput a;
  a.angle = 30;
  a.iczopt = 2;
  a.ttime = 100;
  a.npath = 20;
  a.iplot = 1;
  WellInput b;
  b.xw = 250;
  b.ibtype = 1;
  b.dist = 100;
  b.orient = 45;
  s.wells = {a, b};
  return s;
}

TEST(ProblemFile, ReadsRecordsAndSetsWellDefaults) {
  Problem p;
  ASSERT_EQ(read_text(sav_text(two_wells()), p), rec::ReadStatus::Ok);
  // The title fills a 50-column field: 12 characters and 38 blanks, which the reader keeps.
  EXPECT_EQ(p.runttl, std::string("TEST PROBLEM") + std::string(38, ' '));
  EXPECT_FLOAT_EQ(p.xmin, -1000);
  EXPECT_FLOAT_EQ(p.dlmax, 5);
  EXPECT_EQ(p.ihcalc, 1);
  ASSERT_EQ(p.nwells, 2);
  EXPECT_FLOAT_EQ(p.gradt(1), 0.002f);
  EXPECT_FLOAT_EQ(p.angled(1), 30);
  EXPECT_FLOAT_EQ(p.angle(1), 30 * 0.0174533f);
  // Without a boundary the well is its frame's origin, the x axis against the flow.
  EXPECT_FLOAT_EQ(p.dist(1), 0);
  // 0.5236 - 3.1416 = -2.618 radians, half a turn from the ambient flow. Only the radian value is
  // replaced; the degrees in oriend stay as the file gave them.
  EXPECT_FLOAT_EQ(p.orient(1), 30 * 0.0174533f - 3.1416f);
  EXPECT_FLOAT_EQ(p.oriend(1), 0);
  EXPECT_EQ(p.npath(1), 20);
  EXPECT_FLOAT_EQ(p.dist(2), 100);
  EXPECT_FLOAT_EQ(p.oriend(2), 45);
  EXPECT_FLOAT_EQ(p.orient(2), 45 * 0.0174533f);
  // Record 7 is read without implied decimals: the written point decides.
  EXPECT_EQ(p.nhrows, 10);
  EXPECT_EQ(p.nhcols, 15);
  EXPECT_FLOAT_EQ(p.xref, 123.456f);
  EXPECT_FLOAT_EQ(p.yref, -7.5f);
}

TEST(ProblemFile, FieldForms) {
  // Hand-typed fields: implied decimals, blanks, DOS line ends and a trailing Ctrl-Z.
  const std::string text =
      "HAND TYPED\r\n"
      "     -1000       500      -500       500        50    0\r\n"
      "    1\r\n"
      "         0         0      5000      5000      2000         0        25      1000\r\n"
      "    0\r\n"
      "    2     10000   20    1\r\n"
      "\x1a";
  Problem p;
  ASSERT_EQ(read_text(text, p), rec::ReadStatus::Ok);
  // A number typed without a point takes its field's decimals: -1000 in F10.1 is -100.0, 2000 in
  // F10.6 is 0.002, and 25 in F10.2 is 0.25.
  EXPECT_FLOAT_EQ(p.xmin, -100.0f);
  EXPECT_FLOAT_EQ(p.dlmax, 5.0f);
  // Zero also means that no record 7 is due, so the text may end after the well.
  EXPECT_EQ(p.ihcalc, 0);  // blank
  EXPECT_FLOAT_EQ(p.qw(1), 500.0f);
  EXPECT_FLOAT_EQ(p.gradt(1), 0.002f);
  EXPECT_FLOAT_EQ(p.poros(1), 0.25f);
  EXPECT_FLOAT_EQ(p.thick(1), 10.0f);
  EXPECT_FLOAT_EQ(p.ttime(1), 100.0f);
}

TEST(ProblemFile, Refusals) {
  const std::string good = sav_text(two_wells());
  // Well 2's X field, the start of its record 4. Cutting 25 characters later ends the text inside
  // the third 10-column field.
  const std::size_t well2 = good.find("     250.0");
  struct Case {
    const char* name;
    std::string text;
    rec::ReadStatus expected;
    const char* reason = "";
  };
  // Changes the first match only. Both texts must have the same length, or later fields would
  // shift out of their columns and the case would fail for another reason.
  auto replace = [&](const std::string& from, const std::string& to) {
    std::string t = good;
    const std::size_t at = t.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return t.replace(at, from.size(), to);
  };
  ProblemInput many;
  many.wells.assign(51, WellInput{});
  ProblemInput thin = two_wells();
  // The vector counts from 0 and the messages from 1, so wells[1] is reported as WELL 2.
  thin.wells[1].poros = 0;
  ProblemInput dry = two_wells();
  dry.wells[0].transm = 0;
  ProblemInput idle = two_wells();
  idle.wells[1].qw = 0;
  ProblemInput flat = two_wells();
  flat.wells[0].thick = 0;
  ProblemInput lines = two_wells();
  lines.wells[0].npath = 101;
  ProblemInput still = two_wells();
  still.dlmax = 0;
  ProblemInput back = two_wells();
  back.dlmax = -5;
  ProblemInput early = two_wells();
  early.wells[1].ttime = -100;
  // The study limits of 1.0E10 pass while a well at 1.0E10 is refused, so the bound applies to
  // well positions, and 1.0E9 itself is still accepted.
  ProblemInput far = two_wells();  // a position at the bound that TUBRA carries
  far.xmin = far.ymin = -1.0e10f;
  far.xmax = far.ymax = 1.0e10f;
  far.wells[0].xw = 1.0e9f;
  far.wells[1].yw = -1.0e9f;
  ProblemInput farther = far;
  farther.wells[1].yw = -1.0e10f;
  // Rows that give no reason expect an empty one.
  const Case cases[] = {
      {"letter in a field", replace("   -1000.0", "   -1O00.0"), rec::ReadStatus::Error},
      {"point in an integer field", replace("    2   ", "   2.   "), rec::ReadStatus::Error},
      {"ends inside record 4 of well 2", good.substr(0, well2 + 25), rec::ReadStatus::End},
      {"record 7 missing", good.substr(0, good.rfind("   10   15")), rec::ReadStatus::End},
      {"empty", "", rec::ReadStatus::End},
      {"more wells than the tables hold", sav_text(many), rec::ReadStatus::Error,
       "MORE THAN 50 WELLS"},
      {"porosity of zero", sav_text(thin), rec::ReadStatus::Error, "WELL 2: POROSITY IS ZERO"},
      {"transmissivity of zero", sav_text(dry), rec::ReadStatus::Error,
       "WELL 1: TRANSMISSIVITY IS ZERO"},
      {"pumping rate of zero", sav_text(idle), rec::ReadStatus::Error, "WELL 2: DISCHARGE IS ZERO"},
      {"thickness of zero", sav_text(flat), rec::ReadStatus::Error, "WELL 1: THICKNESS IS ZERO"},
      {"more pathlines than the angle table holds", sav_text(lines), rec::ReadStatus::Error,
       "WELL 1: MORE THAN 100 PATHLINES"},
      {"step length of zero", sav_text(still), rec::ReadStatus::Error, "STEP LENGTH IS ZERO"},
      {"negative step length", sav_text(back), rec::ReadStatus::Error,
       "STEP LENGTH MUST BE ABOVE 0"},
      {"negative travel time", sav_text(early), rec::ReadStatus::Error,
       "WELL 2: TRAVEL TIME MUST NOT BE BELOW 0"},
      {"positions at the bound", sav_text(far), rec::ReadStatus::Ok},
      {"a position beyond the bound", sav_text(farther), rec::ReadStatus::Error,
       "WELL 2: POSITION BEYOND 1.0E+09"},
  };
  for (const Case& c : cases) {
    // A new Problem for each case, so that no values carry over from the file before.
    Problem p;
    std::istringstream in(c.text);
    const rec::ReadOutcome read = read_problem(in, p);
    EXPECT_EQ(read.status, c.expected) << c.name;
    EXPECT_EQ(read.reason, c.reason) << c.name;
  }
}

}  // namespace
}  // namespace tubra::test
