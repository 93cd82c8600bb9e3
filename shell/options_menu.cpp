// The options menu of one module and its help screen.
#include <array>
#include <cctype>
#include <string>

#include "shell/modules.h"
#include "shell/programs.h"
#include "shell/screens.h"
#include "shell/shell.h"

namespace shell {

namespace {

// One menu entry: the key that picks it, and where init repaints its text in the highlight
// attribute once it is picked.
struct Option {
  char letter;
  int row;  // screen row of the option's text, which begins at column 29
  std::string_view text;
};

// The rows must stay in step with the window text in draw_options: window row 1 lands on screen
// row 4, row 17 on row 20. Letters are upper case because choose_option folds the typed key to
// upper case, and each one needs its case in init's switch.
constexpr std::array<Option, 9> kOptions{{
    {'N', 4, "(N)ew Problem"},
    {'C', 6, "(C)ontinue Current Problem"},
    {'S', 8, "(S)ave Current Problem"},
    {'L', 10, "(L)oad Previous Problem"},
    {'R', 12, "(R)un Model"},
    {'P', 14, "(P)lot Results"},
    {'D', 16, "(D)irectory"},
    {'H', 18, "(H)elp"},
    {'E', 20, "(E)xit"},
}};

void draw_options(kit::Kit& kit, State& st, const Module& m) {
  kit.cursor();
  kit.setattr(kit::attr::plain);
  kit.clr();
  kit::compose_window(kit, st.scrbuf, kOptionsWin,
                      {
                          {1, 2, "       (N)ew Problem"},
                          {3, 2, "       (C)ontinue Current Problem"},
                          {5, 2, "       (S)ave Current Problem"},
                          {7, 2, "       (L)oad Previous Problem"},
                          {9, 2, "       (R)un Model"},
                          {11, 2, "       (P)lot Results"},
                          {13, 2, "       (D)irectory"},
                          {15, 2, "       (H)elp"},
                          {17, 2, "       (E)xit"},
                      });
  kit.setattr(kit::attr::highlight);
  kit::put(kit, 2, 31, m.title);
}

// Waits for the letter of an option; other printable keys beep, keys of other classes are
// ignored.
const Option& choose_option(kit::Kit& kit) {
  // Leaves only by returning a match. The reference points into the constant table, so it stays
  // valid after the call.
  for (;;) {
    int ch = 0;
    int klass = 0;
    kit.getch(ch, klass);
    if (klass != kit::kClassText) continue;
    const int upper = std::toupper(ch);
    for (const Option& o : kOptions) {
      // A key flagged as extended never matches, even when its code equals a letter; it falls
      // through to the beep.
      if (!kit.last_key().extended && upper == o.letter) return o;
    }
    kit.beep();
  }
}

// Erases the problem file for a new problem; false, after saying so, when it stays.
bool erase_problem(kit::Kit& kit, const State& st) {
  // The outcome is judged by whether the file still exists afterwards, so a problem file that was
  // never there counts as erased.
  kit.erase(st.savnam);
  if (!kit.fexist(st.savnam)) return true;
  bottom_message(kit, st.savnam + " can not be erased!  press any key...");
  return false;
}

}  // namespace

// Each pass draws the menu afresh, takes one letter and runs its action, so whatever an action
// left on the screen is replaced. The problem file name is set once, before the loop, and serves
// every pass.
void init(kit::Kit& kit, State& st, int imod) {
  const Module& m = module(imod);
  st.savnam = std::string(m.problem);
  for (;;) {
    draw_options(kit, st, m);
    // Cleared on each pass so that the success of an earlier Load cannot start the editor after a
    // later one that was dropped.
    st.loadok = false;
    const Option& o = choose_option(kit);
    // Help clears the screen at once and Exit leaves the menu, so neither is repainted as the
    // picked entry.
    if (o.letter != 'H' && o.letter != 'E') {
      kit.setattr(kit::attr::highlight);
      kit::put(kit, o.row, 29, o.text);
    }
    switch (o.letter) {
      case 'N':
        // New and Continue start the same editor with the same tail; the difference is that New
        // requires the old problem file to be gone first. If it stays, the menu simply returns.
        if (erase_problem(kit, st)) start_program(kit, m.editor, m.editor_tail);
        break;
      case 'C':
        start_program(kit, m.editor, m.editor_tail);
        break;
      case 'S':
        filred(kit, st, 0);
        break;
      case 'L':
        filred(kit, st, 1);
        // Both flags are needed: inpok says the name was ended with Enter, loadok that the copy
        // onto the problem file succeeded. Otherwise the menu comes back without the editor.
        if (st.inpok && st.loadok) start_program(kit, m.editor, m.editor_tail);
        break;
      case 'R':
        start_program(kit, m.engine, m.engine_tail);
        break;
      case 'P':
        // The plotter is shared by all modules, so it does not come from the module's entry.
        start_program(kit, kPlotter, kPlotterTail);
        break;
      case 'D':
        dosutil(kit, st);
        break;
      case 'H':
        hlpint(kit, st);
        break;
      case 'E':
        kit.curson();
        // A break here would only leave the switch and draw the menu again.
        return;
    }
  }
}

// Composes in the same screen image as the options menu and does not restore it; init redraws the
// menu after the key.
void hlpint(kit::Kit& kit, State& st) {
  kit.setattr(kit::attr::plain);
  kit.clr();
  kit.setattr(kit::attr::emphasis);
  kit::compose_window(kit, st.scrbuf, kHelpWin,
                      {
                          {1, 1, "NEW PROBLEM"},
                          {2, 3, "Creates a new application of the ZORP model. The results"},
                          {3, 3, "are written automatically to the default output file.   "},
                          {5, 1, "CONTINUE/SAVE CURRENT PROBLEM"},
                          {6, 3, "Continue takes the current application as the starting "},
                          {7, 3, "point of the next problem: the parameters read from the "},
                          {8, 3, "XX.SAV file (XX = FENQAL, TUBRA, LOXVIN or DRELAN) are  "},
                          {9, 3, "used unless they are changed in the input screens.      "},
                          {10, 3, "Save stores the current application in a file that you "},
                          {11, 3, "name, so that it can be loaded again as the starting   "},
                          {12, 3, "point of a later problem.                              "},
                          {14, 1, "LOAD PREVIOUS PROBLEM"},
                          {15, 3, "Uses an input file saved from an earlier application as"},
                          {16, 3, "the starting point of the current problem; its         "},
                          {17, 3, "parameters may be changed on the editor's screens.     "},
                          {19, 3, "                   Press any key to continue"},
                      });
  kit::put(kit, 2, 30, "OPTIONS MENU HELP");
  kit.setattr(kit::attr::form);
  kit.anykey();
}

}  // namespace shell
