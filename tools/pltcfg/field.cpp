// The setup's own numeric field and menu keys: digits and signs only, no control menu.
#include "forms/field_edit.h"
#include "forms/forms.h"
#include "tools/pltcfg/pltcfg.h"

namespace pltcfg {

namespace {
int read_width(int nch) { return nch == 1 || nch == 3 || nch == 5 ? nch : 12; }
}  // namespace

float Setup::winred(int r1, int c1, int r2, int c2, int iwin, int nch) {
  kit.defwind(iwin, r1, c1, r2, c2, 0, 7);
  kit.locatew(iwin, 0, 0);
  bool first = true;
  for (;;) {
    int ch = 0, klass = 0;
    kit.getch(ch, klass);
    if (klass == kit::kClassNumeric) {
      if (first) kit.clrw(iwin);
      first = false;
      kit.printw(iwin, std::string(1, static_cast<char>(ch)));
      continue;
    }
    if (klass == kit::kClassEnter) {
      return static_cast<float>(forms::val(kit, forms::edit::text(kit, iwin, read_width(nch))));
    }
    first = false;
    // By the character code alone: Del and the capital S share 53h and both empty the field.
    if (ch == 8) {
      int row = 0, col = 0;
      forms::edit::backspace(kit, iwin, row, col);
    } else if (ch == kit::scan::kDel) {
      forms::edit::blank(kit, iwin);
    } else {
      kit.movcurw(iwin);
    }
  }
}

int Setup::menu_key() {
  int ch = 0, klass = 0;
  kit.getch(ch, klass);
  if (klass == kit::kClassEsc) return -1;
  if (klass != kit::kClassNumeric) return 0;
  return forms::nint(forms::val(kit, std::string(1, static_cast<char>(ch))));
}

}  // namespace pltcfg
