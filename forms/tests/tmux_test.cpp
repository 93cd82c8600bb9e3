// The form probe on a real terminal under tmux: typing into a numeric field, the control menu,
// the DOS shell and back, the directory listing and the change-values prompt.
#include "testsupport/tmux.h"

#include <gtest/gtest.h>

#include <string>

#include "testsupport/testsupport.h"

namespace {

TEST(FormsOnATerminal, FieldMenuShellListingAndPrompt) {
  if (!testsupport::have_tmux()) GTEST_SKIP() << "tmux is not installed";
  testsupport::TempDir dir;
  testsupport::write_file("LISTED.DAT", "x");
  testsupport::Tmux tmux(
      dir.path(),
      "echo LEFT-BY-AN-EARLIER-PROGRAM; TERM=xterm-256color SHELL=/bin/sh " FORM_PROBE
      "; echo EXIT=$?; sleep 30",
      80, 25);
  ASSERT_TRUE(tmux.shows("FORM PROBE")) << tmux.screen();

  tmux.keys("2 e 5");
  EXPECT_TRUE(tmux.shows("2.e5")) << tmux.screen();
  tmux.keys("Escape");
  EXPECT_TRUE(tmux.shows("(H)ELP   (M)AIN")) << tmux.screen();
  tmux.keys("x");
  EXPECT_TRUE(tmux.hides("(H)ELP")) << tmux.screen();

  // The interpreter gets the terminal's own screen, cleared, with the notice at row 2, column 5
  // above its prompt; nothing an earlier program wrote there is left.
  tmux.keys("F1");
  EXPECT_TRUE(tmux.hides("FORM PROBE")) << tmux.screen();
  EXPECT_TRUE(tmux.shows("DOS Shell: type EXIT to return to ZORP code")) << tmux.screen();
  EXPECT_EQ(tmux.screen().find("LEFT-BY-AN-EARLIER-PROGRAM"), std::string::npos) << tmux.screen();
  EXPECT_EQ(tmux.screen().find("\n\n     DOS Shell: type EXIT"), 0u) << tmux.screen();
  tmux.keys("'echo IN-THE-SHELL' Enter");
  EXPECT_TRUE(tmux.shows("IN-THE-SHELL")) << tmux.screen();
  tmux.keys("'exit' Enter");
  EXPECT_TRUE(tmux.shows("FORM PROBE")) << tmux.screen();
  EXPECT_NE(tmux.screen().find("2.e5"), std::string::npos);
  tmux.keys("Enter");
  EXPECT_TRUE(tmux.shows("VALUE=200000.0")) << tmux.screen();

  tmux.keys("F2");
  EXPECT_TRUE(tmux.shows("Pathname <Esc=abort>")) << tmux.screen();
  tmux.keys(". Enter");
  EXPECT_TRUE(tmux.shows("Strike a key when ready . . .")) << tmux.screen();
  EXPECT_NE(tmux.screen().find("LISTED.DAT"), std::string::npos);
  tmux.keys("z");
  EXPECT_TRUE(tmux.shows("File name:")) << tmux.screen();
  tmux.keys("A.DAT Enter");
  EXPECT_TRUE(tmux.shows("NAME=A.DAT")) << tmux.screen();
  EXPECT_TRUE(tmux.shows("Change Any Values On This Screen (Y/N)?")) << tmux.screen();
  tmux.keys("q y");
  EXPECT_TRUE(tmux.shows("Execution terminated : PROBE DONE Y")) << tmux.screen();
  EXPECT_TRUE(tmux.shows("EXIT=1")) << tmux.screen();
}

}  // namespace
