// Whole PREDN sessions on the headless screen: a problem typed through every screen, a loaded
// problem passed through unchanged, the navigation between the screens, and DRELAN run on
// what PREDN saved.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "editors/predn/problem.h"
#include "editors/predn/tests/fixtures.h"
#include "engines/drelan/drelan.h"
#include "screen/headless.h"
#include "testsupport/session.h"
#include "testsupport/testsupport.h"

namespace predn::test {
namespace {

using kit::keys::kDown;
using kit::keys::kEnd;
using kit::keys::kEnter;
using kit::keys::kEsc;
using kit::keys::kPgDn;
using kit::keys::kPgUp;
using kit::keys::kUp;
using testsupport::read_file;
using testsupport::seq;
using testsupport::Session;
using testsupport::write_file;

// `text` with its first `from` replaced by `to`.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
  text.replace(text.find(from), from.size(), to);
  return text;
}

// Enter on every field of the reference problem and N at every prompt.
std::vector<kit::Key> enter_through_demo() {
  return seq({
      "\r\r\r\r\r\r\r\rn",  // general data
      "\r\r\r\r\rn",        // the well
      "\r\r\r\r\rn",        // run settings
      "\r\r\r\r\rn",        // normal
      "\r\r\rn",            // log10 uniform
      "\r\rn",              // constant
      "\r\r\rn",            // uniform
      "\r\r\r\r\r\r\r\rn",  // empirical, three pairs
      "\r\rn",              // constant
      "\r\r\r\r\rn",        // lognormal
      "\r\rn",              // capture zone
  });
}

// The reference problem typed into a new problem, every distribution type on the way.
TEST(PrednSessions, TypedProblemIsSavedAsTheLayoutHoldsIt) {
  testsupport::TempDir dir;
  const Session r = run_predn(seq({
      "DEMO LEAKY WELL\r0\r1\r0\r2000\r-500\r500\r10\rn",  // general data
      "1000\r0\r0.15\r180\r10\rn",                         // the well
      "250\r3\r50\r0.9\r95\rn",                            // run settings
      kDown,
      kEnter,
      "1000\r100\r500\r1500\rn",  // discharge: normal
      kDown,
      kDown,
      kDown,
      kDown,
      kDown,
      kEnter,
      "1\r100\rn",  // conductivity: log10 uniform
      kEnter,
      "0.001\rn",  // gradient: constant
      kDown,
      kDown,
      kDown,
      kDown,
      kEnter,
      "0.15\r0.35\rn",  // porosity: uniform
      kDown,
      kDown,
      kDown,
      kDown,
      kDown,
      kDown,
      kEnter,  // thickness: empirical
      "3\r10\r0.2\r20\r0.5\r30\r0.9\rn",
      kEnter,
      "0.001\rn",  // confining-bed K: constant
      kDown,
      kDown,
      kEnter,
      "5\r1\r\r\rn",  // confining-bed b: lognormal
      "3650\r20\rn",  // capture zone
  }));
  EXPECT_EQ(r.exit.code, 0);
  EXPECT_EQ(read_file("DRELAN.SAV"), kDemo);
  // The screens as drawn on the way.
  const testsupport::Shot* first = r.find(2, 34, "-- DRELAN --");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->attr(2, 34), 28);
  EXPECT_TRUE(first->shows(24, 5, "<Enter> = select value"));
  EXPECT_EQ(first->attr(24, 5), 15);
  const testsupport::Shot* runs = r.find(11, 30, " Percentile No.  3");
  ASSERT_NE(runs, nullptr);
  EXPECT_EQ(runs->attr(11, 30), 95);
  EXPECT_TRUE(runs->shows(15, 25, "Percentile Value:"));
  const testsupport::Shot* menu = r.find(8, 21, std::string(12, ' ') + "DISCHARGE RATE");
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(menu->shows(10, 32, "CONSTANT VALUE"));
  EXPECT_TRUE(menu->shows(17, 32, "options menu"));
  EXPECT_TRUE(menu->shows(19, 32, "[\x18\x19] move cursor"));
  const testsupport::Shot* table = r.find(12, 46, "Pair No.  3");
  ASSERT_NE(table, nullptr);
  EXPECT_TRUE(table->shows(10, 26, "NUMBER OF ENTRY PAIRS:"));
  EXPECT_TRUE(table->shows(8, 21, std::string(10, ' ') + "AQUIFER THICKNESS"));
  EXPECT_NE(r.find(7, 52, "2"), nullptr);
}

// Enter on every field of a loaded problem, N at every prompt: the file comes back unchanged,
// a 1st percentile (0.01, shown as 1.00) included.
TEST(PrednSessions, EnterThroughALoadedProblemChangesNothing) {
  testsupport::TempDir dir;
  const std::string sav = replaced(kDemo, "      0.50      0.90", "      0.01      0.90");
  write_file("DRELAN.SAV", sav);
  const Session r = run_predn(enter_through_demo());
  EXPECT_EQ(r.exit.code, 0);
  EXPECT_EQ(read_file("DRELAN.SAV"), sav);
  EXPECT_NE(r.find(13, 44, "1.00 "), nullptr);
  EXPECT_NE(r.find(15, 44, "95.00"), nullptr);
}

// Files PREDN wrote, loaded and left at once with End, or passed through with Enter on every
// field: each comes back byte for byte, percentiles near 100 and values at DRELAN's bounds
// included.
TEST(PrednSessions, FilesPrednWroteComeBackWhole) {
  Problem percentiles = demo();
  percentiles.pctl(1) = 0.995f;
  percentiles.pctl(2) = 0.975f;
  percentiles.pctl(3) = 0.999f;
  Problem bounds = demo();
  bounds.xmin = -1.0e9f;
  bounds.xmax = 1.0e9f;
  bounds.ymax = 1.0e9f;
  bounds.dlmax = 1.0e9f;
  bounds.rw = 1.0e-6f;
  bounds.angle = -1.0e6f;
  bounds.maxdd = 1.0e-6f;
  bounds.ttime = 1.0e12f;
  const std::string files[] = {problem_text(percentiles), problem_text(bounds)};
  const std::vector<kit::Key> enter_through = enter_through_demo();
  for (const std::string& sav : files) {
    for (const auto& keys : {seq({kEnd}), enter_through}) {
      SCOPED_TRACE(sav);
      testsupport::TempDir dir;
      write_file("DRELAN.SAV", sav);
      const Session r = run_predn(keys);
      EXPECT_EQ(r.exit.code, 0);
      EXPECT_EQ(r.beeps, 0);
      EXPECT_EQ(read_file("DRELAN.SAV"), sav);
    }
  }
}

TEST(PrednSessions, NavigationBetweenTheScreens) {
  testsupport::TempDir dir;
  write_file("DRELAN.SAV", kDemo);
  // PgUp on the capture-zone screen goes back to the distribution screen, and from there one
  // screen back each time; PgUp on the first screen saves.
  Session r = run_predn(seq({kPgDn, kPgDn, kPgDn, "\r\r\r\r\rn\r\r\rn\r\rn\r\r\rn\r\r\r\r\r\r\r\rn",
                             "\r\rn\r\r\r\r\rn", kPgUp, "\r", kPgUp, kPgUp, kPgUp, kPgUp}));
  EXPECT_EQ(r.exit.code, 0);
  int menus = 0;
  for (const testsupport::Shot& s : r.shots) menus += s.shows(8, 33, "DISCHARGE RATE") ? 1 : 0;
  EXPECT_GT(menus, 1);
  EXPECT_EQ(read_file("DRELAN.SAV"), kDemo);
  // End on the first screen of a new problem saves what DRELAN needs all the same.
  std::filesystem::remove("DRELAN.SAV");
  r = run_predn(seq({kEnd}));
  EXPECT_EQ(r.exit.code, 0);
  EXPECT_NE(read_file("DRELAN.SAV").find("\n    2      0.00    0\n"), std::string::npos);
}

// Y on one parameter shows the values already held from then on, on the parameters after it too.
TEST(PrednSessions, YesOnAParameterShowsTheValuesOfTheNextOnes) {
  testsupport::TempDir dir;
  const Session r = run_predn(seq({
      "T\r0\r0\r0\r1000\r0\r1000\r\rn",             // general data
      "500\r500\r1\r0\r0\rn",                       // the well
      "10\r1\r50\rn",                               // run settings
      "\r100\rn\r10\rn\r0.001\rn\r0.25\rn\r20\rn",  // five constants
      kPgUp,                                        // from the capture zone back
      kEnd, kEnter, "p",                            // options menu: previous screen
      "\r\r\rn",                                    // run settings, N: values not shown
      "\r100\ry",                                   // the discharge again, then Y
      "\r\rn",                                      // shown now, and kept
      kEnter,                                       // the conductivity's type
  }));
  const testsupport::Shot& last = r.shots.back();
  EXPECT_TRUE(last.shows(8, 21, std::string(8, ' ') + "HYDRAULIC CONDUCTIVITY"));
  EXPECT_TRUE(last.shows(11, 50, "10.0 "));
}

// Values that the fixed decimals of their fields would lose show in a form that Enter reads
// back, so a loaded problem passes through its screens unchanged.
TEST(PrednSessions, EnterKeepsValuesTheFixedDecimalsWouldLose) {
  testsupport::TempDir dir;
  Problem p = demo();
  p.itype(2) = kConstant;
  p.mean(2) = 0.03f;  // F10.1
  p.lower(2) = p.upper(2) = 0.0f;
  p.mean(6) = 2.0e-7f;  // F10.6
  const std::string sav = problem_text(p);
  write_file("DRELAN.SAV", sav);
  const Session r = run_predn(seq({
      "\r\r\r\r\r\r\r\rn",  // general data
      "\r\r\r\r\rn",        // the well
      "\r\r\r\r\rn",        // run settings
      "\r\r\r\r\rn",        // normal
      "\r\rn",              // constant 0.03
      "\r\rn",              // constant
      "\r\r\rn",            // uniform
      "\r\r\r\r\r\r\r\rn",  // empirical, three pairs
      "\r\rn",              // constant 2.0E-7
      "\r\r\r\r\rn",        // lognormal
      "\r\rn",              // capture zone
  }));
  EXPECT_EQ(r.exit.code, 0);
  EXPECT_EQ(read_file("DRELAN.SAV"), sav);
}

// The save writes a new file and renames it over the old one: a link to the old file keeps the
// old problem, and nothing else is left in the directory.
TEST(PrednSessions, SaveReplacesTheFileWhole) {
  testsupport::TempDir dir;
  write_file("DRELAN.SAV", kDemo);
  std::filesystem::create_hard_link("DRELAN.SAV", "OLD.SAV");
  const Session r = run_predn(seq({kPgDn, kPgDn, "4\r", kEnd}));
  EXPECT_EQ(r.exit.code, 0);
  EXPECT_EQ(read_file("OLD.SAV"), kDemo);
  EXPECT_NE(read_file("DRELAN.SAV").find("    0    7    4    1\n"), std::string::npos);
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator("."))
    files += entry.is_regular_file();
  EXPECT_EQ(files, 2);
}

// A file PREDN cannot take shows the error screen with its reason; editing goes on.
TEST(PrednSessions, ARefusedFileShowsTheErrorScreenWithItsReason) {
  testsupport::TempDir dir;
  write_file("DRELAN.SAV", replaced(kDemo, "    0    7  250    1", "    0    8  250    1"));
  const Session r = run_predn(seq({"x", kEnd}));
  EXPECT_EQ(r.exit.code, 0);
  ASSERT_FALSE(r.shots.empty());
  std::string first;
  for (int row = 0; row < kit::kRows; ++row) first += r.shots[0].at(row, 0, 80) + "\n";
  EXPECT_NE(first.find("ERROR DURING READ IN SUBROUTINE TBRINP !!"), std::string::npos) << first;
  EXPECT_NE(first.find("MORE THAN 7 UNCERTAIN PARAMETERS"), std::string::npos) << first;
  EXPECT_TRUE(r.shots.back().shows(2, 34, "-- DRELAN --"));
}

// Y on the run settings keeps the screen as it stands and edits from the number of runs again;
// a count lowered then leaves no rows of the percentiles it dropped.
TEST(PrednSessions, YesOnTheRunSettingsEditsTheShownScreenAgain) {
  testsupport::TempDir dir;
  const Session r = run_loaded(seq({kPgDn, kPgDn, "\r\r\r\r\ry", "\r2\r\r\rn", kEnter, kEnd}));
  EXPECT_EQ(r.exit.code, 0);
  const testsupport::Shot* again = nullptr;
  const testsupport::Shot* lowered = nullptr;
  for (const testsupport::Shot& s : r.shots) {
    if (s.row == 6 && s.shows(15, 25, "Percentile Value:") && again == nullptr) again = &s;
    if (again != nullptr && s.row == 13 && lowered == nullptr) lowered = &s;
  }
  ASSERT_NE(again, nullptr);
  EXPECT_TRUE(again->shows(15, 44, "95.00"));
  ASSERT_NE(lowered, nullptr);
  EXPECT_EQ(lowered->at(15, 25, 30), std::string(30, ' '));
  EXPECT_NE(read_file("DRELAN.SAV").find("\n    2\n      0.50      0.90\n"), std::string::npos);
}

// Any units other than 0 give the feet labels, on the well screen and in the summary.
TEST(PrednSessions, UnitsOtherThanZeroGiveTheFeetLabels) {
  for (const char* units : {"1", "7"}) {
    SCOPED_TRACE(units);
    testsupport::TempDir dir;
    const Session r = run_loaded(seq({"\r", units, "\r", kPgDn, kEsc, "s", "n", "x", kEnd}));
    EXPECT_EQ(r.exit.code, 0);
    const testsupport::Shot* well = r.find(9, 29, "X Coordinate (ft):");
    ASSERT_NE(well, nullptr);
    EXPECT_TRUE(well->shows(10, 29, "Y Coordinate (ft):"));
    EXPECT_TRUE(well->shows(11, 20, "Effective Well Radius (ft):"));
    EXPECT_TRUE(well->shows(15, 22, "at the Pumping Well (ft):"));
    EXPECT_NE(r.find(6, 52, "     1000. ft"), nullptr);
    EXPECT_NE(read_file("DRELAN.SAV").find(std::string("    ") + units + "    7  250    1\n"),
              std::string::npos);
  }
}

TEST(PrednSessions, QuitLeavesTheFileAlone) {
  testsupport::TempDir dir;
  const Session r = run_predn(seq({"T", kEsc, "q", "x"}));
  EXPECT_EQ(r.exit.code, 0);
  EXPECT_NE(r.find(5, 8, "EXECUTION OF DRELAN PREPROCESSOR HALTED -"), nullptr);
  EXPECT_NE(r.find(8, 8, "<Esc=return to DRELAN preprocessor, any other key to abort>"), nullptr);
  EXPECT_FALSE(std::filesystem::exists("DRELAN.SAV"));
}

TEST(PrednSessions, FileCutShortShowsTheEndOfFileScreenAndKeepsWhatWasRead) {
  testsupport::TempDir dir;
  write_file("DRELAN.SAV", std::string(kDemo).substr(0, std::string(kDemo).find("         6  ")));
  const Session r =
      run_predn(seq({"x", kPgDn, kPgDn, kPgDn, "\r\r\r\r\rn\r\r\rn\r\rn\r\r\rn\r", kEnd}));
  EXPECT_EQ(r.exit.code, 0);
  ASSERT_FALSE(r.shots.empty());
  bool filend = false;
  for (int row = 0; row < kit::kRows; ++row) {
    filend =
        filend || r.shots[0].at(row, 0, 80).find("UNEXPECTED END OF FILE") != std::string::npos;
  }
  EXPECT_TRUE(filend);
  EXPECT_NE(r.find(10, 50, "3 "), nullptr);  // the table that was read
}

// What PREDN saves, DRELAN reads and runs.
TEST(PrednSessions, DrelanRunsWhatPrednSaved) {
  testsupport::TempDir dir;
  write_file("DRELAN.SAV", kDemo);
  const Session r = run_predn(seq({kPgDn, kPgDn, "4\r", kEnd}));
  EXPECT_EQ(r.exit.code, 0);
  EXPECT_NE(read_file("DRELAN.SAV").find("    0    7    4    1\n"), std::string::npos);
  kit::HeadlessBackend engine;
  EXPECT_EQ(kit::run_program(engine, &drelan_entry).code, 0);
  const std::string out = read_file("DRELAN.OUT");
  for (const char* zone : {" 50 th PERCENTILE", " 90 th PERCENTILE", " 95 th PERCENTILE"}) {
    EXPECT_NE(out.find(zone), std::string::npos) << zone;
  }
  const std::string runs = read_file("CAPTUR.VAR");
  EXPECT_NE(runs.find("\n    4  "), std::string::npos);
  EXPECT_EQ(runs.find("\n    5  "), std::string::npos);
}

}  // namespace
}  // namespace predn::test
