#include "tools/pltcfg/tests/session.h"

#include "tools/pltcfg/pltcfg.h"

namespace pltcfg::test {

namespace {
VideoProbe* g_probe = nullptr;
int entry(kit::Kit& kit) { return run(kit, *g_probe); }
}  // namespace

std::string Shot::at(int row, int col, int len) const {
  std::string s;
  for (int c = col; c < col + len && c < kit::kCols; ++c) {
    const unsigned char ch = cells[row][c].ch;
    s += ch == 0 ? ' ' : static_cast<char>(ch);
  }
  return s;
}

std::optional<kit::Key> Recorder::read_key(int timeout_ms) {
  shots.push_back({cells()});
  return HeadlessBackend::read_key(timeout_ms);
}

const Shot* Session::find(int row, int col, std::string_view text) const {
  for (const Shot& s : shots) {
    if (s.at(row, col, static_cast<int>(text.size())) == text) return &s;
  }
  return nullptr;
}

Session run_pltcfg(std::string_view keys, VideoProbe* probe) {
  AbsentVideoProbe absent;
  g_probe = probe != nullptr ? probe : &absent;
  Recorder b;
  b.push_text(keys);
  Session r;
  r.exit = kit::run_program(b, &entry);
  r.shots = b.shots;
  r.beeps = b.beeps();
  r.last_screen = b.screen_text();
  return r;
}

}  // namespace pltcfg::test
