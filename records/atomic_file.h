// Writing the files the package reads back (problem files, GRID.SAV, PLOTSET.DAT): the new text
// goes to a temporary file beside the old one, which is then renamed over it, so a failed write
// or a Ctrl-Break on the way leaves the old file whole.
#pragma once

#include <string>
#include <string_view>

namespace rec {

// Writes `text` to `name` through a temporary file in the same directory; the new file gets the
// permissions an ordinary create would give it. Returns 0 or the errno of the failure (the
// temporary file is then removed).
int write_atomically(std::string_view name, std::string_view text);

}  // namespace rec
