// The PREFNQ program: loads FENQAL.SAV when it holds a problem, leads the user through the
// screens in their order, and writes the problem back whole.
#include <istream>

#include "editors/prefnq/editor.h"
#include "forms/editor.h"
#include "forms/problem_file.h"
#include "screen/screen_text.h"

namespace prefnq {

namespace {
constexpr const char* kProblemFile = "FENQAL.SAV";

forms::Hooks hooks_of(Editor& e) {
  forms::Hooks h;
  h.menu = forms::variant_menu("FENQAL");
  h.help_count = 6;
  h.help = [&e](int n) { e.help(n); };
  h.summary = [&e] { e.sumry(); };
  h.windows = forms::variant_windows();
  h.clear_attr = kit::attr::plain;
  h.runttl = &e.p.runttl;
  return h;
}

// The screens in their order. A screen that is not shown (the head-plot grid without head
// calculation, the well screens without wells) leaves the flags as they came, so a move
// backward or forward passes through it.
enum Step { kGeneral, kGrid, kAquifer, kInjection, kPumping, kTimes, kStarts, kSave };
}  // namespace

Editor::Editor(kit::Kit& k) : kit(k), forms(k, hooks_of(*this)) {}

void Editor::load() {
  oldprb = forms::load_problem(kit, kProblemFile, "READIN",
                               [this](std::istream& in) { return read_problem(in, p); });
  mark_unrated_wells(p);
  // A saved problem always carries zero concentrations and both plot switches at 0.
  p.cinit = 0;
  p.cinj = 0;
  p.ipltsl = 0;
  p.ipltfr = 0;
}

void Editor::save() {
  prepare_for_save(p);
  forms::save_problem(kit, kProblemFile, problem_text(p));
}

void Editor::run() {
  kit.spininit();
  load();
  forms.defwin();
  kit.clr();
  int step = kGeneral;
  while (step != kSave) {
    switch (step) {
      case kGeneral:
        fenmen1();
        break;
      case kGrid:
        if (p.ihcalc == 1) {
          forms.hedinfo(p.nhcols, p.nhrows, p.xref, p.yref, p.href, metric(), oldprb);
        }
        break;
      case kAquifer:
        fenmen2();
        break;
      case kInjection:
        wells(WellKind::Injection);
        break;
      case kPumping:
        wells(WellKind::Pumping);
        break;
      case kTimes:
        fenmen4();
        break;
      case kStarts:
        start_points();
        break;
    }
    if (forms.goprev) {
      step = step == kGeneral ? kSave : step - 1;
    } else if (forms.gomain) {
      step = kSave;
    } else {
      ++step;
    }
  }
  save();
  forms::end_editor(kit);
}

}  // namespace prefnq

int prefnq_entry(kit::Kit& kit) {
  prefnq::Editor editor(kit);
  editor.run();
}
