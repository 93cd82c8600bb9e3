// LOXVIN in a real terminal under tmux: the missing-file screen, and the point-limit warning
// answered with Esc (which ends the run) and with another key (which lets it finish).
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "engines/loxvin/tests/fixtures.h"

namespace loxvin::test {
namespace {

namespace fs = std::filesystem;

bool have_tmux() { return std::system("tmux -V >/dev/null 2>&1") == 0; }

std::string quoted(const std::string& s) {
  std::string out = "'";
  for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

// A tmux server of our own with one 80 x 25 pane (and a line for the shell) in `dir`.
class Tmux {
 public:
  explicit Tmux(const fs::path& dir)
      : socket_("zorp-loxvin-" + std::to_string(::getpid())), out_(dir / "tmux.capture") {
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

void start(Tmux& term) {
  term.type(quoted((fs::path(ZORP_PROGRAM_DIR) / "loxvin").string()) + "; echo \"rc=$?\"");
  term.keys("Enter");
}

TEST(LoxvinTerminal, MissingProblemFile) {
  if (!have_tmux()) GTEST_SKIP() << "tmux is not installed";
  testsupport::TempDir dir;
  Tmux term(dir.path());
  start(term);
  ASSERT_TRUE(term.shows("ERROR!! - INPUT FILE LOXVIN.SAV DOES NOT EXIST"));
  ASSERT_TRUE(term.shows("... press any key to continue"));
  term.keys("Space");
  ASSERT_TRUE(term.shows("rc=0"));
  EXPECT_EQ(fs::file_size(dir.path() / "LOXVIN.OUT"), 0u);
}

TEST(LoxvinTerminal, PointLimitWarningKeys) {
  if (!have_tmux()) GTEST_SKIP() << "tmux is not installed";
  testsupport::TempDir dir;
  Spec s;
  s.xmin = s.ymin = 0;
  s.xmax = 10000;
  s.ymax = 1000;
  s.gradt = 0.001f;
  s.tmax = 1e9f;
  s.fwd = {{100, 500}, {100, 600}};
  testsupport::write_file(dir.path() / "LOXVIN.SAV", sav_text(s));
  Tmux term(dir.path());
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
