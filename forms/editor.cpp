/*
 * Builds the data-entry screens that the editors share: fields, refusals, summaries and help
 * pages. A field is read in a loop: Forms edits the value, the caller's check judges it, and the
 * field is edited again until the value passes or navigation leaves it. Windows and help pages are
 * composed in the one scrbuf of Forms and then shown, so one has to be shown before the next is
 * begun.
 */
#include "forms/editor.h"

#include <utility>
#include <vector>

namespace forms {

namespace {
// Inner (0, 0) of the editors' shared frame (rows 2-23, columns 4-75).
constexpr int kInnerRow = 3;
constexpr int kInnerCol = 5;
}  // namespace

// Shifts each text from screen to window coordinates: one given at (4, 14) lands at inner (1, 9).
void compose(Forms& forms, int win, std::initializer_list<kit::Text> texts) {
  std::vector<kit::Text> inner;
  inner.reserve(texts.size());
  for (const kit::Text& t : texts)
    inner.push_back({t.row - kInnerRow, t.col - kInnerCol, t.text, t.attr});
  kit::compose_window(forms.kit, forms.scrbuf, win, inner);
}

void refuse(Forms& forms, std::initializer_list<kit::Text> message, int r1, int c1, int r2,
            int c2) {
  kit::Kit& kit = forms.kit;
  kit.beep();
  kit.cursor();
  kit.setattr(kit::attr::highlight);
  kit::put(kit, message);
  // Whatever attribute was current before, the form attribute is current on return.
  kit.setattr(kit::attr::form);
  kit.anykey();
  forms.clear(r1, c1, r2, c2);
  kit.curson();
}

void show_real(kit::Kit& kit, int row, int col, std::string_view fmt, float value, int width) {
  kit::put(kit, row, col, field_echo(fmt, value, width));
}

void show_int(kit::Kit& kit, int row, int col, int value) {
  kit::put(kit, row, col, echotxt("(I10)", value, 0.0f, 0));
}

std::function<bool(float)> refused_with_reason(std::function<std::string(float)> reason,
                                               std::function<void(const std::string&)> show) {
  // The check owns both callables, so it can outlive this call; whatever they capture by reference
  // must live as long as the check does.
  return [reason = std::move(reason), show = std::move(show)](float v) {
    const std::string why = reason(v);
    if (why.empty()) return true;
    show(why);
    return false;
  };
}

bool real_field(Forms& forms, bool lclr, int row, int c1, int c2, int nch, int ichk, float& value,
                const std::function<bool(float)>& check, int win) {
  const float before = value;
  for (;;) {
    if (!forms.winred(lclr, row, c1, row, c2, win, nch, ichk, value, OnLeave::KeepOld)) {
      // A number that check refused is still in value while the field is edited again, so leaving
      // has to undo it.
      value = before;
      return false;
    }
    if (!check || check(value)) return true;
  }
}

bool int_field(Forms& forms, bool lclr, int row, int c1, int c2, int nch, int& value,
               const std::function<bool(int)>& accept, int ichk, int win) {
  return forms.winred_count(lclr, row, c1, row, c2, win, nch, ichk, value, accept);
}

bool ordered_fields(Forms& forms, bool lclr, int row, int c1, int c2, float& lo, float& hi,
                    const kit::Text& message, int clear_to,
                    const std::function<bool(float)>& check) {
  const float lo0 = lo, hi0 = hi;
  bool refused = false;
  for (;;) {
    if (!real_field(forms, lclr, row, c1, c2, 10, 0, lo, check) ||
        !real_field(forms, lclr, row + 1, c1, c2, 10, 0, hi, check)) {
      // The old pair returns only while the order is still wrong. With 0 and 100 held, 200 typed
      // first is refused; leaving then restores 0 and 100, but correcting it to 50 and leaving at
      // the second field keeps 50 and 100.
      if (refused && lo >= hi) {
        lo = lo0;
        hi = hi0;
      }
      return false;
    }
    // Equal values are refused too.
    if (lo < hi) return true;
    refused = true;
    refuse(forms, {message}, message.row, message.col, message.row, clear_to);
  }
}

bool porosity_ok(Forms& forms, float poros, int row, int attr_after) {
  const char* message = nullptr;
  if (poros >= 1.0f) {
    message = "Porosity must be less than 1.0!";
  } else if (poros < 0.0099f) {
    // The test sits a little under the 0.01 of the message, so a 0.01 rounded in single precision
    // passes.
    message = "Porosity must be greater than or equal to 0.01!";
  } else {
    return true;
  }
  refuse(forms, {{row, 20, message}, {row + 2, 20, "press any key to continue..."}}, row, 20,
         row + 2, 70);
  // Set after refuse, which would otherwise leave the form attribute current.
  forms.kit.setattr(attr_after);
  return false;
}

void gradient_caution(kit::Kit& kit) {
  kit::put(kit, {{19, 18, "=>", kit::attr::caution},
                 {19, 21, "CAUTION: gradient is generally less than 0.1", kit::attr::highlight}});
}

bool pathlines_permitted(Forms& forms, int count, int row) {
  // The message spells this limit out, so the two have to change together; 100 itself passes.
  constexpr int kMaxPathlines = 100;
  if (count <= kMaxPathlines) return true;
  refuse(forms,
         {{row, 25, "Maximum of 100 Pathlines Permitted!"}, {row + 1, 25, "press any key..."}}, row,
         24, row + 1, 65);
  return false;
}

bool summary_answer(kit::Kit& kit, const std::function<void()>& ask) {
  for (;;) {
    ask();
    int ch = 0, klass = 0;
    kit.getch(ch, klass);
    if (klass == kit::kClassText && (ch == 'y' || ch == 'Y')) return true;
    if (klass == kit::kClassText && (ch == 'n' || ch == 'N')) {
      kit::put(kit, 22, 28, "<Press Any Key to Continue>");
      kit.anykey();
      kit.curson();
      return false;
    }
    kit.beep();
  }
}

float default_step(float xmin, float xmax) {
  // From -1000 to 1000 the step is 20. From -3E38 to 3E38 the width overflows a float, but its
  // hundredth, 6E36, fits.
  return static_cast<float>((static_cast<double>(xmax) - xmin) / 100.0);
}

void end_editor(kit::Kit& kit) {
  kit.kbflush();
  kit.curson();
  kit.setattr(kit::attr::plain);
  kit.spinexit();
  // Has to stay last, since it does not return.
  kit.stop();
}

std::string number_text(int n) {
  if (n >= 100) return std::to_string(n);
  char c1 = 0, c2 = 0;
  ascii(n, c1, c2);
  return std::string{c1, c2};
}

bool help_page(Forms& forms, std::span<const std::string> lines, bool last, const kit::Text& title,
               const std::function<void()>& extra, int prompt_col) {
  kit::Kit& kit = forms.kit;
  const std::string prompt =
      last ? "Press any key to continue" : "Press any key to continue  <ESC=abort>";
  kit.clr();
  kit.scndma(forms.scrbuf);
  kit.windbuf(forms.scrbuf);
  kit.clrb(kHelpWindow);
  int row = 1;
  for (const std::string& line : lines) {
    if (!line.empty()) {
      const char mark = line[0];
      const int col = mark == '#' ? 1 : mark == '<' ? 2 : mark == '>' ? 6 : 3;
      const bool marked = mark == '#' || mark == '<' || mark == '>';
      const std::string text = marked ? line.substr(1) : line;
      kit.bldb(kHelpWindow, row, col, text, 0);
    }
    // Rows 1 to 18 are free for lines; a nineteenth would share the prompt's row.
    ++row;
  }
  // 70 is the width inside the frame: the 25-character prompt starts at column 22, the
  // 38-character one at 16.
  const int centred = (70 - static_cast<int>(prompt.size())) / 2;
  kit.bldb(kHelpWindow, 19, prompt_col < 0 ? centred : prompt_col, prompt, 0);
  // Runs while the page is still off screen, so additions made in scrbuf appear together with it.
  if (extra) extra();
  kit.scnrest(forms.scrbuf);
  kit::put(kit, title.row, title.col, title.text);
  if (last) {
    kit.anykey();
    return true;
  }
  int ch = 0, klass = 0;
  kit.getch(ch, klass);
  return klass != kit::kClassEsc;
}

}  // namespace forms
