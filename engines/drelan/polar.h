// Polar reduction of capture-zone outlines: each run's outline, in the well's local frame, is
// reduced to its radii at 30 fixed angles; after the last run the radii of each angle are sorted
// and a percentile zone takes, at every angle, the radius of the chosen rank.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "records/table.h"

namespace drelan {

inline constexpr int kAngles = 30;
inline constexpr int kZonePoints = 60;

// The fixed polar angles, radians as stored: 0 to 12 degrees in steps of 1.2, to 24 in steps of
// 2.4, then 30, 36, 48 and on to 180 in steps of 12.
extern const rec::Table<float, kAngles> kAng;

// Radius of every run at every angle; 0 where a run's outline did not reach an angle.
using RadiusTable = rec::Table2<float, kAngles, 1000>;

// CONPOL: the outline's points as distance from the well and angle from the local +x axis,
// folded into [0, pi]; entries 0..n-1 hold points 1..n.
struct PolarForm {
  std::vector<double> prad, pang;
};
void conpol(std::span<const float> x, std::span<const float> y, PolarForm& pf);

// POLAR: the radii of the outline (x, y, with its polar form) at the fixed angles into column
// `iter` of the table. Between two points the radius is where the ray crosses their chord.
void polar(std::span<const float> x, std::span<const float> y, const PolarForm& pf, RadiusTable& r,
           int iter);

// The crossing of the ray at angle `a` from the origin with the chord from (x1, y1) to (x2, y2),
// as a distance along the ray.
double ray_chord_crossing(double a, double x1, double y1, double x2, double y2);

// SORT: ascending heapsort in place.
void heapsort(std::span<float> ra);

// The rank of a percentile among n sorted runs: round(n * PCTL), halves up, within 1..n. PCTL is
// taken as the decimal the problem file holds (the shortest decimal that reads back to the same
// float) and the product is formed exactly, so 0.95 of 10 runs is rank 10 on every machine.
int percentile_index(int n, float pctl);
// round(100 * PCTL) the same way: the percentile as printed.
int percent_of(float pctl);

// Sorts every angle's radii over runs 1..n (GETRAD's first step).
void sort_radii(RadiusTable& r, int n);

// The percentile zone of rank idx in the local frame: points 1..30 along the fixed angles, 31..59
// their mirror images in the x axis from angle 29 back to angle 1, point 60 repeating point 1.
void percentile_zone(const RadiusTable& r, int idx, std::array<float, kZonePoints>& x,
                     std::array<float, kZonePoints>& y);

}  // namespace drelan
