// The four modules the shell drives: their menu labels, option titles, program files, command
// tails and problem files. Module numbers count from 1 (1 FENQAL, 2 TUBRA, 3 LOXVIN, 4 DRELAN);
// 5 is EXIT in the module menu and has no entry here.
#pragma once

#include <string>
#include <string_view>

namespace shell {

inline constexpr int kModules = 4;
inline constexpr int kExit = 5;

struct Module {
  std::string_view label;        // as the module menu shows it
  std::string_view title;        // on the options menu's top frame
  std::string_view editor;       // program file of the input editor
  std::string_view editor_tail;  // command tail handed to it
  std::string_view engine;       // program file of the engine
  std::string_view engine_tail;
  std::string_view problem;  // the module's problem file in the current directory
};

// The module of number 1-4; any other number is a run-time failure (rec::TableIndexError).
const Module& module(int imod);

// The line of the file check that names both program files of a module.
std::string files_line(const Module& m);

// The plotting program, the same for every module.
inline constexpr std::string_view kPlotter = "VUMO.EXE";
inline constexpr std::string_view kPlotterTail = "VUMO";

}  // namespace shell
