// The LOXVIN program: file tests, reading the problem and the grid head file, the output files,
// the running notice, and the run driver that sets up the velocity field and traces the
// pathlines and capture zones.
#include <cmath>
#include <fstream>
#include <memory>

#include "engines/common/screens.h"
#include "engines/loxvin/engine.h"

namespace loxvin {
namespace {

bool usable_file(kit::Kit& kit, const std::string& name) {
  if (!kit.fexist(name)) return false;
  return std::lround(kit.filsiz(name)) > 0;
}

// The grid head file's name as typed: from its first character to its first blank.
std::string head_file_name(const std::string& field) {
  const std::size_t first = field.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return field.substr(first, field.find(' ', first) - first);
}

}  // namespace

void semi_analytical_setup(Run& r) {
  Problem& p = r.p;
  set_working_frame(r);
  p.angle /= kDegPerRad;
  const float u = p.gradt * p.transm / (p.thick(1) * p.poros(1));
  r.ux = u * std::cos(p.angle);
  r.uy = u * std::sin(p.angle);
  set_point_wells(r);
}

void numerical_setup(Run& r) {
  gridgn(r);
  hedctr(r);
  if (r.p.iuaqfr == 1)
    for (int e = 1; e <= r.p.nelem; ++e) r.g->iezone(e) = 1;
  else
    elprop(r);
  wniden(r);
}

void run_driver(Run& r) {
  Problem& p = r.p;
  r.iswap = r.ishift = false;
  echo(r);
  r.step_divisor = 2;
  r.maxpts = kMaxPts;
  plot_header(r);
  if (p.ihdata > 0) numerical_setup(r);
  if (p.ivgen == 1) semi_analytical_setup(r);
  if (p.ihdata > 0) vcalbl(r, p.nrows - 1);
  if (p.ifwd + p.irev > 0) {
    r.tlim = p.tmax;
    frpath(r);
  }
  r.tlim = p.tcz;
  cpzone(r);
}

}  // namespace loxvin

int loxvin_entry(kit::Kit& kit) {
  using namespace loxvin;
  kit.spininit();
  auto run = std::make_unique<Run>(kit);
  Run& r = *run;
  const bool have_problem = usable_file(kit, "LOXVIN.SAV");
  r.out.open("LOXVIN.OUT", std::ios::out | std::ios::trunc);
  if (!have_problem) {
    engine::missing_file_screen(kit, "LOXVIN.SAV");
    r.out.close();
    kit.spinexit();
    kit.stop();
  }
  {
    std::ifstream sav("LOXVIN.SAV");
    const rec::ReadOutcome read = read_problem(sav, r.p);
    if (!read.ok()) {
      show_read_error(kit, read);
      kit.stop();
    }
  }
  if (r.p.ihdata > 0) {
    const std::string hedfil = head_file_name(r.p.hedfil);
    if (hedfil.empty() || !usable_file(kit, hedfil)) {
      show_missing_heads(kit);
      kit.spinexit();
      kit.stop();
    }
    r.p.nnod = r.p.nrows * r.p.ncols;
    r.p.nelem = (r.p.nrows - 1) * (r.p.ncols - 1);
    std::ifstream heads(hedfil);
    const rec::ReadOutcome read = read_heads(heads, r);
    if (read.ok() && r.p.numsch == 1) switch_numbering(r);
    if (!read.ok()) {
      r.out.close();
      show_head_read_error(kit, read);
      kit.curson();
      kit.setattr(kit::attr::plain);
      kit.spinexit();
      kit.stop();
    }
  }
  r.plt.open("ZORP.PLT", std::ios::out | std::ios::trunc);
  if (r.p.ihcalc == 1) r.surf.open("SURF.DAT", std::ios::out | std::ios::trunc);
  kit.cursor();
  engine::running_notice(kit, "LOXVIN", 28);
  run_driver(r);
  if (r.p.ihcalc == 1) headc(r);
  r.plt.close();
  r.out.close();
  if (r.p.ihcalc == 1) r.surf.close();
  // A file that could not be written whole (a full disk, a read-only directory) is a failure of
  // the run, not a result.
  if (r.out.fail() || r.plt.fail() || (r.p.ihcalc == 1 && r.surf.fail()))
    kit.runtime_error("LOXVIN", 1);
  kit.curson();
  kit.setattr(kit::attr::plain);
  kit.spinexit();
  kit.stop();
}
