// The PREDN program: loads DRELAN.SAV when it holds a problem, leads the user through the five
// screens in their order, and writes the problem back whole.
#include <istream>

#include "editors/predn/editor.h"
#include "forms/editor_frame.h"
#include "screen/screen_text.h"

namespace predn {

namespace {
constexpr const char* kProblemFile = "DRELAN.SAV";
constexpr int kHelpPages = 6;
}  // namespace

Editor::Editor(kit::Kit& k)
    : EditorFrame(k, {forms::variant_menu("DRELAN"), kHelpPages, forms::variant_windows(),
                      kit::attr::plain}) {}

void Editor::run() {
  run_editor({kProblemFile, "TBRINP", [this](std::istream& in) { return read_problem(in, p); },
              [this] { return problem_text(p); }},
             {{[this] { tbmen0(); }},
              {[this] { tbmen1(); }},
              {[this] { dnpar(); }},
              {[this] { vardist(); }},
              {[this] { tbmen3(); }}});
}

}  // namespace predn

int predn_entry(kit::Kit& kit) {
  predn::Editor editor(kit);
  editor.run();
}
