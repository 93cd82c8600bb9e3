// The full-screen messages the engines have in common: the missing or empty problem file, the red
// error block (read errors, early ends of file, runs that cannot go on) that waits for a key and
// says why a file was refused, the blinking running notice, and the point-limit warning.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "screen/screen_text.h"

namespace engine {

// The problem file `file_name` is missing or empty; waits for a key.
void missing_file_screen(kit::Kit& kit, std::string_view file_name);

// A red error block. The lines stand in the error attribute; the reason (why the file was
// refused, when one is known) on the free row above the prompt, cut to the screen's width from
// column 10; "press any key to continue..." on `prompt_row` from column 10.
struct ErrorBlock {
  std::vector<kit::Text> lines;
  int prompt_row;
  std::string reason = {};
  bool beep = false;  // the block opens with a tone
};
// Clears the screen, hides the cursor and shows the block; waits for a key and restores the
// plain attribute and the cursor.
void error_block_screen(kit::Kit& kit, const ErrorBlock& block);

// The ERROR screen of a read error in `routine` ("ERROR DURING READ IN SUBROUTINE TBRINP !!"
// with its advice), and the FILEND screen of an early end of file in it; `reason` and `beep` as
// in ErrorBlock.
void error_screen(kit::Kit& kit, std::string_view routine, std::string_view reason = {});
void error_screen(kit::Kit& kit, std::string_view routine, std::string_view reason, bool beep);
void filend_screen(kit::Kit& kit, std::string_view routine, std::string_view reason = {});

// "*** <PROGRAM> RUNNING ***" on row 7 from column `col`, blinking, on a cleared screen with the
// cursor hidden; the running attribute stays current.
void running_notice(kit::Kit& kit, std::string_view program, int col = 29);

// The point-limit warning of a tracing engine: `text` (the format's lines, from row 7 column 6)
// under "** WARNING **", and "<Esc=abort <PROGRAM> run, any other key to continue execution>".
// Esc ends the run (the kit shut down, `on_abort` closing the files, exit code 0); any other
// key shows the running notice again and returns.
void point_limit_warning(kit::Kit& kit, std::string_view program, std::string_view text,
                         const std::function<void()>& on_abort);

}  // namespace engine
