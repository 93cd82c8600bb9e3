// The TUBRA program: reads TUBRA.SAV, echoes it to TUBRA.OUT, and writes each well's capture
// zone to TUBRA.OUT and ZORP.PLT, then, when asked, the heads of the first well.
#include <cmath>
#include <fstream>

#include "engines/tubra/run.h"

namespace tubra {

namespace {

constexpr const char* kProblemFile = "TUBRA.SAV";

// Opens an output file from its start; a file that cannot be written ends the run.
void open_output(kit::Kit& kit, std::ofstream& f, const char* name) {
  f.open(name, std::ios::out | std::ios::trunc | std::ios::binary);
  if (!f) kit.runtime_error("TUBRA", 2);
}

}  // namespace

int main_program(kit::Kit& kit) {
  kit.spininit();
  const bool exists = kit.fexist(kProblemFile);
  const long size = exists ? std::lround(kit.filsiz(kProblemFile)) : 0;

  Run run(kit);
  // The problem file is created when absent, so a later run reports it as empty.
  std::ifstream sav;
  if (!exists) std::ofstream(kProblemFile, std::ios::app | std::ios::binary);
  sav.open(kProblemFile, std::ios::in | std::ios::binary);
  open_output(kit, run.report, "TUBRA.OUT");
  open_output(kit, run.plot, "ZORP.PLT");

  if (!exists || size <= 0) {
    engine::missing_file_screen(kit, kProblemFile);
    kit.spinexit();
    kit.stop();
  }

  int ierr = 0;
  tbrinp(kit, sav, run.problem, ierr);
  sav.close();
  if (ierr > 0) {
    kit.spinexit();
    kit.stop();
  }
  const bool heads = run.problem.ihcalc == 1;
  if (heads) open_output(kit, run.surf, "SURF.DAT");

  echo(run.problem, run.report);
  engine::running_notice(kit, "TUBRA");
  run_wells(run);
  if (heads) {
    headc(run);
    run.surf.close();
  }
  run.plot.close();
  run.report.close();
  if (!run.plot || !run.report || (heads && !run.surf)) kit.runtime_error("TUBRA", 3);
  kit.curson();
  kit.setattr(kit::attr::plain);
  kit.spinexit();
  kit.stop();
}

}  // namespace tubra

int tubra_entry(kit::Kit& kit) { return tubra::main_program(kit); }
