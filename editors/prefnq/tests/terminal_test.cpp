// PREFNQ in a real terminal under tmux, started from the shell's module menu: a problem typed in
// an empty folder and saved, then FENQAL run on it from the same menu.
#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>

#include "testsupport/testsupport.h"
#include "testsupport/tmux.h"

namespace prefnq::test {
namespace {

namespace fs = std::filesystem;
using testsupport::Tmux;

// Each value typed and ended with Enter, then the answer to the change-values prompt.
void screen_of(Tmux& t, std::initializer_list<const char*> values) {
  t.fields(values);
  ASSERT_TRUE(t.shows("Change Any Values On This Screen (Y/N)?")) << t.screen();
  t.type("n");
}

TEST(PrefnqTerminal, FromTheShellMenuToAFenqalRun) {
  if (!testsupport::have_tmux()) GTEST_SKIP() << "tmux is not installed";
  const fs::path programs = ZORP_PROGRAM_DIR;
  testsupport::TempDir data;
  Tmux t(data.path());
  t.type("LANG=C.UTF-8 " + testsupport::shell_quoted((programs / "zorp").string()) +
         "; echo \"zorp ended $?\"");
  t.keys("Enter");
  ASSERT_TRUE(t.shows("** DISCLAIMER **")) << t.screen();
  t.keys("Space");
  ASSERT_TRUE(t.shows("M A I N   M E N U")) << t.screen();
  t.keys("Enter");  // the first module
  ASSERT_TRUE(t.shows("-- FENQAL OPTION --")) << t.screen();

  t.type("n");
  ASSERT_TRUE(t.shows("-- FENQAL --")) << t.screen();
  screen_of(t, {"TMUX FENQAL", "0", "0", "2000", "0", "2000", "0", "10"});
  ASSERT_TRUE(t.shows("Number of Pumping Wells in study area:")) << t.screen();
  screen_of(t, {"1", "0", "1", "100", "10", "0.2", "0.005", "0"});
  ASSERT_TRUE(t.shows("** PUMPING WELL PARAMETERS **")) << t.screen();
  screen_of(t, {"1000", "1000", "500", "0.1", "12", "1"});
  ASSERT_TRUE(t.shows("** TEMPORAL PARAMETERS **")) << t.screen();
  screen_of(t, {"3650", "1", "1825"});
  ASSERT_TRUE(t.shows("Number of Reverse Pathlines:")) << t.screen();
  screen_of(t, {"1", "500", "1200"});
  ASSERT_TRUE(t.shows("(N)ew Problem")) << t.screen();
  EXPECT_EQ(testsupport::read_file("FENQAL.SAV"),
            "TMUX FENQAL                                       \n"
            "    0    1      0.00      0.00              1    0    1    T    0\n"
            "    100.00     10.00      0.20  0.005000      0.00      0.00\n"
            "              1000.0    1000.0     500.0      0.10      0.00      0.0012 1 0\n"
            "   AMBIENT     500.0    1200.0       0.0       0.5       0.0       0.0 0 0 0\n"
            "    1        1825.00\n"
            "   3650.00     10.00    0    0\n"
            "       0.0    2000.0       0.0    2000.0\n");

  t.type("r");
  // The engine's screens that wait for a key take Enter; the menu ignores it. The run is over
  // when its report exists and the menu is back (the shell draws it when the engine has ended).
  bool back = false;
  for (int i = 0; i < 40 && !back; ++i) {
    const bool menu = t.shows("(N)ew Problem", 1);
    back = menu && fs::exists("FENQAL.OUT");
    if (!menu) t.keys("Enter");
  }
  ASSERT_TRUE(back) << t.screen();
  const std::string out = testsupport::read_file("FENQAL.OUT");
  EXPECT_NE(out.find("TMUX FENQAL"), std::string::npos);
  EXPECT_EQ(out.find("ERROR"), std::string::npos);
  EXPECT_GT(fs::file_size("ZORP.PLT"), 0u);

  t.type("e");
  ASSERT_TRUE(t.shows("Halt execution")) << t.screen();
  t.keys("End Enter");
  ASSERT_TRUE(t.shows("zorp ended 1")) << t.screen();
}

// A front-mode problem with adsorption, switched to capture zones on the aquifer screen by the
// terminal's own PgDn and ended there by its End key: the file keeps no adsorption.
TEST(PrefnqTerminal, CaptureZonesSwitchedToAndEndedByEndSaveNoAdsorption) {
  if (!testsupport::have_tmux()) GTEST_SKIP() << "tmux is not installed";
  const fs::path programs = ZORP_PROGRAM_DIR;
  testsupport::TempDir data;
  const std::string fronts =
      "ADS                                               \n"
      "    1    1      0.00      0.00              1    0    0    F    0\n"
      "    100.00     10.00      0.25  0.000000      0.00      0.30\n"
      "                 0.0       0.0     500.0      0.10      0.00      0.0036 1 0\n"
      "               200.0       0.0     500.0      0.10      0.00      0.00 0 0 0\n"
      "    1         100.00\n"
      "   5000.00      1.00    0    0\n"
      "   -1000.0    1000.0   -1000.0    1000.0\n";
  testsupport::write_file("FENQAL.SAV", fronts);
  Tmux t(data.path());
  t.type("LANG=C.UTF-8 " + testsupport::shell_quoted((programs / "prefnq").string()) +
         "; echo \"prefnq ended $?\"");
  t.keys("Enter");
  ASSERT_TRUE(t.shows("-- FENQAL --")) << t.screen();
  t.keys("NPage");
  ASSERT_TRUE(t.shows("Number of Pumping Wells in study area:")) << t.screen();
  t.fields({"1", "1", "1"});
  t.keys("End");
  ASSERT_TRUE(t.shows("prefnq ended 0")) << t.screen();
  std::string expected = fronts;
  expected.replace(expected.find("    0    F"), 10, "    0    T");
  expected.replace(expected.find("0.000000      0.00      0.30"), 28,
                   "0.000000      0.00      0.00");
  // The pumping well, traced now, gets its fields' pathline count and interval.
  expected.replace(expected.find("0.00 0 0 0"), 10, "0.0020 1 0");
  EXPECT_EQ(testsupport::read_file("FENQAL.SAV"), expected);
}

}  // namespace
}  // namespace prefnq::test
