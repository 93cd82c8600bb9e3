// The file-name screen and the converter's file-name field.
#include "forms/field_edit.h"
#include "screen/screen_text.h"
#include "tools/pavrik/pavrik.h"

namespace pavrik {

namespace {

// One window number serves both name fields, since only one is edited at a time; name_field
// defines it anew at each call.
constexpr int kField = 300;

bool blank(std::string_view name) { return kit::trim_right(name).empty(); }

// A refusal on the file-name screen: a beep, the message in red with the cursor hidden, a key,
// and the message's row cleared.
void refuse(Converter& c, int row, int col, const char* message) {
  c.kit.beep();
  c.kit.cursor();
  kit::put(c.kit, {{row, col, message, kit::attr::error}});
  c.kit.anykey();
  c.kit.curson();
  c.kit.setattr(kit::attr::heading);
  c.kit.clrline(row);
}

// The input file's fault, or null when it can be read.
const char* input_fault(Converter& c) {
  // The order matters: a blank name is refused before fexist is asked, and the size is read only
  // of a file that exists.
  if (blank(c.infil) || !c.kit.fexist(c.infil)) return "FILE NOT FOUND!  press any key...";
  if (forms::nint(c.kit.filsiz(c.infil)) <= 0) return "FILE EMPTY!  press any key...";
  return nullptr;
}

// The output name may not be a file the converter writes or reads besides it.
bool output_reserved(const Converter& c) {
  // same_file compares resolved paths, not just the typed text. The grid-line file counts only
  // while iunif is 0 and igrfil is 1; with other settings grdfil is not compared.
  return same_file(c.outfil, kGridSave) || same_file(c.outfil, kWarningFile) ||
         (c.iunif == 0 && c.igrfil == 1 && same_file(c.outfil, c.grdfil));
}

constexpr const char* kReserved = "NAME OF A FILE PAVRIK ALSO USES!  press any key...";
constexpr const char* kUnwritable = "CANNOT WRITE FILE!  press any key...";

}  // namespace

// Edits one name on the screen. True means that the field was ended and the caller should check
// name; false that the user wants another screen, with the step in the forms flags. The typed text
// lives only in the window: name changes on Enter with a text that is not blank, so PgUp or PgDn
// drops what was typed.
bool Converter::name_field(int row, int col, std::string& name) {
  // The right edge is inclusive: a field of 20 characters at column 44 would end at 63.
  const int right = col + kNameLength - 1;
  kit.defwind(kField, row, col, row, right, 0, kit::attr::plain);
  kit.locatew(kField, 0, 0);
  for (;;) {
    int ch = 0, klass = 0;
    kit.getch(ch, klass);
    if (klass == kit::kClassText || klass == kit::kClassNumeric) {
      kit.printw(kField, std::string(1, static_cast<char>(ch)));
    } else if (klass == kit::kClassEsc) {
      forms.entrd = false;
      int r = 0, k = 0;
      // The cursor position is taken before the menu opens, because the window is defined anew
      // afterwards and editing goes on from the same cell.
      kit.getposw(kField, r, k);
      {
        forms::SavedScreen saved(forms);
        forms.conmen();
        if (!forms.entrd) saved.restore();
      }
      if (forms.left()) return false;
      kit.defwind(kField, row, col, row, right, 0, kit::attr::plain);
      kit.locatew(kField, r, k);
    } else if (klass == kit::kClassEnter) {
      const std::string text = forms::edit::text(kit, kField, kNameLength);
      if (!blank(text)) {
        name = text;
        return true;
      }
      kit.beep();
    } else if (klass == kit::kClassFunction && ch == kit::scan::kF1) {
      forms::SavedScreen saved(forms);
      forms.dosutil();
      kit.setattr(kit::attr::heading);
      saved.restore();
    } else if (klass == kit::kClassFunction) {
      return true;  // the field ends unread: the name keeps its value
    } else if (ch == 8) {
      int r = 0, k = 0;
      forms::edit::backspace(kit, kField, r, k);
    } else if (ch == kit::scan::kPgUp) {
      forms.goprev = true;
      return false;
    } else if (ch == kit::scan::kPgDn) {
      forms.gonext = true;
      return false;
    } else if (ch == kit::scan::kDel) {
      forms::edit::blank(kit, kField);
    } else {
      kit.movcurw(kField);
    }
  }
}

void Converter::filred() {
  kit.clr();
  forms.hlpnum = 2;
  const bool lclr = forms.begin_screen(false);
  kit.setattr(kit::attr::heading);
  kit::put(kit, 5, 8, "<Esc=options menu, F1=Directory>");
  kit::put(kit, 7, 3,
           iopt == 1 ? "NAME OF HEAD FILE CREATED USING POSTMOD:"
                     : "      NAME OF HEAD FILE IN X,Y,Z FORMAT:");
  if (lclr) kit::put(kit, 7, 44, std::string(kit::trim_right(infil)));
  bool outfil_shown = false;
  const auto show_output_labels = [&] {
    if (outfil_shown) return;
    outfil_shown = true;
    kit::put(kit, {{9, 3, "         NAME OF FILE THAT WILL CONTAIN"},
                   {10, 3, "                 HEADS IN LOXVIN FORMAT:"}});
    if (lclr) kit::put(kit, 10, 44, std::string(kit::trim_right(outfil)));
  };
  // A forward step (PgDn, (N)EXT) leaves only with names that the conversion can use.
  const auto may_leave = [&] {
    if (forms.goprev) return true;
    if (input_fault(*this) == nullptr && !blank(outfil) && !output_reserved(*this) &&
        writable(outfil))
      return true;
    kit.beep();
    forms.gonext = forms.gomain = false;
    return false;
  };
  bool input_done = false;
  for (;;) {
    if (!input_done) {
      const bool entered = name_field(7, 44, infil);
      kit.setattr(kit::attr::heading);
      if (!entered && may_leave()) return;
      if (!entered && input_fault(*this) == nullptr) input_done = true;
      if (!entered) continue;
      if (const char* fault = input_fault(*this)) {
        refuse(*this, 8, 44, fault);
        continue;
      }
      input_done = true;
    }
    show_output_labels();
    const bool entered = name_field(10, 44, outfil);
    kit.setattr(kit::attr::heading);
    if (!entered && may_leave()) return;
    if (!entered) continue;
    if (blank(outfil)) {
      kit.beep();
      continue;
    }
    if (output_reserved(*this)) {
      refuse(*this, 12, 15, kReserved);
      continue;
    }
    // A folder, or a name in a folder that is missing or closed: refused before the grid is
    // typed, not at the write after it.
    if (!writable(outfil)) {
      refuse(*this, 11, 44, kUnwritable);
      continue;
    }
    if (!kit.fexist(outfil)) return;
    kit.beep();
    kit.cursor();
    kit::put(kit, {{12, 15, "Overwrite existing file (Y/N)?", kit::attr::error}});
    for (;;) {
      int ch = 0, klass = 0;
      kit.getch(ch, klass);
      if (ch == 'y' || ch == 'Y') {
        kit.curson();
        kit.setattr(kit::attr::heading);
        return;
      }
      if (ch == 'n' || ch == 'N') break;
      kit.beep();
    }
    kit.setattr(kit::attr::heading);
    kit.clrline(12);
    kit.curson();
  }
}

}  // namespace pavrik
