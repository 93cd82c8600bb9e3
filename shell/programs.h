// The program files the shell starts: looked for in the program directory (the directory of the
// shell itself) under their lower-case names without ".EXE", as the kit's program start does.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

#include "screen/kit.h"

namespace shell {

// "PRETB.EXE" -> <program directory>/pretb.
std::filesystem::path program_path(const kit::Kit& kit, std::string_view program);

// The program file is there as a regular file that may be executed.
bool program_present(const kit::Kit& kit, std::string_view program);

// The program file's size in bytes; 0 when it is not there.
std::int64_t program_size(const kit::Kit& kit, std::string_view program);

// Shows the loading notice and starts a program of the program directory with its command
// tail, waiting until it ends. When it cannot be started, says why on the current screen and
// waits for a key.
void start_program(kit::Kit& kit, std::string_view program, std::string_view tail);

}  // namespace shell
