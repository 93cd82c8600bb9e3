#include "engines/drelan/leaky.h"

#include <cmath>

#include "engines/drelan/bessel.h"

namespace drelan {

void lcf(const LeakyAquifer& a, float x, float y, float& fx, float& fy) {
  const float r = std::sqrt(x * x + y * y);
  if (!(r > 0)) {
    fx = fy = 0;
    return;
  }
  const float c = a.qw / (2.0f * 3.1416f * a.thick);
  const float l = std::sqrt(a.transm * a.bprim / a.kprim);
  const float f = (c / l) * bessk1(r / l);
  fx = -f * x / r;
  fy = -f * y / r;
}

void lconvel(const LeakyAquifer& a, float x, float y, float& vx, float& vy) {
  float fx = 0, fy = 0;
  lcf(a, x, y, fx, fy);
  const float v0 = a.gradt * a.transm / (a.poros * a.thick);
  vx = v0 * std::cos(a.flowan) + fx / a.poros;
  vy = v0 * std::sin(a.flowan) + fy / a.poros;
}

}  // namespace drelan
