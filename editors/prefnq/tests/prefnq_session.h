// Whole PREFNQ runs on the headless backend for the tests, and the files of the reference
// sessions.
#pragma once

#include <string_view>
#include <vector>

#include "screen/kit.h"
#include "testsupport/session.h"
#include "testsupport/testsupport.h"

int prefnq_entry(kit::Kit& kit);

namespace prefnq::test {

using testsupport::seq;
using testsupport::Session;
using testsupport::Shot;

// Runs PREFNQ in the current directory on the keys.
inline Session run_prefnq(const std::vector<kit::Key>& keys) {
  return testsupport::run_session(&prefnq_entry, keys);
}

// Capture-zone mode: one injection well, one pumping well, two reverse start points (the first
// typed on the pumping well and moved off it by its radius), the front times sorted.
inline constexpr std::string_view kCapture =
    "T1 CAPTURE                                        \n"
    "    1    1      0.00      0.00              1    0    2    T    0\n"
    "    100.00     10.00      0.20  0.005000      0.00      0.00\n"
    "               200.0    1800.0     100.0      0.10      0.00      0.00 0 0 0\n"
    "              1000.0    1000.0     500.0      0.10      0.00      0.0012 1 0\n"
    "   AMBIENT    1000.1    1000.0       0.0       0.5       0.0       0.0 0 0 0\n"
    "   AMBIENT     500.0    1200.0       0.0       0.5       0.0       0.0 0 0 0\n"
    "    2         365.00   1825.00\n"
    "   3650.00     10.00    0    0\n"
    "       0.0    2000.0       0.0    2000.0\n";

// Front mode in feet: one injection well, one forward start point typed on it, seven times.
inline constexpr std::string_view kFronts =
    "T2 FRONTS                                         \n"
    "    1    0      0.00      0.00              2    1    0    F    0\n"
    "     50.00      5.00      0.25  0.001000     90.00      0.30\n"
    "                 0.0       0.0    2000.0      0.30      0.00      0.0012 2 0\n"
    "AMBIENT          0.3       0.0       0.0       0.5       0.0       0.0 0 0 0\n"
    "    7         100.00    200.00    300.00    400.00    500.00    600.00    700.00\n"
    "   1000.00      5.00    0    0\n"
    "    -500.0     500.0    -500.0     500.0\n";

}  // namespace prefnq::test
