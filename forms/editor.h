// The pieces an editor's data-entry screens are built from, so that every editor draws, refuses
// and reads its fields one way.
//
// A screen of an editor is drawn and read like this:
//   forms.hlpnum = 2;                                   // the help pages of this screen
//   const bool lclr = forms.begin_screen(oldprb);       // show the values it already holds?
//   forms::compose(forms, forms::kFormWindow, {{4, 14, "Run Title:"}, ...});  // or kit.clrw
//   kit.setattr(kit::attr::form);
//   kit::put(kit, {{11, 30, "X Coordinate (m):"}, ...});  // labels at screen positions
//   if (lclr) forms::show_real(kit, 11, 48, "(F10.1)", p.xw(k));
//   for (;;) {
//     if (!forms::real_field(forms, lclr, 11, 48, 57, 10, 0, p.xw(k), inside)) return;
//     ...                                               // each field; false: navigation left
//     if (!forms.change_values()) return;               // N ends the screen, Y edits again
//   }
// A check handed to real_field or int_field shows its own refusal (forms::refuse: a message in
// red, a key, the message cleared) and returns false to have the field edited again.
//
// All positions are screen positions (0-based rows and columns).
#pragma once

#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "forms/forms.h"
#include "records/records.h"
#include "screen/screen_text.h"

namespace forms {

// The editors' windows of the window tables: the data-entry form, the summary and the help
// pages share one frame at rows 2-23, columns 4-75.
inline constexpr int kFormWindow = 105;
inline constexpr int kSummaryWindow = 107;
inline constexpr int kHelpWindow = 108;
// The window a field is edited in.
inline constexpr int kFieldWindow = 300;

// Window 105, 107 or 108 composed off screen in SCRBUF with its frame and texts (at screen
// positions inside the frame, in the window's attribute), shown in one step.
void compose(Forms& forms, int win, std::initializer_list<kit::Text> texts);

// A refusal: a beep, the cursor hidden, the message in the highlight attribute, a key, then the
// area (r1, c1)-(r2, c2) cleared (CLEAR) and the cursor shown again.
void refuse(Forms& forms, std::initializer_list<kit::Text> message, int r1, int c1, int r2, int c2);

// A value shown in its field as the field itself would show it (ECHOTXT): a real with its
// format text ("(F10.2)") in the field's width of `width` columns, a whole number as "(I10)".
void show_real(kit::Kit& kit, int row, int col, std::string_view fmt, float value, int width = 10);
void show_int(kit::Kit& kit, int row, int col, int value);

// A field's check made of a reason and its refusal: a value for which `reason` gives a text is
// refused by `show` (the text in the screen's own form of input error) and the check fails.
std::function<bool(float)> refused_with_reason(std::function<std::string(float)> reason,
                                               std::function<void(const std::string&)> show);

// A numeric field on one row, columns c1-c2 (WINRED in the field window). Its value must also
// pass `check`; left by navigation, the value gets back what it held when the field began, so
// a refused number never stays behind. False when navigation ended the field.
bool real_field(Forms& forms, bool lclr, int row, int c1, int c2, int nch, int ichk, float& value,
                const std::function<bool(float)>& check = {}, int win = kFieldWindow);
// A count or index field on one row: the number rounded and handed to `accept`; `value`
// changes only to an accepted number. False when navigation ended the field.
// `ichk` is the field's sign check (1 refuses below 0, 2 below 1.0E-10).
bool int_field(Forms& forms, bool lclr, int row, int c1, int c2, int nch, int& value,
               const std::function<bool(int)>& accept, int ichk = 1, int win = kFieldWindow);

// Two fields on rows row and row + 1 whose second value must exceed the first: otherwise the
// refusal `message` (cleared from its column to clear_to) and both are read again. Left by
// navigation after a refusal, both get back the values they held before. Each value must also
// pass `check`, as in real_field.
bool ordered_fields(Forms& forms, bool lclr, int row, int c1, int c2, float& lo, float& hi,
                    const kit::Text& message, int clear_to,
                    const std::function<bool(float)>& check = {});

// The check of a capture zone's pathline count: at most 100, else the refusal on rows `row` and
// row + 1 from column 25 and false.
bool pathlines_permitted(Forms& forms, int count, int row);

// The question of a summary that ends in "(Y/N)": `ask` shows it, again after each other key,
// which beeps. Y gives true; N "<Press Any Key to Continue>" on row 22, a key, the cursor shown
// and false.
bool summary_answer(kit::Kit& kit, const std::function<void()>& ask);

// The step length an empty step field gets: a hundredth of the study area's width, taken in
// double so that a width beyond the range of a real still gives a number.
float default_step(float xmin, float xmax);

// The porosity check: below 0.0099 or from 1.0 on, its refusal on rows `row` to row + 2 and
// false, with `attr_after` current after the refusal.
bool porosity_ok(Forms& forms, float poros, int row = 20, int attr_after = kit::attr::plain);

// The caution of a gradient of 0.1 or more, on row 19; it stays on the screen.
void gradient_caution(kit::Kit& kit);

// The end of an editor's run after its problem file was written: type-ahead dropped, the
// cursor shown, the plain attribute, the kit shut down, exit code 0.
[[noreturn]] void end_editor(kit::Kit& kit);

// One internal write of a value by a format text ("(F10.0,' m')"), without its line end, as the
// summaries show their values.
template <class T>
std::string written(std::string_view fmt, T value) {
  std::string s = rec::fmt(fmt, value);
  if (!s.empty() && s.back() == '\n') s.pop_back();
  return s;
}

// The two characters that spell n in a screen's number banner (ASCII), as a text; from 100 on
// the number in three digits, where the two characters would not spell it.
std::string number_text(int n);

// One help page in window 108: a line beginning with "#" starts at column 1 of the window
// (headings and sketches), one beginning with "<" at column 2 (text beside a sketch), one
// beginning with ">" at column 6 (indented continuations), any
// other at column 3, from window row 1 down; an empty line leaves its row blank. The prompt
// goes on window row 19, at `prompt_col` or centred when it is negative; `extra` may add to the
// page before it is shown, and `title` is written on the shown page in the current attribute.
// The last page waits for any key; the others return false when the user left the help with
// Esc.
bool help_page(Forms& forms, std::span<const std::string> lines, bool last, const kit::Text& title,
               const std::function<void()>& extra = {}, int prompt_col = -1);

}  // namespace forms
