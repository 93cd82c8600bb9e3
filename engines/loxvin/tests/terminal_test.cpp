// LOXVIN in a real terminal under tmux: the missing-file screen, and the point-limit warning
// answered with Esc (which ends the run) and with another key (which lets it finish).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engines/loxvin/tests/fixtures.h"
#include "testsupport/tmux.h"

namespace loxvin::test {
namespace {

namespace fs = std::filesystem;

void start(testsupport::Tmux& term) {
  term.type(testsupport::shell_quoted((fs::path(ZORP_PROGRAM_DIR) / "loxvin").string()) +
            "; echo \"rc=$?\"");
  term.keys("Enter");
}

TEST(LoxvinTerminal, MissingProblemFile) {
  if (!testsupport::have_tmux()) GTEST_SKIP() << "tmux is not installed";
  testsupport::TempDir dir;
  testsupport::Tmux term(dir.path());
  start(term);
  ASSERT_TRUE(term.shows("ERROR!! - INPUT FILE LOXVIN.SAV DOES NOT EXIST"));
  ASSERT_TRUE(term.shows("... press any key to continue"));
  term.keys("Space");
  ASSERT_TRUE(term.shows("rc=0"));
  EXPECT_EQ(fs::file_size(dir.path() / "LOXVIN.OUT"), 0u);
}

TEST(LoxvinTerminal, PointLimitWarningKeys) {
  if (!testsupport::have_tmux()) GTEST_SKIP() << "tmux is not installed";
  testsupport::TempDir dir;
  ProblemInput s;
  s.xmin = s.ymin = 0;
  s.xmax = 10000;
  s.ymax = 1000;
  s.gradt = 0.001f;
  s.tmax = 1e9f;
  s.fwd = {{100, 500}, {100, 600}};
  testsupport::write_file(dir.path() / "LOXVIN.SAV", sav_text(s));
  testsupport::Tmux term(dir.path());
  start(term);
  ASSERT_TRUE(term.shows("** WARNING **"));
  ASSERT_TRUE(term.shows("<Esc=abort LOXVIN run, any other key to continue execution>"));
  term.keys("Down");  // continues: the second pathline reaches the limit too
  ASSERT_TRUE(term.shows("NO. 2 IN FRPATH."));
  term.keys("Escape");
  ASSERT_TRUE(term.shows("rc=0"));
  const std::string plot = testsupport::read_file(dir.path() / "ZORP.PLT");
  EXPECT_EQ(read_curves(plot).curves.size(), 1u);  // the first pathline only
}

}  // namespace
}  // namespace loxvin::test
