// The field routines: the numeric field WINRED and the text fields WINCRD and WINCRDF.
#include <cfloat>
#include <cmath>

#include "forms/field_edit.h"
#include "forms/forms.h"
#include "screen/screen_text.h"

namespace forms {

namespace {

// The width that WINRED reads back for a field of nch characters.
int read_width(int nch) {
  switch (nch) {
    case 1:
    case 3:
    case 5:
    case 10:
      return nch;
    default:
      return 12;
  }
}

// What a class-8 key did in a field.
struct Edit {
  bool left = false;       // PgUp, PgDn, Home or End: the field ends by navigation
  bool cleared = false;    // Del blanked the field
  int row = -1, col = -1;  // the position Backspace blanked
};

// The class-8 keys as every field routine takes them: Backspace, Del, the navigation keys, and
// the cursor keys through MOVCURW.
Edit edit_key(Forms& f, int win, int code) {
  Edit e;
  switch (code) {
    case 8: {
      int row = 0, col = 0;
      if (edit::backspace(f.kit, win, row, col)) {
        e.row = row;
        e.col = col;
      }
      break;
    }
    case kit::scan::kDel:
      edit::blank(f.kit, win);
      e.cleared = true;
      break;
    case kit::scan::kPgUp:
      f.goprev = e.left = true;
      break;
    case kit::scan::kPgDn:
      f.gonext = e.left = true;
      break;
    case kit::scan::kEnd:
    case kit::scan::kHome:
      f.gomain = e.left = true;
      break;
    default:
      f.kit.movcurw(win);
      break;
  }
  return e;
}

}  // namespace

bool Forms::menu_from_field(int iwin, int r1, int c1, int r2, int c2, int attr) {
  int row = 0, col = 0;
  kit.getposw(iwin, row, col);
  {
    SavedScreen saved(*this);
    conmen();
    if (!entrd) saved.restore();
  }
  if (left()) return true;
  // A field read inside the menu (a summary's well number) may have defined this window id
  // over its own rectangle: the field's window and cursor are put back before it goes on.
  kit.defwind(iwin, r1, c1, r2, c2, 0, attr);
  kit.locatew(iwin, row, col);
  return false;
}

bool Forms::winred(bool lclr, int r1, int c1, int r2, int c2, int iwin, int nch, int ichk,
                   float& value, OnLeave on_leave) {
  const float entry_value = value;
  const auto leave = [&] {
    if (on_leave == OnLeave::KeepOld) value = entry_value;
    return false;
  };
  bool clear_first = lclr;
  bool point = false;  // the field holds its one decimal point
  int point_row = -1, point_col = -1;
  kit.defwind(iwin, r1, c1, r2, c2, 0, kit::attr::highlight);
  kit.locatew(iwin, 0, 0);
  for (;;) {
    int ch = 0, klass = 0;
    kit.getch(ch, klass);
    switch (klass) {
      case kit::kClassEsc:
        if (menu_from_field(iwin, r1, c1, r2, c2, kit::attr::highlight)) return leave();
        break;
      case kit::kClassText:
        // Only the exponent letter is taken; without a point before it, it brings its own.
        if (kit.last_key().extended || (ch != 'e' && ch != 'E')) break;
        if (!point) {
          kit.getposw(iwin, point_row, point_col);
          kit.printw(iwin, ".");
          point = true;
        }
        kit.printw(iwin, std::string(1, static_cast<char>(ch)));
        break;
      case kit::kClassNumeric:
        if (ch == '.') {
          if (point) break;
          kit.getposw(iwin, point_row, point_col);
          point = true;
        }
        if (clear_first) {
          kit.clrw(iwin);
          clear_first = false;
        }
        kit.printw(iwin, std::string(1, static_cast<char>(ch)));
        break;
      case kit::kClassEnter: {
        const double number = val(kit, edit::text(kit, iwin, read_width(nch)));
        // A number beyond the range of a real is taken as unreadable, as VAL takes a bad text.
        value = std::fabs(number) <= FLT_MAX ? static_cast<float>(number) : 0.0f;
        const bool refused = (ichk == 1 && value < 0.0f) || (ichk == 2 && value < 1.0e-10f);
        if (!refused) return true;
        kit.beep();
        point = false;
        kit.locatew(iwin, 0, 0);
        break;
      }
      case kit::kClassEdit: {
        clear_first = false;
        const Edit e = edit_key(*this, iwin, ch);
        if (e.left) return leave();
        if (e.cleared || (e.row >= 0 && e.row == point_row && e.col == point_col)) point = false;
        break;
      }
      case kit::kClassFunction:
        if (ch == kit::scan::kF1) dos_shell();
        break;
      default:
        kit.beep();
        break;
    }
  }
}

bool Forms::winred_count(bool lclr, int r1, int c1, int r2, int c2, int iwin, int nch, int ichk,
                         int& count, const std::function<bool(int)>& accept) {
  for (;;) {
    float typed = static_cast<float>(count);
    if (!winred(lclr, r1, c1, r2, c2, iwin, nch, ichk, typed, OnLeave::KeepOld)) return false;
    const int n = nint(typed);
    if (accept(n)) {
      count = n;
      return true;
    }
  }
}

bool Forms::wincrd(int r1, int c1, int r2, int c2, int iwin, int nch, int ikind, std::string& ans) {
  kit.defwind(iwin, r1, c1, r2, c2, 0, kit::attr::form);
  kit.locatew(iwin, 0, 0);
  for (;;) {
    int ch = 0, klass = 0;
    kit.getch(ch, klass);
    switch (klass) {
      case kit::kClassText:
      case kit::kClassNumeric:
        kit.printw(iwin, std::string(1, static_cast<char>(ch)));
        break;
      case kit::kClassEnter: {
        entrd = true;
        const std::string text = edit::text(kit, iwin, nch);
        ans = nch == 1 ? text.substr(0, 1) : text;
        if (nch == 50 && ikind == 1 && hooks.runttl != nullptr) *hooks.runttl = text;
        return true;
      }
      case kit::kClassEsc:
        // The cursor goes back where it was, and shows.
        if (menu_from_field(iwin, r1, c1, r2, c2, kit::attr::form)) return false;
        kit.curson();
        break;
      case kit::kClassEdit:
        if (edit_key(*this, iwin, ch).left) return false;
        break;
      case kit::kClassFunction:
        if (ch == kit::scan::kF1) dos_shell();
        break;
      default:
        kit.beep();
        break;
    }
  }
}

bool Forms::wincrd(int r1, int c1, int r2, int c2, int iwin, int nch, int ikind) {
  std::string unused;
  return wincrd(r1, c1, r2, c2, iwin, nch, ikind, unused);
}

bool Forms::wincrdf(bool lclr, int r1, int c1, int r2, int c2, int iwin, int nch) {
  bool clear_first = lclr;
  kit.defwind(iwin, r1, c1, r2, c2, 0, kit::attr::form);
  kit.locatew(iwin, 0, 0);
  for (;;) {
    int ch = 0, klass = 0;
    kit.getch(ch, klass);
    switch (klass) {
      case kit::kClassText:
      case kit::kClassNumeric:
        if (clear_first) {
          kit.clrw(iwin);
          clear_first = false;
        }
        kit.printw(iwin, std::string(1, static_cast<char>(ch)));
        break;
      case kit::kClassEnter: {
        entrd = true;
        fnmbuf = edit::text(kit, iwin, nch);
        fnmbuf.resize(30, ' ');
        return true;
      }
      case kit::kClassEsc:
        entrd = false;
        if (menu_from_field(iwin, r1, c1, r2, c2, kit::attr::form)) return false;
        break;
      case kit::kClassEdit:
        if (edit_key(*this, iwin, ch).left) return false;
        break;
      case kit::kClassFunction:
        if (ch == kit::scan::kF1) {
          dos_shell();
        } else if (ch == kit::scan::kF2) {
          SavedScreen saved(*this);
          dosutil();
          saved.restore();
        }
        break;
      default:
        kit.beep();
        break;
    }
  }
}

}  // namespace forms
