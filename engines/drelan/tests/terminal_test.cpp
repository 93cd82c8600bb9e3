// DRELAN in a real terminal under tmux: the missing-file screen, the progress lines of a run,
// and Ctrl-C in the middle of a long run, after which the terminal is as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engines/drelan/tests/fixtures.h"
#include "testsupport/testsupport.h"
#include "testsupport/tmux.h"

namespace {

namespace fs = std::filesystem;

// Types the command that starts a built program in the pane, and prints its exit code after it.
void run(testsupport::Tmux& term, const std::string& program) {
  term.type(testsupport::shell_quoted((fs::path(ZORP_PROGRAM_DIR) / program).string()) +
            "; echo \"rc=$?\"");
  term.keys("Enter");
}

TEST(DrelanTerminal, MissingProblemFile) {
  if (!testsupport::have_tmux()) GTEST_SKIP() << "tmux is not installed";
  testsupport::TempDir dir;
  testsupport::Tmux term(dir.path());
  run(term, "drelan");
  ASSERT_TRUE(term.shows("ERROR!! - INPUT FILE DRELAN.SAV DOES NOT EXIST"));
  ASSERT_TRUE(term.shows("... press any key to continue"));
  term.keys("Space");
  ASSERT_TRUE(term.shows("rc=0"));
  EXPECT_FALSE(fs::exists(dir.path() / "DRELAN.SAV"));
  EXPECT_EQ(fs::file_size(dir.path() / "DRELAN.OUT"), 0u);
}

TEST(DrelanTerminal, ProgressLinesOfARun) {
  if (!testsupport::have_tmux()) GTEST_SKIP() << "tmux is not installed";
  testsupport::TempDir dir;
  testsupport::write_file(dir.path() / "DRELAN.SAV", drelan_test::Sav::constant().text());
  testsupport::Tmux term(dir.path());
  run(term, "drelan");
  ASSERT_TRUE(term.shows(" MONTE CARLO RUN => ITERATION #    3 OUT OF    3 ITERATIONS", 30));
  ASSERT_TRUE(term.shows("rc=0", 30));
  EXPECT_TRUE(term.shows(" MONTE CARLO RUN => ITERATION #    1 OUT OF    3 ITERATIONS", 1));
}

TEST(DrelanTerminal, CtrlCEndsALongRunAndRestoresTheTerminal) {
  if (!testsupport::have_tmux()) GTEST_SKIP() << "tmux is not installed";
  testsupport::TempDir dir;
  drelan_test::Sav sav = drelan_test::Sav::constant();
  sav.nmcrun = 1000;
  testsupport::write_file(dir.path() / "DRELAN.SAV", sav.text());
  testsupport::Tmux term(dir.path());
  run(term, "drelan");
  ASSERT_TRUE(term.shows(" OUT OF 1000 ITERATIONS", 30));
  term.keys("C-c");
  ASSERT_TRUE(term.shows("Execution terminated because of CTRL-BREAK"));
  ASSERT_TRUE(term.shows("rc=254"));
  // The line discipline is back: canonical input and echo.
  term.type("stty -a | tr ' ' '\\n' | grep -x -e icanon -e echo | tr '\\n' ' '; echo :stty");
  term.keys("Enter");
  EXPECT_TRUE(term.shows("icanon echo :stty"));
}

}  // namespace
