/*
 * Turns the program names used in the menus into files of the program directory, answers whether
 * such a file can run and how big it is, and starts it. The queries share one name mapping and
 * report trouble through their return value, while a failed start is shown to the user on the
 * bottom row.
 */
#include "shell/programs.h"

#include <unistd.h>

#include <cctype>
#include <string>
#include <system_error>

#include "shell/modules.h"
#include "shell/screens.h"

namespace shell {

std::filesystem::path program_path(const kit::Kit& kit, std::string_view program) {
  std::string_view base = program.substr(0, program.find('.'));
  std::string name;
  // The cast matters because tolower is undefined for negative char values.
  for (char c : base) name += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return kit.program_directory() / name;
}

bool program_present(const kit::Kit& kit, std::string_view program) {
  const std::filesystem::path path = program_path(kit, program);
  std::error_code ec;
  // The error code overload makes a failed lookup give false instead of throwing.
  return std::filesystem::is_regular_file(path, ec) && ::access(path.c_str(), X_OK) == 0;
}

std::int64_t program_size(const kit::Kit& kit, std::string_view program) {
  std::error_code ec;
  const std::filesystem::path path = program_path(kit, program);
  if (!std::filesystem::is_regular_file(path, ec)) return 0;
  const auto size = std::filesystem::file_size(path, ec);
  return ec ? 0 : static_cast<std::int64_t>(size);
}

namespace {

std::string start_failure(std::string_view program, int status) {
  const std::string name(program);
  // Tested before the switch, whose general not-found text would otherwise be used for the plotter
  // too.
  if (program == kPlotter && status == kit::kFileNotFound) {
    return "The plotting program " + name + " is not installed!";
  }
  switch (status) {
    case kit::kFileNotFound:
      return name + " is not in the program directory!";
    case kit::kNotProgram:
      return name + " is not a program file!";
    case kit::kNoMemory:
      return "Not enough memory to start " + name + "!";
    default:
      return name + " could not be started (error " + std::to_string(status) + ")!";
  }
}

}  // namespace

void start_program(kit::Kit& kit, std::string_view program, std::string_view tail) {
  kit.setattr(kit::attr::error);
  kit::put(kit, 24, 26, "Loading file, please wait...");
  // Resets the status so that the value read after exec belongs to this start.
  kit.seterr(kit::kOk);
  kit.exec(program, tail);
  const int status = kit.iserror();
  if (status == kit::kOk) return;
  bottom_message(kit, start_failure(program, status) + "  press any key...");
}

}  // namespace shell
