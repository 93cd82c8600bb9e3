/*
 * Reduces run outlines to radii at fixed angles and builds a percentile outline from them. For
 * each run, conpol supplies the polar form that polar needs to fill that run's column. Once the
 * columns are filled, sort_radii orders each angle separately, so a column then stands for a rank
 * and no longer for a run. percentile_index chooses the rank that percentile_zone turns back into
 * points.
 */
#include "engines/drelan/polar.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

namespace drelan {
namespace {

rec::Table<float, kAngles> make_angles() {
  constexpr float kStored[kAngles] = {0.0f,     0.02094f, 0.04189f, 0.06283f, 0.08378f, 0.10472f,
                                      0.12567f, 0.14661f, 0.16755f, 0.1885f,  0.2094f,  0.25133f,
                                      0.2932f,  0.3351f,  0.37699f, 0.4189f,  0.5236f,  0.628f,
                                      0.838f,   1.0472f,  1.2566f,  1.4667f,  1.6755f,  1.885f,
                                      2.094f,   2.304f,   2.513f,   2.723f,   2.932f,   3.1416f};
  rec::Table<float, kAngles> t;
  for (int j = 1; j <= kAngles; ++j) t(j) = kStored[j - 1];
  return t;
}

constexpr double kAngleTolerance = 0.001;

}  // namespace

const rec::Table<float, kAngles> kAng = make_angles();

void conpol(std::span<const float> x, std::span<const float> y, PolarForm& pf) {
  const std::size_t n = x.size();
  pf.prad.assign(n, 0.0);
  pf.pang.assign(n, 0.0);
  for (std::size_t i = 0; i < n; ++i) {
    const double xi = x[i], yi = y[i];
    const double r = std::sqrt(xi * xi + yi * yi);
    pf.prad[i] = r;
    // The arc cosine ignores the sign of y, which folds the lower half onto the upper. The clamp
    // stops rounding from pushing the ratio past 1, where acos gives NaN.
    pf.pang[i] = r > 0 ? std::acos(std::clamp(xi / r, -1.0, 1.0)) : 0.0;
  }
}

double ray_chord_crossing(double a, double x1, double y1, double x2, double y2) {
  // With u the unit ray and d the chord, r u = P1 + t d; crossing both sides with d gives
  // r (u x d) = P1 x d.
  const double ux = std::cos(a), uy = std::sin(a);
  const double dx = x2 - x1, dy = y2 - y1;
  const double den = ux * dy - uy * dx;
  // A zero denominator means the ray is parallel to the chord, or the chord has no length, so the
  // distance of its first end stands in.
  if (den == 0) return std::hypot(x1, y1);
  return (x1 * dy - y1 * dx) / den;
}

void polar(std::span<const float> x, std::span<const float> y, const PolarForm& pf, RadiusTable& r,
           int iter) {
  const std::size_t n = pf.prad.size();
  for (int j = 1; j <= kAngles; ++j) {
    const double a = kAng(j);
    // The first segment that matches wins. If none does, the table cell keeps the value it had.
    for (std::size_t i = 0; i + 1 < n; ++i) {
      // The two end angles depend on this tolerance: no folded angle lies below 0, and none
      // exceeds pi, which is slightly less than the stored 3.1416, so neither can be bracketed by
      // the test further down.
      if (std::fabs(a - pf.pang[i]) <= kAngleTolerance) {
        r(j, iter) = static_cast<float>(pf.prad[i]);
        break;
      }
      if (std::fabs(pf.pang[i + 1] - a) <= kAngleTolerance) {
        r(j, iter) = static_cast<float>(pf.prad[i + 1]);
        break;
      }
      // Only a segment whose angle increases along the outline can be crossed here.
      if (pf.pang[i] < a && a < pf.pang[i + 1]) {
        // The points folded into the upper half plane, as their folded angles describe them.
        r(j, iter) = static_cast<float>(
            ray_chord_crossing(a, x[i], std::fabs(y[i]), x[i + 1], std::fabs(y[i + 1])));
        break;
      }
    }
  }
}

void heapsort(std::span<float> ra) {
  const std::size_t n = ra.size();
  if (n < 2) return;
  // Sifts ra[i] down within ra[0..len).
  auto sift = [&ra](std::size_t i, std::size_t len) {
    const float v = ra[i];
    std::size_t child = 2 * i + 1;
    while (child < len) {
      if (child + 1 < len && ra[child] < ra[child + 1]) ++child;
      if (!(v < ra[child])) break;
      ra[i] = ra[child];
      i = child;
      child = 2 * i + 1;
    }
    ra[i] = v;
  };
  // Builds a heap with the largest value on top, starting at the last parent: for n = 5 it sifts
  // 1, then 0. The decrement inside the test lets the unsigned index stop after 0.
  for (std::size_t i = n / 2; i-- > 0;) sift(i, n);
  for (std::size_t len = n - 1; len > 0; --len) {
    // The largest remaining value moves to the end, and the heap shrinks by one before it is
    // repaired.
    std::swap(ra[0], ra[len]);
    sift(0, len);
  }
}

namespace {

// round(m * v) for v >= 0 as the shortest decimal of v, in integers; values beyond the reach of
// a percentile are clamped by the callers' ranges first.
long long round_times(long long m, float v) {
  // Written so that NaN also gives 0.
  if (!(v > 1e-6f)) return 0;
  if (v > 100.0f) v = 100.0f;
  char buf[64];
  const auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
  long long digits = 0, scale = 1;
  bool fraction = false;
  for (const char* c = buf; c != res.ptr; ++c) {
    if (*c == '.') {
      fraction = true;
      continue;
    }
    if (fraction && scale >= 100000000000000LL) break;  // beyond 14 decimals nothing counts
    digits = digits * 10 + (*c - '0');
    if (fraction) scale *= 10;
  }
  // Adding scale before dividing by twice scale rounds halves up. For m = 10 and v = 0.95, digits
  // is 95 and scale 100, so (1900 + 100) / 200 = 10.
  return (2 * m * digits + scale) / (2 * scale);
}

}  // namespace

int percent_of(float pctl) {
  return pctl < 0 ? -static_cast<int>(round_times(100, -pctl))
                  : static_cast<int>(round_times(100, pctl));
}

int percentile_index(int n, float pctl) {
  const long long idx = pctl < 0 ? 0 : round_times(n, pctl);
  // A product that rounds to 0 becomes rank 1, and so does n = 0, since the upper limit is kept
  // from falling below the lower.
  return static_cast<int>(std::clamp<long long>(idx, 1, std::max(n, 1)));
}

void sort_radii(RadiusTable& r, int n) {
  std::vector<float> work(static_cast<std::size_t>(std::max(n, 0)));
  for (int j = 1; j <= kAngles; ++j) {
    for (int i = 1; i <= n; ++i) work[i - 1] = r(j, i);
    heapsort(work);
    for (int i = 1; i <= n; ++i) r(j, i) = work[i - 1];
  }
}

void percentile_zone(const RadiusTable& r, int idx, std::array<float, kZonePoints>& x,
                     std::array<float, kZonePoints>& y) {
  for (int j = 1; j <= kAngles; ++j) {
    const float rad = r(j, idx);
    x[j - 1] = rad * std::cos(kAng(j));
    y[j - 1] = rad * std::sin(kAng(j));
  }
  // The index runs backwards: i = 1 fills index 30 from index 28, and i = 29 fills index 58 from
  // index 0.
  for (int i = 1; i <= kAngles - 1; ++i) {
    x[kAngles + i - 1] = x[kAngles - i - 1];
    y[kAngles + i - 1] = -y[kAngles - i - 1];
  }
  x[kZonePoints - 1] = x[0];
  y[kZonePoints - 1] = y[0];
}

}  // namespace drelan
