/*
 * Drives a program in a detached tmux session by running the tmux command line for each step. The
 * constructor starts a server on a socket of its own, input goes to session "t" as sent keys, and
 * waiting polls the captured pane text. Sending keys does not wait for the program to react, so
 * callers wait for a text between steps. The destructor kills the server.
 */
#include "testsupport/tmux.h"

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace testsupport {

namespace {

std::string output_of(const std::string& command) {
  std::string out;
  std::FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return out;
  char buf[4096];
  std::size_t n = 0;
  while ((n = std::fread(buf, 1, sizeof buf, pipe)) > 0) out.append(buf, n);
  ::pclose(pipe);
  return out;
}

}  // namespace

bool have_tmux() { return std::system("tmux -V >/dev/null 2>&1") == 0; }

// A quote closes the string, adds an escaped quote and reopens it: it's becomes 'it'\''s'.
std::string shell_quoted(std::string_view text) {
  std::string out(1, '\'');
  for (char c : text) {
    if (c == '\'')
      out.append("'\\''");
    else
      out.push_back(c);
  }
  out.push_back('\'');
  return out;
}

Tmux::Tmux(const std::filesystem::path& dir, std::string_view command, int cols, int rows) {
  // A socket per object: tests of one process may start several servers one after another.
  static std::atomic<int> serial{0};
  socket_ = "zorp-test-" + std::to_string(::getpid()) + "-" + std::to_string(serial++);
  // /dev/null as the configuration keeps a user's tmux settings out of the tests.
  std::string args =
      "-f /dev/null new-session -d -s t -x " + std::to_string(cols) + " -y " + std::to_string(rows);
  if (!dir.empty()) args.append(" -c ").append(shell_quoted(dir.string()));
  args.append(" ").append(shell_quoted(command.empty() ? std::string_view("/bin/sh") : command));
  tmux(args);
}

Tmux::~Tmux() { tmux("kill-server"); }

int Tmux::tmux(const std::string& args) {
  return std::system(("tmux -L " + socket_ + " " + args + " 2>/dev/null").c_str());
}

// "--" ends the options, so a text that begins with "-" ("-3000") is typed too.
void Tmux::type(std::string_view text) { tmux("send-keys -t t -l -- " + shell_quoted(text)); }

void Tmux::fields(std::initializer_list<const char*> values) {
  for (const char* v : values) {
    // An empty value sends Enter alone, leaving that field's content untouched by typing.
    if (*v != '\0') type(v);
    keys("Enter");
  }
}

// The names stay unquoted so that the shell splits "Down Enter" into two keys.
void Tmux::keys(std::string_view names) { tmux("send-keys -t t " + std::string(names)); }

std::string Tmux::screen(bool escapes) {
  return output_of("tmux -L " + socket_ + " capture-pane -p " + (escapes ? "-e " : "") +
                   "-t t 2>/dev/null");
}

// The screen is read before the clock, so even zero seconds gives one check. Text left from an
// earlier screen satisfies a wait for it at once.
bool Tmux::wait(std::string_view text, bool shown, int seconds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  for (;;) {
    if ((screen().find(text) != std::string::npos) == shown) return true;
    if (std::chrono::steady_clock::now() >= end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
}

bool Tmux::shows(std::string_view text, int seconds) { return wait(text, true, seconds); }
bool Tmux::hides(std::string_view text, int seconds) { return wait(text, false, seconds); }

}  // namespace testsupport
