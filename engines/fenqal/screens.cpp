#include "engines/fenqal/screens.h"

#include "engines/tubra/engine_screens.h"
#include "screen/kit.h"

namespace fenqal {

void read_failure_screen(kit::Kit& kit, rec::ReadStatus status) {
  if (status == rec::ReadStatus::End) {
    tubra::error_block_screen(kit,
                              {{5, 10, "UNEXPECTED END OF FILE ENCOUNTERED FENQAL !!"},
                               {6, 10, "Closely check all model options and input parameters."}},
                              8);
  } else {
    tubra::error_block_screen(
        kit,
        {{5, 10, "ERROR DURING READ IN FENQAL !!"},
         {6, 10, "Closely check all model options and input parameters.If you"},
         {7, 10, "loaded a previous problem, was an appropriate input file specified?"}},
        9);
  }
}

void running_notice(kit::Kit& kit) {
  kit.cursor();
  kit.clr();
  kit.setattr(kit::attr::running);
  kit.locate(7, 29);
  kit.prints("*** FENQAL RUNNING ***");
  kit.setattr(kit::attr::plain);
}

}  // namespace fenqal
