// PREDN in a real terminal under tmux, started from the shell's DRELAN options: a small problem
// typed into a new problem and saved, then DRELAN run on it from the same menu.
#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>

#include "testsupport/testsupport.h"
#include "testsupport/tmux.h"

namespace {

namespace fs = std::filesystem;
using testsupport::Tmux;

// Each step waits for text of the next screen before it types, since keys sent ahead of the
// drawing could land on the wrong screen. A wait that fails stops the test and prints the screen
// as it stood.
TEST(PrednTerminal, NewProblemFromTheShellThenDrelanRunsIt) {
  if (!testsupport::have_tmux()) GTEST_SKIP() << "tmux is not installed";
  const fs::path programs = ZORP_PROGRAM_DIR;
  testsupport::TempDir data;
  Tmux t(data.path());
  // The test sees the programs only through the terminal, so the shell prints the exit status
  // there. The typed line itself holds "$?" and not a digit, so the later wait for "zorp ended 1"
  // cannot match the echoed command.
  t.type("LANG=C.UTF-8 " + testsupport::shell_quoted((programs / "zorp").string()) +
         "; echo \"zorp ended $?\"");
  t.keys("Enter");
  ASSERT_TRUE(t.shows("** DISCLAIMER **")) << t.screen();
  t.keys("Space");
  ASSERT_TRUE(t.shows("M A I N   M E N U")) << t.screen();
  t.keys("Down Down Down Enter");
  ASSERT_TRUE(t.shows("-- DRELAN OPTION --")) << t.screen();

  t.type("n");
  ASSERT_TRUE(t.shows("-- DRELAN --")) << t.screen();
  t.fields({"TMUX RUN", "0", "0", "-3000", "3000", "-3000", "3000", "5"});
  ASSERT_TRUE(t.shows("Change Any Values On This Screen (Y/N)?")) << t.screen();
  t.type("n");
  ASSERT_TRUE(t.shows("AQUIFER PROPERTIES AND LOCATION FOR WELL # 1")) << t.screen();
  t.fields({"0", "0", "1", "270", "0"});
  t.type("n");
  ASSERT_TRUE(t.shows("** MONTE CARLO RUN SPECIFICATIONS **")) << t.screen();
  // Three runs and one percentile. The 50 typed as a percentage is saved as the fraction 0.50, and
  // the run count as the 3 near the end of the second record.
  t.fields({"3", "1", "50"});
  t.type("n");
  // Every parameter constant: the menu starts on its first item.
  for (const char* value : {"1000", "10", "0.001", "0.25", "20"}) {
    ASSERT_TRUE(t.shows("CONSTANT VALUE")) << t.screen();
    t.keys("Enter");
    // The colon tells the entry field from the menu's "CONSTANT VALUE" item, which would otherwise
    // satisfy this wait too early.
    ASSERT_TRUE(t.shows("VALUE:")) << t.screen();
    t.fields({value});
    t.type("n");
  }
  ASSERT_TRUE(t.shows("CAPTURE-ZONE TYPE OPTION FOR WELL # 1")) << t.screen();
  t.fields({"3650", ""});
  t.type("n");
  // The shell's menu is back only after PREDN has ended, so the file is complete when it is read
  // below.
  ASSERT_TRUE(t.shows("(N)ew Problem")) << t.screen();
  EXPECT_EQ(testsupport::read_file("DRELAN.SAV"),
            "TMUX RUN                                          \n"
            "   -3000.0    3000.0   -3000.0    3000.0       5.0    0    5    3    0\n"
            "       0.0       0.0      1.00    270.00      0.00\n"
            "    2   3650.00   20\n"
            "    1\n"
            "      0.50\n"
            "         1         0    1000.0       0.0       0.0       0.0\n"
            "         2         0      10.0       0.0       0.0       0.0\n"
            "         3         0  0.001000  0.000000  0.000000  0.000000\n"
            "         4         0      0.25      0.00      0.00      0.00\n"
            "         5         0      20.0       0.0       0.0       0.0\n");

  t.type("r");
  bool back = false;
  // The run may stop at several screens, so Enter is pressed until the menu returns, at most 20
  // times. Once the menu is seen no further Enter is sent, as it would act on the menu itself.
  for (int i = 0; i < 20 && !back; ++i) {
    back = t.shows("(N)ew Problem", 3);
    if (!back) t.keys("Enter");
  }
  ASSERT_TRUE(back) << t.screen();
  EXPECT_NE(testsupport::read_file("DRELAN.OUT").find("50 th PERCENTILE CAPTURE ZONE"),
            std::string::npos);

  t.type("e");
  ASSERT_TRUE(t.shows("Halt execution")) << t.screen();
  t.keys("End Enter");
  // Halting from the shell's menu is expected to end with status 1, unlike PREDN's own normal end,
  // which gives 0.
  ASSERT_TRUE(t.shows("zorp ended 1")) << t.screen();
}

// PREDN on a loaded problem: a study area beyond DRELAN's bound is refused on the screen, the
// bound itself is taken, and a 99.5th percentile is saved as typed.
TEST(PrednTerminal, BoundRefusedAndPercentileKept) {
  if (!testsupport::have_tmux()) GTEST_SKIP() << "tmux is not installed";
  const fs::path programs = ZORP_PROGRAM_DIR;
  testsupport::TempDir data;
  // The saved problem is split around its percentile record, so the expected file can be built
  // from the same pieces with only that record exchanged.
  const std::string head =
      "TMUX RUN                                          \n"
      "   -3000.0    3000.0   -3000.0    3000.0       5.0    0    5    3    0\n"
      "       0.0       0.0      1.00    270.00      0.00\n"
      "    2   3650.00   20\n"
      "    1\n";
  const std::string params =
      "         1         0    1000.0       0.0       0.0       0.0\n"
      "         2         0      10.0       0.0       0.0       0.0\n"
      "         3         0  0.001000  0.000000  0.000000  0.000000\n"
      "         4         0      0.25      0.00      0.00      0.00\n"
      "         5         0      20.0       0.0       0.0       0.0\n";
  testsupport::write_file("DRELAN.SAV", head + "      0.50\n" + params);
  Tmux t(data.path());
  t.type("LANG=C.UTF-8 " + testsupport::shell_quoted((programs / "predn").string()) +
         "; echo \"predn ended $?\"");
  t.keys("Enter");
  ASSERT_TRUE(t.shows("-- DRELAN --")) << t.screen();
  // The fifth field is the upper x limit; 1e10 lies above the bound of 1.0E+09.
  t.fields({"", "", "", "", "1e10"});
  ASSERT_TRUE(t.shows("ERROR! STUDY AREA BEYOND 1.0E+09  press any key")) << t.screen();
  t.type(" ");
  // The message must be gone before the next entry, or its first key could be lost to the prompt.
  // The cursor is still on the refused field, so one value is enough.
  ASSERT_TRUE(t.hides("STUDY AREA BEYOND")) << t.screen();
  t.fields({"1e9"});
  t.keys("NPage");
  ASSERT_TRUE(t.shows("AQUIFER PROPERTIES AND LOCATION FOR WELL # 1")) << t.screen();
  t.keys("NPage");
  ASSERT_TRUE(t.shows("** MONTE CARLO RUN SPECIFICATIONS **")) << t.screen();
  t.fields({"", "", "99.5"});
  ASSERT_TRUE(t.shows("Change Any Values On This Screen (Y/N)?")) << t.screen();
  t.type("y");  // back on the number of runs, where End saves
  ASSERT_TRUE(t.hides("Change Any Values On This Screen (Y/N)?")) << t.screen();
  t.keys("End");
  ASSERT_TRUE(t.shows("predn ended 0")) << t.screen();
  // 99.5 becomes 0.995, which needs three decimals: the two of "0.50" would lose the half percent.
  // The field stays ten columns wide.
  std::string expected = head + "     0.995\n" + params;
  // Only the upper x limit is followed by -3000.0, so the search cannot hit the upper y limit.
  // Both texts are 20 characters, two fields of ten; 1000000000.0 would need twelve, hence the
  // exponent form.
  expected.replace(expected.find("    3000.0   -3000.0"), 20, " 1.000E+09   -3000.0");
  EXPECT_EQ(testsupport::read_file("DRELAN.SAV"), expected);
}

}  // namespace
