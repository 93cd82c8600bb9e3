// Heads on the head-plot grid: the regional gradient plus the Thiem term of every well with a
// rate, shifted by the constant that puts the reference head at the reference point (FINDCON).
#pragma once

#include "engines/fenqal/problem.h"

namespace fenqal {

class HeadField {
 public:
  explicit HeadField(const Problem& p);
  // The head at (x, y).
  float head(float x, float y) const;
  float constant() const { return c_; }

 private:
  // How a squared distance is raised before its logarithm: on the grid to at least the well's
  // radius (the radius itself, as the grid's floor is defined); at the reference point only
  // when it is zero.
  enum class Floor { Radius, CentreOnly };
  // start plus (sign times) the well terms at (x, y), added one by one, wells without a rate
  // skipped.
  float well_terms(float start, float sign, float x, float y, Floor floor) const;
  float findcon() const;

  const Problem& p_;
  float cosa_, sina_, b4_, c_;
};

}  // namespace fenqal
