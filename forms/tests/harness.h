// A small program around the form routines for the tests: a headless backend that keeps the
// screen as it stood at every key read, and a runner that starts the kit, draws a form in window
// 105 and hands a Forms object to the test's body.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "forms/forms.h"
#include "screen/headless.h"

namespace formtest {

struct Shot {
  std::string text;  // 25 lines
  kit::Cells cells;
  int row = 0, col = 0;
  bool cursor_visible = true;
  // `len` characters of a row from `col` (code 0 as a blank).
  std::string at(int row, int col, int len) const;
};

class Recorder : public kit::HeadlessBackend {
 public:
  std::optional<kit::Key> read_key(int timeout_ms) override;
  void suspend() override;

  // The screen at each key read, in order; and at each hand-over to a child.
  std::vector<Shot> shots;
  std::vector<Shot> suspended;

  Shot now() const;
  // `len` characters of the last presented row from `col`.
  std::string text_at(int row, int col, int len) const;
  void keys(std::initializer_list<kit::Key> list);
};

// The form the runner draws: window 105 framed, a label, attribute 31 current.
inline constexpr int kLabelRow = 5, kLabelCol = 10;
inline constexpr const char* kLabel = "Value of the test field:";

using Body = std::function<void(forms::Forms&)>;

// Hooks of a small program: the toolkit's menu for "LOXVIN" and two help numbers. Where the
// hooks give no help or summary, the runner puts in pages that clear the screen, write
// "HELP PAGE n" or "SUMMARY" at (3, 3) and wait for a key.
forms::Hooks demo_hooks();

// Runs `body` as a whole program on `backend`; returns how it ended.
kit::ProgramExit run(Recorder& backend, const Body& body, forms::Hooks hooks = demo_hooks());

}  // namespace formtest
