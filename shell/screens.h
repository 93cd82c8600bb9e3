// Small screen helpers the shell's routines share.
#pragma once

#include <string_view>

#include "screen/kit.h"
#include "screen/screen_text.h"
#include "shell/state.h"

namespace shell {

// Defines the one-row dialog window (rows 13-15, single frame, the menu attribute) and shows it
// with its prompt.
void show_dialog(kit::Kit& kit, State& st, std::string_view prompt);

// Beeps and shows a message centred on the bottom row in the error attribute, then waits for a key.
void bottom_message(kit::Kit& kit, std::string_view text);

}  // namespace shell
