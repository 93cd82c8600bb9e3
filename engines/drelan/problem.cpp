#include "engines/drelan/problem.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace drelan {
namespace {

constexpr const char* kRowNames[kMaxParams] = {
    "WELL DISCHARGE",    "HYDRAULIC CONDUCTIVITY", "HYDRAULIC GRADIENT", "POROSITY",
    "AQUIFER THICKNESS", "CONFINING LAYER K",      "CONFINING LAYER b"};
constexpr const char* kEmpiricalNames[kMaxParams] = {
    "WELL DISCHARGE RATE", "HYDRAULIC CONDUCTIVITY", "HYDRAULIC GRADIENT", "POROSITY",
    "AQUIFER THICKNESS",   "CONFINING BED K",        "CONFINING BED b"};

// The values a distribution can give, as a closed interval; `ok` is false when it gives none.
struct Reach {
  double lo = 0, hi = 0;
  bool ok = true;
};

// The normal deviate of the generator never leaves about 8.62 standard deviations.
constexpr double kNormalReach = 8.62;
// The unit exponential deviate never exceeds 47 ln 2.
constexpr double kExpReach = 32.6;

Reach reach_of(const Problem& p, int k) {
  const double m = p.mean(k), s = std::fabs(p.sdev(k)), l = p.lower(k), u = p.upper(k);
  switch (p.itype(k)) {
    case kConstant:
      return {m, m};
    case kNormal:
      return {m - kNormalReach * s, m + kNormalReach * s};
    case kLognormal:
      return {std::exp(m - kNormalReach * s), std::exp(m + kNormalReach * s)};
    case kExponential:
      return {std::min(0.0, kExpReach * m), std::max(0.0, kExpReach * m)};
    case kUniform:
    case kLog10Uniform:
      return {std::min(l, u), std::max(l, u)};
    case kEmpirical: {
      const int id = p.iparid(k);
      const int n = p.npairs(id);
      Reach r{p.pval(1, id), p.pval(1, id)};
      for (int j = 2; j <= n; ++j) {
        r.lo = std::min<double>(r.lo, p.pval(j, id));
        r.hi = std::max<double>(r.hi, p.pval(j, id));
      }
      return r;
    }
    default:
      return {0, 0, false};
  }
}

// True when some value of [lo, hi] passes the range test of parameter identity `id`.
bool range_holds(int id, double lo, double hi) {
  switch (id) {
    case kGradt:
      return hi >= 0;
    case kPoros:
      return hi > 0 && lo < 1;
    case kQw:
    case kCondkx:
    case kThick:
    case kKprim:
    case kBprim:
      return hi > 0;
    default:
      return true;
  }
}

// The checks of the reading: counts within their tables, a lognormal mean with a logarithm and
// an empirical table of 2 to 50 pairs, each refused as it is read.
void check(rec::ProblemReader& rd, const Problem& p, SavPart part, int k) {
  switch (part) {
    case SavPart::General:
      break;
    case SavPart::PercentileCount:
      rd.require(p.npctl <= kMaxPercentiles, "MORE THAN 5 PERCENTILES");
      break;
    case SavPart::Percentiles:
      rd.require(p.nuncp <= kMaxParams, "MORE THAN 7 UNCERTAIN PARAMETERS");
      break;
    case SavPart::Parameter:
      if (p.itype(k) == kLognormal) {
        rd.require(p.mean(k) > 0, std::string(row_name(k)) + ": LOGNORMAL MEAN OF 0 OR BELOW");
      }
      break;
    case SavPart::PairCount: {
      const int id = p.iparid(k);
      const int n = p.npairs(id);
      rd.require(n >= 2 && n <= kMaxPairs,
                 std::string(empirical_name(id)) + ": AN EMPIRICAL TABLE NEEDS 2 TO 50 PAIRS");
      break;
    }
  }
}

// The values the runs use: a well radius of 1.0 for none, the angle in radians, and the mean
// and standard deviation of each lognormal variable as those of its logarithm.
void derive(Problem& p) {
  if (p.rw <= 0) p.rw = 1.0f;
  p.angled = p.angle;
  p.angle = p.angle * 0.0174533f;
  for (int k = 1; k <= p.nuncp; ++k) {
    if (p.itype(k) == kLognormal) to_log_space(p.mean(k), p.sdev(k));
  }
}

// Draws whose magnitude the runs cannot carry: the reach of the distribution (before its bounds,
// which the sampling reaches by drawing again) beyond the parameter's largest magnitude, or every
// draw one tiny value.
std::string draws_refusal(int id, const std::string& name, const Reach& r) {
  if (id < 1 || id > kMaxParams) return {};
  const Bound& b = bounds::kDraws[id - 1];
  const std::string what = name + ": " + b.what;
  for (double v : {r.lo, r.hi}) {
    if (std::string why = rec::magnitude_refusal(v, b.max, what); !why.empty()) return why;
  }
  if (r.lo == r.hi) return rec::magnitude_refusal(r.lo, b.max, what, b.min);
  return {};
}

// The study area, the well and the run settings against the bounds of their quantities.
std::string magnitude_refusal(const Problem& p) {
  const struct {
    double v;
    const Bound& bound;
  } values[] = {
      {p.xmin, bounds::kStudyArea},   {p.xmax, bounds::kStudyArea},
      {p.ymin, bounds::kStudyArea},   {p.ymax, bounds::kStudyArea},
      {p.dlmax, bounds::kStepLength}, {p.xw, bounds::kWellPosition},
      {p.yw, bounds::kWellPosition},  {p.rw, bounds::kWellRadius},
      {p.angled, bounds::kFlowAngle}, {p.maxdd, bounds::kMaxDrawdown},
      {p.ttime, bounds::kTravelTime},
  };
  for (const auto& v : values) {
    if (std::string why = v.bound.refusal(v.v); !why.empty()) return why;
  }
  for (int k = 1; k <= std::max(p.npctl, 0); ++k) {
    if (!(p.pctl(k) >= 0 && p.pctl(k) <= kMaxPercentile)) return "PERCENTILES MUST BE 0 TO 9";
  }
  return {};
}

}  // namespace

std::string distribution_refusal(const Problem& p, int k) {
  const int id = p.iparid(k);
  const std::string name = id >= 1 && id <= kMaxParams ? empirical_name(id) : "PARAMETER";
  const int type = p.itype(k);
  // Any other type would take whatever value was drawn last, for whichever parameter.
  if (type < kConstant || type > kEmpirical) return name + ": DISTRIBUTION TYPE MUST BE 0 TO 6";
  const double l = p.lower(k), u = p.upper(k);
  if (!std::isfinite(p.mean(k)) || !std::isfinite(p.sdev(k)) || !std::isfinite(l) ||
      !std::isfinite(u)) {
    return name + ": VALUES ARE NOT NUMBERS";
  }
  if (type == kLog10Uniform && l < 0 && u < 0) {
    return name + ": LOG10 UNIFORM BOUNDS MUST BE POSITIVE";
  }
  if (type == kEmpirical) {
    const int n = p.npairs(id);
    if (!(p.cprob(1, id) < p.cprob(n, id)) || p.cprob(1, id) >= 1 || p.cprob(n, id) <= 0) {
      return name + ": PROBABILITIES LEAVE NO ROOM FOR A DRAW";
    }
  }
  Reach r = reach_of(p, k);
  if (std::string why = draws_refusal(id, name, r); !why.empty()) return why;
  const bool bounded = type >= kNormal && type <= kExponential && std::fabs(l - u) >= 1e-8;
  if (bounded) {
    if (l > u) return name + ": LOWER BOUND ABOVE UPPER BOUND";
    r.lo = std::max(r.lo, l);
    r.hi = std::min(r.hi, u);
    if (r.lo > r.hi) return name + ": BOUNDS EXCLUDE EVERY DRAW";
  }
  if (!range_holds(id, r.lo, r.hi)) {
    return name + ": NO DRAW CAN BE A VALUE OF THIS PARAMETER";
  }
  return {};
}

bool to_log_space(float& mean, float& sdev) {
  const float m = mean, sd = sdev;
  if (!(m > 0)) return false;
  const float var = std::log(1.0f + sd * sd / (m * m));
  sdev = std::sqrt(var);
  mean = std::log(m) - var / 2.0f;
  return true;
}

const char* row_name(int k) { return kRowNames[k - 1]; }
const char* empirical_name(int id) { return kEmpiricalNames[id - 1]; }

rec::ReadOutcome tbrinp(std::istream& in, Problem& p) {
  rec::ProblemReader rd(in);
  read_sav(rd, p, &rec::RecordFormat::read, [&](SavPart part, int k) { check(rd, p, part, k); });
  if (rd.ok()) derive(p);
  return rd.outcome();
}

std::string refusal(const Problem& p) {
  if (p.nmcrun > kMaxRuns) return "MORE THAN 1000 MONTE CARLO RUNS";
  if (p.iaqtyp != 0 && p.iaqtyp != 1) return "AQUIFER TYPE MUST BE 0 (CONFINED) OR 1 (LEAKY)";
  if (p.npath > kMaxPaths) return "MORE THAN 100 PATHLINES";
  if (!(p.dlmax > 0)) return "MAXIMUM STEP LENGTH MUST BE ABOVE 0";
  // A negative time would end every pathline that far along the flow, through the well.
  if (!(p.ttime >= 0)) return "TRAVEL TIME MUST NOT BE BELOW 0";
  if (std::string why = magnitude_refusal(p); !why.empty()) return why;
  const int needed = p.iaqtyp == 1 ? kBprim : kThick;
  for (int id = 1; id <= needed; ++id) {
    bool listed = false;
    for (int k = 1; k <= p.nuncp; ++k) listed = listed || p.iparid(k) == id;
    if (!listed) return std::string(empirical_name(id)) + ": NOT GIVEN IN THE PROBLEM";
  }
  for (int k = 1; k <= p.nuncp; ++k) {
    if (std::string why = distribution_refusal(p, k); !why.empty()) return why;
  }
  return {};
}

}  // namespace drelan
