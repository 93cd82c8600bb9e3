// The PRELX program: loads LOXVIN.SAV when it holds a problem, leads the user through the
// screens in their order (which depends on the solution option and the first data screen), and
// writes the problem back whole.
#include "editors/prelx/editor.h"

namespace prelx {

Editor::Editor(kit::Kit& k) : EditorFrame(k, {forms::toolkit_menu("LOXVIN"), 10}) {}

// A file that failed to load is replaced only by a problem the user changed: saving what little
// was read would lose the rest of the file without a word.
void Editor::loaded() {
  isol = p.isol();
  if (!read_ok_) {
    Problem as_read = p;
    unread_text_ = problem_text(as_read);
  }
}

std::optional<std::string> Editor::save_text() {
  std::string text = problem_text(p);
  if (unread_text_ && text == *unread_text_) return std::nullopt;
  return text;
}

void Editor::run() {
  // The uniform grid screen serves the semi-analytical option and a uniform numerical grid; the
  // other grid screens the numerical option's typed or read lines.
  const auto uniform = [this] { return isol == 1 || p.iugrid == 1; };
  run_editor({.name = "LOXVIN.SAV",
              .routine = "LXVINP",
              .read =
                  [this](std::istream& in) {
                    const rec::ReadOutcome r = read_problem(in, p);
                    read_ok_ = r.ok();
                    return r;
                  },
              .text = [this] { return save_text(); },
              .loaded = [this] { loaded(); },
              .error_beep = true},
             {{[this] { pikmod(); }},
              {[this] { piknum(); }, [this] { return isol >= 2; }},
              {[this] {
                lxmen1();
                // Going back from the first data screen leaves a plain screen for the option
                // screens.
                if (forms.goprev) {
                  kit.setattr(kit::attr::plain);
                  kit.clr();
                }
              }},
              // Heads on the head-plot grid come from the analytical solution only.
              {[this] { hedinfo(); }, [this] { return p.ihcalc == 1 && isol == 1; }},
              {[this] { ugrid(); }, uniform},
              {[this] {
                 nugrid();
                 p.nnod = p.nrows * p.ncols;
                 p.nelem = (p.nrows - 1) * (p.ncols - 1);
               },
               [=] { return !uniform(); }},
              {[this] { inxgrd(); }, [=] { return !uniform(); }},
              {[this] { inygrd(); }, [=] { return !uniform(); }},
              {[this] { lxmen3(); }},
              {[this] { zonred(); }, [this] { return p.iuaqfr == 0; }},
              {[this] { lxmen4(); }},
              {[this] { inpwell(); }, [this] { return p.npw != 0; }},
              // An unconfined aquifer takes no recharge wells.
              {[this] { inrwell(); }, [this] { return p.iaqtyp != 2 && p.nrw != 0; }},
              {[this] { fortrak(); }},
              {[this] { baktrak(); }}});
}

}  // namespace prelx

int prelx_entry(kit::Kit& kit) {
  prelx::Editor editor(kit);
  editor.run();
}
