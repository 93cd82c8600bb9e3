#include "engines/fenqal/screens.h"

#include "screen/kit.h"

namespace fenqal {

void read_failure_screen(kit::Kit& kit, rec::ReadStatus status) {
  kit.clr();
  kit.cursor();
  kit.setattr(12);
  kit.locate(5, 10);
  if (status == rec::ReadStatus::End) {
    kit.prints("UNEXPECTED END OF FILE ENCOUNTERED FENQAL !!");
    kit.locate(6, 10);
    kit.prints("Closely check all model options and input parameters.");
    kit.locate(8, 10);
  } else {
    kit.prints("ERROR DURING READ IN FENQAL !!");
    kit.locate(6, 10);
    kit.prints("Closely check all model options and input parameters.If you");
    kit.locate(7, 10);
    kit.prints("loaded a previous problem, was an appropriate input file specified?");
    kit.locate(9, 10);
  }
  kit.prints("press any key to continue...");
  kit.anykey();
  kit.setattr(7);
  kit.curson();
}

void running_notice(kit::Kit& kit) {
  kit.cursor();
  kit.clr();
  kit.setattr(159);
  kit.locate(7, 29);
  kit.prints("*** FENQAL RUNNING ***");
  kit.setattr(7);
}

}  // namespace fenqal
