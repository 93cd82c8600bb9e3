// Modified Bessel functions of the first and second kind, orders 0 and 1, by the polynomial
// approximations of Abramowitz and Stegun (9.8.1 to 9.8.8).
//
// bessk1/bessi1 take and return 32-bit reals (the leaky-aquifer velocity of the engines works in
// single precision); their polynomials are evaluated in double precision. bk0/bi0 are the 64-bit
// forms used for heads.
#pragma once

namespace drelan {

// K1(x) for x > 0. The branch point x = 2 belongs to the small-argument formula.
float bessk1(float x);

// I1(x). For |x| >= 3.75 the magnitude is returned without the sign of x.
float bessi1(float x);

// K0(x) for x > 0, 64-bit. The branch point x = 2 belongs to the small-argument formula.
double bk0(double x);

// I0(x), 64-bit. The branch point x = 3.75 belongs to the small-argument formula.
double bi0(double x);

}  // namespace drelan
