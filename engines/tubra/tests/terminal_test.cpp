// TUBRA in a real terminal under tmux: the missing-file screen and the point-limit warning,
// answered with a cursor key (which continues) and then with Esc (which ends the run).
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "engines/tubra/tests/fixtures.h"
#include "testsupport/testsupport.h"

namespace tubra::test {
namespace {

namespace fs = std::filesystem;

bool have_tmux() { return std::system("tmux -V >/dev/null 2>&1") == 0; }

std::string quoted(const std::string& s) {
  std::string out = "'";
  for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

// A tmux server of our own with one 80 x 25 pane running /bin/sh in `dir`.
class Tmux {
 public:
  explicit Tmux(const fs::path& dir)
      : socket_("zorp-tubra-" + std::to_string(::getpid())), out_(dir / "tmux.capture") {
    tmux("-f /dev/null new-session -d -s t -x 80 -y 26 -c " + quoted(dir.string()) + " /bin/sh");
  }
  ~Tmux() { tmux("kill-server"); }
  void type(const std::string& text) { tmux("send-keys -t t -l " + quoted(text)); }
  void keys(const std::string& names) { tmux("send-keys -t t " + names); }
  bool shows(const std::string& text, int seconds = 20) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (std::chrono::steady_clock::now() < end) {
      tmux("capture-pane -p -t t > " + quoted(out_.string()));
      if (testsupport::read_file(out_).find(text) != std::string::npos) return true;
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

std::string command() { return quoted((fs::path(ZORP_PROGRAM_DIR) / "tubra").string()); }

TEST(TubraTerminal, MissingProblemFile) {
  if (!have_tmux()) GTEST_SKIP() << "tmux is not installed";
  testsupport::TempDir dir;
  Tmux term(dir.path());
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
  if (!have_tmux()) GTEST_SKIP() << "tmux is not installed";
  testsupport::TempDir dir;
  ProblemSpec spec;
  spec.dlmax = 1;
  spec.wells = {WellSpec{}};
  testsupport::write_file(dir.path() / "TUBRA.SAV", sav_text(spec));
  Tmux term(dir.path());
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
