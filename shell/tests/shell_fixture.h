// A fresh data directory with a program directory beside it that holds fake child programs:
// small shell scripts that append "<argv0> <argv1>|<working directory>" to a log. The shell
// runs in-process on the headless backend with injected memory and disk figures.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "screen/headless.h"
#include "screen/kit.h"
#include "testsupport/testsupport.h"

namespace shelltest {

namespace fs = std::filesystem;

class ShellTest : public ::testing::Test {
 protected:
  ShellTest();
  ~ShellTest() override;

  // A fake child: records its start, then runs `body` (shell commands) in the data directory.
  void child(std::string_view name, std::string_view body = "");
  // A program file of exactly `size` bytes that only records its start.
  void sized_child(std::string_view name, int size);
  // The eight editors and engines of the package.
  void all_children();

  // The keys that pass the disclaimer and choose module 1-4 from the module menu.
  void choose(int module);
  void keys(std::string_view text) { b.push_text(text); }
  void key(kit::Key k) { b.push(k); }

  // Runs the shell until the script is used up (the program then ends as Ctrl-Break does).
  kit::ProgramExit run();

  // What the screen showed last, from (row, col), `n` characters (blank-padded).
  std::string at(int row, int col, std::size_t n) const;
  bool row_blank_from(int row, int col) const;
  // The child starts recorded so far, one line each.
  std::vector<std::string> starts() const;
  // The names in the data directory, sorted.
  std::vector<std::string> listing() const;

  testsupport::TempDir data;
  fs::path bin;
  fs::path log;
  kit::HeadlessBackend b;
  double memory = 8.0e9;
  double disk = 1.0e12;
};

}  // namespace shelltest
