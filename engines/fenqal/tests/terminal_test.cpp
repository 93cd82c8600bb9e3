// FENQAL in a real terminal under tmux: the missing-file screen and its key, and Ctrl-C ending a
// long run with the terminal restored.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engines/fenqal/tests/sav_builder.h"
#include "testsupport/testsupport.h"
#include "testsupport/tmux.h"

namespace {

namespace fs = std::filesystem;

using testsupport::have_tmux;
using testsupport::Tmux;

TEST(FenqalTerminal, MissingFileScreenThenCtrlCEndsALongRun) {
  if (!have_tmux()) GTEST_SKIP() << "tmux is not installed";
  const fs::path program = fs::path(ZORP_PROGRAM_DIR) / "fenqal";
  if (!fs::exists(program)) GTEST_SKIP() << "fenqal is not built";
  testsupport::TempDir data;
  Tmux term(data.path());
  const std::string command =
      "LANG=C.UTF-8 " + testsupport::shell_quoted(program.string()) + "; echo \"ended $?\"";

  term.type(command);
  term.keys("Enter");
  ASSERT_TRUE(term.shows("ERROR!! - INPUT FILE FENQAL.SAV DOES NOT EXIST")) << term.screen();
  term.keys("Space");
  ASSERT_TRUE(term.shows("ended 0")) << term.screen();
  EXPECT_FALSE(fs::exists(data.path() / "FENQAL.OUT"));

  // Without a time limit the 99 streamlines of a well in a uniform flow each run to their bound
  // on steps: seconds of tracing that Ctrl-C ends.
  fenqal::test::Sav s;
  s.gradt = 0.001f;
  s.injection = {fenqal::test::SavWell{.name = "INJA      ", .q = 1, .npath = 99}};
  s.tlimit = 0;
  s.dlmax = 0.01f;
  testsupport::write_file(data.path() / "FENQAL.SAV", s.text());
  term.type("clear; " + command);
  term.keys("Enter");
  ASSERT_TRUE(term.shows("*** FENQAL RUNNING ***")) << term.screen();
  term.keys("C-c");
  ASSERT_TRUE(term.shows("ended 254")) << term.screen();
  EXPECT_NE(term.screen().find("Execution terminated because of CTRL-BREAK"), std::string::npos);
  term.type("echo usable-$((6*7))");
  term.keys("Enter");
  EXPECT_TRUE(term.shows("usable-42")) << term.screen();
}

}  // namespace
