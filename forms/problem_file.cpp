/*
 * Hands an existing problem file to the caller's reader and shows a failed read on screen; saving
 * replaces the file's text in one step.
 */
#include "forms/problem_file.h"

#include <fstream>

#include "engines/common/screens.h"
#include "forms/forms.h"
#include "records/atomic_file.h"

namespace forms {

// False means absent or empty, with no screen shown; true means only that a read was tried, even
// if it failed.
bool load_problem(kit::Kit& kit, std::string_view name, std::string_view routine,
                  const std::function<rec::ReadOutcome(std::istream&)>& read, bool error_beep) {
  if (!kit.fexist(name) || nint(kit.filsiz(name)) <= 0) return false;
  std::ifstream in{std::string(name), std::ios::binary};
  // A file that will not open takes the same path as a read error.
  const rec::ReadOutcome r = in ? read(in) : rec::ReadOutcome{rec::ReadStatus::Error, {}};
  if (r.status == rec::ReadStatus::Error) {
    engine::error_screen(kit, routine, r.reason, error_beep);
  } else if (r.status == rec::ReadStatus::End) {
    engine::filend_screen(kit, routine);
  }
  return true;
}

// A failure is reported here and not returned, so the caller cannot tell.
void save_problem(kit::Kit& kit, std::string_view name, const std::string& text) {
  const int err = rec::write_atomically(name, text);
  if (err != 0) kit.runtime_error("ECHO", err);
}

}  // namespace forms
