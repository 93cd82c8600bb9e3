// DRELAN in a real terminal under tmux: the missing-file screen, the progress lines of a run,
// and Ctrl-C in the middle of a long run, after which the terminal is as it was.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "engines/drelan/tests/fixtures.h"
#include "testsupport/testsupport.h"

namespace {

namespace fs = std::filesystem;

bool have_tmux() { return std::system("tmux -V >/dev/null 2>&1") == 0; }

std::string quoted(const std::string& s) {
  std::string out = "'";
  for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

// A tmux server of our own with one 80 x 25 pane (and a row for the shell) running /bin/sh.
class Tmux {
 public:
  explicit Tmux(const fs::path& dir)
      : socket_("zorp-drelan-" + std::to_string(::getpid())), out_(dir / "tmux.capture") {
    tmux("-f /dev/null new-session -d -s t -x 80 -y 26 -c " + quoted(dir.string()) + " /bin/sh");
  }
  ~Tmux() { tmux("kill-server"); }
  void type(const std::string& text) { tmux("send-keys -t t -l " + quoted(text)); }
  void keys(const std::string& names) { tmux("send-keys -t t " + names); }
  bool shows(const std::string& text, int seconds = 30) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (std::chrono::steady_clock::now() < end) {
      tmux("capture-pane -p -t t > " + quoted(out_.string()));
      if (testsupport::read_file(out_).find(text) != std::string::npos) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
  }
  void run(const std::string& program) {
    type(quoted((fs::path(ZORP_PROGRAM_DIR) / program).string()) + "; echo \"rc=$?\"");
    keys("Enter");
  }

 private:
  int tmux(const std::string& args) {
    return std::system(("tmux -L " + socket_ + " " + args + " 2>/dev/null").c_str());
  }
  std::string socket_;
  fs::path out_;
};

TEST(DrelanTerminal, MissingProblemFile) {
  if (!have_tmux()) GTEST_SKIP() << "tmux is not installed";
  testsupport::TempDir dir;
  Tmux term(dir.path());
  term.run("drelan");
  ASSERT_TRUE(term.shows("ERROR!! - INPUT FILE DRELAN.SAV DOES NOT EXIST"));
  ASSERT_TRUE(term.shows("... press any key to continue"));
  term.keys("Space");
  ASSERT_TRUE(term.shows("rc=0"));
  EXPECT_FALSE(fs::exists(dir.path() / "DRELAN.SAV"));
  EXPECT_EQ(fs::file_size(dir.path() / "DRELAN.OUT"), 0u);
}

TEST(DrelanTerminal, ProgressLinesOfARun) {
  if (!have_tmux()) GTEST_SKIP() << "tmux is not installed";
  testsupport::TempDir dir;
  testsupport::write_file(dir.path() / "DRELAN.SAV", drelan_test::Sav::constant().text());
  Tmux term(dir.path());
  term.run("drelan");
  ASSERT_TRUE(term.shows(" MONTE CARLO RUN => ITERATION #    3 OUT OF    3 ITERATIONS"));
  ASSERT_TRUE(term.shows("rc=0"));
  EXPECT_TRUE(term.shows(" MONTE CARLO RUN => ITERATION #    1 OUT OF    3 ITERATIONS", 1));
}

TEST(DrelanTerminal, CtrlCEndsALongRunAndRestoresTheTerminal) {
  if (!have_tmux()) GTEST_SKIP() << "tmux is not installed";
  testsupport::TempDir dir;
  drelan_test::Sav sav = drelan_test::Sav::constant();
  sav.nmcrun = 1000;
  testsupport::write_file(dir.path() / "DRELAN.SAV", sav.text());
  Tmux term(dir.path());
  term.run("drelan");
  ASSERT_TRUE(term.shows(" OUT OF 1000 ITERATIONS"));
  term.keys("C-c");
  ASSERT_TRUE(term.shows("Execution terminated because of CTRL-BREAK"));
  ASSERT_TRUE(term.shows("rc=254"));
  // The line discipline is back: canonical input and echo.
  term.type("stty -a | tr ' ' '\\n' | grep -x -e icanon -e echo | tr '\\n' ' '; echo :stty");
  term.keys("Enter");
  EXPECT_TRUE(term.shows("icanon echo :stty"));
}

}  // namespace
