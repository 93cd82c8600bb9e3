// Whole PLTCFG runs on the headless backend: a script of keys, the screen at every key read,
// and the adapter probe the run sees.
#pragma once

#include <string>
#include <vector>

#include "screen/headless.h"
#include "tools/pltcfg/adapter.h"

namespace pltcfg::test {

struct Shot {
  kit::Cells cells;
  std::string at(int row, int col, int len) const;
  int attr(int row, int col) const { return cells[row][col].attr; }
};

class Recorder : public kit::HeadlessBackend {
 public:
  std::optional<kit::Key> read_key(int timeout_ms) override;
  std::vector<Shot> shots;
};

struct Session {
  kit::ProgramExit exit;
  std::vector<Shot> shots;
  int beeps = 0;
  std::string last_screen;
  // The first screen that shows `text` at (row, col), or null.
  const Shot* find(int row, int col, std::string_view text) const;
};

// Runs PLTCFG in the current directory on the keys (typed text; "\x1b" is Esc, "\r" Enter),
// with the probe of a system without PC video services unless one is given.
Session run_pltcfg(std::string_view keys, VideoProbe* probe = nullptr);

}  // namespace pltcfg::test
