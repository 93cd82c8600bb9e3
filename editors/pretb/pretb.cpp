// The PRETB program: loads TUBRA.SAV when it holds a problem, leads the user through the screens
// in their order, and writes the problem back whole.
#include <istream>
#include <utility>

#include "editors/pretb/editor.h"
#include "forms/editor_frame.h"
#include "screen/screen_text.h"

namespace pretb {

namespace {
constexpr const char* kProblemFile = "TUBRA.SAV";
constexpr int kHelpPages = 4;

forms::EditorLook look() {
  forms::MenuSpec menu = forms::variant_menu("TUBRA");
  menu.attr31_after_summary = true;
  return {std::move(menu), kHelpPages, forms::variant_windows(), kit::attr::form};
}
}  // namespace

Editor::Editor(kit::Kit& k) : EditorFrame(k, look()) {}

void Editor::run() {
  run_editor({kProblemFile, "TBRINP", [this](std::istream& in) { return read_problem(in, p); },
              [this] { return problem_text(p); }},
             {{[this] {
                tbmen0();
                // PgDn or (N)EXT with no wells gives the problem one well.
                if (forms.gonext && p.nwells <= 0) p.nwells = 1;
              }},
              {[this] {
                 forms.hedinfo(p.nhcols, p.nhrows, p.xref, p.yref, p.href, p.iunits == 0, oldprb);
               },
               [this] { return p.ihcalc == 1; }},
              {[this] {
                // Each well's three screens in turn. PgUp on a well's first screen goes back
                // before the wells, which then start again from well 1.
                for (int k = 1; k <= p.nwells; ++k) {
                  const forms::EditorScreen well[] = {{[this, k] { tbmen1(k); }},
                                                      {[this, k] { tbmen2(k); }},
                                                      {[this, k] { tbmen3(k); }}};
                  forms::run_screens(forms, well);
                  if (forms.goprev || forms.gomain) return;
                }
              }}});
}

}  // namespace pretb

int pretb_entry(kit::Kit& kit) {
  pretb::Editor editor(kit);
  editor.run();
}
