// Small screen helpers the shell's routines share.
#pragma once

#include <initializer_list>
#include <string_view>

#include "screen/kit.h"
#include "shell/state.h"

namespace shell {

// A text at a position inside a window's inner area.
struct Text {
  int row;
  int col;
  std::string_view text;
};

// Composes a window off screen with its texts (in the window's attribute) and shows it at once.
void show_window(kit::Kit& kit, State& st, int win, std::initializer_list<Text> texts);

// Defines the one-row dialog window (rows 13-15, single frame, attribute 79) and shows it with
// its prompt.
void show_dialog(kit::Kit& kit, State& st, std::string_view prompt);

// Writes a text at a screen position in the current attribute.
void put(kit::Kit& kit, int row, int col, std::string_view text);

// Beeps and shows a message centred on the bottom row in attribute 12, then waits for a key.
void bottom_message(kit::Kit& kit, std::string_view text);

}  // namespace shell
