/*
 * Draws the shell's framed prompt row and its bottom-row messages.
 */
#include "shell/screens.h"

#include <algorithm>

namespace shell {

void show_dialog(kit::Kit& kit, State& st, std::string_view prompt) {
  kit.defwind(kDialogWin, 13, 8, 15, 73, kit::kFramed, kit::attr::menu);
  kit::compose_window(kit, st.scrbuf, kDialogWin, {{0, 1, std::string(prompt)}});
}

void bottom_message(kit::Kit& kit, std::string_view text) {
  kit.beep();
  kit.setattr(kit::attr::error);
  kit.clrline(24);
  // A text wider than the screen would give a negative column, so it starts at 0.
  kit::put(kit, 24, std::max(0, (kit::kCols - static_cast<int>(text.size())) / 2), text);
  kit.anykey();
}

}  // namespace shell
