// Parameter sampling: the listing lines of small fixed problems, the samplers' distributions on
// large samples, and the drawdown and bounds screens on constructed cases.
#include "engines/drelan/sampling.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <vector>

namespace {

using drelan::ParameterSet;
using drelan::Problem;

// Each test turns a few short records into a Problem, hands it to a Sampler together with a
// Generator and string-stream listings, and calls rangen with a run number to fill a ParameterSet.
// It then checks the set, the text left in the streams, or the StopRun that ended the draws.
// Expected numbers come from closed forms or from a fixed seed, so a change in the order or number
// of draws shows up as a failure. Tests that leave the generator unseeded use constants or normals
// of no spread, whose values do not depend on it. The large-sample tests share one sampling helper
// and a few statistics helpers.
struct Rec {
  int id, type;
  float mean = 0, sdev = 0, lower = 0, upper = 0;
};

// The records keep their order, and the accessors count from 1, hence recs[k - 1]. A maxdd of 0
// leaves the drawdown screen off: the fixed problem of the first test has drawdowns well above 0
// and none is listed as rejected.
Problem problem(const std::vector<Rec>& recs, int iaqtyp = 0, float maxdd = 0, float rw = 1) {
  Problem p;
  p.nuncp = static_cast<int>(recs.size());
  p.iaqtyp = iaqtyp;
  p.maxdd = maxdd;
  p.rw = rw;
  for (int k = 1; k <= p.nuncp; ++k) {
    const Rec& r = recs[k - 1];
    p.iparid(k) = r.id;
    p.itype(k) = r.type;
    p.mean(k) = r.mean;
    p.sdev(k) = r.sdev;
    p.lower(k) = r.lower;
    p.upper(k) = r.upper;
  }
  return p;
}

// The array follows the parameter identities 1 to 7, so identity 5 reads v[4], the thickness. An
// identity outside 1 to 7 would read past the array.
float value_of(const ParameterSet& s, int id) {
  const float v[] = {s.qw, s.condkx, s.gradt, s.poros, s.thick, s.kprim, s.bprim};
  return v[id - 1];
}

// The listings hold pointers into this object, so it must outlive any sampler built from it.
struct Files {
  std::ostringstream ranbnd, captur, dd, report;
  drelan::Listings listings() { return {&ranbnd, &captur, &dd, &report}; }
};

TEST(DrelanSampling, ListingLinesOfAFixedProblem) {
  // Normal discharge without bounds, uniform conductivity, the rest constant.
  const Problem p =
      problem({{1, 1, 1000, 100}, {2, 4, 0, 0, 5, 15}, {3, 0, 0.001f}, {4, 0, 0.25f}, {5, 0, 20}});
  drelan::Generator g;
  g.ranset(1234567890);
  Files f;
  drelan::Sampler s(p, g, f.listings());
  ParameterSet set;
  for (int iter = 1; iter <= 3; ++iter) s.rangen(iter, set);
  EXPECT_EQ(f.captur.str(),
            " RUN #       QW        CONDKX        GRADT       POROS        B       TRANSM "
            "(=CONDKX*B)\n"
            "    1      867.61        8.53     0.00100        0.25       20.00      170.62\n"
            "    2      881.56        8.65     0.00100        0.25       20.00      173.05\n"
            "    3     1210.41       13.76     0.00100        0.25       20.00      275.17\n");
  EXPECT_EQ(f.ranbnd.str(), "");
  EXPECT_EQ(f.dd.str(),
            "  MONTE CARLO RUNS REJECTED BECAUSE MAXIMUM DRAWDOWN WAS EXCEEDED\n\n"
            " RUN #  DRAWDOWN   MAX. DD      QW        TRANSM         RE     RW    GRADT\n");
  // The product is checked on the last set, run 3. The transmissivity is formed from the unrounded
  // conductivity: 13.76 as printed times 20 would give 275.20, while the line shows 275.17.
  EXPECT_FLOAT_EQ(set.u, set.transm * 0.001f);
}

TEST(DrelanSampling, LeakyHeadersAndLines) {
  const Problem p = problem({{1, 0, 1000},
                             {2, 0, 10},
                             {3, 0, 0.001f},
                             {4, 0, 0.25f},
                             {5, 0, 20},
                             {6, 0, 0.001f},
                             {7, 0, 5}},
                            1);
  drelan::Generator g;
  g.ranset(1234567890);
  Files f;
  ParameterSet set;
  drelan::Sampler(p, g, f.listings()).rangen(1, set);
  EXPECT_EQ(f.captur.str(),
            " RUN #       QW        CONDKX        GRADT       POROS        B       TRANSM (=K*B)"
            "          KPRIM      BPRIM\n"
            "    1     1000.00       10.00     0.00100        0.25       20.00      200.00     "
            "0.00100        5.00\n");
  EXPECT_EQ(f.dd.str(),
            "  MONTE CARLO RUNS REJECTED BECAUSE MAXIMUM DRAWDOWN WAS EXCEEDED\n\n"
            " RUN #  DRAWDOWN   MAX. DD      QW        TRANSM         RE     RW    GRADT     "
            "KPRIM     BPRIM  \n");
}

TEST(DrelanSampling, DrawdownScreenRedrawsWholeSetsOfTheSameRun) {
  // Accepted exactly when Q < 967.732: DD = Q/(2 pi T) ln(Q/(2 T i) / RW) against 6.
  const Problem p = problem(
      {{1, 4, 0, 0, 500, 1500}, {2, 0, 10}, {3, 0, 0.001f}, {4, 0, 0.25f}, {5, 0, 20}}, 0, 6.0f);
  drelan::Generator g;
  g.ranset(1234567890);
  Files f;
  drelan::Sampler s(p, g, f.listings());
  ParameterSet set;
  constexpr int kRuns = 2000;
  for (int iter = 1; iter <= kRuns; ++iter) {
    s.rangen(iter, set);
    // The limit lies a little above 967.732 to leave room for float rounding in the screen.
    ASSERT_LT(set.qw, 967.74f);
  }
  std::istringstream dd(f.dd.str());
  std::string line;
  // Skips the title, the blank line and the column heads, so that the loop below sees rejections
  // alone.
  for (int i = 0; i < 3; ++i) std::getline(dd, line);
  int lines = 0, last_run = 0;
  while (std::getline(dd, line)) {
    ++lines;
    const int run = std::stoi(line.substr(1, 4));
    // A run can be listed several times in a row, once for each set redrawn, or not at all if its
    // first set passes. Its number therefore never falls but may repeat or skip.
    EXPECT_GE(run, last_run);
    last_run = run;
    EXPECT_GE(std::stof(line.substr(5, 10)), 6.0f);  // as printed
    EXPECT_GT(std::stof(line.substr(25, 12)), 967.7f);
  }
  // A discharge uniform on [500, 1500] passes with probability p = (967.732 - 500) / 1000 =
  // 0.4677, so a run needs (1 - p) / p = 1.138 rejections on average.
  EXPECT_NEAR(lines / double(kRuns), 1.138, 0.1);
}

TEST(DrelanSampling, RedrawsStopWithATextInsteadOfLoopingForEver) {
  {
    // A constant set that always fails the drawdown screen (DD = 6.23 > 5).
    const Problem p =
        problem({{1, 0, 1000}, {2, 0, 10}, {3, 0, 0.001f}, {4, 0, 0.25f}, {5, 0, 20}}, 0, 5.0f);
    drelan::Generator g;
    Files f;
    ParameterSet set;
    try {
      // The last argument is the number of rejections allowed. With constants each redraw repeats
      // the same failing set, so this limit is what ends the loop.
      drelan::Sampler(p, g, f.listings(), 1000).rangen(1, set);
      FAIL() << "no stop";
    } catch (const drelan::StopRun& stop) {
      EXPECT_NE(stop.text.find("DRAWDOWN SCREEN"), std::string::npos) << stop.text;
      EXPECT_NE(f.report.str().find(stop.text), std::string::npos);
    }
    std::istringstream dd(f.dd.str());
    std::string line;
    // Three header lines come first, so the fourth read leaves the first rejection in the string.
    // Its drawdown is 1000 / (2 pi 200) * ln(2500 / 1) = 0.7958 * 7.824 = 6.23, with RE = 1000 /
    // (2 * 200 * 0.001) = 2500.
    for (int i = 0; i < 4; ++i) std::getline(dd, line);
    EXPECT_EQ(line,
              "    1      6.23      5.00     1000.00      200.00     2500.00   1.00  0.00100");
  }
  {
    // Leaky: RE = 1.123 L with L = 1000, DD = 5.589 against 5.5.
    const Problem p = problem({{1, 0, 1000},
                               {2, 0, 10},
                               {3, 0, 0.001f},
                               {4, 0, 0.25f},
                               {5, 0, 20},
                               {6, 0, 0.001f},
                               {7, 0, 5}},
                              1, 5.5f);
    drelan::Generator g;
    Files f;
    ParameterSet set;
    EXPECT_THROW(drelan::Sampler(p, g, f.listings(), 10).rangen(1, set), drelan::StopRun);
    std::istringstream dd(f.dd.str());
    std::string line;
    for (int i = 0; i < 4; ++i) std::getline(dd, line);
    EXPECT_EQ(line,
              "    1      5.59      5.50     1000.00      200.00     1123.00   1.00  0.00100"
              "  0.00100     5.00");
  }
  {
    // A value that its identity's range always rejects.
    const Problem p = problem({{4, 0, 1.0f}});
    drelan::Generator g;
    Files f;
    ParameterSet set;
    try {
      drelan::Sampler(p, g, f.listings(), 1000).rangen(2, set);
      FAIL() << "no stop";
    } catch (const drelan::StopRun& stop) {
      EXPECT_EQ(stop.text, "POROSITY REJECTED BY ITS RANGE IN 1000 DRAWS, RUN 2");
    }
  }
}

// The rejections allowed are those of the whole program run: runs that each pass after a few
// spend them together, so no problem lists more than the limit.
TEST(DrelanSampling, RejectionsAreCountedOverAllRuns) {
  const Problem p = problem({{1, 1, 5, 1, 4, 6}});  // 0.465 rejections per value
  drelan::Generator g;
  g.ranset(1234567890);
  Files f;
  ParameterSet set;
  drelan::Sampler s(p, g, f.listings(), 50);
  // Declared outside the try block so that the handler can compare the run at which the sampler
  // stopped with the run named in the text.
  int iter = 1;
  try {
    for (; iter <= 1000; ++iter) s.rangen(iter, set);
    FAIL() << "no stop";
  } catch (const drelan::StopRun& stop) {
    // Fifty rejections at 0.465 a value last for roughly 107 runs. A limit counted afresh for each
    // run would hardly ever be reached, and the loop would come to the FAIL.
    EXPECT_GT(iter, 20);
    const std::string tail = " DRAWS, RUN " + std::to_string(iter);
    EXPECT_EQ(stop.text.substr(0, 42), "WELL DISCHARGE RATE REJECTED BY ITS BOUNDS") << stop.text;
    EXPECT_TRUE(stop.text.ends_with(tail)) << stop.text;
  }
  std::istringstream in(f.ranbnd.str());
  int lines = 0;
  for (std::string line; std::getline(in, line);) ++lines;
  // Each rejection writes two lines, the iteration head and the value with its bounds, and the
  // rejection that reaches the limit is listed too.
  EXPECT_EQ(lines, 2 * 50);
}

TEST(DrelanSampling, RedrawsGiveCtrlBreakItsChance) {
  // A set that always fails the drawdown screen redraws up to the limit; the poll before each
  // draw is where Ctrl-Break ends the program instead.
  const Problem p =
      problem({{1, 0, 1000}, {2, 0, 10}, {3, 0, 0.001f}, {4, 0, 0.25f}, {5, 0, 20}}, 0, 5.0f);
  drelan::Generator g;
  Files f;
  ParameterSet set;
  drelan::Sampler s(p, g, f.listings());
  // A type of its own, so that the expectation below cannot be met by a StopRun from the rejection
  // limit.
  struct Break {};
  int polls = 0;
  s.poll = [&polls] {
    if (++polls == 5000) throw Break{};
  };
  EXPECT_THROW(s.rangen(1, set), Break);
  // Five values a set: the break came during the thousandth set.
  std::istringstream dd(f.dd.str());
  int lines = 0;
  for (std::string line; std::getline(dd, line);) ++lines;
  // Poll 5000 precedes the fifth value of set 1000, which is therefore never completed or
  // screened. The 999 sets before it are listed after the three header lines.
  EXPECT_EQ(lines, 3 + 999);
}

TEST(DrelanSampling, Log10UniformWithBoundsOfOppositeSignsStops) {
  const Problem p = problem({{2, 5, 0, 0, 0, 10}});
  drelan::Generator g, ref;
  g.ranset(1234567890);
  ref.ranset(1234567890);
  // Advances the reference by one uniform deviate, the state the sampler's generator must have
  // when it stops.
  ref.unfrn();
  Files f;
  ParameterSet set;
  try {
    drelan::Sampler(p, g, f.listings()).rangen(1, set);
    FAIL() << "no stop";
  } catch (const drelan::StopRun& stop) {
    EXPECT_EQ(stop.text, "ARGUMENT OF LOG = 0 IN LOG10U");
  }
  EXPECT_EQ(f.report.str(),
            " VALUE OF LOWER AND UPPER IN LOG10U           0.00000000         10.00000000\n");
  EXPECT_EQ(g.state(), ref.state());  // the draw is made first
}

// Samples `n` values of one parameter record.
std::vector<double> sample(const Rec& r, int n, Files& f, const Problem* with = nullptr) {
  const Problem p = with ? *with : problem({r});
  drelan::Generator g;
  g.ranset(1234567890);
  drelan::Sampler s(p, g, f.listings());
  ParameterSet set;
  std::vector<double> v(n);
  for (int i = 0; i < n; ++i) {
    s.rangen(2, set);
    v[i] = value_of(set, r.id);
  }
  return v;
}

double mean_of(const std::vector<double>& v) {
  double m = 0;
  for (double x : v) m += x;
  return m / v.size();
}
// Sample variance with divisor n - 1, so it needs at least two values.
double var_of(const std::vector<double>& v) {
  const double m = mean_of(v);
  double s = 0;
  for (double x : v) s += (x - m) * (x - m);
  return s / (v.size() - 1);
}
// The limit itself counts as below, which makes this the empirical cumulative probability at that
// point.
double fraction(const std::vector<double>& v, double below) {
  return std::count_if(v.begin(), v.end(), [below](double x) { return x <= below; }) /
         double(v.size());
}

// The tolerances below rest on this size: the mean of the exponential sample has a standard error
// of 50 / sqrt(100000) = 0.16 against the 0.5 allowed. A smaller sample would need wider ones.
constexpr int kN = 100000;

TEST(DrelanSampling, DistributionsOnLargeSamples) {
  Files f;
  {
    const auto v = sample({1, 3, 50}, kN, f);  // exponential, mean 50
    EXPECT_NEAR(mean_of(v), 50, 0.5);
    EXPECT_NEAR(std::sqrt(var_of(v)), 50, 0.8);
    EXPECT_NEAR(1 - fraction(v, 50), std::exp(-1.0), 0.005);
  }
  {
    const auto v = sample({1, 4, 0, 0, 10, 20}, kN, f);  // uniform [10, 20]
    EXPECT_GE(*std::min_element(v.begin(), v.end()), 10);
    EXPECT_LE(*std::max_element(v.begin(), v.end()), 20);
    EXPECT_NEAR(mean_of(v), 15, 0.03);
    EXPECT_NEAR(var_of(v), 100.0 / 12, 0.08);
  }
  {
    const auto v = sample({1, 5, 0, 0, 1, 1000}, kN, f);  // log10 uniform [1, 1000]
    // The range spans three decades of equal probability, so one third of the values lie up to 10,
    // and the median is 10^1.5 = 31.6228. The mean is (1000 - 1) / ln(1000) = 144.6.
    EXPECT_NEAR(fraction(v, 10), 1.0 / 3, 0.005);
    EXPECT_NEAR(fraction(v, 31.6228), 0.5, 0.005);
    EXPECT_NEAR(mean_of(v), 999 / std::log(1000.0), 2.0);
  }
  {
    // Lognormal with arithmetic mean 100 and sd 10, held in log space.
    const float var = std::log(1.01f);
    const auto v = sample({1, 2, std::log(100.0f) - var / 2, std::sqrt(var)}, kN, f);
    EXPECT_NEAR(mean_of(v), 100, 0.1);
    EXPECT_NEAR(std::sqrt(var_of(v)), 10, 0.1);
  }
  // Lower and upper both left at 0 mean no bounds, or the samples around 50 and 100 would have
  // been rejected. For the uniform and log10 uniform the two fields are the ends of the
  // distribution.
  EXPECT_EQ(f.ranbnd.str(), "");  // no bounds anywhere above
}

TEST(DrelanSampling, EmpiricalTableInterpolatesItsCumulativeProbabilities) {
  Problem p = problem({{1, 6}});
  p.npairs(1) = 3;
  // Half of the probability lies evenly on 0 to 10 and half on 10 to 40, so the mean is 0.5 * 5 +
  // 0.5 * 25 = 15.
  const float pv[] = {0, 10, 40}, cp[] = {0, 0.5f, 1};
  for (int j = 1; j <= 3; ++j) {
    p.pval(j, 1) = pv[j - 1];
    p.cprob(j, 1) = cp[j - 1];
  }
  Files f;
  const auto v = sample({1, 6}, kN, f, &p);
  EXPECT_GT(*std::min_element(v.begin(), v.end()), 0);
  EXPECT_LE(*std::max_element(v.begin(), v.end()), 40);
  EXPECT_NEAR(fraction(v, 10), 0.5, 0.005);
  EXPECT_NEAR(mean_of(v), 15, 0.1);
}

TEST(DrelanSampling, BoundsTruncateAndListEveryRejection) {
  // Normal(5, 1) on [4, 6]: truncated variance 0.29112, 0.465 rejections per value.
  Files f;
  // The sampler is built with its default rejection limit, which has to stay above the roughly
  // 46,500 rejections this sample needs.
  const auto v = sample({1, 1, 5, 1, 4, 6}, kN, f);
  EXPECT_GE(*std::min_element(v.begin(), v.end()), 4);
  EXPECT_LE(*std::max_element(v.begin(), v.end()), 6);
  EXPECT_NEAR(mean_of(v), 5, 0.01);
  EXPECT_NEAR(var_of(v), 0.29112, 0.005);
  std::istringstream in(f.ranbnd.str());
  std::string head, line;
  long rejections = 0;
  while (std::getline(in, head) && std::getline(in, line)) {
    ++rejections;
    ASSERT_EQ(head, "  MONTE CARLO ITERATION     2");
    ASSERT_EQ(line.size(), 55u);
    EXPECT_EQ(line.substr(0, 10), "         1");
    const double x = std::stod(line.substr(10, 15));
    // A rejected 3.99998 prints as 0.4000E+01, so the printed value may equal the bound it
    // violated.
    EXPECT_TRUE(x <= 4 || x >= 6) << line;  // as printed, to four digits
    EXPECT_EQ(line.substr(25), "     0.4000E+01     0.6000E+01");
  }
  EXPECT_NEAR(rejections / double(kN), 0.465, 0.01);
}

TEST(DrelanSampling, BoundsAndRangesHoldTheirOwnLimits) {
  // A normal of no spread gives its mean exactly: on a bound it passes, and so do a gradient of
  // 0 and a porosity just below 1.
  const struct {
    Rec rec;
    float value;
  } cases[] = {
      {{1, 1, 50, 0, 0, 50}, 50},  {{1, 1, 50, 0, 50, 80}, 50},
      {{3, 1, 0, 0, 0, 0.01f}, 0}, {{3, 0, 0}, 0},
      {{4, 0, 0.999f}, 0.999f},
  };
  for (const auto& c : cases) {
    const Problem p = problem({c.rec});
    drelan::Generator g;
    Files f;
    ParameterSet set;
    // The small limit turns a wrong rejection into a prompt StopRun.
    drelan::Sampler(p, g, f.listings(), 10).rangen(1, set);
    EXPECT_EQ(value_of(set, c.rec.id), c.value) << c.rec.id << " " << c.rec.mean;
    EXPECT_EQ(f.ranbnd.str(), "");
  }
}

TEST(DrelanSampling, FirstValueOfEachSamplerFromTheDriverSeed) {
  // From the generator's first deviate u1 = 0.2379006, its first exponential 1.4359022 and its
  // first normal -1.3238659, by each sampler's formula.
  Problem empirical = problem({{1, 6}});
  empirical.npairs(1) = 3;
  const float pv[] = {0, 10, 40}, cp[] = {0, 0.5f, 1};
  for (int j = 1; j <= 3; ++j) {
    empirical.pval(j, 1) = pv[j - 1];
    empirical.cprob(j, 1) = cp[j - 1];
  }
  // The expected values work out to about 7.379, 5.172, 71.80, 87.19 and 4.758. For the table, u1
  // falls in the first interval, so the value is interpolated back from the pair (10, 0.5) towards
  // (0, 0): 10 - 0.2621 * 20 = 4.758.
  const struct {
    const char* what;
    Problem p;
    double value;
  } cases[] = {
      {"uniform [5, 15]", problem({{1, 4, 0, 0, 5, 15}}), 5 + 10 * 0.23790061473846436},
      {"log10 uniform [1, 1000]", problem({{1, 5, 0, 0, 1, 1000}}),
       std::pow(10.0, 3 * 0.23790061473846436)},
      {"exponential, mean 50", problem({{1, 3, 50}}), 50 * 1.4359022},
      // Mean 100 and deviation 10 as the reader holds them in log space.
      {"lognormal", problem({{1, 2, 4.6001950f, 0.0997513f}}),
       std::exp(4.6001950 - 0.0997513 * 1.3238659)},
      {"empirical", empirical, 10 + (0.23790061473846436 - 0.5) * -10 / -0.5},
  };
  for (const auto& c : cases) {
    // A fresh generator for each case, so that each sampler starts from the same first deviate.
    drelan::Generator g;
    g.ranset(1234567890);
    Files f;
    ParameterSet set;
    drelan::Sampler(c.p, g, f.listings()).rangen(1, set);
    // The tolerance is relative, as the samplers' results are floats while the expected values are
    // worked out in double.
    EXPECT_NEAR(set.qw, c.value, 2e-6 * c.value) << c.what;
  }
}

TEST(DrelanSampling, ConstantsConsumeNoDraw) {
  // The normal's draws are the same whether or not a constant comes first.
  const Problem alone = problem({{1, 1, 1000, 100}});
  // The constant comes first on purpose: if it used up a deviate, the normal after it would start
  // one draw later and differ from the first run on.
  const Problem after = problem({{5, 0, 20}, {1, 1, 1000, 100}});
  drelan::Generator g1, g2;
  g1.ranset(99);
  g2.ranset(99);
  Files f;
  ParameterSet s1, s2;
  drelan::Sampler a(alone, g1, f.listings()), b(after, g2, f.listings());
  for (int i = 0; i < 100; ++i) {
    a.rangen(2, s1);
    b.rangen(2, s2);
    ASSERT_EQ(s1.qw, s2.qw);
    ASSERT_EQ(s2.thick, 20.0f);
  }
}

}  // namespace
