// Helpers of the kit's DOS services shared by its source files.
#pragma once

#include <string>
#include <string_view>

namespace kit {

// A DOS-style file name: cut at its first blank, at most 64 characters.
std::string dos_name(std::string_view name);
// The DOS error code for an errno value.
int dos_error(int err);

}  // namespace kit
