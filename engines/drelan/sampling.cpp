/*
 * Each run's set comes out of two nested rejection loops: the inner one redraws a single value
 * until its bounds and its identity's range accept it, the outer one redraws the whole set until
 * its drawdown passes. Both spend one rejection count that lives in the sampler and carries over
 * from run to run. The generator's state is shared too, so a redraw shifts every later value.
 * Running out of rejections ends the program run through a thrown StopRun.
 */
#include "engines/drelan/sampling.h"

#include <cmath>

#include "records/records.h"

namespace drelan {
namespace {

// Stores v as the parameter of identity `id`; true when v lies in the identity's range.
bool store_by_identity(ParameterSet& set, int id, float v) {
  // The value is stored before it is judged, so a failing one stays in the set until the next try
  // overwrites it. An unlisted identity stores nothing and passes.
  switch (id) {
    case kQw:
      set.qw = v;
      return v > 0;
    case kCondkx:
      set.condkx = v;
      return v > 0;
    case kGradt:
      set.gradt = v;
      return v >= 0;
    case kPoros:
      set.poros = v;
      return v > 0 && v < 1;
    case kThick:
      set.thick = v;
      return v > 0;
    case kKprim:
      set.kprim = v;
      return v > 0;
    case kBprim:
      set.bprim = v;
      return v > 0;
    default:
      return true;
  }
}

}  // namespace

// The count drops before the test, so with a limit of 3 the third rejection is the one that ends
// the run.
bool Sampler::spent() { return --rejections_left_ <= 0; }

void Sampler::stop(const std::string& text) {
  if (files_.report) *files_.report << rec::fmt("(/1X,A)", text);
  throw StopRun{text};
}

float Sampler::uniform(float xl, float xu) { return xl + (xu - xl) * gen_.unfrn(); }

float Sampler::log10u(float xl, float xu) {
  const float u = gen_.unfrn();
  // A zero bound or bounds of opposite sign stop the run here, after the deviate has already been
  // used.
  if (xl * xu <= 0) {
    if (files_.report) {
      *files_.report << rec::fmt("(1X,'VALUE OF LOWER AND UPPER IN LOG10U ',2(5X,F15.8))", xl, xu);
    }
    throw StopRun{"ARGUMENT OF LOG = 0 IN LOG10U"};
  }
  // Interpolates between exponents: with bounds 1 and 100, u = 0.5 gives 10, where a plain uniform
  // draw would give 50.5.
  const float a = std::log10(xl), b = std::log10(xu);
  return std::pow(10.0f, a + u * (b - a));
}

float Sampler::empcal(int id) {
  const int n = p_.npairs(id);
  float u = gen_.unfrn();
  // Deviates outside the table's probabilities are drawn again rather than clamped, and these
  // tries do not count as rejections.
  for (long tries = 1; !(p_.cprob(1, id) < u && u <= p_.cprob(n, id)); ++tries) {
    if (tries >= kMaxEmpiricalTries) throw StopRun{"ERROR IN EMPCAL- CHECK EMPIRICAL DIST."};
    u = gen_.unfrn();
  }
  for (int j = 2; j <= n; ++j) {
    if (u <= p_.cprob(j, id)) {
      // Inverts the table linearly: with 10 at probability 0.2 and 30 at 0.6, u = 0.5 gives 25.
      // Since u failed the test at j - 1, the two probabilities differ and the divisor is not
      // zero.
      return p_.pval(j, id) + (u - p_.cprob(j, id)) * (p_.pval(j - 1, id) - p_.pval(j, id)) /
                                  (p_.cprob(j - 1, id) - p_.cprob(j, id));
    }
  }
  throw StopRun{"ERROR IN EMPCAL- CHECK EMPIRICAL DIST."};
}

float Sampler::draw(int k) {
  switch (p_.itype(k)) {
    case kConstant:
      return p_.mean(k);
    case kNormal:
      return p_.mean(k) + p_.sdev(k) * gen_.anrmrn();
    case kLognormal:
      // Mean and deviation are already those of the logarithm, converted when the problem was
      // read.
      return std::exp(p_.mean(k) + p_.sdev(k) * gen_.anrmrn());
    case kExponential:
      return p_.mean(k) * gen_.exprn();
    case kUniform:
      return uniform(p_.lower(k), p_.upper(k));
    case kLog10Uniform:
      return log10u(p_.lower(k), p_.upper(k));
    case kEmpirical:
      return empcal(p_.iparid(k));
    default:
      return v_;
  }
}

bool Sampler::chkbnd(int k, int iter, float x) {
  const float xl = p_.lower(k), xu = p_.upper(k);
  // Equal bounds mean that no bounds were given.
  if (std::fabs(xl - xu) < 1e-8f) return false;
  if (!(x > xu || x < xl)) return false;
  if (files_.ranbnd) {
    *files_.ranbnd << rec::fmt("(2X,'MONTE CARLO ITERATION ',I5)", iter)
                   << rec::fmt("(5X,I5,3E15.4)", k, x, xl, xu);
  }
  return true;
}

void Sampler::rangen(int iter, ParameterSet& set) {
  const bool five = p_.nuncp == 5;
  const bool confined = p_.iaqtyp == 0;
  // Headings are written by run 1 only, so numbering has to start there.
  if (iter == 1) {
    if (files_.captur) {
      *files_.captur << (five ? rec::fmt("(1X,'RUN # ',6X,'QW',8X,'CONDKX',8X,'GRADT',7X,"
                                         "'POROS',8X,'B',7X,'TRANSM (=CONDKX*B)')")
                              : rec::fmt("(1X,'RUN # ',6X,'QW',8X,'CONDKX',8X,'GRADT',7X,"
                                         "'POROS',8X,'B',7X,'TRANSM (=K*B)',10X,'KPRIM',6X,"
                                         "'BPRIM')"));
    }
    if (files_.dd) {
      *files_.dd << (confined ? rec::fmt("(1X,' MONTE CARLO RUNS REJECTED BECAUSE MAXIMUM DRAWDOWN "
                                         "WAS EXCEEDED',//,1X,'RUN # ',1X,'DRAWDOWN',3X,'MAX. DD',"
                                         "6X,'QW  ',6X,'TRANSM  ',7X,'RE ',4X,'RW ',3X,'GRADT')")
                              : rec::fmt("(1X,' MONTE CARLO RUNS REJECTED BECAUSE MAXIMUM DRAWDOWN "
                                         "WAS EXCEEDED',//,1X,'RUN # ',1X,'DRAWDOWN',3X,'MAX. DD',"
                                         "6X,'QW  ',6X,'TRANSM  ',7X,'RE ',4X,'RW ',3X,'GRADT',5X,"
                                         "'KPRIM ',4X,'BPRIM  ')"));
    }
  }
  // A value rejected again and again before any set of this run reached the drawdown screen is
  // what keeps the run from a set; once a set has reached the screen, the screen is.
  const auto screen_reason = [iter](long rejected_sets) {
    return "PARAMETER SETS REJECTED BY THE DRAWDOWN SCREEN IN " + std::to_string(rejected_sets) +
           " DRAWS, RUN " + std::to_string(iter);
  };
  const auto value_reason = [this, iter](int k, bool out_of_bounds, long tries) {
    const int id = p_.iparid(k);
    const std::string name = id >= 1 && id <= kMaxParams ? empirical_name(id) : row_name(k);
    return name + (out_of_bounds ? " REJECTED BY ITS BOUNDS" : " REJECTED BY ITS RANGE") + " IN " +
           std::to_string(tries) + " DRAWS, RUN " + std::to_string(iter);
  };
  for (long sets = 1;; ++sets) {
    for (int k = 1; k <= p_.nuncp; ++k) {
      const int id = p_.iparid(k);
      const bool bounded = p_.itype(k) >= kNormal && p_.itype(k) <= kExponential;
      for (long tries = 1;; ++tries) {
        if (poll) poll();
        v_ = draw(k);
        const bool out_of_bounds = bounded && chkbnd(k, iter, v_);
        // An out-of-bounds value is never stored; the range test sees only what the bounds let
        // through.
        if (!out_of_bounds && store_by_identity(set, id, v_)) break;
        if (spent()) {
          // The set in progress has not reached the screen, so only the earlier ones are counted.
          stop(sets > 1 ? screen_reason(sets - 1) : value_reason(k, out_of_bounds, tries));
        }
      }
    }
    set.transm = set.thick * set.condkx;
    // A limit of 0 or below turns the screen off. A confined set with zero gradient skips it,
    // because its radius divides by the gradient.
    if (p_.maxdd > 0 && (confined ? set.gradt > 0 : p_.iaqtyp == 1)) {
      const float re = confined ? set.qw / (2.0f * set.transm * set.gradt)
                                : 1.123f * std::sqrt(set.transm * set.bprim / set.kprim);
      // Confined example: qw 1000, transm 500 and gradt 0.01 give re = 100, and with rw = 1 a
      // drawdown of about 1.47, rejected under a limit of 1. A radius re below rw makes the
      // logarithm negative, which passes.
      const float dd = set.qw / (2.0f * 3.1416f * set.transm) * std::log(re / p_.rw);
      if (dd > p_.maxdd) {
        if (files_.dd) {
          *files_.dd << (confined ? rec::fmt("(1X,I4,2F10.2,3F12.2,F7.2,F9.5)", iter, dd, p_.maxdd,
                                             set.qw, set.transm, re, p_.rw, set.gradt)
                                  : rec::fmt("(1X,I4,2F10.2,3F12.2,F7.2,2F9.5,F9.2)", iter, dd,
                                             p_.maxdd, set.qw, set.transm, re, p_.rw, set.gradt,
                                             set.kprim, set.bprim));
        }
        if (spent()) stop(screen_reason(sets));
        // Starts again from the first parameter, so no value of the rejected set is kept on
        // purpose.
        continue;
      }
    }
    break;
  }
  // Rows exist for 5 or 7 parameters only; with another count the listing holds just its heading.
  if (files_.captur && (five || p_.nuncp == 7)) {
    *files_.captur << (five ? rec::fmt("(1X,I4,2(2X,F10.2),2X,F10.5,3(2X,F10.2))", iter, set.qw,
                                       set.condkx, set.gradt, set.poros, set.thick, set.transm)
                            : rec::fmt("(1X,I4,2(2X,F10.2),2X,F10.5,3(2X,F10.2),2X,F10.5,2X,"
                                       "F10.2)",
                                       iter, set.qw, set.condkx, set.gradt, set.poros, set.thick,
                                       set.transm, set.kprim, set.bprim));
  }
  set.u = set.transm * set.gradt;
}

}  // namespace drelan
