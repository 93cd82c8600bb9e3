// The zero-gradient message of a steady-state or hybrid zone, which TUBRA shares with DRELAN.
#include "engines/tubra/capture.h"

namespace tubra {

void zero_gradient_screen(kit::Kit& kit) {
  kit.beep();
  kit.setattr(kit::attr::plain);
  kit.clr();
  kit.setattr(kit::attr::error);
  kit.locate(7, 10);
  kit.prints("EXECUTION OF TUBRA STOPPED!");
  kit.locate(9, 10);
  kit.prints("CAN NOT HAVE STEADY-STATE OR HYBRID CAPTURE ZONE");
  kit.locate(10, 10);
  kit.prints("WITH ZERO HYDRAULIC GRADIENT.");
  kit.locate(12, 10);
  kit.prints("press any key to continue...");
  kit.anykey();
  kit.setattr(kit::attr::plain);
}

}  // namespace tubra
