// The screens TUBRA shares with DRELAN: read errors, the running notice, and the zero-gradient
// message of a steady-state or hybrid zone.
#include "engines/tubra/capture.h"

namespace tubra {

void error_screen(kit::Kit& kit, const std::string& routine, const std::string& detail) {
  std::vector<kit::Text> lines = {
      {5, 10, "ERROR DURING READ IN SUBROUTINE " + routine + " !!"},
      {6, 10, "Closely check all model options and input parameters.If you"},
      {7, 10, "loaded a previous problem, was an appropriate input file specified?"}};
  if (!detail.empty()) lines.push_back({8, 10, detail.substr(0, 69)});
  error_block_screen(kit, lines, 9);
}

void filend_screen(kit::Kit& kit, const std::string& routine) {
  error_block_screen(
      kit,
      {{5, 10, "UNEXPECTED END OF FILE ENCOUNTERED IN SUBROUTINE " + routine + " !!"},
       {6, 10, "Closely check all model options and input parameters."}},
      8);
}

void running_notice(kit::Kit& kit, const std::string& program) {
  kit.cursor();
  kit.clr();
  kit.setattr(kit::attr::running);
  kit.locate(7, 29);
  kit.prints("*** " + program + " RUNNING ***");
}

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
