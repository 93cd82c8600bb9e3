// Start-up, the disclaimer and the module menu.
#include <string>

#include "shell/modules.h"
#include "shell/screens.h"
#include "shell/shell.h"

namespace shell {

// Records the windows without drawing them, so it must run before anything is composed in them.
// Corners are inclusive and the frame takes one cell on each side: the title window, columns 22 to
// 60, keeps 37 columns, just the width of its text lines.
void defwin(kit::Kit& kit) {
  constexpr int kFlags = kit::kFramed | kit::kDoubleLine;
  kit.defwind(kDisclaimerWin, 0, 19, 23, 62, kFlags, kit::attr::form);
  kit.defwind(kOptionsWin, 2, 19, 22, 62, kFlags, kit::attr::form);
  kit.defwind(kTitleWin, 1, 22, 5, 60, kFlags, kit::attr::form);
  kit.defwind(kModuleListWin, 8, 12, 17, 68, kFlags, kit::attr::form);
  kit.defwind(kHelpWin, 2, 4, 23, 75, kFlags, kit::attr::menu);
}

void disclm(kit::Kit& kit, State& st) {
  kit.clr();
  kit.cursor();
  kit::compose_window(kit, st.scrbuf, kDisclaimerWin,
                      {
                          {1, 2, "          ** DISCLAIMER **"},
                          {3, 2, "Neither the authors of this package,"},
                          {4, 2, "nor the organisations they work for,"},
                          {5, 2, "nor any person acting on behalf of"},
                          {6, 2, "either of them:"},
                          {8, 2, "  a) makes any warranty, express or"},
                          {9, 2, "     implied, with respect to this"},
                          {10, 2, "     software; or"},
                          {12, 2, "  b) assumes any liabilities with"},
                          {13, 2, "     respect to the use or misuse of"},
                          {14, 2, "     this software, or the"},
                          {15, 2, "     interpretation or"},
                          {16, 2, "     misinterpretation of any results"},
                          {17, 2, "     obtained from this software, or"},
                          {18, 2, "     for damages resulting from the"},
                          {19, 2, "     use of this software."},
                          {21, 2, "      Press Any Key to Continue"},
                      });
  kit.anykey();
  kit.curson();
}

namespace {

void draw_module_menu(kit::Kit& kit, State& st) {
  kit.cursor();
  kit.setattr(kit::attr::plain);
  kit.clr();
  kit::compose_window(kit, st.scrbuf, kTitleWin,
                      {
                          {0, 0, "  M A I N   M E N U   F O R   T H E  "},
                          {2, 0, "          Z O R P   C O D E          "},
                      });
  kit::compose_window(kit, st.scrbuf, kModuleListWin,
                      {
                          {1, 2, "   FENQAL  Modified version of the FENQA code  "},
                          {2, 2, "   TUBRA   Capture zones for single or multiple"},
                          {3, 2, "            (non-interfering) production wells "},
                          {4, 2, "   LOXVIN  General particle tracking           "},
                          {5, 2, "   DRELAN  Monte Carlo analysis                "},
                          {6, 2, "   EXIT    Halt execution of ZORP program      "},
                      });
  // The legend: "[", up arrow, down arrow, "]" (character codes 91, 24, 25, 93).
  kit.setattr(kit::attr::emphasis);
  const std::string arrows{'[', '\x18', '\x19', ']'};
  kit::put(kit, 19, 17, arrows + " move cursor" + " , <Enter> to select option");
}

// Builds the five menu items (the run uses them up) and runs the menu.
int run_module_menu(kit::Kit& kit) {
  // The items lie over the names already drawn in the module list. Column 18 is the window's left
  // edge 12, plus 1 for the frame, 2 for the text column and 3 leading blanks; FENQAL's row is 8 +
  // 1 + 1 = 10. A change to the window or its text must be matched here.
  constexpr int kCol = 18;
  kit.domenu(module(1).label, 10, kCol, 1, ' ');
  kit.domenu(module(2).label, 11, kCol, 2, ' ');
  // Row 12 is left out because the TUBRA entry takes two lines.
  kit.domenu(module(3).label, 13, kCol, 3, ' ');
  kit.domenu(module(4).label, 14, kCol, 4, ' ');
  kit.domenu("EXIT  ", 15, kCol, kExit, ' ');
  int choice = 0;
  std::string label;
  kit.runmenu(choice, label, 31, 0);
  return choice;
}

}  // namespace

// Asks until EXIT or a module that passes its checks is chosen. After a failed check the menu runs
// again without a full redraw: the messages use and clear rows 20 to 24, below the module list (to
// row 17) and the legend (row 19).
int mmenu(kit::Kit& kit, State& st) {
  draw_module_menu(kit, st);
  for (;;) {
    const int choice = run_module_menu(kit);
    // EXIT must leave before chkram, which looks the number up in the module table, where 5 is out
    // of range.
    if (choice == kExit) return choice;
    if (chkram(kit, choice) == 0) {
      // A nearly full disk only brings a warning; the choice still stands.
      chkc(kit);
      return choice;
    }
  }
}

}  // namespace shell

// One State serves the whole run. The windows are defined before the disclaimer, which draws in
// one of them, and each return from a module's options draws the module menu afresh.
int zorp_entry(kit::Kit& kit) {
  shell::State st;
  kit.spininit();
  shell::defwin(kit);
  kit.clr();
  shell::disclm(kit, st);
  for (;;) {
    const int choice = shell::mmenu(kit, st);
    if (choice == shell::kExit) break;
    shell::init(kit, st, choice);
  }
  kit.setattr(kit::attr::plain);
  kit.clr();
  kit.spinexit();
  kit.stop("EXECUTION OF ZORP COMPLETED");
}
