// Whole editor runs on the headless backend for the tests: key scripts of typed text and special
// keys, and a backend that keeps the screen each key was read on.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "screen/headless.h"
#include "screen/kit.h"

namespace testsupport {

using KeyOrText = std::variant<kit::Key, std::string_view>;

// Typed text and special keys in one list ("\r" in a text is Enter).
std::vector<kit::Key> seq(std::initializer_list<KeyOrText> parts);

// The screen as it stood when a key was read.
struct Shot {
  kit::Cells cells;
  int row = 0, col = 0;
  bool cursor_visible = true;
  // `len` characters of a row from `col`, code 0 as a blank.
  std::string at(int row, int col, int len) const;
  int attr(int row, int col) const { return cells[row][col].attr; }
  unsigned char ch(int row, int col) const { return cells[row][col].ch; }
  bool shows(int row, int col, std::string_view text) const;
  // Every cell, character and attribute, as in `other`.
  bool same_cells(const Shot& other) const;
};

class Recorder : public kit::HeadlessBackend {
 public:
  std::optional<kit::Key> read_key(int timeout_ms) override;
  std::vector<Shot> shots;
  // The first screen, from the shot `from` on, that shows `text` at (row, col).
  const Shot* find(int row, int col, std::string_view text, std::size_t from = 0) const;
};

struct Session {
  kit::ProgramExit exit;
  std::vector<Shot> shots;
  int beeps = 0;
  std::string last_screen;  // the screen's text when the program had ended (25 lines)
  const Shot* find(int row, int col, std::string_view text) const;
};

// Runs the program of `entry` in the current directory on the keys.
Session run_session(int (*entry)(kit::Kit&), const std::vector<kit::Key>& keys);

}  // namespace testsupport
