// FENQAL.SAV as PREFNQ reads and writes it: loaded files with values the screens would not
// give, counts beyond the tables, the moves of start points, the values a fixed field would lose,
// and the quit that leaves the file alone.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <sstream>

#include "editors/prefnq/problem.h"
#include "editors/prefnq/tests/prefnq_session.h"
#include "engines/fenqal/problem_reader.h"

namespace prefnq::test {
namespace {

using kit::keys::kEnd;
using kit::keys::kEsc;
using kit::keys::kPgDn;
using testsupport::read_file;
using testsupport::replaced;
using testsupport::write_file;

TEST(PrefnqFiles, LoadedValuesTheScreensWouldNotGiveAreSavedAsTheEditorHoldsThem) {
  testsupport::TempDir dir;
  std::string sav(kCapture);
  // Concentrations, plot switches, a unit name, a well name and a negative injection rate.
  sav = replaced(sav, "    1    1      0.00      0.00          ",
                 "    1    1      5.00      2.50PPM       ");
  sav = replaced(sav, "   3650.00     10.00    0    0", "   3650.00     10.00   -1   -1");
  sav = replaced(sav, "               200.0    1800.0     100.0",
                 "INJ 1          200.0    1800.0    -100.0");
  write_file("FENQAL.SAV", sav);
  EXPECT_EQ(run_prefnq(seq({kEnd})).exit.code, 0);
  std::string expected(kCapture);
  expected = replaced(expected, "    1    1      0.00      0.00          ",
                      "    1    1      0.00      0.00PPM       ");
  expected = replaced(expected, "               200.0", "INJ 1          200.0");
  EXPECT_EQ(read_file("FENQAL.SAV"), expected);
}

TEST(PrefnqFiles, CountsBeyondTheTablesAreRefused) {
  const struct {
    const char* what;
    const char* from;
    const char* to;
    rec::ReadStatus status;
  } cases[] = {
      {"21 injection wells", "    1    1      0.00", "   21    1      0.00",
       rec::ReadStatus::Error},
      {"51 pumping wells", "    1    1      0.00", "    1   51      0.00", rec::ReadStatus::Error},
      {"41 reverse points", "    1    0    2    T", "    1    0   41    T", rec::ReadStatus::Error},
      // The forward points of a capture-zone file are not read at all.
      {"41 forward points", "    1    0    2    T", "    1   41    2    T", rec::ReadStatus::Ok},
      {"8 front times", "    2         365.00", "    8         365.00", rec::ReadStatus::Error},
      {"a file cut short", "       0.0    2000.0       0.0    2000.0\n", "", rec::ReadStatus::End},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Problem p;
    std::istringstream in(replaced(kCapture, c.from, c.to));
    const rec::ReadOutcome r = read_problem(in, p);
    EXPECT_EQ(r.status, c.status);
    EXPECT_LE(p.nrw, fenqal::kMaxInjection);
    EXPECT_LE(p.npw, fenqal::kMaxPumping);
    EXPECT_LE(p.nrev, fenqal::kMaxStartPoints);
    EXPECT_EQ(p.nfwd, 0);
    EXPECT_LE(p.ntime, fenqal::kMaxTimes);
    if (c.status == rec::ReadStatus::Error) {
      EXPECT_FALSE(r.reason.empty());
    }
  }
}

TEST(PrefnqFiles, TheErrorScreenNamesTheReaderAndEditingGoesOn) {
  testsupport::TempDir dir;
  write_file("FENQAL.SAV", replaced(kCapture, "    2         365.00", "    8         365.00"));
  const Session r = run_prefnq(seq({" ", kEnd}));
  EXPECT_EQ(r.exit.code, 0);
  const Shot* error = r.find(5, 10, "ERROR DURING READ IN SUBROUTINE READIN !!");
  ASSERT_NE(error, nullptr);
  EXPECT_NE(r.find(4, 25, "T1 CAPTURE"), nullptr);  // the first screen with what was read
}

// A record that fails after a count beyond its table: the count is not kept, so the screens and
// the save stay within the tables, and what is saved reads back.
TEST(PrefnqFiles, ACountBeforeAFailedFieldIsKeptWithinItsTable) {
  const struct {
    const char* what;
    const char* from;
    const char* to;
  } cases[] = {
      {"99 pumping wells", "    1    1      0.00", "    1   99       abc"},
      {"41 reverse points", "    1    0    2    T    0", "    1    0   41    X    0"},
      {"9 front times", "    2         365.00", "    9            abc"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    testsupport::TempDir dir;
    write_file("FENQAL.SAV", replaced(kCapture, c.from, c.to));
    // Left at once, and through every screen with PgDn.
    for (const std::vector<kit::Key>& keys :
         {seq({" ", kEnd}), seq({" ", kPgDn, kPgDn, kPgDn, kPgDn, kPgDn, kPgDn, kEnd})}) {
      const Session r = run_prefnq(keys);
      EXPECT_EQ(r.exit.code, 0);
      Problem p;
      std::istringstream saved(read_file("FENQAL.SAV"));
      EXPECT_TRUE(read_problem(saved, p).ok());
    }
  }
}

TEST(PrefnqFiles, StartPointsOnAWellCentreAreMovedOffIt) {
  const struct {
    const char* what;
    bool lcapz;
    float x, y;     // the start point
    float rw;       // the radius of the well at (1000, 1000)
    float x_saved;  // the start point's x as saved
  } cases[] = {
      {"reverse point on a pumping well", true, 1000, 1000, 2.5f, 1002.5f},
      {"reverse point 5 m beside it", true, 1005, 1000, 2.5f, 1005},
      {"forward point on an injection well", false, 1000, 1000, 2.5f, 1002.5f},
      {"a radius too small for the file's decimal", true, 1000, 1000, 0.01f, 1000.1f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Problem p;
    p.lcapz = c.lcapz;
    Wells& w = c.lcapz ? p.pumping : p.injection;
    (c.lcapz ? p.npw : p.nrw) = 1;
    w.xw(1) = 1000;
    w.yw(1) = 1000;
    w.qw(1) = 500;
    w.rw(1) = c.rw;
    int& n = c.lcapz ? p.nrev : p.nfwd;
    Wells& starts = c.lcapz ? p.reverse : p.forward;
    // Points of the other group are dropped.
    (c.lcapz ? p.nfwd : p.nrev) = 3;
    n = 1;
    starts.xw(1) = c.x;
    starts.yw(1) = c.y;
    prepare_for_save(p);
    EXPECT_FLOAT_EQ(starts.xw(1), c.x_saved);
    EXPECT_EQ(c.lcapz ? p.nfwd : p.nrev, 0);
    // Saved again, the moved point stays where it is.
    prepare_for_save(p);
    EXPECT_FLOAT_EQ(starts.xw(1), c.x_saved);
  }
}

// Values a fixed field would lose or overflow reach both readers within 1 %, and the engine
// never takes a well for a start point.
TEST(PrefnqFiles, BothReadersGetBackWhatWasWritten) {
  Problem p;
  p.runttl = "AWKWARD VALUES";
  p.unitcd = 1;
  p.lcapz = true;
  p.xmin = -3.0e7f;
  p.xmax = 1.23456789e8f;
  p.ymin = 0;
  p.ymax = 5.0e6f;
  p.dlmax = 0.004f;
  p.transm = 0.001f;
  p.thick = 0.004f;
  p.poros = 0.2f;
  p.gradt = 2.0e-7f;
  p.npw = 1;
  p.pumping.xw(1) = 1.2e8f;
  p.pumping.yw(1) = 4.9e6f;
  p.pumping.qw(1) = 0.04f;
  p.pumping.rw(1) = 0.003f;
  p.pumping.npath(1) = kMaxWellCount;
  p.pumping.iplint(1) = kMaxWellCount;
  p.tlimit = 2.0e7f;
  p.ntime = 2;
  p.times(1) = 0.001f;
  p.times(2) = 1.5e7f;
  prepare_for_save(p);
  const std::string text = problem_text(p);

  Problem back;
  std::istringstream in(text);
  ASSERT_TRUE(read_problem(in, back).ok()) << text;
  fenqal::Problem f;
  std::istringstream engine_in(text);
  ASSERT_TRUE(fenqal::read_problem(engine_in, f).ok()) << text;
  const auto near = [](float a, float b) { return std::fabs(a - b) <= 0.01f * std::fabs(b); };
  const struct {
    const char* what;
    float written, editor, engine;
  } values[] = {
      {"XMAX", p.xmax, back.xmax, f.xmax},
      {"XMIN", p.xmin, back.xmin, f.xmin},
      {"DLMAX", p.dlmax, back.dlmax, f.dlmax},
      {"TRANSM", p.transm, back.transm, f.transm},
      {"THICK", p.thick, back.thick, f.thick},
      {"GRADT", p.gradt, back.gradt, f.gradt},
      {"XW", p.pumping.xw(1), back.pumping.xw(1), f.wells.xw(1)},
      {"QW", p.pumping.qw(1), back.pumping.qw(1), f.wells.qw(1)},
      {"RW", p.pumping.rw(1), back.pumping.rw(1), f.wells.rw(1)},
      {"TLIMIT", p.tlimit, back.tlimit, f.tlimit},
      {"TIMES(1)", p.times(1), back.times(1), f.times(1)},
      {"TIMES(2)", p.times(2), back.times(2), f.times(2)},
  };
  for (const auto& v : values) {
    EXPECT_TRUE(near(v.editor, v.written)) << v.what << " " << v.editor;
    EXPECT_TRUE(near(v.engine, v.written)) << v.what << " " << v.engine;
  }
  EXPECT_EQ(f.wells.npath(1), kMaxWellCount);
  EXPECT_EQ(f.wells.iplint(1), kMaxWellCount);
}

TEST(PrefnqFiles, QuitLeavesTheFileAsItWas) {
  testsupport::TempDir dir;
  write_file("FENQAL.SAV", kCapture);
  const Session r = run_prefnq(seq({"CHANGED\r", "1\r", kEsc, "q", "x"}));
  EXPECT_EQ(r.exit.code, 0);
  const Shot* quit = r.find(5, 8, "EXECUTION OF FENQAL PREPROCESSOR HALTED -");
  ASSERT_NE(quit, nullptr);
  EXPECT_TRUE(quit->shows(8, 8, "<Esc=return to FENQAL preprocessor, any other key to abort>"));
  EXPECT_EQ(read_file("FENQAL.SAV"), kCapture);
}

// The save writes a new file and renames it over the old one: a second name of the old file
// keeps the old text, and nothing else is left in the folder.
TEST(PrefnqFiles, SaveReplacesTheFileWhole) {
  testsupport::TempDir dir;
  write_file("FENQAL.SAV", kFronts);
  std::filesystem::create_hard_link("FENQAL.SAV", "OLD.SAV");
  EXPECT_EQ(run_prefnq(seq({"NEW TITLE\r", kEnd})).exit.code, 0);
  EXPECT_EQ(read_file("OLD.SAV"), kFronts);
  EXPECT_EQ(read_file("FENQAL.SAV"), replaced(kFronts, "T2 FRONTS", "NEW TITLE"));
  int entries = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(".")) ++entries;
  EXPECT_EQ(entries, 2);
}

TEST(PrefnqFiles, ANewProblemLeftAtOnceIsTheAllZeroProblem) {
  testsupport::TempDir dir;
  write_file("FENQAL.SAV", "");
  EXPECT_EQ(run_prefnq(seq({kEnd})).exit.code, 0);
  EXPECT_EQ(read_file("FENQAL.SAV"),
            std::string(50, ' ') +
                "\n"
                "    0    0      0.00      0.00              0    0    0    F    0\n"
                "      0.00      0.00      0.00  0.000000      0.00      0.00\n"
                "    0\n"
                "      0.00      0.00    0    0\n"
                "       0.0       0.0       0.0       0.0\n");
}

}  // namespace
}  // namespace prefnq::test
