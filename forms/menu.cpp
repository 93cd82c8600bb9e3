// The control menu that Esc opens in any field, and its quit screen.
#include <string>

#include "forms/forms.h"
#include "screen/screen_text.h"

namespace forms {

namespace {
constexpr int kMenuWindow = 102;

// The engine's name goes into the first and last of the three lines; quit_screen prints them in
// this order on rows 5, 7 and 8.
std::array<std::string, 3> preprocessor_quit(std::string_view engine) {
  const std::string name(engine);
  return {"EXECUTION OF " + name + " PREPROCESSOR HALTED -",
          "REVISIONS (IF ANY) TO CURRENT DATA SET WILL NOT BE SAVED",
          "<Esc=return to " + name + " preprocessor, any other key to abort>"};
}
}  // namespace

// Differs from variant_menu in two settings: H without a help page beeps and leaves the menu
// waiting, and the form attribute is set again after the summary.
MenuSpec toolkit_menu(std::string_view engine) {
  MenuSpec m;
  m.help_missing = HelpMissing::Beep;
  m.attr31_after_summary = true;
  m.quit = preprocessor_quit(engine);
  return m;
}

MenuSpec variant_menu(std::string_view engine) {
  MenuSpec m;
  m.help_missing = HelpMissing::Close;
  m.attr31_after_summary = false;
  m.quit = preprocessor_quit(engine);
  return m;
}

void Forms::conmen() {
  if (hooks.conmen) {
    hooks.conmen();
  } else {
    control_menu();
  }
}

// The menu takes one key and closes; only H without a page under HelpMissing::Beep goes round the
// loop again. On return entrd is still true just for M, N and P, which also set a navigation flag;
// the other ways back to the field clear it.
void Forms::control_menu() {
  const MenuSpec& spec = hooks.menu;
  kit.scndma(scrbuf);
  kit.windbuf(scrbuf);
  kit.clrb(kMenuWindow);
  kit.bldb(kMenuWindow, 0, 4, spec.bar, 0);
  kit.cursor();
  kit.scnrest(scrbuf);
  entrd = true;
  for (;;) {
    int ch = 0, klass = 0;
    kit.getch(ch, klass);
    // An extended key closes the menu here, before its code could be matched with a letter.
    if (klass != kit::kClassText || kit.last_key().extended) {
      entrd = false;
      break;
    }
    // Setting bit 0x20 turns 'H' (0x48) into 'h' (0x68) and leaves 'h' as it is, so one comparison
    // serves both cases.
    const char letter = static_cast<char>(ch | 0x20);  // the lower-case form of a letter
    const bool full = spec.main_and_summary;
    if (letter == 'h') {
      kit.setattr(kit::attr::emphasis);
      if (hlpnum >= 1 && hlpnum <= hooks.help_count && hooks.help) {
        hooks.help(hlpnum);
      } else if (spec.help_missing == HelpMissing::Beep) {
        kit.beep();
        continue;
      }
      kit.setattr(kit::attr::form);
      entrd = false;
    } else if (letter == 'm' && full) {
      gomain = true;
    } else if (letter == 'n') {
      gonext = true;
    } else if (letter == 'p') {
      goprev = true;
    } else if (letter == 's' && full) {
      if (hooks.summary) hooks.summary();
      if (spec.attr31_after_summary) kit.setattr(kit::attr::form);
      entrd = false;
    } else if (letter == 'q') {
      quit_screen();
      entrd = false;
    } else {
      entrd = false;
    }
    break;
  }
  kit.curson();
}

// The confirmation of (Q)UIT: Esc goes back to the field, any other key ends the program
// without writing the problem file.
void Forms::quit_screen() {
  kit.setattr(kit::attr::error);
  kit.clr();
  const int rows[] = {5, 7, 8};
  for (int i = 0; i < 3; ++i) {
    kit.locate(rows[i], 8);
    kit.prints(hooks.menu.quit[static_cast<std::size_t>(i)]);
  }
  int ch = 0, klass = 0;
  kit.getch(ch, klass);
  if (klass == kit::kClassEsc) return;
  kit.setattr(kit::attr::plain);
  kit.spinexit();
  kit.stop();
}

}  // namespace forms
