// The powers of ten that a double holds exactly, 10^0 to 10^22: a product or a quotient with one
// of them is rounded once, as the exact operation would be, which the short roads of the
// number texts build on.
#pragma once

namespace rec {

inline constexpr double kExactPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                          1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                          1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
inline constexpr int kLargestExactPower = 22;

}  // namespace rec
