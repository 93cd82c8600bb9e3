// FENQAL: the main program and the run driver FENQA8 (files, reading, order of the steps).
#include <cmath>
#include <fstream>

#include "engines/common/screens.h"
#include "engines/fenqal/problem_reader.h"
#include "engines/fenqal/run.h"
#include "engines/fenqal/screens.h"
#include "screen/kit.h"

namespace fenqal {
namespace {

constexpr const char* kProblemFile = "FENQAL.SAV";

// FENQA8. The output files are opened (and emptied) before the problem is read, so after a
// read failure they exist and hold nothing old that could pass for this run's results.
void fenqa8(kit::Kit& kit) {
  std::ifstream sav(kProblemFile, std::ios::binary);
  std::ofstream out("FENQAL.OUT", std::ios::binary | std::ios::trunc);
  std::ofstream plt("ZORP.PLT", std::ios::binary | std::ios::trunc);
  std::ofstream surf("SURF.DAT", std::ios::binary | std::ios::trunc);
  if (!out || !plt || !surf) kit.runtime_error("FENQA8", 1);

  Problem p;
  const rec::ReadOutcome read =
      sav ? read_problem(sav, p) : rec::ReadOutcome{rec::ReadStatus::Error, ""};
  if (!read.ok()) {
    read_failure_screen(kit, read);
    return;
  }
  fenqa2(p, out, plt, &kit);
  if (p.ihcalc == 1) headc(p, plt, surf, &kit);

  out.close();
  plt.close();
  surf.close();
  if (out.fail() || plt.fail() || surf.fail()) kit.runtime_error("FENQA8", 2);
}

}  // namespace
}  // namespace fenqal

int fenqal_entry(kit::Kit& kit) {
  using namespace fenqal;
  kit.spininit();
  const bool exists = kit.fexist(kProblemFile);
  long size = 0;
  if (exists) size = std::lround(kit.filsiz(kProblemFile));
  if (!exists || size == 0) {
    engine::missing_file_screen(kit, kProblemFile);
  } else {
    running_notice(kit);
    fenqa8(kit);
  }
  kit.curson();
  kit.spinexit();
  kit.stop();
}
