// PRETB in a real terminal under tmux: a small problem typed in an empty folder and saved, then
// TUBRA run on it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "testsupport/testsupport.h"

namespace pretb::test {
namespace {

namespace fs = std::filesystem;

// The exit status is 0 only if the shell finds tmux and it runs.
bool have_tmux() { return std::system("tmux -V >/dev/null 2>&1") == 0; }

// Quotes s for the shell. A single quote inside closes the string, adds an escaped quote and opens
// it again: it's becomes 'it'\''s'.
std::string quoted(const std::string& s) {
  std::string out = "'";
  for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

// A tmux server of our own with one 80 x 26 pane running /bin/sh in `dir`.
class Tmux {
 public:
  // The process id in the socket name keeps parallel runs apart, and -f /dev/null keeps the user's
  // tmux settings out.
  explicit Tmux(const fs::path& dir)
      : socket_("zorp-pretb-" + std::to_string(::getpid())), out_(dir / "tmux.capture") {
    tmux("-f /dev/null new-session -d -s t -x 80 -y 26 -c " + quoted(dir.string()) + " /bin/sh");
  }
  // Also runs when an ASSERT ends the test early, so no server is left behind.
  ~Tmux() { tmux("kill-server"); }
  // With -l the text is sent as characters; without it a value such as "Enter" would be taken as a
  // key name, which is what keys() relies on.
  void type(const std::string& text) { tmux("send-keys -t t -l " + quoted(text)); }
  void keys(const std::string& names) { tmux("send-keys -t t " + names); }
  // Each value typed and ended with Enter.
  void fields(std::initializer_list<const char*> values) {
    for (const char* v : values) {
      // An empty value sends Enter alone, which keeps what the field holds.
      if (*v != '\0') type(v);
      keys("Enter");
    }
  }
  // Captures the pane every 100 ms until the text appears or the time is up. Text left from an
  // earlier screen counts as well, so wait for something only the new screen shows.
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

std::string program(const char* name) {
  return quoted((fs::path(ZORP_PROGRAM_DIR) / name).string());
}

TEST(PretbTerminal, TypeSaveAndRunTubra) {
  if (!have_tmux()) GTEST_SKIP() << "tmux is not installed";
  testsupport::TempDir dir;
  Tmux t(dir.path());
  // The typed line itself shows "PRETB-$?", so waiting for "PRETB-0" matches only the echo after
  // an exit with code 0.
  t.type(program("pretb") + "; echo PRETB-$?");
  t.keys("Enter");
  ASSERT_TRUE(t.shows("-- TUBRA --"));
  // The empty eighth value leaves the default 20.0 seen in the saved file, and the final 0 turns
  // the head grid off, so the aquifer screen comes next.
  t.fields({"TMUX RUN", "0", "1", "0", "2000", "0", "2000", "", "0"});
  ASSERT_TRUE(t.shows("Change Any Values On This Screen (Y/N)?"));
  t.type("n");
  ASSERT_TRUE(t.shows("AQUIFER PROPERTIES AND LOCATION FOR WELL # 1"));
  t.fields({"1000", "1000", "500", "100", "0.005", "0", "0.2", "10"});
  t.type("n");
  ASSERT_TRUE(t.shows("BOUNDARY CONDITION INPUT FOR WELL # 1"));
  t.fields({"0"});
  t.type("n");
  ASSERT_TRUE(t.shows("CAPTURE-ZONE TYPE OPTION FOR WELL # 1"));
  // Zero pathlines become 20 for a time-related zone, hence "   20    1" at the end of the file.
  t.fields({"2", "3650", "0", "1"});
  t.type("n");
  ASSERT_TRUE(t.shows("PRETB-0"));
  EXPECT_EQ(testsupport::read_file("TUBRA.SAV"),
            "TMUX RUN                                          \n"
            "       0.0    2000.0       0.0    2000.0      20.0    0    0\n"
            "    1\n"
            "    1000.0    1000.0     500.0     100.0  0.005000      0.00      0.20     10.00\n"
            "    0      0.00      0.00\n"
            "    2   3650.00   20    1\n");

  t.type("clear; " + program("tubra") + "; echo TUBRA-$?");
  t.keys("Enter");
  // TUBRA gets 60 seconds to compute instead of the usual 20.
  ASSERT_TRUE(t.shows("TUBRA-0", 60));
  EXPECT_NE(testsupport::read_file("TUBRA.OUT").find("TMUX RUN"), std::string::npos);
  EXPECT_GT(fs::file_size("ZORP.PLT"), 0u);
}

}  // namespace
}  // namespace pretb::test
