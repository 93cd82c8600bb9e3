/*
 * Texts go either straight to the cells at the cursor or into an image buffer shown whole.
 */
#include "screen/screen_text.h"

namespace kit {

void put(Kit& kit, int row, int col, std::string_view text) {
  kit.locate(row, col);
  // Trailing blanks are trimmed, so padding a text does not erase older cells to its right.
  kit.prints(text);
}

void put(Kit& kit, std::span<const Text> texts) {
  for (const Text& t : texts) {
    if (t.attr == 0) {
      put(kit, t.row, t.col, t.text);
      continue;
    }
    const int current = kit.attr();
    kit.setattr(t.attr);
    put(kit, t.row, t.col, t.text);
    kit.setattr(current);
  }
}

void compose_window(Kit& kit, ScreenImage& buf, int win, std::span<const Text> texts) {
  kit.scndma(buf);
  kit.windbuf(buf);
  // Clearing must precede the loop, or it would wipe the texts.
  kit.clrb(win);
  for (const Text& t : texts) kit.bldb(win, t.row, t.col, t.text, t.attr);
  kit.scnrest(buf);
}

}  // namespace kit
