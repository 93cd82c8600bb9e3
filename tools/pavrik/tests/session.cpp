/*
 * Runs PAVRIK on scripted keys and builds the keys that lead to its grid screen.
 */
#include "tools/pavrik/tests/session.h"

int pavrik_entry(kit::Kit& kit);

namespace pavrik::test {

Session run_pavrik(const std::vector<kit::Key>& keys) {
  return testsupport::run_session(&pavrik_entry, keys);
}

std::vector<kit::Key> to_grid(int iopt, std::string_view infil, std::string_view outfil,
                              int imodtp) {
  std::vector<kit::Key> k = key_script({std::to_string(iopt), infil, "\r", outfil, "\r"});
  // Only option 2 asks for the model type, one digit without Enter: imodtp 2 gives '2'.
  if (iopt == 2) k.push_back({'0' + imodtp, false});
  return k;
}

}  // namespace pavrik::test
