// Whole PRETB runs on the headless backend for the tests, and the problem file of the reference
// session.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "editors/pretb/problem.h"
#include "screen/kit.h"
#include "testsupport/session.h"
#include "testsupport/testsupport.h"

int pretb_entry(kit::Kit& kit);

namespace pretb::test {

using testsupport::KeyOrText;
using testsupport::Recorder;
using testsupport::seq;
using testsupport::Session;
using testsupport::Shot;

// Runs PRETB in the current directory on the keys.
Session run_pretb(const std::vector<kit::Key>& keys);

// The file the reference session writes: one well with a hybrid zone, head grid on.
inline constexpr std::string_view kHybrid =
    "T2 HYBRID                                         \n"
    "       0.0    2000.0       0.0    2000.0      20.0    0    1\n"
    "    1\n"
    "    1000.0    1000.0     500.0     100.0  0.005000      0.00      0.20     10.00\n"
    "    0      0.00      0.00\n"
    "    1   3650.00    0    0\n"
    "   20   30   100.000   100.000    50.000\n";

// The problem of kHybrid, and a copy of well `from` as well `to`.
Problem hybrid_problem();
void copy_well(Problem& p, int from, int to);

using testsupport::replaced;

}  // namespace pretb::test
