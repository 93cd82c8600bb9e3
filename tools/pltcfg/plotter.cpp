// The pen-plotter settings menu and the oversize plotting area.
#include <algorithm>

#include "forms/forms.h"
#include "records/records.h"
#include "screen/screen_text.h"
#include "tools/pltcfg/pltcfg.h"

namespace pltcfg {

namespace {

// A status text right-aligned in the nine columns from column 47.
void status(kit::Kit& kit, int row, std::string_view text) {
  // A9 pads a shorter text on the left, so COM1 becomes five blanks and COM1. The fixed width also
  // wipes the previous value, as when MONO replaces COLOR.
  std::string shown = rec::fmt("(A9)", std::string(text));
  shown.pop_back();  // the record's line end
  kit::put(kit, row, 47, shown);
}

void menu_screen(kit::Kit& kit) {
  kit.clr();
  kit::put(kit, {{8, 10, "         SETTING", kit::attr::heading},
                 {9, 10, "  -----------------------", kit::attr::heading},
                 {8, 46, "CURRENT STATUS", kit::attr::heading},
                 {9, 45, "---------------", kit::attr::heading}});
  kit.setattr(kit::attr::plain);
  kit::put(kit, {{10, 10, "1 => PLOTTER PORT ASSIGNMENT"},
                 {11, 10, "2 => COLOR OR MONOCHROME PLOT"},
                 {12, 10, "3 => MAXIMUM NUMBER OF PENS"},
                 {13, 10, "4 => PEN VELOCITY (inches/sec)"},
                 {14, 10, "5 => OVERSIZE PLOTTER"},
                 {15, 10, "     (plotting area > 10x8 inches)"},
                 {16, 10, "6 => EXIT"}});
  kit.curson();
}

}  // namespace

// Runs the menu until 6 is chosen. The status column is redrawn at the top of each pass, so a case
// only has to change the setting and clear its own prompt rows.
void Setup::plotset() {
  menu_screen(kit);
  for (;;) {
    // A blank port is replaced before it is shown, so leaving the menu at once still stores COM1.
    if (kit::trim_right(s.port).empty()) s.port = code("COM1:\\0");
    status(kit, 10, s.port.substr(0, 4));
    status(kit, 11, s.icolor == 1 ? "COLOR" : "MONO");
    // The display shows at least 1 pen but does not alter npens; substr drops the record's line
    // end.
    status(kit, 12, rec::fmt("(I9)", std::max(s.npens, 1)).substr(0, 9));
    status(kit, 13, rec::fmt("(I9)", s.ivel).substr(0, 9));
    status(kit, 14, s.iover == 1 ? "Yes" : "No");
    kit::put(kit, 19, 27, "Enter Selection:");
    const int choice = menu_key();
    // Esc arrives as -1 and is refused here like any wrong key, so only 6 leaves the menu.
    if (choice < 1 || choice > 6) {
      kit.beep();
      continue;
    }
    kit.clrline(19);
    switch (choice) {
      case 1: {
        kit::put(kit, {{19, 27, "PORT Specification:"},
                       {20, 30, "1 = COM PORT 1"},
                       {21, 30, "2 = COM PORT 2"},
                       {22, 30, "3 = LPT PORT 1"},
                       {23, 30, "4 = LPT PORT 2"}});
        static const char* const kPorts[] = {"COM1:\\0", "COM2:\\0", "LPT1:\\0", "LPT2:\\0"};
        int n = 0;
        // The assignment inside the condition repeats the field until it gives 1 to 4; an entry
        // that is not a number counts as 0.
        while ((n = forms::nint(winred(19, 48, 19, 48, kFieldWindow, 1))) < 1 || n > 4) {
          kit.clrw(kFieldWindow);
          kit.beep();
        }
        s.port = code(kPorts[n - 1]);
        kit.clrrect(19, 20, 24, 50);
        break;
      }
      case 2:
        if (s.icolor == 0) {
          s.icolor = 1;
        } else {
          // Monochrome goes with a single pen, so switching color off also resets the pen count.
          s.icolor = 0;
          s.npens = 1;
        }
        break;
      case 3: {
        kit::put(kit, 19, 12, "Enter the number of pens on your plotter:");
        int n = 0;
        // The field is three columns wide, which caps the count at 999; zero and negative entries
        // are asked again.
        while ((n = forms::nint(winred(19, 55, 19, 57, kFieldWindow, 3))) < 1) {
          kit.clrw(kFieldWindow);
          kit.beep();
        }
        s.npens = n;
        // The same rule from the other side: one pen forces monochrome, while a larger count
        // leaves the color setting as it is.
        if (n == 1) s.icolor = 0;
        kit.clrrect(19, 10, 24, 70);
        break;
      }
      case 4: {
        kit::put(kit, {{19, 27, "   Pen Velocity:"},
                       {20, 30, "(inches/sec: see plotter manual for valid range)"}});
        int n = 0;
        while ((n = forms::nint(winred(19, 45, 19, 49, kFieldWindow, 5))) < 1) {
          kit.clrrect(19, 45, 19, 50);
          kit.beep();
        }
        s.ivel = n;
        // Reaches to column 78 because the 48-character hint starts at column 30 and ends in
        // column 77.
        kit.clrrect(19, 20, 24, 78);
        break;
      }
      case 5:
        if (s.iover == 0) {
          // Choice 5 is a toggle: switching on asks for the dimensions, switching off puts back
          // the 10 x 8 inch area.
          s.iover = 1;
          overset();
        } else {
          s.iover = 0;
          s.pltxln = 10.0f;
          s.pltyln = 8.0f;
        }
        break;
      default:
        return;
    }
  }
}

// Asks for both lengths and the origin in a framed window over the menu, and starts again with all
// three when the user wants changes.
void Setup::overset() {
  kit::ScreenImage saved{};
  // Saved before the window is drawn, so that the restore after N brings the menu back without a
  // redraw.
  kit.scndma(saved);
  kit.beep();
  kit.defwind(kOversizeWindow, 18, 7, 24, 70, kit::kFramed | kit::kDoubleLine, kit::attr::heading);
  kit::ScreenImage buf{};
  constexpr int kE = kit::attr::emphasis;
  kit::compose_window(kit, buf, kOversizeWindow,
                      {{1, 2, "Maximum plotting length in x-direction (inches):", kE},
                       {2, 2, "Maximum plotting length in y-direction (inches):", kE},
                       {3, 2, "                     Location of plotter origin:", kE},
                       {4, 2, "                (0=center, 1=lower left corner)", kE}});
  kit::put(kit, {{18, 15, "- OVERSIZE PLOTTER SETTINGS -", kE}});
  kit.setattr(kit::attr::plain);
  kit.curson();
  for (;;) {
    // Accepts only lengths above zero. The rows passed in match the window's prompts: the frame is
    // on row 18 and window row 0 on row 19, so prompt row 1 is screen row 20.
    const auto length = [this](int row) {
      float v = 0.0f;
      while ((v = winred(row, 59, row, 63, kFieldWindow, 5)) <= 0.0f) kit.beep();
      return v;
    };
    s.pltxln = length(20);
    s.pltyln = length(21);
    int origin = 0;
    // Only 0 and 1 pass; an entry that is not a number reads as 0 and therefore selects the
    // center.
    while ((origin = forms::nint(winred(22, 59, 22, 59, kFieldWindow, 1))) != 0 && origin != 1)
      kit.beep();
    s.iorig = origin;
    kit.cursor();
    kit::put(kit, {{19, 30, "Change any values? (Y/N)", kit::attr::error}});
    kit.setattr(kit::attr::plain);
    for (;;) {
      int ch = 0, klass = 0;
      kit.getch(ch, klass);
      if (ch == 'y' || ch == 'Y') {
        // Removes the question from row 19 between the frame's sides at columns 7 and 70; the
        // break leaves only the key loop, so the outer loop asks for the values again.
        kit.clrpart(19, 25, 65);
        break;
      }
      if (ch == 'n' || ch == 'N') {
        kit.scnrest(saved);
        kit.curson();
        return;
      }
      kit.beep();
    }
  }
}

}  // namespace pltcfg
