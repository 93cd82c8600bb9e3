// Real-terminal runs for the tests: a tmux server of the test's own, with one pane whose keys
// the test sends and whose text it reads back. Tests skip when tmux is not installed.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>

namespace testsupport {

// True when the tmux program can be run.
bool have_tmux();

// The text as one word for /bin/sh: in single quotes, with each quote written as '\''.
std::string shell_quoted(std::string_view text);

class Tmux {
 public:
  // Starts a tmux server on a private socket, without a configuration file, with one pane of
  // cols x rows running `command` (a /bin/sh command line; an empty one starts /bin/sh itself)
  // in the directory `dir` (the current directory when empty).
  explicit Tmux(const std::filesystem::path& dir, std::string_view command = {}, int cols = 80,
                int rows = 26);
  ~Tmux();
  Tmux(const Tmux&) = delete;
  Tmux& operator=(const Tmux&) = delete;

  // Types the text as it stands.
  void type(std::string_view text);
  // Types each value and ends it with Enter, as the editors' fields are filled; an empty value
  // is Enter alone.
  void fields(std::initializer_list<const char*> values);
  // Sends tmux key names, separated by blanks ("Enter", "Escape", "NPage", "C-c", "M-x").
  void keys(std::string_view names);
  // The pane's text, row by row; with `escapes` the colours as terminal sequences too.
  std::string screen(bool escapes = false);
  // Waits until the pane shows the text (true) or the seconds have passed (false).
  bool shows(std::string_view text, int seconds = 15);
  // Waits until the pane no longer shows the text.
  bool hides(std::string_view text, int seconds = 15);

 private:
  int tmux(const std::string& args);
  bool wait(std::string_view text, bool shown, int seconds);
  std::string socket_;
};

}  // namespace testsupport
