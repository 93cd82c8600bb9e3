// FENQAL in a real terminal under tmux: the missing-file screen and its key, and Ctrl-C ending a
// long run with the terminal restored.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "engines/fenqal/tests/sav_builder.h"
#include "testsupport/testsupport.h"

namespace {

namespace fs = std::filesystem;

bool have_tmux() { return std::system("tmux -V >/dev/null 2>&1") == 0; }

std::string quoted(const std::string& s) {
  std::string out = "'";
  for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

// One tmux server of our own, with one 80 x 25 pane running /bin/sh in `dir`.
class Tmux {
 public:
  explicit Tmux(const fs::path& dir)
      : socket_("zorp-fenqal-" + std::to_string(::getpid())), out_(dir / "tmux.capture") {
    tmux("-f /dev/null new-session -d -s t -x 80 -y 26 -c " + quoted(dir.string()) + " /bin/sh");
  }
  ~Tmux() { tmux("kill-server"); }
  void type(const std::string& text) { tmux("send-keys -t t -l " + quoted(text)); }
  void keys(const std::string& names) { tmux("send-keys -t t " + names); }
  std::string screen() {
    tmux("capture-pane -p -t t > " + quoted(out_.string()));
    return testsupport::read_file(out_);
  }
  bool shows(const std::string& text, int seconds = 15) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (std::chrono::steady_clock::now() < end) {
      if (screen().find(text) != std::string::npos) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
  }

 private:
  int tmux(const std::string& args) {
    return std::system(("tmux -L " + socket_ + " " + args + " 2>/dev/null").c_str());
  }
  std::string socket_;
  fs::path out_;
};

TEST(FenqalTerminal, MissingFileScreenThenCtrlCEndsALongRun) {
  if (!have_tmux()) GTEST_SKIP() << "tmux is not installed";
  const fs::path program = fs::path(ZORP_PROGRAM_DIR) / "fenqal";
  if (!fs::exists(program)) GTEST_SKIP() << "fenqal is not built";
  testsupport::TempDir data;
  Tmux term(data.path());
  const std::string command = "LANG=C.UTF-8 " + quoted(program.string()) + "; echo \"ended $?\"";

  term.type(command);
  term.keys("Enter");
  ASSERT_TRUE(term.shows("ERROR!! - INPUT FILE FENQAL.SAV DOES NOT EXIST")) << term.screen();
  term.keys("Space");
  ASSERT_TRUE(term.shows("ended 0")) << term.screen();
  EXPECT_FALSE(fs::exists(data.path() / "FENQAL.OUT"));

  // Without a time limit the streamlines of a uniform flow run until the coordinates no longer
  // change: minutes of tracing that only Ctrl-C ends.
  fenqal::test::Sav s;
  s.gradt = 0.001f;
  s.forward = {fenqal::test::SavWell{}};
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
