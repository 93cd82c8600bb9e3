// Whole PREFNQ sessions on the headless backend: new problems in both modes, reloading and
// walking through them, and what FENQAL reads and computes from the saved files.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "editors/prefnq/problem.h"
#include "editors/prefnq/tests/prefnq_session.h"
#include "engines/fenqal/problem_reader.h"

int fenqal_entry(kit::Kit& kit);

namespace prefnq::test {
namespace {

using kit::keys::kEnd;
using kit::keys::kPgDn;
using testsupport::read_file;
using testsupport::replaced;
using testsupport::write_file;

// Capture-zone mode: an injection well, a pumping well and two reverse start points, one of
// them typed on the pumping well; the front times typed out of order.
const std::vector<kit::Key> kCaptureKeys = seq({
    "T1 CAPTURE\r", "0\r", "0\r2000\r0\r2000\r", "0\r", "10\r", "n",  // general
    "1\r1\r1\r", "100\r10\r0.2\r0.005\r0\r", "n",                     // aquifer
    "200\r1800\r100\r0.1\r", "n",                                     // injection well
    "1000\r1000\r500\r0.1\r12\r1\r", "n",                             // pumping well
    "3650\r2\r1825\r365\r", "n",                                      // times
    "2\r1000\r1000\r500\r1200\r", "n",                                // reverse start points
});

// Every field of the capture-zone problem entered again unchanged.
const std::vector<kit::Key> kCaptureEnters = seq({
    "\r\r\r\r\r\r\r\r",
    "n",
    "\r\r\r\r\r\r\r\r",
    "n",
    "\r\r\r\r",
    "n",
    "\r\r\r\r\r\r",
    "n",
    "\r\r\r\r",
    "n",
    "\r\r\r\r\r",
    "n",
});

TEST(PrefnqSession, CaptureZonesWithReverseStartPoints) {
  testsupport::TempDir dir;
  const Session r = run_prefnq(kCaptureKeys);
  EXPECT_EQ(r.exit.code, 0);
  EXPECT_EQ(read_file("FENQAL.SAV"), kCapture);

  const Shot* general = r.find(2, 34, "-- FENQAL --");
  ASSERT_NE(general, nullptr);
  EXPECT_EQ(general->attr(2, 34), 28);
  EXPECT_TRUE(general->shows(24, 5, "<Enter> = select value"));
  EXPECT_EQ(general->attr(24, 5), 15);
  const Shot* injection = r.find(4, 29, "** INJECTION WELL PARAMETERS **");
  ASSERT_NE(injection, nullptr);
  EXPECT_TRUE(injection->shows(6, 29, " Recharge Well Number 1"));
  EXPECT_EQ(injection->attr(6, 29), 95);
  EXPECT_FALSE(injection->shows(12, 29, "Number of Pathlines:"));  // not traced in this mode
  const Shot* times = r.find(11, 29, "  Capture Zone Time(s)");
  ASSERT_NE(times, nullptr);
  EXPECT_TRUE(times->shows(13, 32, "Time Value # 1"));
  const Shot* starts = r.find(8, 31, " Reverse Pathline ");
  ASSERT_NE(starts, nullptr);
  EXPECT_TRUE(starts->shows(6, 20, "Number of Reverse Pathlines:"));
  EXPECT_TRUE(starts->shows(8, 20, "           "));  // the note is gone
}

// Y on a well's prompt goes back to its fields with the typed values still showing, so Enter
// on each keeps them, in a new problem as in a loaded one.
TEST(PrefnqSession, YOnAWellScreenKeepsTheTypedValues) {
  const struct {
    const char* what;
    std::vector<kit::Key> from, to;
  } cases[] = {
      {"injection well", seq({"200\r1800\r100\r0.1\r", "n"}),
       seq({"200\r1800\r100\r0.1\r", "y", "\r\r\r\r", "n"})},
      {"pumping well", seq({"1000\r1000\r500\r0.1\r12\r1\r", "n"}),
       seq({"1000\r1000\r500\r0.1\r12\r1\r", "y", "\r\r\r\r\r\r", "n"})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<kit::Key> keys = kCaptureKeys;
    const auto at = std::search(keys.begin(), keys.end(), c.from.begin(), c.from.end());
    ASSERT_NE(at, keys.end());
    keys.insert(keys.erase(at, at + static_cast<long>(c.from.size())), c.to.begin(), c.to.end());
    testsupport::TempDir dir;
    EXPECT_EQ(run_prefnq(keys).exit.code, 0);
    EXPECT_EQ(read_file("FENQAL.SAV"), kCapture);
  }
}

// Enter on every field of each screen shown, the number of fields per screen given in order,
// and N on each screen's prompt.
std::vector<kit::Key> enters(std::initializer_list<int> fields) {
  std::string keys;
  for (int n : fields) keys += std::string(static_cast<std::size_t>(n), '\r') + "n";
  return seq({keys});
}

// A problem of values that its fixed fields would lose, with the head grid, as PREFNQ writes it.
std::string awkward_file() {
  Problem p;
  p.runttl = "AWKWARD VALUES";
  p.unitcd = 1;
  p.lcapz = true;
  p.xmin = -3.0e7f;
  p.xmax = 1.23456789e8f;
  p.ymax = 5.0e6f;
  p.ihcalc = 1;
  p.nhcols = 40;
  p.nhrows = 25;
  p.xref = 0.004f;
  p.yref = 1.5e7f;
  p.href = -2.5e-3f;
  p.dlmax = 0.004f;
  p.transm = 0.001f;
  p.thick = 0.004f;
  p.poros = 0.0125f;
  p.gradt = 2.0e-7f;
  p.angle = 123456.7f;
  p.npw = 1;
  p.pumping.xw(1) = 1.2e8f;
  p.pumping.yw(1) = 4.9e6f;
  p.pumping.qw(1) = 0.04f;
  p.pumping.rw(1) = 0.003f;
  p.pumping.npath(1) = 36;
  p.pumping.iplint(1) = 3;
  p.tlimit = 2.0e7f;
  p.ntime = 2;
  p.times(1) = 0.001f;
  p.times(2) = 1.5e7f;
  p.nrev = 1;
  p.reverse.xw(1) = 1.0e8f;
  p.reverse.yw(1) = 0.05f;
  prepare_for_save(p);
  return problem_text(p);
}

// Files PREFNQ wrote, in both modes, with and without heads, loaded and saved again: the bytes
// stay as they were, left at once, walked through by PgDn, or with Enter on every field.
TEST(PrefnqSession, ReloadedProblemSavesTheSameBytes) {
  const std::string capture_heads = replaced(kCapture, "    2    T    0", "    2    T    1") +
                                    "   20   30    100.00    100.00     50.00\n";
  const std::string fronts_heads = replaced(kFronts, "    0    F    0", "    0    F    1") +
                                   "    5    4    -10.50     20.25      3.75\n";
  const struct {
    const char* name;
    std::string sav;
    std::vector<kit::Key> walk;    // PgDn on every screen shown
    std::vector<kit::Key> enters;  // Enter on every field
    const char* title;
  } files[] = {
      {"capture zones", std::string(kCapture), seq({kPgDn, kPgDn, kPgDn, kPgDn, kPgDn, kPgDn}),
       kCaptureEnters, "T1 CAPTURE"},
      {"capture zones with heads", capture_heads,
       seq({kPgDn, kPgDn, kPgDn, kPgDn, kPgDn, kPgDn, kPgDn}), enters({8, 5, 8, 4, 6, 4, 5}),
       "T1 CAPTURE"},
      {"fronts in feet", std::string(kFronts), seq({kPgDn, kPgDn, kPgDn, kPgDn, kPgDn}),
       enters({8, 9, 6, 9, 3}), "T2 FRONTS"},
      {"fronts with heads", fronts_heads, seq({kPgDn, kPgDn, kPgDn, kPgDn, kPgDn, kPgDn}),
       enters({8, 5, 9, 6, 9, 3}), "T2 FRONTS"},
      {"values the fixed fields would lose", awkward_file(),
       seq({kPgDn, kPgDn, kPgDn, kPgDn, kPgDn, kPgDn}), enters({8, 5, 8, 6, 4, 3}),
       "AWKWARD VALUES"},
  };
  for (const auto& f : files) {
    for (const auto& [how, keys] :
         {std::pair{"End at once", seq({kEnd})}, std::pair{"PgDn through every screen", f.walk},
          std::pair{"Enter on every field", f.enters}}) {
      SCOPED_TRACE(std::string(f.name) + ", " + how);
      testsupport::TempDir dir;
      write_file("FENQAL.SAV", f.sav);
      const Session again = run_prefnq(keys);
      EXPECT_EQ(again.exit.code, 0);
      EXPECT_EQ(read_file("FENQAL.SAV"), f.sav);
      EXPECT_NE(again.find(4, 25, f.title), nullptr);
    }
  }
  // The loaded values show on the general screen.
  testsupport::TempDir dir;
  ASSERT_EQ(run_prefnq(kCaptureKeys).exit.code, 0);
  const Session again = run_prefnq(seq({kEnd}));
  ASSERT_FALSE(again.shots.empty());
  EXPECT_TRUE(again.shots.front().shows(12, 53, "2000.0"));
  EXPECT_TRUE(again.shots.front().shows(6, 53, "0"));
}

// The porosity's field is five columns wide: a porosity with more decimals than the format's
// two shows as the field can read it back, so Enter on it keeps the value.
TEST(PrefnqSession, APorosityShownInItsFiveColumnsIsTakenAgain) {
  const struct {
    const char* stored;
    const char* shown;
  } cases[] = {{"    0.0099", ".0099"}, {"     0.123", "0.123"}, {"     0.175", "0.175"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    testsupport::TempDir dir;
    const std::string sav =
        replaced(kCapture, "      0.20  0.005000", std::string(c.stored) + "  0.005000");
    write_file("FENQAL.SAV", sav);
    const Session r = run_prefnq(kCaptureEnters);
    EXPECT_EQ(r.exit.code, 0);
    EXPECT_EQ(r.find(20, 20, "Porosity must be"), nullptr);
    EXPECT_EQ(read_file("FENQAL.SAV"), sav);
    const Shot* aquifer = r.find(15, 52, c.shown);
    ASSERT_NE(aquifer, nullptr);
    EXPECT_TRUE(aquifer->shows(15, 57, " "));
  }
}

TEST(PrefnqSession, HeadPlotGridAfterTheGeneralScreen) {
  testsupport::TempDir dir;
  const Session r = run_prefnq(seq({
      "T1 CAPTURE\r",
      "0\r",
      "0\r2000\r0\r2000\r",
      "1\r",
      "10\r",
      "n",  // heads wanted
      "30\r20\r100\r100\r50\r",
      "n",  // head-plot grid
      "1\r1\r1\r",
      "100\r10\r0.2\r0.005\r0\r",
      "n",  // aquifer
      "200\r1800\r100\r0.1\r",
      "n",
      "1000\r1000\r500\r0.1\r12\r1\r",
      "n",  // wells
      "3650\r2\r1825\r365\r",
      "n",
      "2\r1000\r1000\r500\r1200\r",
      "n",  // times, points
  }));
  EXPECT_EQ(r.exit.code, 0);
  EXPECT_NE(r.find(14, 16, "X-Coordinate of Reference Head (m):"), nullptr);
  const std::string sav = read_file("FENQAL.SAV");
  std::string expected(kCapture);
  expected = testsupport::replaced(expected, "    2    T    0", "    2    T    1");
  EXPECT_EQ(sav, expected + "   20   30    100.00    100.00     50.00\n");

  kit::HeadlessBackend screen;
  screen.push_text(" ");
  EXPECT_EQ(kit::run_program(screen, &fenqal_entry).code, 0);
  EXPECT_EQ(read_file("FENQAL.OUT").find("ERROR"), std::string::npos);
  std::istringstream surf(read_file("SURF.DAT"));
  int nodes = 0;
  for (std::string line; std::getline(surf, line);) ++nodes;
  EXPECT_EQ(nodes, 20 * 30);
}

TEST(PrefnqSession, FrontTimesTypedOutOfOrderAreSavedSorted) {
  testsupport::TempDir dir;
  const Session r = run_prefnq(seq({
      "T2 FRONTS\r", "1\r", "-500\r500\r-500\r500\r", "0\r", "\r", "n",  // feet, default step
      "0\r1\r2\r", "50\r5\r0.25\r0.001\r90\r0.3\r", "n",                 // aquifer, adsorption
      "0\r0\r2000\r0.3\r", "12\r", "2\r", "n",                           // injection well
      "1000\r7\r700\r100\r600\r200\r500\r300\r400\r", "n",               // seven times
      "1\r0\r0\r", "n",                                                  // a forward point
  }));
  EXPECT_EQ(r.exit.code, 0);
  const std::string sav = read_file("FENQAL.SAV");
  EXPECT_EQ(sav, kFronts);
  EXPECT_NE(r.find(11, 29, "Contaminant Front Time(s)"), nullptr);
  const Shot* well = r.find(12, 19, "          Number of Pathlines:");
  ASSERT_NE(well, nullptr);
  EXPECT_TRUE(well->shows(8, 19, "          X - Coordinate (ft):"));
}

// The engine's reader takes the saved problem as it was typed: the start points are counted
// into their group with the engine's defaults, and nothing is refused.
TEST(PrefnqSession, FenqalReadsWhatWasSaved) {
  {
    fenqal::Problem f;
    std::istringstream in{std::string(kCapture)};
    ASSERT_TRUE(fenqal::read_problem(in, f).ok());
    EXPECT_EQ(f.nrw, 1);
    EXPECT_EQ(f.npw, 3);
    EXPECT_TRUE(f.lcapz);
    EXPECT_EQ(f.unitcd, 1);
    EXPECT_FLOAT_EQ(f.wells.qw(1), -100.0f);
    EXPECT_EQ(f.wells.npath(1), 40);
    EXPECT_FLOAT_EQ(f.wells.qw(2), 500.0f);
    EXPECT_EQ(f.wells.npath(2), 12);
    EXPECT_FLOAT_EQ(f.wells.xw(3), 1000.1f);
    EXPECT_FLOAT_EQ(f.wells.yw(4), 1200.0f);
    for (int k : {3, 4}) {
      EXPECT_FLOAT_EQ(f.wells.qw(k), 0.0f);
      EXPECT_FLOAT_EQ(f.wells.rw(k), 0.5f);
      EXPECT_EQ(f.wells.npath(k), 1);
    }
    EXPECT_FLOAT_EQ(f.times(1), 365.0f);
    EXPECT_FLOAT_EQ(f.times(2), 1825.0f);
    EXPECT_FLOAT_EQ(f.dlmax, 10.0f);
  }
  {
    fenqal::Problem f;
    std::istringstream in{std::string(kFronts)};
    ASSERT_TRUE(fenqal::read_problem(in, f).ok());
    EXPECT_FALSE(f.lcapz);
    EXPECT_EQ(f.nrw, 2);  // the injection well and the forward start point
    EXPECT_EQ(f.unitcd, 2);
    EXPECT_FLOAT_EQ(f.adsorb, 0.3f);
    EXPECT_FLOAT_EQ(f.wells.xw(2), 0.3f);  // moved off the well by its radius
    EXPECT_EQ(f.ntime, 7);
    for (int i = 1; i <= 7; ++i) EXPECT_FLOAT_EQ(f.times(i), 100.0f * i);
    EXPECT_FLOAT_EQ(f.dlmax, 5.0f);
  }
}

TEST(PrefnqSession, FenqalRunsTheSavedProblems) {
  for (const std::string_view sav : {kCapture, kFronts}) {
    testsupport::TempDir dir;
    testsupport::write_file("FENQAL.SAV", sav);
    kit::HeadlessBackend screen;
    screen.push_text(" ");
    const kit::ProgramExit end = kit::run_program(screen, &fenqal_entry);
    EXPECT_EQ(end.code, 0);
    const std::string out = read_file("FENQAL.OUT");
    EXPECT_EQ(out.find("ERROR"), std::string::npos);
    EXPECT_NE(read_file("ZORP.PLT").find("WELL NUMBER"), std::string::npos);
  }
}

}  // namespace
}  // namespace prefnq::test
