// The assignment as the plain scan states it, to check the one-pass assignment against: column
// by column, each over the points in file order; a point already used is not matched again; a
// later point on a node gives its head; the first point on a column but on no row stops the
// scan. Takes columns x points steps.
#pragma once

#include <cmath>

#include "engines/loxvin/loxvin_sav.h"
#include "tools/pavrik/conversion.h"

namespace pavrik::test {

inline Assignment plain_scan(const Nodes& n, const std::vector<Point>& p) {
  constexpr std::size_t kNone = static_cast<std::size_t>(-1);
  const auto on = [](double v, float line) { return std::fabs(as_real(v) - line) < kTolerance; };
  Assignment a;
  a.heads.assign(static_cast<std::size_t>(n.count()), 0.0);
  a.point_of.assign(a.heads.size(), -1);
  std::vector<std::size_t> node_of(p.size(), kNone);
  for (std::size_t i = 0; i < n.x.size(); ++i) {
    for (std::size_t k = 0; k < p.size(); ++k) {
      if (node_of[k] != kNone || !on(p[k].x, n.x[i])) continue;
      std::size_t j = 0;
      while (j < n.y.size() && !on(p[k].y, n.y[j])) ++j;
      if (j == n.y.size()) {
        a.stray = static_cast<int>(k);
        a.stray_column = n.x[i];
        return a;
      }
      node_of[k] = j * n.x.size() + i;
      a.point_of[node_of[k]] = static_cast<int>(k);
      a.heads[node_of[k]] = p[k].head;
    }
  }
  for (std::size_t k = 0; k < p.size(); ++k) {
    if (node_of[k] == kNone)
      a.unmatched.push_back(static_cast<int>(k));
    else if (a.point_of[node_of[k]] != static_cast<int>(k))
      a.replaced.push_back(static_cast<int>(k));
  }
  for (std::size_t node = 0; node < a.heads.size(); ++node) {
    if (a.point_of[node] < 0 || !loxvin::sav::grid_head_usable(a.heads[node]))
      a.headless.push_back(static_cast<int>(node) + 1);
  }
  return a;
}

}  // namespace pavrik::test
