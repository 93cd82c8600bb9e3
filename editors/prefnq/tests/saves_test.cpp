// What PREFNQ saves when a session ends before every field was given: the rules the screens
// apply to what they store hold at the save, and FENQAL reads the file as the user meant it, or
// its ERROR screen says why not.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>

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

// FENQAL on the FENQAL.SAV of the current directory; the screen as the run left it.
struct EngineRun {
  int code = 0;
  kit::HeadlessBackend screen;
};

void run_fenqal(EngineRun& r) {
  r.screen.push_text(" ");
  r.code = kit::run_program(r.screen, &fenqal_entry).code;
}

// The arrival time FENQAL.OUT gives the streamline that leaves at `angle` degrees ("180.0").
double arrival_at(const std::string& report, const std::string& angle) {
  std::istringstream in(report);
  for (std::string line; std::getline(in, line);) {
    if (line.size() >= 49 && line.substr(44, 5) == angle)
      return std::atof(line.substr(24, 7).c_str());
  }
  return -1;
}

// Front mode with an adsorption of 0.3: an injection well at the origin and a pumping well 200 m
// away, both of 500 m3/d, in water at rest.
const std::vector<kit::Key> kAdsorbingDoublet = seq({
    "ADS\r", "0\r", "-1000\r1000\r-1000\r1000\r", "0\r", "1\r", "n",  // general, step 1
    "1\r1\r2\r", "100\r10\r0.25\r0\r0\r0.3\r", "n",                   // aquifer, adsorption
    "0\r0\r500\r0.1\r36\r1\r", "n",                                   // injection well
    "200\r0\r500\r0.1\r", "n",                                        // pumping well
    "5000\r1\r100\r", "n",                                            // times
    "0\r", "n",                                                       // no start points
});

// Switched to capture zones on the aquifer screen and ended there with End, the problem keeps no
// adsorption: the field is not shown in that mode. FENQAL then traces the doublet at the speed
// of water that nothing holds back: along the axis the time is pi n b d^2 / (3 Q).
TEST(PrefnqSaves, CaptureZonesSaveNoAdsorptionWhateverKeyEndsTheScreen) {
  testsupport::TempDir dir;
  ASSERT_EQ(run_prefnq(kAdsorbingDoublet).exit.code, 0);
  ASSERT_NE(read_file("FENQAL.SAV").find("      0.00      0.30\n"), std::string::npos);
  ASSERT_EQ(run_prefnq(seq({kPgDn, "1\r1\r1\r", kEnd})).exit.code, 0);
  const std::string sav = read_file("FENQAL.SAV");
  EXPECT_NE(sav.find("    100.00     10.00      0.25  0.000000      0.00      0.00\n"),
            std::string::npos)
      << sav;

  EngineRun r;
  run_fenqal(r);
  EXPECT_EQ(r.code, 0);
  const std::string report = read_file("FENQAL.OUT");
  EXPECT_NE(report.find(" ADSORPTION CAPACITY OF ROCK     =      0.00 PERCENT"), std::string::npos);
  const double exact = 3.14159265 * 0.25 * 10 * 200 * 200 / (3 * 500);
  EXPECT_NEAR(arrival_at(report, "180.0"), exact, 0.01 * exact) << report;
}

// The head-grid counts are at least 1 in the file when heads are asked for, also when the grid
// screen was left at once or never reached; FENQAL then draws the grid.
TEST(PrefnqSaves, HeadGridCountsAreSavedPositive) {
  const struct {
    const char* what;
    std::vector<kit::Key> keys;
  } cases[] = {
      {"heads asked for and the session ended before the grid screen",
       seq({"\r\r\r\r\r\r", "1\r", kEnd})},
      {"the grid screen left by PgDn", seq({"\r\r\r\r\r\r", "1\r", "\r", "n", kPgDn, kEnd})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    testsupport::TempDir dir;
    write_file("FENQAL.SAV", kCapture);
    ASSERT_EQ(run_prefnq(c.keys).exit.code, 0);
    EXPECT_EQ(read_file("FENQAL.SAV"),
              replaced(std::string(kCapture), "    2    T    0", "    2    T    1") +
                  "    1    1      0.00      0.00      0.00\n");
    EngineRun r;
    run_fenqal(r);
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.screen.row_text(5).find("ERROR"), std::string::npos) << r.screen.screen_text();
    EXPECT_NE(read_file("ZORP.PLT").find("GRID & HEADS"), std::string::npos);
  }
}

// A well whose rate was never given does not reach the file as a well: it is left out of its
// group's count. Values a well's other fields force (the radius, the pathline count and plotting
// interval of a traced well) are saved as their fields would store them.
TEST(PrefnqSaves, WellsWithoutAGivenRateAreLeftOutAndDefaultsHold) {
  // kCapture's aquifer screen with two pumping wells; then the injection well passed by PgDn and
  // the first pumping well by Enter on each field.
  const auto two_pumping = [](std::initializer_list<testsupport::KeyOrText> second) {
    std::vector<kit::Key> keys =
        seq({kPgDn, "2\r", "\r\r\r\r\r\r\r", "n", kPgDn, "\r\r\r\r\r\r", "n"});
    const std::vector<kit::Key> rest = seq(second);
    keys.insert(keys.end(), rest.begin(), rest.end());
    return keys;
  };
  const std::string pumping2 =
      "              1000.0    1000.0     500.0      0.10      0.00      0.0012 1 0\n";
  const struct {
    const char* what;
    std::vector<kit::Key> keys;
    std::vector<std::pair<std::string, std::string>> changes;  // kCapture as saved
  } cases[] = {
      {"a second pumping well left by PgDn before its rate",
       two_pumping({"300\r300\r", kPgDn, kEnd}),
       {}},
      {"a second pumping well never shown", two_pumping({kEnd}), {}},
      {"a second pumping well left before its radius",
       two_pumping({"300\r300\r400\r", kPgDn, kEnd}),
       {{"    1    1      0.00", "    1    2      0.00"},
        {pumping2,
         pumping2 +
             "               300.0     300.0     400.0      0.50      0.00      0.0020 1 0\n"}}},
      {"fronts asked for: the injection well traced with its fields' defaults",
       seq({kPgDn, "\r\r2\r", kEnd}),
       {{"    1    0    2    T", "    1    0    0    F"},
        {"      0.00      0.00 0 0 0\n", "      0.00      0.0020 1 0\n"},
        {"   AMBIENT    1000.1    1000.0       0.0       0.5       0.0       0.0 0 0 0\n"
         "   AMBIENT     500.0    1200.0       0.0       0.5       0.0       0.0 0 0 0\n",
         ""}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    testsupport::TempDir dir;
    write_file("FENQAL.SAV", kCapture);
    ASSERT_EQ(run_prefnq(c.keys).exit.code, 0);
    std::string expected(kCapture);
    for (const auto& [from, to] : c.changes) expected = replaced(expected, from, to);
    EXPECT_EQ(read_file("FENQAL.SAV"), expected);
  }
}

// A capture-zone problem whose only pumping well never got a rate is saved without it, and
// FENQAL refuses the file with the reason instead of tracing nothing.
TEST(PrefnqSaves, CaptureZonesWithoutAPumpingWellAreRefusedByFenqalWithTheReason) {
  testsupport::TempDir dir;
  ASSERT_EQ(
      run_prefnq(seq({"NO PUMP\r", "0\r", "0\r2000\r0\r2000\r", "0\r", "10\r", "n", "1\r0\r1\r",
                      "100\r10\r0.2\r0.005\r0\r", "n", "1000\r1000\r", kPgDn, kEnd}))
          .exit.code,
      0);
  const std::string sav = read_file("FENQAL.SAV");
  EXPECT_EQ(sav.substr(51, 65), "    0    0      0.00      0.00              1    0    0    T    0")
      << sav;
  EngineRun r;
  run_fenqal(r);
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.screen.row_text(5), std::string(10, ' ') + "ERROR DURING READ IN FENQAL !!");
  EXPECT_EQ(r.screen.row_text(8), std::string(10, ' ') + "NO PUMPING WELL FOR CAPTURE ZONES");
}

}  // namespace
}  // namespace prefnq::test
