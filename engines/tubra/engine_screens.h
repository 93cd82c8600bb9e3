// The full-screen messages the engines have in common: the missing or empty problem file, and the
// red error block (read errors, early ends of file, runs that cannot go on) that waits for a key.
#pragma once

#include <string>
#include <vector>

#include "screen/screen_text.h"

namespace tubra {

// The problem file `file_name` is missing or empty; waits for a key.
void missing_file_screen(kit::Kit& kit, const std::string& file_name);

// Clears the screen, hides the cursor and writes the lines in the error attribute, then
// "press any key to continue..." on `prompt_row` from column 10; waits for a key and restores
// the plain attribute and the cursor. With `beep` the block opens with a tone.
void error_block_screen(kit::Kit& kit, const std::vector<kit::Text>& lines, int prompt_row,
                        bool beep = false);

}  // namespace tubra
