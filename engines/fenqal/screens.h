// FENQAL's screens: the read-error and end-of-file screens and the blinking running notice.
#pragma once

#include "records/problem_reader.h"

namespace kit {
class Kit;
}

namespace fenqal {

// The read-error screen for ReadStatus::Error, with the reason of a refused value; the
// end-of-file screen for ReadStatus::End.
void read_failure_screen(kit::Kit& kit, const rec::ReadOutcome& read);
void running_notice(kit::Kit& kit);

}  // namespace fenqal
