// The full-screen message every engine shows when its problem file is missing or empty.
#pragma once

#include <string>

namespace kit {
class Kit;
}

namespace tubra {

// The problem file `file_name` is missing or empty; waits for a key.
void missing_file_screen(kit::Kit& kit, const std::string& file_name);

}  // namespace tubra
