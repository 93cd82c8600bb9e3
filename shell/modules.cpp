/*
 * Keeps the fixed texts and file names of the modules in one table, looked up by a number that
 * counts from 1.
 */
#include "shell/modules.h"

#include <array>

#include "records/table.h"

namespace shell {

namespace {
// The order of the rows is the module numbering, so it must agree with the menu.
constexpr std::array<Module, kModules> kTable{{
    {"FENQAL", "-- FENQAL OPTION --", "PREFNQ.EXE", "PREFNQ", "FENQAL.EXE", "FENQAL", "FENQAL.SAV"},
    {"TUBRA ", "-- TUBRA OPTION --", "PRETB.EXE", "PRETB", "TUBRA.EXE", "TUBRA", "TUBRA.SAV"},
    {"LOXVIN", "-- LOXVIN OPTION --", "PRELX.EXE", "PRELX", "LOXVIN.EXE", "LOXVIN", "LOXVIN.SAV"},
    {"DRELAN", "-- DRELAN OPTION --", "PREDN.EXE", "PREDN", "DRELAN.EXE", "DRELAN", "DRELAN.SAV"},
}};
}  // namespace

const Module& module(int imod) {
  // Checked before the subtraction, since 0 would become a huge index.
  if (imod < 1 || imod > kModules) rec::table_index_error(imod, kModules);
  return kTable[static_cast<std::size_t>(imod - 1)];
}

std::string files_line(const Module& m) {
  return "Files " + std::string(m.editor) + " and " + std::string(m.engine) +
         " must reside in the current directory!";
}

}  // namespace shell
