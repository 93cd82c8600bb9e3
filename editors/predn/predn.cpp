// The PREDN program: loads DRELAN.SAV when it holds a problem, leads the user through the five
// screens in their order, and writes the problem back whole.
#include <fstream>

#include "editors/predn/editor.h"
#include "engines/common/screens.h"
#include "records/atomic_file.h"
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
  if (!kit.fexist(kProblemFile) || forms::nint(kit.filsiz(kProblemFile)) <= 0) return;
  oldprb = true;
  std::ifstream in(kProblemFile, std::ios::binary);
  const rec::ReadOutcome r =
      in ? read_problem(in, p) : rec::ReadOutcome{rec::ReadStatus::Error, {}};
  if (r.status == rec::ReadStatus::Error) {
    engine::error_screen(kit, "TBRINP", r.reason);
  } else if (r.status == rec::ReadStatus::End) {
    engine::filend_screen(kit, "TBRINP");
  }
}

void Editor::save() {
  const int err = rec::write_atomically(kProblemFile, problem_text(p));
  if (err != 0) kit.runtime_error("ECHO", err);
}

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
  kit.kbflush();
  kit.curson();
  kit.setattr(kit::attr::plain);
  kit.spinexit();
  kit.stop();
}

}  // namespace predn

int predn_entry(kit::Kit& kit) {
  predn::Editor editor(kit);
  editor.run();
}
