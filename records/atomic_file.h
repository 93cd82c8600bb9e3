// Writing the files the package reads back (problem files, GRID.SAV, PLOTSET.DAT, the shell's
// copies): the new text goes to a temporary file beside the old one, which is then renamed over
// it, so a failed write or a Ctrl-Break on the way leaves the old file whole. A name that is a
// symbolic link stands for the file the link names: that file is written (created when missing)
// and the link stays.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace rec {

// The file that `name` stands for: symbolic links followed, each relative one from its own
// folder, to the file at the end, also when that file does not exist yet. A loop of links gives
// the name itself.
std::string linked_file(std::string_view name);

// Replaces the file that `name` stands for with what `fill` writes to the descriptor of a new
// file: a temporary file beside it, with the permissions an ordinary create would give it,
// renamed over it once `fill` returns 0 and the data is on the disk. Returns 0 or the errno of
// the failure, `fill`'s own included; the temporary file is then removed. A loop of links is
// refused with ELOOP.
int replace_file(std::string_view name, const std::function<int(int fd)>& fill);

// Writes all of `data` to `fd`: 0 or the errno of the failure (a write that takes nothing is a
// full disk).
int write_all(int fd, std::string_view data);

// Replaces the file that `name` stands for with `text`, as replace_file() does.
int write_atomically(std::string_view name, std::string_view text);

}  // namespace rec
