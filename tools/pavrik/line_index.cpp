#include "tools/pavrik/line_index.h"

#include <algorithm>
#include <cmath>

#include "tools/pavrik/conversion.h"

namespace pavrik {

namespace {

// A line too far below v to match, and no line before it either when the lines ascend: over
// ascending lines the rounded difference v - line falls as the line rises, so the lines within
// the tolerance are one run that begins at the first line that is not below v.
bool below(float line, float v) { return !(v - line < kTolerance); }

bool within(float line, float v) { return std::fabs(v - line) < kTolerance; }

constexpr std::size_t kBucketsPerLine = 4;

}  // namespace

LineIndex::LineIndex(const std::vector<float>& lines) : lines_(lines) {
  ascending_ = std::adjacent_find(lines_.begin(), lines_.end(),
                                  [](float a, float b) { return !(a <= b); }) == lines_.end();
  if (!ascending_ || lines_.empty()) return;
  const double margin = 2.0 * kTolerance;
  origin_ = lines_.front() - margin;
  const double span = lines_.back() + margin - origin_;
  const std::size_t buckets = kBucketsPerLine * lines_.size();
  buckets_per_unit_ = static_cast<double>(buckets) / span;
  if (!std::isfinite(origin_) || !std::isfinite(buckets_per_unit_) || !(buckets_per_unit_ > 0))
    return;
  // A coordinate in bucket b is at least its lower edge: the lines more than twice the
  // tolerance below the edge are below it (their rounded difference is at least the tolerance).
  start_.resize(buckets);
  for (std::size_t b = 0; b < buckets; ++b) {
    const double edge = origin_ + static_cast<double>(b) / buckets_per_unit_;
    start_[b] = static_cast<std::size_t>(
        std::lower_bound(lines_.begin(), lines_.end(), edge - margin,
                         [](float line, double bound) { return line < bound; }) -
        lines_.begin());
  }
}

int LineIndex::first(float v) const {
  if (!ascending_) return scan(v);
  if (start_.empty()) return bisect(v);
  const double t = (v - origin_) * buckets_per_unit_;
  const std::size_t last = start_.size() - 1;
  std::size_t b = 0;
  if (t >= 1) b = t < static_cast<double>(last) ? static_cast<std::size_t>(t) : last;
  std::size_t i = start_[b];
  // The bucket only narrows the search: its first line is taken when the line before it is
  // below v (the rounding of t can put v in a neighbouring bucket).
  if (i > 0 && !below(lines_[i - 1], v)) return bisect(v);
  while (i < lines_.size() && below(lines_[i], v)) ++i;
  return at(i, v);
}

int LineIndex::scan(float v) const {
  const auto it =
      std::find_if(lines_.begin(), lines_.end(), [v](float line) { return within(line, v); });
  return it == lines_.end() ? -1 : static_cast<int>(it - lines_.begin());
}

// The first line not below v, by a bisection without branches.
int LineIndex::bisect(float v) const {
  if (lines_.empty()) return -1;
  const float* base = lines_.data();
  for (std::size_t n = lines_.size(); n > 1;) {
    const std::size_t half = n / 2;
    base = below(base[half - 1], v) ? base + half : base;
    n -= half;
  }
  return at(static_cast<std::size_t>(base - lines_.data()) + (below(*base, v) ? 1 : 0), v);
}

// Line i when it is within the tolerance of v; the first line not below v is the only one that
// can be.
int LineIndex::at(std::size_t i, float v) const {
  return i < lines_.size() && within(lines_[i], v) ? static_cast<int>(i) : -1;
}

}  // namespace pavrik
