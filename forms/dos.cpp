// The DOS shell of F1 and the directory listing of F2.
#include <string>

#include "forms/field_edit.h"
#include "forms/forms.h"
#include "screen/screen_text.h"

namespace forms {

namespace {
constexpr int kPathFrame = 302;
constexpr int kPathField = 303;
constexpr int kPathColumns = 37;

std::string_view trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return kit::trim_right(text.substr(first));
}
}  // namespace

void Forms::dos_shell() {
  SavedScreen saved(*this);
  kit.setattr(kit::attr::plain);
  kit.clr();
  kit.beep();
  kit.locate(2, 5);
  kit.prints("DOS Shell: type EXIT to return to ZORP code");
  // The notice is on the terminal before the interpreter takes it over; its own output starts
  // below the notice.
  kit.locate(4, 0);
  kit.present();
  kit.run_shell();
  kit.setattr(kit::attr::form);
  saved.restore();
}

void Forms::dosutil() {
  kit.defwind(kPathFrame, 10, 7, 12, 72, kit::kFramed, kit::attr::menu);
  kit.scndma(scrbuf);
  kit.windbuf(scrbuf);
  kit.clrb(kPathFrame);
  kit.scnrest(scrbuf);
  kit.locatew(kPathFrame, 0, 1);
  kit.printw(kPathFrame, "Pathname <Esc=abort>");
  kit.defwind(kPathField, 11, 30, 11, 30 + kPathColumns - 1, 0, kit::attr::path);
  kit.locatew(kPathField, 0, 0);
  for (bool reading = true; reading;) {
    int ch = 0, klass = 0;
    kit.getch(ch, klass);
    switch (klass) {
      case kit::kClassText:
      case kit::kClassNumeric:
        kit.printw(kPathField, std::string(1, static_cast<char>(ch)));
        break;
      case kit::kClassEsc:
        return;
      case kit::kClassEnter:
        fnmbuf = edit::text(kit, kPathField, kPathColumns).substr(0, 30);
        fnmbuf.resize(30, ' ');
        reading = false;
        break;
      default:
        if (klass == kit::kClassEdit && ch == 8) {
          int row = 0, col = 0;
          edit::backspace(kit, kPathField, row, col);
        } else if (klass == kit::kClassEdit && ch == kit::scan::kDel) {
          edit::blank(kit, kPathField);
        } else {
          kit.movcurw(kPathField);
        }
        break;
    }
  }
  // The typed text is only ever a path: the kit lists it itself, nothing reaches a command
  // interpreter.
  kit.setattr(kit::attr::plain);
  kit.clr();
  kit.locate(0, 0);
  kit.list_directory(trimmed(fnmbuf));
  int row = 0, col = 0;
  kit.cursor_position(row, col);
  if (col != 0) kit.console("\n");
  kit.console(" Strike a key when ready . . .\n");
  kit.anykey();
  kit.setattr(kit::attr::form);
}

}  // namespace forms
