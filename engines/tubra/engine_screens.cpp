/*
 * Draws blocking messages through the kit: each function clears the screen, writes its text and
 * returns only after a key press, with no result for the caller.
 */
#include "engines/tubra/engine_screens.h"

#include "screen/kit.h"

namespace tubra {

// Sets neither attribute nor cursor itself, unlike error_block_screen().
void missing_file_screen(kit::Kit& kit, const std::string& file_name) {
  kit.clr();
  kit.locate(7, 19);
  kit.prints("ERROR!! - INPUT FILE " + file_name + " DOES NOT EXIST");
  kit.locate(8, 19);
  kit.prints("      OR IS EMPTY!  YOU MUST LOAD A PREVIOUS");
  kit.locate(9, 19);
  kit.prints("      PROBLEM OR ENTER A NEW PROBLEM TO CONTINUE");
  kit.locate(11, 19);
  kit.prints("      ... press any key to continue");
  kit.anykey();
}

void error_block_screen(kit::Kit& kit, const std::vector<kit::Text>& lines, int prompt_row,
                        bool beep) {
  if (beep) kit.beep();
  kit.clr();
  kit.cursor();
  kit.setattr(kit::attr::error);
  kit::put(kit, lines);
  kit::put(kit, prompt_row, 10, "press any key to continue...");
  kit.anykey();
  // Reset after the key press, so the error attribute stays while the message is read.
  kit.setattr(kit::attr::plain);
  kit.curson();
}

}  // namespace tubra
