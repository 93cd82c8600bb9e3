/*
 * Finds the velocity at a point in two stages. leaky_factors reduces an aquifer to a few
 * constants, then well_flux and the uniform flow are added at each point.
 */
#include "engines/drelan/leaky.h"

#include <cmath>

#include "engines/drelan/bessel.h"

namespace drelan {
namespace {

void well_flux(const LeakyFactors& f, float x, float y, float& fx, float& fy) {
  const float r = std::sqrt(x * x + y * y);
  // Returns before the divisions by r, which also covers offsets so small that their squares
  // underflow to 0.
  if (!(r > 0)) {
    fx = fy = 0;
    return;
  }
  const float g = f.c_over_l * bessk1(r / f.l);
  fx = -g * x / r;
  fy = -g * y / r;
}

}  // namespace

LeakyFactors leaky_factors(const LeakyAquifer& a) {
  LeakyFactors f;
  const float c = a.qw / (2.0f * 3.1416f * a.thick);
  f.l = std::sqrt(a.transm * a.bprim / a.kprim);
  f.c_over_l = c / f.l;
  const float v0 = a.gradt * a.transm / (a.poros * a.thick);
  f.ux = v0 * std::cos(a.flowan);
  f.uy = v0 * std::sin(a.flowan);
  f.poros = a.poros;
  return f;
}

void lcf(const LeakyAquifer& a, float x, float y, float& fx, float& fy) {
  well_flux(leaky_factors(a), x, y, fx, fy);
}

void lconvel(const LeakyFactors& f, float x, float y, float& vx, float& vy) {
  float fx = 0, fy = 0;
  well_flux(f, x, y, fx, fy);
  // Only the well's flux is divided here, because leaky_factors already divided the ambient part
  // by porosity.
  vx = f.ux + fx / f.poros;
  vy = f.uy + fy / f.poros;
}

void lconvel(const LeakyAquifer& a, float x, float y, float& vx, float& vy) {
  lconvel(leaky_factors(a), x, y, vx, vy);
}

}  // namespace drelan
