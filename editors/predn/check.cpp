// The distribution of one parameter held against what DRELAN can draw from, as DRELAN will read
// it back from the fields PREDN writes.
#include <string>

#include "editors/predn/editor.h"
#include "engines/drelan/problem.h"
#include "records/records.h"

namespace predn {

std::string distribution_refusal(const Problem& p, int j) {
  const char* fmt = stat_format(j);
  drelan::Problem d;
  d.iparid(j) = j;
  d.itype(j) = p.itype(j);
  if (p.itype(j) == kEmpirical) {
    d.npairs(j) = p.npairs(j);
    for (int i = 1; i <= p.npairs(j); ++i) {
      d.pval(i, j) = rec::stored_read_back(fmt, p.pval(i, j));
      d.cprob(i, j) = rec::stored_read_back("(F10.2)", p.cprob(i, j));
    }
  } else {
    d.mean(j) = rec::stored_read_back(fmt, p.mean(j));
    d.sdev(j) = rec::stored_read_back(fmt, p.sdev(j));
    d.lower(j) = rec::stored_read_back(fmt, p.lower(j));
    d.upper(j) = rec::stored_read_back(fmt, p.upper(j));
  }
  if (p.itype(j) == kLognormal && !drelan::to_log_space(d.mean(j), d.sdev(j))) {
    return "LOGNORMAL MEAN OF 0 OR BELOW";
  }
  // DRELAN stops its run on a log10-uniform range that holds 0 or a negative bound.
  if (p.itype(j) == kLog10Uniform && !(d.lower(j) > 0 && d.upper(j) > 0)) {
    return "LOG10 UNIFORM BOUNDS MUST BE POSITIVE";
  }
  // DRELAN names the parameter first; the screen shows it in its name window already.
  const std::string why = drelan::distribution_refusal(d, j);
  const std::size_t colon = why.find(": ");
  return colon == std::string::npos ? why : why.substr(colon + 2);
}

}  // namespace predn
