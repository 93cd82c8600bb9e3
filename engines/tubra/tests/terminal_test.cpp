// TUBRA in a real terminal under tmux: the missing-file screen and the point-limit warning,
// answered with a cursor key (which continues) and then with Esc (which ends the run).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engines/tubra/tests/fixtures.h"
#include "testsupport/testsupport.h"
#include "testsupport/tmux.h"

namespace tubra::test {
namespace {

namespace fs = std::filesystem;

std::string command() {
  return testsupport::shell_quoted((fs::path(ZORP_PROGRAM_DIR) / "tubra").string());
}

TEST(TubraTerminal, MissingProblemFile) {
  if (!testsupport::have_tmux()) GTEST_SKIP() << "tmux is not installed";
  testsupport::TempDir dir;
  testsupport::Tmux term(dir.path());
  term.type(command() + "; echo \"rc=$?\"");
  term.keys("Enter");
  ASSERT_TRUE(term.shows("ERROR!! - INPUT FILE TUBRA.SAV DOES NOT EXIST"));
  ASSERT_TRUE(term.shows("... press any key to continue"));
  term.keys("Space");
  ASSERT_TRUE(term.shows("rc=0"));
  EXPECT_TRUE(fs::exists(dir.path() / "TUBRA.SAV"));
  EXPECT_EQ(fs::file_size(dir.path() / "TUBRA.SAV"), 0u);
}

TEST(TubraTerminal, PointLimitWarningKeys) {
  if (!testsupport::have_tmux()) GTEST_SKIP() << "tmux is not installed";
  testsupport::TempDir dir;
  ProblemInput input;
  input.dlmax = 1;
  input.wells = {WellInput{}};
  testsupport::write_file(dir.path() / "TUBRA.SAV", sav_text(input));
  testsupport::Tmux term(dir.path());
  term.type(command() + "; echo \"rc=$?\"");
  term.keys("Enter");
  ASSERT_TRUE(term.shows("<Esc=abort TUBRA run, any other key to continue execution>"));
  ASSERT_TRUE(term.shows("EXCEEDED FOR PATHLINE NO.\n 1\n"));
  term.keys("Down");  // an arrow key's escape sequence is not Esc
  ASSERT_TRUE(term.shows("EXCEEDED FOR PATHLINE NO.\n 2\n"));
  term.keys("Escape");
  ASSERT_TRUE(term.shows("rc=0"));
  // The first line was written after both were traced, so the plot file holds no curve.
  EXPECT_EQ(testsupport::read_file(dir.path() / "ZORP.PLT"),
            "    -1000.      500.     -500.      500.    0\n WELL NUMBER    1\n");
}

}  // namespace
}  // namespace tubra::test
