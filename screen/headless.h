// The headless backend: keeps the cell model to itself and takes its keys from a script. Used by
// the tests, and by the programs when standard input or output is not a terminal.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "screen/kit.h"

namespace kit {

// Turns the bytes a terminal sends into DOS keys: plain characters, and the scan codes of the
// cursor, editing and function keys (xterm, VT and Linux console forms, with the Shift, Alt and
// Ctrl variants the sequences report). UTF-8 characters become their code page 437 codes; an
// unknown sequence is dropped.
struct DecoderOptions {
  bool lf_is_enter = false;    // a line feed (or CR LF) is Enter: input from a file or pipe
  bool esc_prefix_alt = true;  // Esc and a letter arriving together are Alt and the letter
};

class KeyDecoder {
 public:
  using Options = DecoderOptions;
  KeyDecoder() = default;
  explicit KeyDecoder(Options options) : options_(options) {}

  void feed(std::string_view bytes);
  // The next complete key. With `final`, bytes that could still begin a longer sequence are
  // settled now: a lone Esc is the Esc key, an unfinished sequence is dropped.
  std::optional<Key> next(bool final = false);
  // True while bytes are held that may be the start of a longer sequence.
  bool waiting() const { return !buffer_.empty(); }
  void clear();

  // All the keys of a complete chunk of bytes.
  static std::vector<Key> decode(std::string_view bytes, Options options = {});

 private:
  std::optional<Key> escape(bool final, bool& more_needed);
  std::string buffer_;
  Options options_{};
  bool skip_lf_ = false;
};

class HeadlessBackend : public Backend {
 public:
  // Scripted input. When the script runs out, the next read ends the program as Ctrl-Break does.
  void push(Key key);
  void push_text(std::string_view chars);  // one plain key per character ("\r" is Enter)
  void push_bytes(std::string_view raw);   // decoded as a terminal's byte sequences
  void push_break();                       // Ctrl-Break when the script reaches this point
  bool script_empty() const;
  // Takes further keys from a file descriptor (standard input) once the script is used up;
  // line feeds count as Enter there.
  void read_from(int fd);

  int beeps() const { return beeps_; }
  int presents() const { return presents_; }
  int suspends() const { return suspends_; }

  // The screen as last presented.
  const Cells& cells() const { return cells_; }
  std::string row_text(int row) const;  // trailing blanks kept off; code 0 as a blank
  std::string screen_text() const;      // 25 lines, each ending in "\n"
  int attr_at(int row, int col) const;
  char char_at(int row, int col) const;
  void cursor(int& row, int& col) const;
  bool cursor_visible() const { return cursor_visible_; }

  void present(const Cells& cells, int row, int col, bool cursor_visible) override;
  std::optional<Key> read_key(int timeout_ms) override;
  // No real waiting: the next scripted key ends the wait when it is the wait key.
  bool wait_for(int code, int timeout_ms) override;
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
  bool fill_from_fd(bool block);
  std::deque<Event> script_;
  int beeps_ = 0;
  int presents_ = 0;
  int suspends_ = 0;
  Cells cells_{};
  int row_ = 0, col_ = 0;
  bool cursor_visible_ = true;
  int fd_ = -1;
  bool fd_ended_ = false;
  KeyDecoder fd_decoder_{KeyDecoder::Options{true, false}};
};

}  // namespace kit
