// The PRELX program: loads LOXVIN.SAV when it holds a problem, leads the user through the
// screens in their order (which depends on the solution option and the first data screen), and
// writes the problem back whole.
#include <fstream>

#include "editors/prelx/editor.h"
#include "records/atomic_file.h"

namespace prelx {

namespace {
constexpr const char* kProblemFile = "LOXVIN.SAV";

forms::Hooks hooks_of(Editor& e) {
  forms::Hooks h;
  h.menu = forms::toolkit_menu("LOXVIN");
  h.help_count = 10;
  h.help = [&e](int n) { e.help(n); };
  h.summary = [&e] { e.summary(); };
  h.windows = forms::toolkit_windows();
  h.clear_attr = kit::attr::form;
  h.runttl = &e.p.runttl;
  return h;
}

// The screens of the sequence, in their order.
enum class Step {
  Pikmod,
  Piknum,
  Lxmen1,
  Hedinfo,
  Ugrid,
  Nugrid,
  Inxgrd,
  Inygrd,
  Lxmen3,
  Zonred,
  Lxmen4,
  Inpwell,
  Inrwell,
  Fortrak,
  Baktrak,
  Save,
};

void read_failure_screen(kit::Kit& kit, bool beep, std::initializer_list<kit::Text> texts) {
  kit.clr();
  if (beep) kit.beep();
  kit.cursor();
  kit.setattr(kit::attr::error);
  kit::put(kit, texts);
  kit.anykey();
  kit.curson();
}

}  // namespace

Editor::Editor(kit::Kit& k) : kit(k), forms(k, hooks_of(*this)) {}

void Editor::load() {
  if (!kit.fexist(kProblemFile) || forms::nint(kit.filsiz(kProblemFile)) <= 0) return;
  oldprb = true;
  std::ifstream in(kProblemFile, std::ios::binary);
  const LoadResult r = in ? read_problem(in, p) : LoadResult::Error;
  isol = p.isol();
  if (r != LoadResult::Ok) {
    Problem as_read = p;
    unread_text_ = problem_text(as_read);
  }
  if (r == LoadResult::Error) {
    read_failure_screen(
        kit, true,
        {{5, 10, "ERROR DURING READ IN SUBROUTINE LXVINP !!"},
         {6, 10, "Closely check all model options and input parameters.If you"},
         {7, 10, "loaded a previous problem, was an appropriate input file specified?"},
         {9, 10, "press any key to continue..."}});
  } else if (r == LoadResult::End) {
    read_failure_screen(kit, false,
                        {{5, 10, "UNEXPECTED END OF FILE ENCOUNTERED IN SUBROUTINE LXVINP !!"},
                         {6, 10, "Closely check all model options and input parameters."},
                         {8, 10, "press any key to continue..."}});
  }
}

// A file that failed to load is replaced only by a problem the user changed: saving what little
// was read would lose the rest of the file without a word.
void Editor::save() {
  const std::string text = problem_text(p);
  if (unread_text_ && text == *unread_text_) return;
  const int err = rec::write_atomically(kProblemFile, text);
  if (err != 0) kit.runtime_error("ECHO", err);
}

namespace {

// Where PgUp (or (P)REVIOUS) leads from each screen. A screen whose condition does not hold is
// passed over with the flags as they are, so PgUp passes on to the screen before it.
Step back_of(Step s, int isol, const Problem& p) {
  switch (s) {
    case Step::Piknum:
      return Step::Pikmod;
    case Step::Lxmen1:
      return isol == 1 ? Step::Pikmod : Step::Piknum;
    case Step::Hedinfo:
    case Step::Nugrid:
      return Step::Lxmen1;
    case Step::Ugrid:
      return Step::Hedinfo;
    case Step::Inxgrd:
      return Step::Nugrid;
    case Step::Inygrd:
      return Step::Inxgrd;
    case Step::Lxmen3:
      return isol == 1 || p.iugrid == 1 ? Step::Ugrid : Step::Inygrd;
    case Step::Zonred:
      return Step::Lxmen3;
    case Step::Lxmen4:
      return p.iuaqfr == 0 ? Step::Zonred : Step::Lxmen3;
    case Step::Inpwell:
      return Step::Lxmen4;
    case Step::Inrwell:
      return Step::Inpwell;
    case Step::Fortrak:
      return Step::Inrwell;
    case Step::Baktrak:
      return Step::Fortrak;
    default:
      return Step::Save;
  }
}

// The screen that follows each screen left forward.
Step next_of(Step s, int isol, const Problem& p) {
  switch (s) {
    case Step::Lxmen1:
      return Step::Hedinfo;
    case Step::Hedinfo:
      return isol == 1 || p.iugrid == 1 ? Step::Ugrid : Step::Nugrid;
    case Step::Ugrid:
    case Step::Inygrd:
      return Step::Lxmen3;
    case Step::Baktrak:
      return Step::Save;
    default:
      return static_cast<Step>(static_cast<int>(s) + 1);
  }
}

// One screen of the sequence, or nothing when its condition does not hold.
void show(Editor& e, Step step) {
  Problem& p = e.p;
  const int isol = e.isol;
  switch (step) {
    case Step::Pikmod:
      e.pikmod();
      break;
    case Step::Piknum:
      if (isol >= 2) e.piknum();
      break;
    case Step::Lxmen1:
      e.lxmen1();
      break;
    case Step::Hedinfo:
      // Heads on the head-plot grid come from the analytical solution only.
      if (p.ihcalc == 1 && isol == 1) e.hedinfo();
      break;
    case Step::Ugrid:
      e.ugrid();
      break;
    case Step::Nugrid:
      e.nugrid();
      p.nnod = p.nrows * p.ncols;
      p.nelem = (p.nrows - 1) * (p.ncols - 1);
      break;
    case Step::Inxgrd:
      // The line screens take the extent from the outer lines.
      e.inxgrd();
      break;
    case Step::Inygrd:
      e.inygrd();
      break;
    case Step::Lxmen3:
      e.lxmen3();
      break;
    case Step::Zonred:
      if (p.iuaqfr == 0) e.zonred();
      break;
    case Step::Lxmen4:
      e.lxmen4();
      break;
    case Step::Inpwell:
      e.inpwell();
      break;
    case Step::Inrwell:
      e.inrwell();
      break;
    case Step::Fortrak:
      e.fortrak();
      break;
    case Step::Baktrak:
      e.baktrak();
      break;
    case Step::Save:
      break;
  }
}

}  // namespace

void Editor::run() {
  kit.spininit();
  forms.defwin();
  load();
  Step step = Step::Pikmod;
  while (step != Step::Save) {
    show(*this, step);
    if (forms.goprev) {
      // Going back from the first data screen leaves a plain screen for the option screens.
      if (step == Step::Lxmen1) {
        kit.setattr(kit::attr::plain);
        kit.clr();
      }
      step = back_of(step, isol, p);
    } else if (forms.gomain) {
      step = Step::Save;
    } else {
      step = next_of(step, isol, p);
    }
  }
  save();
  forms::end_editor(kit);
}

}  // namespace prelx

int prelx_entry(kit::Kit& kit) {
  prelx::Editor editor(kit);
  editor.run();
}
