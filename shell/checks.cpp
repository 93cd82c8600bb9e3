// The checks made before a module's options menu: both program files present and the larger of
// them fitting in the free memory, then a warning when the disk is nearly full. Memory and disk
// figures are 64-bit: a machine with gigabytes of either must pass.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "records/records.h"
#include "shell/modules.h"
#include "shell/programs.h"
#include "shell/screens.h"
#include "shell/shell.h"

namespace shell {

namespace {

std::int64_t whole_bytes(double bytes) {
  if (!(bytes > 0)) return 0;  // also NaN
  if (bytes >= 9.0e18) return std::numeric_limits<std::int64_t>::max();
  return std::llround(bytes);
}

// A number as the free-format record shows it: a blank, then 11 columns. The figure is held to
// what a 32-bit integer field shows.
std::string free_number(std::int64_t n) {
  constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
  constexpr std::int64_t kMin = std::numeric_limits<std::int32_t>::min();
  std::string line = rec::FreeRecord().integer(std::clamp(n, kMin, kMax)).str();
  if (!line.empty() && line.back() == '\n') line.pop_back();
  return line;
}

void memory_message(kit::Kit& kit, std::int64_t available, std::int64_t required) {
  kit.beep();
  kit.cursor();
  kit.setattr(kit::attr::error);
  kit::put(kit, 20, 15, "AVAILABLE MEMORY (RAM) INSUFFICIENT TO RUN PROGRAM");
  kit::put(kit, 21, 12, "                  Available memory =>");
  kit::put(kit, 21, 49, free_number(available));
  kit::put(kit, 22, 12, "Memory required by selected module =>");
  kit::put(kit, 22, 49, free_number(required));
  kit::put(kit, 23, 12, "       Memory must be increased by =>");
  kit::put(kit, 23, 49, free_number(required - available));
  kit::put(kit, 24, 17, "      press any key to continue ...  ");
  kit.anykey();
  kit.setattr(kit::attr::plain);
  kit.clrrect(20, 10, 24, 75);
  kit.curson();
}

void files_message(kit::Kit& kit, const Module& m) {
  kit.beep();
  kit.cursor();
  kit.clrline(21);
  kit.setattr(kit::attr::error);
  kit::put(kit, 20, 20, "ERROR !! EXECUTABLE FILE(S) NOT FOUND");
  kit::put(kit, 22, 8, files_line(m));
  kit::put(kit, 24, 23, " press any key to continue...");
  kit.anykey();
  kit.setattr(kit::attr::plain);
  kit.clrrect(20, 5, 24, kit::kCols - 1);
  kit.curson();
}

}  // namespace

int chkram(kit::Kit& kit, int imod) {
  const Module& m = module(imod);
  int ierr = 0;
  const std::int64_t required = std::max(program_size(kit, m.editor), program_size(kit, m.engine));
  const bool present = program_present(kit, m.editor) && program_present(kit, m.engine);
  const std::int64_t available = whole_bytes(kit.memavl());
  if (available < required) {
    ierr = 1;
    memory_message(kit, available, required);
  }
  if (!present) {
    ierr = 1;
    files_message(kit, m);
  }
  return ierr;
}

void chkc(kit::Kit& kit) {
  constexpr std::int64_t kLowDisk = 500000;
  if (whole_bytes(kit.dskspc(" ")) >= kLowDisk) return;
  kit.beep();
  kit.cursor();
  kit.clrline(21);
  kit.setattr(kit::attr::error);
  kit::put(kit, 20, 9, "WARNING!! CURRENTLY LESS THAN 500K BYTES OF DISK SPACE AVAILABLE");
  kit::put(kit, 21, 9, "ON CURRENT DRIVE.  YOU MAY NEED TO INCREASE AVAILABLE MEMORY");
  kit::put(kit, 22, 9, "PRIOR TO RUNNING ZORP.");
  kit::put(kit, 24, 25, " press any key to continue...");
  kit.anykey();
  kit.setattr(kit::attr::plain);
  kit.curson();
}

}  // namespace shell
