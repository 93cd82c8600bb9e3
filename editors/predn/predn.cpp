// The PREDN program: loads DRELAN.SAV when it holds a problem, leads the user through the five
// screens in their order, and writes the problem back whole.
#include <istream>

#include "editors/predn/editor.h"
#include "forms/editor.h"
#include "forms/problem_file.h"
#include "screen/screen_text.h"

namespace predn {

namespace {
constexpr const char* kProblemFile = "DRELAN.SAV";
constexpr int kHelpPages = 6;

forms::Hooks hooks_of(Editor& e) {
  forms::Hooks h;
  h.menu = forms::variant_menu("DRELAN");
  h.help_count = kHelpPages;
  h.help = [&e](int n) { e.help(n); };
  h.summary = [&e] { e.sumry(); };
  h.windows = forms::variant_windows();
  h.clear_attr = kit::attr::plain;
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
  // The screens in their order; PgUp goes one back, and on the first screen saves.
  constexpr int kScreens = 5;
  int screen = 0;
  while (screen < kScreens) {
    switch (screen) {
      case 0:
        tbmen0();
        break;
      case 1:
        tbmen1();
        break;
      case 2:
        dnpar();
        break;
      case 3:
        vardist();
        break;
      default:
        tbmen3();
        break;
    }
    if (forms.goprev) {
      if (screen == 0) break;
      --screen;
    } else if (forms.gomain) {
      break;
    } else {
      ++screen;
    }
  }
  save();
  forms::end_editor(kit);
}

}  // namespace predn

int predn_entry(kit::Kit& kit) {
  predn::Editor editor(kit);
  editor.run();
}
