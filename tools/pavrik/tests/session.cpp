#include "tools/pavrik/tests/session.h"

int pavrik_entry(kit::Kit& kit);

namespace pavrik::test {

const Shot* Session::find(int row, int col, std::string_view text) const {
  for (const Shot& s : shots) {
    if (s.shows(row, col, text)) return &s;
  }
  return nullptr;
}

Session run_pavrik(const std::vector<kit::Key>& keys) {
  testsupport::Recorder b;
  for (const kit::Key& k : keys) b.push(k);
  Session r;
  r.exit = kit::run_program(b, &pavrik_entry);
  r.shots = b.shots;
  r.beeps = b.beeps();
  r.last_screen = b.screen_text();
  return r;
}

std::vector<kit::Key> to_grid(int iopt, std::string_view infil, std::string_view outfil,
                              int imodtp) {
  std::vector<kit::Key> k = key_script({std::to_string(iopt), infil, "\r", outfil, "\r"});
  if (iopt == 2) k.push_back({'0' + imodtp, false});
  return k;
}

}  // namespace pavrik::test
