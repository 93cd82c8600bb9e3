// The search for the grid line a coordinate lies on: the first line within the matching
// tolerance, as a scan from the first line finds it, without scanning. Lines, coordinates and
// their differences are 32-bit reals.
#pragma once

#include <cstddef>
#include <vector>

namespace pavrik {

class LineIndex {
 public:
  explicit LineIndex(const std::vector<float>& lines);
  // The 0-based index of the first line within the tolerance of v, or -1.
  int first(float v) const;

 private:
  int scan(float v) const;
  int bisect(float v) const;
  int at(std::size_t i, float v) const;

  std::vector<float> lines_;
  bool ascending_ = false;
  // Ascending lines only: the span of the lines cut into equal buckets, each with the first
  // line that a coordinate in it can lie on (none when the span is not a finite width).
  double origin_ = 0, buckets_per_unit_ = 0;
  std::vector<std::size_t> start_;
};

}  // namespace pavrik
