// An editor's problem file: loaded at start when it holds a problem, saved whole at the end.
#pragma once

#include <functional>
#include <istream>
#include <string>
#include <string_view>

#include "records/problem_reader.h"
#include "screen/kit.h"

namespace forms {

// Loads the problem file `name` when it exists and is not empty: `read` reads it, and a read
// error shows the ERROR screen naming `routine` with the refusal's reason, an early end the
// FILEND screen; editing then goes on with what was read. `error_beep` opens the ERROR screen
// with a tone. True when the file held a problem (the editor's OLDPRB).
bool load_problem(kit::Kit& kit, std::string_view name, std::string_view routine,
                  const std::function<rec::ReadOutcome(std::istream&)>& read,
                  bool error_beep = false);

// Writes `text` as the problem file `name` through a temporary file renamed over the old one; a
// write that fails ends the program as the run time would, naming ECHO, with the old file whole.
void save_problem(kit::Kit& kit, std::string_view name, const std::string& text);

}  // namespace forms
