// The PRETB editor: the problem, the forms state, and the screens that lead the user through a
// TUBRA problem (general data, head-plot grid, and per well its aquifer, boundary and
// capture-zone screens), with the control menu's summary and help pages.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "editors/pretb/problem.h"
#include "forms/forms.h"
#include "screen/kit.h"

namespace pretb {

// A text at a screen position.
struct Text {
  int row, col;
  const char* text;
};

class Editor {
 public:
  explicit Editor(kit::Kit& kit);

  // The whole run: start-up, the screen sequence, the save; ends the program.
  [[noreturn]] void run();

  // The screens, each leaving the navigation flags as the user left it.
  void tbmen0();
  void tbmen1(int k);
  void tbmen2(int k);
  void tbmen3(int k);

  // The summary of well k, and the choice of well that (S)UMMARY makes first.
  void sumry(int k);
  void summary();
  // The three help pages of help number n (1 to 4).
  void help(int n);

  kit::Kit& kit;
  Problem p;
  bool oldprb = false;
  forms::Forms forms;

 private:
  void load();
  void save();

  // Window 105 (or 107, 108) composed off screen with its frame and texts, shown in one step.
  void compose(int win, std::initializer_list<Text> texts);
  void labels(std::initializer_list<Text> texts);
  // A refusal: beep, hidden cursor, the message in attribute 28, a key, the area cleared.
  void refuse(std::initializer_list<Text> message, int r1, int c1, int r2, int c2);
  void show_real(int row, int col, const char* fmt, float value);
  void show_int(int row, int col, int value);
  // A numeric field whose value must also pass `check` (which shows its own refusal); left by
  // navigation after a refusal, the value gets back what it held when the field began.
  bool real_field(bool lclr, int row, int c1, int c2, int nch, int ichk, float& value,
                  const std::function<bool(float)>& check = {});
  bool int_field(bool lclr, int row, int c1, int c2, int nch, int& value,
                 const std::function<bool(int)>& accept);
  std::string well_label(int k) const;
  // One help page; false when the user left the help with Esc.
  bool help_page(const std::vector<std::string>& lines, bool last,
                 const std::function<void()>& extra = {});
};

}  // namespace pretb
