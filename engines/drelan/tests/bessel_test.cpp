// Bessel functions against high-precision reference values and identities that need no table.
#include "engines/drelan/bessel.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct Ref {
  double x, i0, i1, k0, k1;
};

// Reference values from a high-precision evaluation.
constexpr Ref kRefs[] = {
    {0.001, 1.00000025000, 5.00000062500e-4, 7.02368880056, 999.996238156},
    {0.01, 1.00002500016, 5.00006250026e-3, 4.72124473016, 99.9738941183},
    {0.1, 1.00250156293, 0.0500625260471, 2.42706902470, 9.85384478087},
    {0.5, 1.06348337074, 0.257894305391, 0.924419071228, 1.65644112000},
    {1, 1.26606587775, 0.565159103992, 0.421024438241, 0.601907230197},
    {1.5, 1.64672318977, 0.981666428578, 0.213805562648, 0.277387800457},
    {2, 2.27958530234, 1.59063685464, 0.113893872750, 0.139865881817},
    {2.5, 3.28983914405, 2.51671624529, 0.0623475532004, 0.0738908163477},
    {3, 4.88079258587, 3.95337021740, 0.0347395043863, 0.0401564311282},
    {3.75, 9.11894586084, 7.78001522982, 0.0147742508771, 0.0166381917547},
    {5, 27.2398718236, 24.3356421425, 3.69109833404e-3, 4.04461344545e-3},
    {10, 2815.71662847, 2670.98830370, 1.77800623162e-5, 1.86487734538e-5},
};

double rel(double got, double want) { return std::fabs(got - want) / std::fabs(want); }

TEST(Bessel, MatchesReferenceValues) {
  for (const Ref& r : kRefs) {
    SCOPED_TRACE(r.x);
    // The 64-bit forms carry only the polynomials' own error.
    EXPECT_LT(rel(drelan::bi0(r.x), r.i0), 5e-8);
    EXPECT_LT(rel(drelan::bk0(r.x), r.k0), 8e-8);
    // The 32-bit forms add the rounding of argument and result; the argument's is amplified by x.
    const double tol = r.x <= 3.75 ? 2e-7 : 1e-6;
    EXPECT_LT(rel(drelan::bessi1(static_cast<float>(r.x)), r.i1), tol);
    EXPECT_LT(rel(drelan::bessk1(static_cast<float>(r.x)), r.k1), tol);
  }
}

TEST(Bessel, WronskianHolds) {
  // I0 K1 + I1 K0 = 1/x across both branches of every function.
  for (double x = 0.05; x < 12.0; x *= 1.37) {
    const float xf = static_cast<float>(x);
    const double w = drelan::bi0(xf) * drelan::bessk1(xf) + drelan::bessi1(xf) * drelan::bk0(xf);
    EXPECT_LT(rel(w, 1.0 / xf), 5e-7) << x;
  }
}

TEST(Bessel, BranchPointsAreContinuousAndBelongToTheSmallFormula) {
  // K1(2) comes from the small-argument formula; the large one agrees to about 1e-8.
  EXPECT_FLOAT_EQ(drelan::bessk1(2.0f), 0.13986588f);
  // One float step past 2 is the large-argument formula; K1' = -K0 - K1/x = -0.18383 there.
  const float past2 = std::nextafter(2.0f, 3.0f);
  EXPECT_LT(rel(drelan::bessk1(past2), 0.139865881817 - 0.18383 * (past2 - 2.0)), 1e-7);
  EXPECT_LT(std::fabs(drelan::bk0(2.0) - drelan::bk0(std::nextafter(2.0, 3.0))) / 0.1139, 1e-7);
  EXPECT_LT(std::fabs(drelan::bi0(3.75) - drelan::bi0(std::nextafter(3.75, 4.0))) / 9.119, 1e-7);
  EXPECT_LT(rel(drelan::bessi1(3.75f), 7.78001522982), 2e-7);
}

TEST(Bessel, AsymptoticForms) {
  // Small x: x K1 -> 1, I1 ~ x/2, K0 ~ -ln(x/2) - gamma.
  EXPECT_NEAR(1e-4f * drelan::bessk1(1e-4f), 1.0, 1e-6);
  EXPECT_NEAR(drelan::bessi1(1e-4f) / 1e-4f, 0.5, 1e-6);
  EXPECT_NEAR(drelan::bk0(1e-5), -std::log(0.5e-5) - 0.5772157, 1e-6);
  // Large x: K1 sqrt(2x/pi) e^x -> 1 + 3/(8x), to the next term's order 1/x^2.
  const double x = 40.0;
  const double lead = drelan::bessk1(40.0f) * std::sqrt(2 * x / M_PI) * std::exp(x);
  EXPECT_NEAR(lead, 1.0 + 3.0 / (8 * x), 1.0 / (x * x));
  // I1 is odd in its polynomial branch and carries no sign beyond it.
  EXPECT_FLOAT_EQ(drelan::bessi1(-1.0f), -drelan::bessi1(1.0f));
  EXPECT_FLOAT_EQ(drelan::bessi1(-5.0f), drelan::bessi1(5.0f));
}

}  // namespace
