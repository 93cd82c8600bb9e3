// The full-screen messages the engines have in common: the missing or empty problem file, and the
// red error block (read errors, early ends of file, runs that cannot go on) that waits for a key.
#pragma once

#include <string>
#include <vector>

namespace kit {
class Kit;
}

namespace tubra {

// The problem file `file_name` is missing or empty; waits for a key.
void missing_file_screen(kit::Kit& kit, const std::string& file_name);

// One line of an error block: its screen row and text (written from column 10).
struct ScreenLine {
  int row;
  std::string text;
};

// Clears the screen, hides the cursor and writes the lines in attribute 12, then
// "press any key to continue..." on `prompt_row`; waits for a key and restores attribute 7 and
// the cursor. With `beep` the block opens with a tone.
void error_block_screen(kit::Kit& kit, const std::vector<ScreenLine>& lines, int prompt_row,
                        bool beep = false);

}  // namespace tubra
