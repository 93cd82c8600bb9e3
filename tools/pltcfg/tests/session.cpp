#include "tools/pltcfg/tests/session.h"

#include "tools/pltcfg/pltcfg.h"

namespace pltcfg::test {

namespace {
VideoProbe* g_probe = nullptr;
int entry(kit::Kit& kit) { return run(kit, *g_probe); }
}  // namespace

const Shot* Session::find(int row, int col, std::string_view text) const {
  for (const Shot& s : shots) {
    if (s.shows(row, col, text)) return &s;
  }
  return nullptr;
}

Session run_pltcfg(std::string_view keys, VideoProbe* probe) {
  AbsentVideoProbe absent;
  g_probe = probe != nullptr ? probe : &absent;
  testsupport::Recorder b;
  b.push_text(keys);
  Session r;
  r.exit = kit::run_program(b, &entry);
  r.shots = b.shots;
  r.beeps = b.beeps();
  r.last_screen = b.screen_text();
  return r;
}

}  // namespace pltcfg::test
