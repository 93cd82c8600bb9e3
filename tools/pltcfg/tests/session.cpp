/*
 * Runs PLTCFG through an entry function that takes only the kit, so the probe reaches it by a
 * file-level pointer, set before each session starts.
 */
#include "tools/pltcfg/tests/session.h"

#include "tools/pltcfg/pltcfg.h"

namespace pltcfg::test {

namespace {
VideoProbe* g_probe = nullptr;
int entry(kit::Kit& kit) { return run(kit, *g_probe); }
}  // namespace

Session run_pltcfg(std::string_view keys, VideoProbe* probe) {
  return run_pltcfg(testsupport::seq({keys}), probe);
}

Session run_pltcfg(const std::vector<kit::Key>& keys, VideoProbe* probe) {
  AbsentVideoProbe absent;
  g_probe = probe != nullptr ? probe : &absent;
  return testsupport::run_session(&entry, keys);
}

}  // namespace pltcfg::test
