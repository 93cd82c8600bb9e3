// Editing steps that the field routines and the path field of the directory listing share.
#pragma once

#include <string>

#include "screen/kit.h"

namespace forms::edit {

// Backspace: one column back, blanked, the cursor left on the blank. Returns false at column 0;
// else true with the position blanked.
inline bool backspace(kit::Kit& kit, int win, int& row, int& col) {
  kit.getposw(win, row, col);
  if (col == 0) return false;
  --col;
  kit.locatew(win, row, col);
  kit.printw(win, " ");
  kit.locatew(win, row, col);
  return true;
}

// Del: the field blanked and the cursor at its start.
inline void blank(kit::Kit& kit, int win) {
  kit.clrw(win);
  kit.locatew(win, 0, 0);
}

// The text a one-row field shows, cut or blank-padded to len characters.
inline std::string text(kit::Kit& kit, int win, int len) {
  const std::vector<std::string> rows = kit.windstrg(win, 1, len);
  return rows.empty() ? std::string(static_cast<std::size_t>(len), ' ') : rows.front();
}

}  // namespace forms::edit
