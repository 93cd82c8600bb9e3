// Whole PLTCFG runs on the headless backend: a script of keys, the screen at every key read,
// and the adapter probe the run sees.
#pragma once

#include <string>
#include <vector>

#include "testsupport/session.h"
#include "tools/pltcfg/adapter.h"

namespace pltcfg::test {

using testsupport::Shot;

struct Session {
  kit::ProgramExit exit;
  std::vector<Shot> shots;
  int beeps = 0;
  std::string last_screen;  // after the run ended
  const Shot* find(int row, int col, std::string_view text) const;
};

// Runs PLTCFG in the current directory on the keys (typed text; "\x1b" is Esc, "\r" Enter),
// with the probe of a system without PC video services unless one is given.
Session run_pltcfg(std::string_view keys, VideoProbe* probe = nullptr);

}  // namespace pltcfg::test
