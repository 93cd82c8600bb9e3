// The main sequence and its menus: the conversion option, the model type and the completion
// screen.
#include "forms/editor_frame.h"
#include "screen/screen_text.h"
#include "tools/pavrik/pavrik.h"

namespace pavrik {

namespace {

// The converter's control menu: help, next, previous and quit only.
forms::EditorLook look() {
  forms::MenuSpec menu;
  menu.bar = "    (H)ELP      (N)EXT      (P)REVIOUS      (Q)UIT        ";
  menu.main_and_summary = false;
  menu.help_missing = forms::HelpMissing::Beep;
  menu.quit = {"EXECUTION OF PAVRIK PROGRAM HALTED -", "CURRENT DATA SET WILL NOT BE SAVED",
               "<Esc=return to PAVRIK, any other key = abort>"};
  return {menu, 4, forms::toolkit_windows(), kit::attr::plain};
}

// A menu of choices 1 and 2. Esc opens the control menu; a navigation it chose is taken only
// once a choice exists, and is cleared when refused, so it cannot end a later choice.
int choice_menu(Converter& c, int current, bool* navigated) {
  // A digit answers at once, without Enter. Keys other than 1, 2 and Esc only beep, so the loop
  // ends with a valid choice or with a navigation that keeps the earlier one.
  for (;;) {
    int ch = 0, klass = 0;
    c.kit.getch(ch, klass);
    if (ch == '1' || ch == '2') {
      c.kit.curson();
      return ch - '0';
    }
    if (klass != kit::kClassEsc) {
      c.kit.beep();
      continue;
    }
    c.forms.entrd = false;
    {
      forms::SavedScreen saved(c.forms);
      c.forms.conmen();
      c.kit.cursor();
      c.kit.setattr(kit::attr::emphasis);
      // With `current` 0 nothing was chosen yet, so leaving would hand the later stages a 0 as
      // option or model type. The return skips the restore, as the menu is not shown again; a
      // refused navigation or a plain return puts it back and waits for the next key.
      if (c.forms.left() && current != 0) {
        *navigated = true;
        return current;
      }
      if (c.forms.left()) c.kit.beep();
      c.forms.gomain = c.forms.gonext = c.forms.goprev = false;
      saved.restore();
    }
  }
}

}  // namespace

// The help hook holds this object's address, so a Converter has to stay where it was built for as
// long as its forms are used.
Converter::Converter(kit::Kit& k)
    : kit(k), forms(k, forms::program_hooks(look(), [this](int n) { help(n); })) {}

void Converter::findopt() {
  forms.hlpnum = 1;
  forms.gonext = forms.goprev = false;
  kit.clr();
  kit.cursor();
  kit.setattr(kit::attr::heading);
  kit::put(kit, {{8, 25, "HEAD FILE TRANSFORMATION OPTIONS"},
                 {9, 24, std::string(34, '-')},
                 {11, 12, "1 - CONVERT HEAD FILE CREATED USING POSTMOD INTO FORMAT"},
                 {12, 16, "SUITABLE FOR INPUT INTO LOXVIN NUMERICAL OPTION"},
                 {14, 12, "2 - CONVERT HEAD FILE IN X,Y,Z FORMAT (ONE SERIES OF VALUES"},
                 {15, 16, "PER LINE) IN ANY ORDER TO FORMAT SUITABLE FOR INPUT INTO"},
                 {16, 16, "LOXVIN NUMERICAL OPTION"},
                 {18, 32, "<Enter Selection>"}});
  bool navigated = false;
  // On a first visit `iopt` is 0, which makes the menu insist on a choice. After a step back it
  // holds the earlier one, so going on without a digit keeps it.
  iopt = choice_menu(*this, iopt, &navigated);
}

void Converter::modtype() {
  forms.hlpnum = 3;
  forms.gonext = forms.goprev = false;
  kit.clr();
  kit.cursor();
  kit.setattr(kit::attr::heading);
  kit::put(kit, {{8, 25, "MODEL (GRID) TYPE SELECTION"},
                 {9, 24, std::string(29, '-')},
                 {11, 12, "1 - RECTANGULAR FINITE ELEMENT MODEL or MESH-CENTERED"},
                 {12, 16, "FINITE DIFFERENCE MODEL (e.g. PLASM)"},
                 {14, 12, "2 - BLOCK-CENTERED FINITE DIFFERENCE MODEL (e.g. MODFLOW)"},
                 {18, 32, "<Enter Selection>"}});
  // Like the option menu, the menu cannot be left before a model type was chosen.
  bool navigated = false;
  // `imodtp` may already be 2 on a first visit: run() sets it for option 1, and it stays when the
  // user goes back and takes option 2. The menu can then be left without a digit.
  imodtp = choice_menu(*this, imodtp, &navigated);
}

void Converter::closout() {
  kit.setattr(kit::attr::heading);
  kit.clr();
  kit::put(kit, {{7, 20, "NORMAL COMPLETION OF PAVRIK PROGRAM"}, {8, 19, std::string(37, '-')}});
  kit.setattr(kit::attr::emphasis);
  // The label's 40 characters fill columns 10 to 49, so the name starts at 51 after one blank.
  kit::put(kit, {{10, 10, "=> The hydraulic head values in the file"},
                 {10, 51, std::string(kit::trim_right(outfil))},
                 {11, 10, "   are in a format suitable for input into the LOXVIN"},
                 {12, 10, "   numerical option of the ZORP code."}});
  const std::string grid_name(kit::trim_right(grdfil));
  // Only a grid with `iunif` 0 has its lines in a file to name; for others this paragraph is left
  // out.
  if (iunif == 0 && imodtp == 1) {
    kit::put(kit, {{14, 10, "=> The required information concerning the mesh-centered"},
                   {15, 10, "   finite difference grid or the rectangular finite"},
                   {16, 10, "   element grid is contained in the file"},
                   {16, 51, grid_name}});
  } else if (iunif == 0) {
    // This label ends at column 59. A name of 25 characters after it would run to column 85, so it
    // goes on the next row.
    kit::put(kit, {{14, 10, "=> The required information concerning the node-centered"},
                   {15, 10, "   finite difference grid is contained in the file"},
                   {16, 13, grid_name}});
  }
  kit.setattr(kit::attr::plain);
}

// Each screen leaves its answer in the forms flags, and the stage that follows is picked from
// them. Option 1 runs Option, Names, Grid, Convert; option 2 has ModelType between Names and Grid.
int Converter::run() {
  kit.spininit();
  forms.defwin();
  enum class Stage { Option, Names, ModelType, Grid, Convert, End };
  Stage stage = Stage::Option;
  // The loop ends only by way of Convert, so this starting value is replaced before it is read
  // below.
  Outcome outcome = Outcome::Complete;
  while (stage != Stage::End) {
    switch (stage) {
      case Stage::Option:
        findopt();
        if (forms.gomain || forms.goprev) {
          kit.spinexit();
          kit.stop();
        }
        stage = Stage::Names;
        break;
      case Stage::Names:
        filred();
        stage = forms.goprev ? Stage::Option : iopt == 1 ? Stage::Grid : Stage::ModelType;
        // A POSTMOD listing holds block centres, so the model type is settled without its menu.
        if (iopt == 1) imodtp = 2;
        break;
      case Stage::ModelType:
        modtype();
        stage = forms.goprev ? Stage::Names : Stage::Grid;
        break;
      case Stage::Grid:
        grids();
        // The way back mirrors the way forward: with option 1 it must pass over ModelType, whose
        // menu could change the type set for the listing.
        stage = !forms.goprev ? Stage::Convert : iopt == 1 ? Stage::Names : Stage::ModelType;
        break;
      case Stage::Convert:
        outcome = convert();
        stage = Stage::End;
        // The two Back outcomes resume the loop, with `goprev` set here as a user's step back
        // would set it. The other outcomes end the run.
        if (outcome == Outcome::BackToGrid) {
          forms.goprev = true;
          stage = Stage::Grid;
        } else if (outcome == Outcome::BackToNames) {
          forms.goprev = true;
          stage = Stage::Names;
        }
        break;
      case Stage::End:
        break;
    }
    // Home and End end a screen early in the converter as PgDn does; the flag is not kept
    // beyond the screen, so it cannot end a later one.
    forms.gomain = false;
  }
  // Warned and NotWritten also get here, and must not show the screen that reports a normal
  // completion.
  if (outcome == Outcome::Complete) {
    closout();
  } else {
    kit.setattr(kit::attr::plain);
    kit.clr();
  }
  kit.spinexit();
  kit.stop();
}

}  // namespace pavrik

int pavrik_entry(kit::Kit& kit) {
  pavrik::Converter c(kit);
  return c.run();
}
