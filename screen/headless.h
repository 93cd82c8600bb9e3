// The headless backend: keeps the cell model to itself and takes its keys from a script. Used by
// the tests, and by the programs when standard input or output is not a terminal.
#pragma once

#include <deque>
#include <string_view>

#include "screen/kit.h"

namespace kit {

class HeadlessBackend : public Backend {
 public:
  // Scripted input. When the script runs out, the next read ends the program as Ctrl-Break does.
  void push(Key key);
  void push_text(std::string_view chars);  // one plain key per character ("\r" is Enter)
  void push_bytes(std::string_view raw);   // decoded as a terminal's byte sequences
  void push_break();                       // Ctrl-Break when the script reaches this point
  bool script_empty() const;

  int beeps() const { return beeps_; }
  int presents() const { return presents_; }
  int suspends() const { return suspends_; }

  void present(const Cells& cells, int row, int col, bool cursor_visible) override;
  std::optional<Key> read_key(int timeout_ms) override;
  void beep() override { ++beeps_; }
  void flush_input() override {}
  void suspend() override { ++suspends_; }
  void resume() override {}
  void restore() override {}
  bool break_pending() override;

 private:
  struct Event {
    Key key;
    bool is_break = false;
  };
  std::deque<Event> script_;
  int beeps_ = 0;
  int presents_ = 0;
  int suspends_ = 0;
};

}  // namespace kit
