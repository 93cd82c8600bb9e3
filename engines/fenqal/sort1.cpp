/*
 * Bubble passes swap neighbours; the last swap's position bounds the next pass, so a pass without
 * a swap ends the sort.
 */
#include "engines/fenqal/sort1.h"

#include <algorithm>
#include <utility>

namespace fenqal {

void sort1(std::span<float> times, int n) {
  int m = std::min<int>(n, static_cast<int>(times.size()));
  while (m >= 2) {
    int last = 0;
    for (int i = 1; i <= m - 1; ++i) {
      if (times[i - 1] > times[i]) {
        std::swap(times[i - 1], times[i]);
        last = i;
      }
    }
    m = last;
  }
}

}  // namespace fenqal
