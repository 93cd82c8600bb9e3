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
  // start plus (sign times) the well terms at (x, y), added one by one: each squared distance
  // raised to at least the well's radius (the radius itself, as the grid's floor is defined),
  // wells without a rate skipped.
  float well_terms(float start, float sign, float x, float y) const;
  float findcon() const;

  const Problem& p_;
  float cosa_, sina_, b4_, c_;
};

}  // namespace fenqal
