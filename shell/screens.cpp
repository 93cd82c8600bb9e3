#include "shell/screens.h"

#include <algorithm>

namespace shell {

void show_window(kit::Kit& kit, State& st, int win, std::initializer_list<Text> texts) {
  kit.scndma(st.scrbuf);
  kit.windbuf(st.scrbuf);
  kit.clrb(win);
  for (const Text& t : texts) kit.bldb(win, t.row, t.col, t.text, 0);
  kit.scnrest(st.scrbuf);
}

void show_dialog(kit::Kit& kit, State& st, std::string_view prompt) {
  kit.defwind(kDialogWin, 13, 8, 15, 73, kit::kFramed, 79);
  show_window(kit, st, kDialogWin, {{0, 1, prompt}});
}

void put(kit::Kit& kit, int row, int col, std::string_view text) {
  kit.locate(row, col);
  kit.prints(text);
}

void bottom_message(kit::Kit& kit, std::string_view text) {
  kit.beep();
  kit.setattr(12);
  kit.clrline(24);
  put(kit, 24, std::max(0, (kit::kCols - static_cast<int>(text.size())) / 2), text);
  kit.anykey();
}

}  // namespace shell
