// The reference problem of the tests: a leaky problem with every distribution type, in memory
// and as DRELAN.SAV.
#pragma once

#include <vector>

#include "editors/predn/problem.h"
#include "testsupport/session.h"
#include "testsupport/testsupport.h"

int predn_entry(kit::Kit& kit);

namespace predn::test {

// A leaky problem with every distribution type: discharge normal and bounded, conductivity
// log10 uniform, gradient constant, porosity uniform, thickness empirical, confining-bed
// conductivity constant, confining-bed thickness lognormal without bounds.
inline Problem demo() {
  Problem p;
  p.runttl = "DEMO LEAKY WELL";
  p.runttl.resize(kTitleLength, ' ');
  p.xmax = 2000;
  p.ymin = -500;
  p.ymax = 500;
  p.dlmax = 10;
  p.iaqtyp = 1;
  p.nmcrun = 250;
  p.npctl = 3;
  p.pctl(1) = 0.5f;
  p.pctl(2) = 0.9f;
  p.pctl(3) = 0.95f;
  p.xw = 1000;
  p.rw = 0.15f;
  p.angle = 180;
  p.maxdd = 10;
  p.ttime = 3650;
  p.npath = 20;
  const struct {
    int type;
    float mean, sdev, lower, upper;
  } params[] = {{kNormal, 1000, 100, 500, 1500}, {kLog10Uniform, 0, 0, 1, 100},
                {kConstant, 0.001f, 0, 0, 0},    {kUniform, 0, 0, 0.15f, 0.35f},
                {kEmpirical, 0, 0, 0, 0},        {kConstant, 0.001f, 0, 0, 0},
                {kLognormal, 5, 1, 0, 0}};
  for (int j = 1; j <= kMaxParams; ++j) {
    const auto& q = params[j - 1];
    p.iparid(j) = j;
    p.itype(j) = q.type;
    p.mean(j) = q.mean;
    p.sdev(j) = q.sdev;
    p.lower(j) = q.lower;
    p.upper(j) = q.upper;
  }
  p.npairs(5) = 3;
  const float pairs[][2] = {{10, 0}, {20, 0.5f}, {30, 1}};
  for (int i = 1; i <= 3; ++i) {
    p.pval(i, 5) = pairs[i - 1][0];
    p.cprob(i, 5) = pairs[i - 1][1];
  }
  return p;
}

inline constexpr const char* kDemo =
    "DEMO LEAKY WELL                                   \n"
    "       0.0    2000.0    -500.0     500.0      10.0    0    7  250    1\n"
    "    1000.0       0.0      0.15    180.00     10.00\n"
    "    2   3650.00   20\n"
    "    3\n"
    "      0.50      0.90      0.95\n"
    "         1         1    1000.0     100.0     500.0    1500.0\n"
    "         2         5       0.0       0.0       1.0     100.0\n"
    "         3         0  0.001000  0.000000  0.000000  0.000000\n"
    "         4         4      0.00      0.00      0.15      0.35\n"
    "         5         6\n"
    "         3\n"
    "      10.0      0.00\n"
    "      20.0      0.50\n"
    "      30.0      1.00\n"
    "         6         0  0.001000  0.000000  0.000000  0.000000\n"
    "         7         2       5.0       1.0       0.0       0.0\n";

// PREDN run in the current directory on the keys; the same with the reference problem loaded.
inline testsupport::Session run_predn(const std::vector<kit::Key>& keys) {
  return testsupport::run_session(&predn_entry, keys);
}
inline testsupport::Session run_loaded(const std::vector<kit::Key>& keys) {
  testsupport::write_file("DRELAN.SAV", kDemo);
  return run_predn(keys);
}

}  // namespace predn::test
