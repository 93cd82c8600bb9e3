// The terminal backend (ncurses): draws the cells with the PC colours and code page 437 glyphs
// and reads keys through the kit's decoder.
#pragma once

#include <memory>
#include <string>

#include "screen/kit.h"

namespace kit {

// Takes over the terminal. Returns nothing, with `problem` saying why, when the terminal
// cannot be used (smaller than 80 x 25, or no terminal description).
std::unique_ptr<Backend> make_terminal_backend(std::string& problem);

}  // namespace kit
