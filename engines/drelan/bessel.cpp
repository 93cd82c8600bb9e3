#include "engines/drelan/bessel.h"

#include <cmath>

namespace drelan {
namespace {

// Horner evaluation of c[0] + c[1] y + ... + c[N-1] y^(N-1).
template <int N>
double poly(const double (&c)[N], double y) {
  double s = c[N - 1];
  for (int i = N - 2; i >= 0; --i) s = s * y + c[i];
  return s;
}

// A&S 9.8.1: I0 for |x| <= 3.75, in powers of (x/3.75)^2.
constexpr double kI0Small[7] = {1.0,       3.5156229, 3.0899424, 1.2067492,
                                0.2659732, 0.0360768, 0.0045813};
// A&S 9.8.2: sqrt(x) e^-x I0 for x >= 3.75, in powers of 3.75/x.
constexpr double kI0Large[9] = {0.39894228,  0.01328592, 0.00225319,  -0.00157565, 0.00916281,
                                -0.02057706, 0.02635537, -0.01647633, 0.00392377};
// A&S 9.8.3: I1/x for |x| <= 3.75, in powers of (x/3.75)^2.
constexpr double kI1Small[7] = {0.5,        0.87890594, 0.51498869, 0.15084934,
                                0.02658733, 0.00301532, 0.00032411};
// A&S 9.8.4: sqrt(x) e^-x I1 for x >= 3.75, in powers of 3.75/x.
constexpr double kI1Large[9] = {0.39894228, -0.03988024, -0.00362018, 0.00163801, -0.01031555,
                                0.02282967, -0.02895312, 0.01787654,  -0.00420059};
// A&S 9.8.5: K0 + ln(x/2) I0 for 0 < x <= 2, in powers of x^2/4.
constexpr double kK0Small[7] = {-0.57721566, 0.42278420, 0.23069756, 0.03488590,
                                0.00262698,  0.00010750, 0.00000740};
// A&S 9.8.6: sqrt(x) e^x K0 for x >= 2, in powers of 2/x.
constexpr double kK0Large[7] = {1.25331414, -0.07832358, 0.02189568, -0.01062446,
                                0.00587872, -0.00251540, 0.00053208};
// A&S 9.8.7: x (K1 - ln(x/2) I1) for 0 < x <= 2, in powers of x^2/4.
constexpr double kK1Small[7] = {1.0,         0.15443144,  -0.67278579, -0.18156897,
                                -0.01919402, -0.00110404, -0.00004686};
// A&S 9.8.8: sqrt(x) e^x K1 for x >= 2, in powers of 2/x.
constexpr double kK1Large[7] = {1.25331414,  0.23498619, -0.03655620, 0.01504268,
                                -0.00780353, 0.00325614, -0.00068245};

}  // namespace

float bessi1(float x) {
  const double ax = std::fabs(static_cast<double>(x));
  if (ax < 3.75) {
    const double t = static_cast<double>(x) / 3.75;
    return static_cast<float>(static_cast<double>(x) * poly(kI1Small, t * t));
  }
  return static_cast<float>(std::exp(ax) / std::sqrt(ax) * poly(kI1Large, 3.75 / ax));
}

float bessk1(float x) {
  const double xd = x;
  if (xd <= 2.0) {
    const double i1 = bessi1(x);
    return static_cast<float>(std::log(xd / 2.0) * i1 + (1.0 / xd) * poly(kK1Small, xd * xd / 4.0));
  }
  return static_cast<float>(std::exp(-xd) / std::sqrt(xd) * poly(kK1Large, 2.0 / xd));
}

double bi0(double x) {
  const double ax = std::fabs(x);
  if (ax <= 3.75) {
    const double t = x / 3.75;
    return poly(kI0Small, t * t);
  }
  return std::exp(ax) / std::sqrt(ax) * poly(kI0Large, 3.75 / ax);
}

double bk0(double x) {
  if (x <= 2.0) return -std::log(x / 2.0) * bi0(x) + poly(kK0Small, x * x / 4.0);
  return std::exp(-x) / std::sqrt(x) * poly(kK0Large, 2.0 / x);
}

}  // namespace drelan
