// Whole PAVRIK runs on the headless backend.
#pragma once

#include <string_view>
#include <vector>

#include "testsupport/session.h"
#include "testsupport/testsupport.h"

namespace pavrik::test {

using testsupport::Session;
using testsupport::Shot;
inline std::vector<kit::Key> key_script(std::initializer_list<testsupport::KeyOrText> parts) {
  return testsupport::seq(parts);
}

// Runs PAVRIK in the current directory on the keys.
Session run_pavrik(const std::vector<kit::Key>& keys);

// The keys of a run up to the grid screen: the option, the two names, the model type (option 2).
std::vector<kit::Key> to_grid(int iopt, std::string_view infil, std::string_view outfil,
                              int imodtp);

}  // namespace pavrik::test
