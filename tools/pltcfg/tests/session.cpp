#include "tools/pltcfg/tests/session.h"

#include "tools/pltcfg/pltcfg.h"

namespace pltcfg::test {

namespace {
VideoProbe* g_probe = nullptr;
int entry(kit::Kit& kit) { return run(kit, *g_probe); }
}  // namespace

Session run_pltcfg(std::string_view keys, VideoProbe* probe) {
  AbsentVideoProbe absent;
  g_probe = probe != nullptr ? probe : &absent;
  return testsupport::run_session(&entry, testsupport::seq({keys}));
}

}  // namespace pltcfg::test
