#include "engines/fenqal/heads.h"

#include <cmath>

namespace fenqal {
namespace {

// The head grid keeps its own stored constants for 2 pi and 4 pi.
constexpr float kTwoPiHeads = 6.2832f;
constexpr float kFourPi = 12.566371f;

}  // namespace

HeadField::HeadField(const Problem& p) : p_(p) {
  const float alpha = p.angle * kTwoPiHeads / 360.0f;
  cosa_ = std::cos(alpha);
  sina_ = std::sin(alpha);
  b4_ = kFourPi * p.thick;
  c_ = findcon();
}

float HeadField::well_terms(float start, float sign, float x, float y, Floor floor) const {
  const WellTable& w = p_.wells;
  float sum = start;
  auto add = [&](int k) {
    const float q = w.qw(k);
    // Start points and wells without a rate add nothing, and must not reach the logarithm.
    if (std::fabs(q) < kZeroRate) return;
    const float dx = x - w.xw(k), dy = y - w.yw(k);
    float s = dx * dx + dy * dy;
    if (floor == Floor::Radius ? s < w.rw(k) : !(s > 0.0f)) s = w.rw(k);
    sum = sum + sign * (q / b4_ * std::log(s));
  };
  // Pumping entries first, then the injection entries.
  for (int k = p_.nrw + 1; k <= p_.ntot; ++k) add(k);
  for (int k = 1; k <= p_.nrw; ++k) add(k);
  return sum;
}

// The reference point takes each well's true distance, however close; only a reference point
// on a well's centre, whose logarithm does not exist, takes the well's floor of the grid.
float HeadField::findcon() const {
  return well_terms(p_.condkx * p_.href + p_.dflux * (p_.xref * cosa_ + p_.yref * sina_), -1.0f,
                    p_.xref, p_.yref, Floor::CentreOnly);
}

float HeadField::head(float x, float y) const {
  const float phi = well_terms(-p_.dflux * (x * cosa_ + y * sina_), 1.0f, x, y, Floor::Radius);
  return (phi + c_) / p_.condkx;
}

}  // namespace fenqal
