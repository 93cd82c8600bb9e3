// Key scripts for the tests: typed text and special keys in one list.
#pragma once

#include "screen/kit.h"
#include "testsupport/session.h"

namespace formtest {

using testsupport::KeyOrText;
using testsupport::seq;

inline constexpr kit::Key kCtrlA{1, false};
inline constexpr kit::Key kAltX{0x2D, true};
inline constexpr kit::Key kF3{0x3D, true};

}  // namespace formtest
