// The PREFNQ program: loads FENQAL.SAV when it holds a problem, leads the user through the
// screens in their order, and writes the problem back whole.
#include <istream>

#include "editors/prefnq/editor.h"
#include "forms/editor.h"
#include "screen/screen_text.h"

namespace prefnq {

Editor::Editor(kit::Kit& k)
    : EditorFrame(k,
                  {forms::variant_menu("FENQAL"), 6, forms::variant_windows(), kit::attr::plain}) {}

rec::ReadOutcome Editor::load(std::istream& in) {
  const rec::ReadOutcome r = read_problem(in, p);
  mark_unrated_wells(p);
  // A saved problem always carries zero concentrations and both plot switches at 0.
  p.cinit = 0;
  p.cinj = 0;
  p.ipltsl = 0;
  p.ipltfr = 0;
  return r;
}

std::string Editor::saved_text() {
  prepare_for_save(p);
  return problem_text(p);
}

void Editor::run() {
  // Until a file is read the problem is the all-zero one, none of whose wells has a rate.
  mark_unrated_wells(p);
  // The head-plot grid is shown only with head calculation; the well screens return at once
  // without wells, so a move backward or forward passes through them.
  run_editor(
      {"FENQAL.SAV", "READIN", [this](std::istream& in) { return load(in); },
       [this] { return saved_text(); }},
      {{[this] { fenmen1(); }},
       {[this] { forms.hedinfo(p.nhcols, p.nhrows, p.xref, p.yref, p.href, metric(), oldprb); },
        [this] { return p.ihcalc == 1; }},
       {[this] { fenmen2(); }},
       {[this] { wells(WellKind::Injection); }},
       {[this] { wells(WellKind::Pumping); }},
       {[this] { fenmen4(); }},
       {[this] { start_points(); }}});
}

}  // namespace prefnq

int prefnq_entry(kit::Kit& kit) {
  prefnq::Editor editor(kit);
  editor.run();
}
