// Whole PLTCFG runs on the headless backend, with the adapter probe the run sees.
#pragma once

#include <string_view>
#include <vector>

#include "testsupport/session.h"
#include "tools/pltcfg/adapter.h"

namespace pltcfg::test {

using testsupport::Session;
using testsupport::Shot;

// Runs PLTCFG in the current directory on the keys (typed text; "\x1b" is Esc, "\r" Enter),
// with the probe of a system without PC video services unless one is given.
Session run_pltcfg(std::string_view keys, VideoProbe* probe = nullptr);
Session run_pltcfg(const std::vector<kit::Key>& keys, VideoProbe* probe = nullptr);

}  // namespace pltcfg::test
