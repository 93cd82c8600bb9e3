// The two option screens: the solution option (semi-analytical or numerical) and the kind of
// numerical model.
#include "editors/prelx/editor.h"

namespace prelx {

namespace {
constexpr int kTitleBox = 103;
constexpr int kOptionBox = 104;
constexpr int kField = 300;

void compose_box(kit::Kit& kit, kit::ScreenImage& buf, int win, int col,
                 std::initializer_list<std::pair<int, const char*>> rows) {
  kit.scndma(buf);
  kit.windbuf(buf);
  kit.clrb(win);
  for (const auto& [row, text] : rows) kit.bldb(win, row, col, text, 0);
  kit.scnrest(buf);
}
}  // namespace

// "Enter Choice:" and its one-character field; 1 or 2 is taken, anything else refused with the
// selection message. PgDn without a valid choice shown (`shown` not 1 or 2) beeps and the field
// is edited again, so the choice is never left unset.
bool Editor::option_choice(bool lclr, int shown, int& choice) {
  for (;;) {
    kit.setattr(kit::attr::plain);
    kit.locate(21, 32);
    kit.prints("Enter Choice:");
    if (lclr && (shown == 1 || shown == 2)) {
      kit.locate(21, 46);
      kit.prints(std::to_string(shown));
    }
    float value = static_cast<float>(shown);
    // The screen as the field begins, for the case that (N)EXT of the control menu is refused.
    forms::SavedScreen before(forms);
    if (!forms.winred(lclr, 21, 46, 21, 46, kField, 1, 0, value, forms::OnLeave::KeepOld)) {
      if (forms.gonext && !forms.gomain && !forms.goprev && shown != 1 && shown != 2) {
        forms.gonext = false;
        kit.beep();
        before.restore();
        continue;
      }
      kit.setattr(kit::attr::plain);
      kit.clrline(21);
      return false;
    }
    const int n = forms::nint(value);
    if (n == 1 || n == 2) {
      choice = n;
      return true;
    }
    kit.setattr(kit::attr::plain);
    kit.beep();
    kit.clrline(21);
    kit.locate(21, 12);
    kit.prints("SELECTION MUST BE AN INTEGER VALUE 1-2!  press any key...");
    kit.anykey();
    kit.clrline(21);
  }
}

void Editor::pikmod() {
  forms.hlpnum = 0;
  const bool lclr = forms.begin_screen(oldprb);
  kit.setattr(kit::attr::plain);
  kit.clr();
  compose_box(kit, forms.scrbuf, kTitleBox, 1, {{1, "- -  L O X V I N   O P T I O N S - - "}});
  compose_box(kit, forms.scrbuf, kOptionBox, 2,
              {{0, "1 - SEMI-ANALYTICAL calculation of Capture Zones for"},
               {1, "    single or multiple pumping/recharge wells in a"},
               {2, "    2-D aquifer with uniform hydraulic properties"},
               {4, "2 - NUMERICAL calculation of Capture Zones using the"},
               {5, "    hydraulic head values output from a numerical"},
               {6, "    ground-water flow model.  Uniform or nonuniform"},
               {7, "    grid options available."}});
  if (!option_choice(lclr, isol, isol)) return;
  if (isol == 1) {
    p.ivgen = 1;
    p.iugrid = 1;
    p.iuaqfr = 1;
    p.ihdata = 0;
    p.inumer = 0;
  } else {
    // Head calculation and the aquifer types are the semi-analytical option's alone.
    p.ivgen = 0;
    p.inumer = 1;
    p.ihcalc = 0;
    p.iaqtyp = 0;
  }
}

void Editor::piknum() {
  forms.hlpnum = 10;
  const bool lclr = forms.begin_screen(oldprb);
  kit.clr();
  compose_box(kit, forms.scrbuf, kOptionBox, 4,
              {{1, "1 - RECTANGULAR FINITE ELEMENT MODEL or"},
               {2, "    MESH-CENTERED FINITE DIFFERENCE MODEL"},
               {5, "2 - BLOCK-CENTERED FINITE DIFFERENCE MODEL"},
               {6, "    (e.g. MODFLOW)"}});
  option_choice(lclr, p.ihdata, p.ihdata);
}

}  // namespace prelx
