/*
 * Clears the display first, so the four lines placed from column 19 stand alone, then blocks on
 * the key wait; checking the file is left to the caller.
 */
#include "engines/tubra/missing_file_screen.h"

#include "screen/kit.h"

namespace tubra {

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

}  // namespace tubra
