/*
 * Maps a failed read to one of two error screens and shows the notice for a run in progress,
 * leaving the drawing to the shared engine screens.
 */
#include "engines/fenqal/screens.h"

#include "engines/common/screens.h"
#include "screen/kit.h"

namespace fenqal {

// Call it only after a failed read: any status other than End, even Ok, lands on the read-error
// screen.
void read_failure_screen(kit::Kit& kit, const rec::ReadOutcome& read) {
  if (read.status == rec::ReadStatus::End) {
    engine::error_block_screen(
        kit, {.lines = {{5, 10, "UNEXPECTED END OF FILE ENCOUNTERED FENQAL !!"},
                        {6, 10, "Closely check all model options and input parameters."}},
              .prompt_row = 8});
  } else {
    engine::error_block_screen(
        kit,
        {.lines = {{5, 10, "ERROR DURING READ IN FENQAL !!"},
                   {6, 10, "Closely check all model options and input parameters.If you"},
                   {7, 10, "loaded a previous problem, was an appropriate input file specified?"}},
         .prompt_row = 9,
         .reason = read.reason});
  }
}

void running_notice(kit::Kit& kit) {
  engine::running_notice(kit, "FENQAL");
  // Later output then starts from the plain attribute.
  kit.setattr(kit::attr::plain);
}

}  // namespace fenqal
