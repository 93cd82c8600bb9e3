// Polar radii, the sort and the percentile rank.
#include "engines/drelan/polar.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

constexpr double kDeg = M_PI / 180;

TEST(DrelanPolar, RayChordCrossingIsExactForObtuseAndAcuteTriangles) {
  // Points on the line x = 100 at 10 and 20 degrees: the radius grows along the chord, where a
  // law-of-sines form with arcsin picks the wrong branch (106.82).
  const double x1 = 100, y1 = 100 * std::tan(10 * kDeg), x2 = 100, y2 = 100 * std::tan(20 * kDeg);
  EXPECT_NEAR(drelan::ray_chord_crossing(15 * kDeg, x1, y1, x2, y2), 100 / std::cos(15 * kDeg),
              1e-9);
  EXPECT_NEAR(100 / std::cos(15 * kDeg), 103.53, 0.005);
  // A chord of a circle of radius 482.044 between 0 and 18 degrees, at 1.2 degrees.
  const double r = 482.044;
  EXPECT_NEAR(drelan::ray_chord_crossing(1.2 * kDeg, r, 0, r * std::cos(18 * kDeg),
                                         r * std::sin(18 * kDeg)),
              480.556, 0.001);
}

// A closed outline on a circle of radius `r`, counter-clockwise from angle 0, `n` segments.
void circle(double r, int n, std::vector<float>& x, std::vector<float>& y) {
  x.clear();
  y.clear();
  for (int i = 0; i <= n; ++i) {
    const double a = 2 * M_PI * i / n;
    x.push_back(static_cast<float>(r * std::cos(a)));
    y.push_back(static_cast<float>(r * std::sin(a)));
  }
}

TEST(DrelanPolar, RadiiOfACirclePolygonAndTheFixedAngleRules) {
  std::vector<float> x, y;
  circle(482.044, 20, x, y);
  drelan::PolarForm pf;
  drelan::conpol(x, y, pf);
  auto r = std::make_unique<drelan::RadiusTable>();
  drelan::polar(x, y, pf, *r, 3);
  // Angles within 0.001 rad of a vertex take the vertex radius; the others lie on a chord.
  const struct {
    int j;
    double radius;
  } expected[] = {{1, 482.044}, {2, 480.56},  {3, 479.29},  {6, 476.76},
                  {8, 476.14},  {11, 476.76}, {17, 476.76}, {18, 482.044},
                  {19, 476.77}, {25, 476.76}, {30, 482.044}};
  for (const auto& e : expected) EXPECT_NEAR((*r)(e.j, 3), e.radius, 0.01) << e.j;
  for (int j = 1; j <= drelan::kAngles; ++j) EXPECT_EQ((*r)(j, 2), 0.0f);  // other runs untouched

  // An outline that stops short of 90 degrees leaves the larger angles at 0.
  std::vector<float> hx(x.begin(), x.begin() + 6), hy(y.begin(), y.begin() + 6);
  drelan::conpol(hx, hy, pf);
  drelan::polar(hx, hy, pf, *r, 4);
  EXPECT_NEAR((*r)(20, 4), 476.76, 0.01);  // 60 degrees, between the vertices at 54 and 72
  EXPECT_EQ((*r)(24, 4), 0.0f);            // 108 degrees: not reached
}

TEST(DrelanPolar, PercentileIndexIsExactOnTheStoredDecimals) {
  // Where a binary product lands just below a half, the stored decimal decides.
  const struct {
    int n;
    float pctl;
    int idx;
  } cases[] = {{10, 0.95f, 10}, {50, 0.53f, 27},    {100, 0.90f, 90},    {10, 0.25f, 3},
               {2, 0.50f, 1},   {100, 0.00f, 1},    {7, 0.50f, 4},       {100, 0.004f, 1},
               {5, 1.5f, 5},    {1000, 1.0f, 1000}, {1000, 0.125f, 125}, {1000, 0.975f, 975},
               {3, 0.5f, 2},    {100, -0.2f, 1}};
  for (const auto& c : cases) {
    EXPECT_EQ(drelan::percentile_index(c.n, c.pctl), c.idx) << c.n << " " << c.pctl;
  }
  EXPECT_EQ(drelan::percent_of(0.5f), 50);
  EXPECT_EQ(drelan::percent_of(0.98f), 98);
  EXPECT_EQ(drelan::percent_of(0.975f), 98);
  EXPECT_EQ(drelan::percent_of(0.005f), 1);
}

TEST(DrelanPolar, HeapsortOrdersAscending) {
  std::vector<float> v = {5, 0, 3, 3, -1, 8, 0, 2, 7};
  drelan::heapsort(v);
  EXPECT_EQ(v, (std::vector<float>{-1, 0, 0, 2, 3, 3, 5, 7, 8}));
  std::vector<float> two = {2, 1};
  drelan::heapsort(two);
  EXPECT_EQ(two, (std::vector<float>{1, 2}));
}

TEST(DrelanPolar, PercentileZoneTakesTheRankAndMirrorsIt) {
  auto r = std::make_unique<drelan::RadiusTable>();
  // Three runs with radii 3, 1, 2 times the angle number.
  for (int j = 1; j <= drelan::kAngles; ++j) {
    (*r)(j, 1) = 3.0f * j;
    (*r)(j, 2) = 1.0f * j;
    (*r)(j, 3) = 2.0f * j;
  }
  drelan::sort_radii(*r, 3);
  std::array<float, drelan::kZonePoints> x, y;
  drelan::percentile_zone(*r, 2, x, y);
  for (int j = 1; j <= drelan::kAngles; ++j) {
    EXPECT_FLOAT_EQ(std::hypot(x[j - 1], y[j - 1]), 2.0f * j);
    EXPECT_GE(y[j - 1], -1e-4f * j);  // the stored last angle lies a hair beyond pi
  }
  for (int i = 1; i <= 29; ++i) {
    EXPECT_EQ(x[29 + i], x[29 - i]);
    EXPECT_EQ(y[29 + i], -y[29 - i]);
  }
  EXPECT_EQ(x[59], x[0]);
  EXPECT_EQ(y[59], y[0]);
  EXPECT_EQ(x[58], x[59]);  // the mirror of point 1 lies on the axis
}

}  // namespace
