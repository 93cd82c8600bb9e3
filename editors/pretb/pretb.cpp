// The PRETB program: loads TUBRA.SAV when it holds a problem, leads the user through the screens
// in their order, and writes the problem back whole.
#include <istream>

#include "editors/pretb/editor.h"
#include "forms/editor.h"
#include "forms/problem_file.h"
#include "screen/screen_text.h"

namespace pretb {

namespace {
constexpr const char* kProblemFile = "TUBRA.SAV";

// The hooks keep a reference to the editor and the address of its title, so the Editor must stay
// where it was built for as long as forms can call them.
forms::Hooks hooks_of(Editor& e) {
  forms::Hooks h;
  h.menu = forms::variant_menu("TUBRA");
  h.menu.attr31_after_summary = true;
  h.help_count = 4;
  h.help = [&e](int n) { e.help(n); };
  h.summary = [&e] { e.summary(); };
  h.windows = forms::variant_windows();
  h.clear_attr = kit::attr::form;
  h.runttl = &e.p.runttl;
  return h;
}
}  // namespace

Editor::Editor(kit::Kit& k) : kit(k), forms(k, hooks_of(*this)) {}

void Editor::load() {
  oldprb = forms::load_problem(kit, kProblemFile, "TBRINP",
                               [this](std::istream& in) { return read_problem(in, p); });
}

void Editor::save() { forms::save_problem(kit, kProblemFile, problem_text(p)); }

void Editor::run() {
  kit.spininit();
  forms.defwin();
  load();

  enum class Step { General, Grid, Wells, Save };
  Step step = Step::General;
  while (step != Step::Save) {
    switch (step) {
      case Step::General:
        tbmen0();
        // A count of zero becomes 1 only when gonext is set. Otherwise it stays, the Wells step
        // makes no pass, and the file is saved with 0 wells.
        if (forms.gonext && p.nwells <= 0) p.nwells = 1;
        step = forms.goprev || forms.gomain ? Step::Save : Step::Grid;
        break;
      case Step::Grid:
        // Wells is the default, so a problem with IHCALC other than 1 passes over the grid; goprev
        // or gomain below replaces the choice.
        step = Step::Wells;
        if (p.ihcalc != 1) break;
        forms.hedinfo(p.nhcols, p.nhrows, p.xref, p.yref, p.href, p.iunits == 0, oldprb);
        if (forms.goprev) {
          step = Step::General;
        } else if (forms.gomain) {
          step = Step::Save;
        }
        break;
      case Step::Wells: {
        step = Step::Save;
        // PgUp on a well's first screen goes back before the wells, which then start again
        // from well 1.
        bool back = false;
        // The break on gomain leaves only the inner loop, and this condition then ends the wells.
        // PgUp on screen 2 of well 3 shows its screen 1, and PgUp there leaves for the grid or the
        // general data.
        for (int k = 1; k <= p.nwells && !back && !forms.gomain; ++k) {
          int screen = 1;
          while (screen <= 3) {
            if (screen == 1) tbmen1(k);
            if (screen == 2) tbmen2(k);
            if (screen == 3) tbmen3(k);
            if (forms.goprev) {
              if (screen == 1) {
                back = true;
                step = p.ihcalc == 1 ? Step::Grid : Step::General;
                break;
              }
              --screen;
            } else if (forms.gomain) {
              break;
            } else {
              ++screen;
            }
          }
        }
        break;
      }
      case Step::Save:
        break;
    }
  }
  // Leaving the first screen with goprev or gomain also ends here, so the edits are written then
  // too.
  save();
  forms::end_editor(kit);
}

}  // namespace pretb

int pretb_entry(kit::Kit& kit) {
  pretb::Editor editor(kit);
  editor.run();
}
