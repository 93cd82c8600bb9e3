// The form probe on a real terminal under tmux: typing into a numeric field, the control menu,
// the DOS shell and back, the directory listing and the change-values prompt.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "testsupport/testsupport.h"

namespace {

std::string run(const std::string& command) {
  std::string out;
  std::FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return out;
  char buf[4096];
  std::size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, pipe)) > 0) out.append(buf, n);
  pclose(pipe);
  return out;
}

class Tmux {
 public:
  explicit Tmux(const std::string& command) : socket_("zorp-forms-" + std::to_string(getpid())) {
    run(base() + " new-session -d -s t -x 80 -y 25 '" + command + "'");
  }
  ~Tmux() { run(base() + " kill-server 2>/dev/null"); }
  std::string capture() { return run(base() + " capture-pane -p -t t"); }
  void keys(const std::string& keys) { run(base() + " send-keys -t t " + keys); }
  bool wait_for(const std::string& text, bool present = true) {
    for (int i = 0; i < 100; ++i) {
      if ((capture().find(text) != std::string::npos) == present) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
  }

 private:
  std::string base() const { return "tmux -L " + socket_ + " -f /dev/null"; }
  std::string socket_;
};

TEST(FormsOnATerminal, FieldMenuShellListingAndPrompt) {
  if (std::system("command -v tmux >/dev/null 2>&1") != 0) GTEST_SKIP() << "tmux is not installed";
  testsupport::TempDir dir;
  testsupport::write_file("LISTED.DAT", "x");
  Tmux tmux("cd " + dir.path().string() +
            " && TERM=xterm-256color SHELL=/bin/sh " FORM_PROBE "; echo EXIT=$?; sleep 30");
  ASSERT_TRUE(tmux.wait_for("FORM PROBE")) << tmux.capture();

  tmux.keys("2 e 5");
  EXPECT_TRUE(tmux.wait_for("2.e5")) << tmux.capture();
  tmux.keys("Escape");
  EXPECT_TRUE(tmux.wait_for("(H)ELP   (M)AIN")) << tmux.capture();
  tmux.keys("x");
  EXPECT_TRUE(tmux.wait_for("(H)ELP", false)) << tmux.capture();

  // The notice before the interpreter is checked on the headless backend: the terminal backend
  // hands the interpreter the normal screen, not the form's.
  tmux.keys("F1");
  EXPECT_TRUE(tmux.wait_for("FORM PROBE", false)) << tmux.capture();
  tmux.keys("'echo IN-THE-SHELL' Enter");
  EXPECT_TRUE(tmux.wait_for("IN-THE-SHELL")) << tmux.capture();
  tmux.keys("'exit' Enter");
  EXPECT_TRUE(tmux.wait_for("FORM PROBE")) << tmux.capture();
  EXPECT_NE(tmux.capture().find("2.e5"), std::string::npos);
  tmux.keys("Enter");
  EXPECT_TRUE(tmux.wait_for("VALUE=200000.0")) << tmux.capture();

  tmux.keys("F2");
  EXPECT_TRUE(tmux.wait_for("Pathname <Esc=abort>")) << tmux.capture();
  tmux.keys(". Enter");
  EXPECT_TRUE(tmux.wait_for("Strike a key when ready . . .")) << tmux.capture();
  EXPECT_NE(tmux.capture().find("LISTED.DAT"), std::string::npos);
  tmux.keys("z");
  EXPECT_TRUE(tmux.wait_for("File name:")) << tmux.capture();
  tmux.keys("A.DAT Enter");
  EXPECT_TRUE(tmux.wait_for("NAME=A.DAT")) << tmux.capture();
  EXPECT_TRUE(tmux.wait_for("Change Any Values On This Screen (Y/N)?")) << tmux.capture();
  tmux.keys("q y");
  EXPECT_TRUE(tmux.wait_for("Execution terminated : PROBE DONE Y")) << tmux.capture();
  EXPECT_TRUE(tmux.wait_for("EXIT=1")) << tmux.capture();
}

}  // namespace
