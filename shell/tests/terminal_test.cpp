// The shell in a real terminal under tmux: the terminal handed to a child and taken back,
// Ctrl-C ending only the child, type-ahead for a child discarded, and a usable terminal after
// EXIT.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "testsupport/testsupport.h"
#include "testsupport/tmux.h"

namespace {

namespace fs = std::filesystem;

using testsupport::have_tmux;
using testsupport::Tmux;

void script(const fs::path& path, const std::string& body) {
  testsupport::write_file(path, "#!/bin/sh\n" + body + "\n");
  fs::permissions(path, fs::perms::owner_all);
}

TEST(ShellTerminal, ChildGetsTheTerminalCtrlCEndsOnlyTheChildAndExitLeavesItUsable) {
  if (!have_tmux()) GTEST_SKIP() << "tmux is not installed";
  testsupport::TempDir data;
  // A program directory of its own: a copy of the shell beside fake children.
  const fs::path bin = data.path() / "bin";
  fs::create_directory(bin);
  fs::copy_file(fs::path(ZORP_PROGRAM_DIR) / "zorp", bin / "zorp");
  script(bin / "pretb", "echo \"FAKE EDITOR $1\"; read line; echo \"$line\" > EDITOR.DONE");
  script(bin / "tubra", "echo 'FAKE ENGINE RUNNING'; sleep 30; echo finished > ENGINE.DONE");
  script(bin / "vumo", "echo 'FAKE PLOTTER'; sleep 1");

  Tmux term(data.path());
  term.type("LANG=C.UTF-8 bin/zorp; echo \"zorp ended $?\"");
  term.keys("Enter");
  ASSERT_TRUE(term.shows("** DISCLAIMER **")) << term.screen();
  term.keys("Space");
  ASSERT_TRUE(term.shows("M A I N   M E N U")) << term.screen();
  term.keys("Down Enter");
  ASSERT_TRUE(term.shows("-- TUBRA OPTION --")) << term.screen();

  term.type("n");  // the editor owns the terminal in its normal mode: it reads a line
  ASSERT_TRUE(term.shows("FAKE EDITOR PRETB")) << term.screen();
  term.type("typed in the editor");
  term.keys("Enter");
  ASSERT_TRUE(term.shows("(N)ew Problem")) << term.screen();
  EXPECT_EQ(testsupport::read_file(data.path() / "EDITOR.DONE"), "typed in the editor\n");

  term.type("r");
  ASSERT_TRUE(term.shows("FAKE ENGINE RUNNING")) << term.screen();
  term.keys("C-c");
  ASSERT_TRUE(term.shows("(N)ew Problem")) << term.screen();
  EXPECT_FALSE(fs::exists(data.path() / "ENGINE.DONE"));

  // Keys typed while a child runs are not taken as options afterwards.
  term.type("p");
  ASSERT_TRUE(term.shows("FAKE PLOTTER")) << term.screen();
  term.type("h");
  ASSERT_TRUE(term.shows("(N)ew Problem")) << term.screen();
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  EXPECT_EQ(term.screen().find("OPTIONS MENU HELP"), std::string::npos) << term.screen();

  term.type("e");
  ASSERT_TRUE(term.shows("Halt execution")) << term.screen();
  term.keys("End Enter");
  ASSERT_TRUE(term.shows("zorp ended 1")) << term.screen();
  EXPECT_NE(term.screen().find("Execution terminated : EXECUTION OF ZORP COMPLETED"),
            std::string::npos);
  // The terminal is back in its normal mode: what is typed is echoed and run.
  term.type("echo usable-$((6*7))");
  term.keys("Enter");
  EXPECT_TRUE(term.shows("usable-42")) << term.screen();
}

// The whole road with the package's own editor and engine, when they are built.
TEST(ShellTerminal, NewProblemInTheEditorThenRunTheEngine) {
  if (!have_tmux()) GTEST_SKIP() << "tmux is not installed";
  const fs::path programs = ZORP_PROGRAM_DIR;
  for (const char* name : {"zorp", "pretb", "tubra"}) {
    if (!fs::exists(programs / name)) GTEST_SKIP() << name << " is not built";
  }
  testsupport::TempDir data;
  Tmux term(data.path());
  term.type("LANG=C.UTF-8 " + testsupport::shell_quoted((programs / "zorp").string()) +
            "; echo \"zorp ended $?\"");
  term.keys("Enter");
  ASSERT_TRUE(term.shows("** DISCLAIMER **")) << term.screen();
  term.keys("Space");
  ASSERT_TRUE(term.shows("M A I N   M E N U")) << term.screen();
  term.keys("Down Enter");
  ASSERT_TRUE(term.shows("-- TUBRA OPTION --")) << term.screen();

  term.type("n");
  ASSERT_TRUE(term.shows("-- TUBRA --")) << term.screen();  // the editor's first screen
  term.keys("End");  // saves the problem and leaves for the shell
  ASSERT_TRUE(term.shows("(N)ew Problem")) << term.screen();
  EXPECT_TRUE(fs::exists(data.path() / "TUBRA.SAV"));

  term.type("r");
  // The engine may stop at a screen that waits for a key; Enter is ignored by the menu.
  bool back = false;
  for (int i = 0; i < 20 && !back; ++i) {
    back = term.shows("(N)ew Problem", 2);
    if (!back) term.keys("Enter");
  }
  ASSERT_TRUE(back) << term.screen();
  EXPECT_TRUE(fs::exists(data.path() / "TUBRA.OUT"));

  term.type("e");
  ASSERT_TRUE(term.shows("Halt execution")) << term.screen();
  term.keys("End Enter");
  ASSERT_TRUE(term.shows("zorp ended 1")) << term.screen();
}

}  // namespace
