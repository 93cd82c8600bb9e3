// Shared helpers of the tests: a fresh working directory per test and file contents.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "screen/headless.h"
#include "screen/kit.h"

namespace testsupport {

// Creates an empty directory, makes it the current directory, and on destruction goes back and
// removes it.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
  std::filesystem::path previous_;
};

std::string read_file(const std::filesystem::path& path);
void write_file(const std::filesystem::path& path, std::string_view contents);

// `text` with its first `from` replaced by `to` (unchanged when `from` is not in it).
std::string replaced(std::string_view text, std::string_view from, std::string_view to);

// The directory where the built programs are.
std::filesystem::path program_directory();

}  // namespace testsupport
