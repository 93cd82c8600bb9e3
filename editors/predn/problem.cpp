#include "editors/predn/problem.h"

#include <span>
#include <vector>

#include "records/records.h"

namespace predn {

namespace {

LoadResult result_of(rec::ReadStatus s) {
  switch (s) {
    case rec::ReadStatus::Ok:
      return LoadResult::Ok;
    case rec::ReadStatus::Error:
      return LoadResult::Error;
    case rec::ReadStatus::End:
      break;
  }
  return LoadResult::End;
}

// The record of slot j, and the pair lines of its empirical table.
const char* param_format(int j) {
  return j == 3 || j == 6 ? "(2I10,4F10.6)" : j == 4 ? "(2I10,4F10.2)" : "(2I10,4F10.1)";
}
const char* pair_format(int j) {
  return j == 3 || j == 6 ? "(F10.6,F10.2)" : j == 4 ? "(2F10.2)" : "(F10.1,F10.2)";
}

// An empirical table of identity `id`: its pair count, then one read over the pairs.
LoadResult read_table(rec::Reader& read, Problem& p, int id) {
  LoadResult r = result_of(read("(I10)", p.npairs(id)));
  if (r != LoadResult::Ok) return r;
  if (p.npairs(id) > kMaxPairs) {
    p.npairs(id) = 0;
    return LoadResult::Error;
  }
  if (p.npairs(id) < 0) p.npairs(id) = 0;
  std::vector<rec::Target> pairs;
  for (int i = 1; i <= p.npairs(id); ++i) {
    pairs.emplace_back(&p.pval(i, id));
    pairs.emplace_back(&p.cprob(i, id));
  }
  return result_of(read.read("(2F10.0)", pairs));
}

}  // namespace

const char* stat_format(int j) {
  return j == 3 || j == 6 ? "(F10.6)" : j == 4 ? "(F10.2)" : "(F10.1)";
}

LoadResult read_problem(std::istream& in, Problem& p) {
  rec::Reader read(in);
  LoadResult r = result_of(read("(A50)", p.runttl));
  p.runttl.resize(kTitleLength, ' ');
  if (r != LoadResult::Ok) return r;
  r = result_of(read("(5F10.0,4I5)", p.xmin, p.xmax, p.ymin, p.ymax, p.dlmax, p.iunits, p.nuncp,
                     p.nmcrun, p.iaqtyp));
  if (r != LoadResult::Ok) return r;
  if (p.iaqtyp != 0 && p.iaqtyp != 1) {
    p.iaqtyp = 0;
    return LoadResult::Error;
  }
  if (p.nuncp > kMaxParams) {
    p.nuncp = 0;
    return LoadResult::Error;
  }
  if (p.nuncp < 0) p.nuncp = 0;
  r = result_of(read("(5F10.0)", p.xw, p.yw, p.rw, p.angle, p.maxdd));
  if (r != LoadResult::Ok) return r;
  r = result_of(read("(I5,F10.0,I5)", p.iczopt, p.ttime, p.npath));
  if (r != LoadResult::Ok) return r;
  r = result_of(read("(I5)", p.npctl));
  if (r != LoadResult::Ok) return r;
  if (p.npctl > kMaxPercentiles) {
    p.npctl = 0;
    return LoadResult::Error;
  }
  if (p.npctl < 0) p.npctl = 0;
  std::span<float> pctl = p.pctl.range(1, p.npctl);
  r = result_of(read("(5F10.0)", pctl));
  if (r != LoadResult::Ok) return r;
  for (int j = 1; j <= p.nuncp; ++j) {
    r = result_of(read("(2I10,4F10.0)", p.iparid(j), p.itype(j), p.mean(j), p.sdev(j), p.lower(j),
                       p.upper(j)));
    if (r != LoadResult::Ok) return r;
    if (p.itype(j) != kEmpirical) continue;
    const int id = p.iparid(j);
    if (id < 1 || id > kMaxParams) return LoadResult::Error;
    r = read_table(read, p, id);
    if (r != LoadResult::Ok) return r;
  }
  return LoadResult::Ok;
}

void settle(Problem& p) {
  p.nuncp = p.iaqtyp == 1 ? kMaxParams : kConfinedParams;
  if (p.rw <= 0.0f) p.rw = 1.0f;
  // DRELAN traces only time-related zones, whether or not the zone's screen was reached.
  p.iczopt = 2;
  // The width in double: for a study area wider than the range of a real its hundredth still
  // fits, where the difference alone would overflow to infinity.
  if (p.dlmax <= 1.0e-10f) {
    p.dlmax = static_cast<float>((static_cast<double>(p.xmax) - p.xmin) / 100.0);
  }
  for (int j = 1; j <= p.nuncp; ++j) {
    p.iparid(j) = j;
    // A table left before its last pair still runs from 0 to 1, so every draw finds a pair.
    const int n = p.npairs(j);
    if (p.itype(j) == kEmpirical && n >= 1 && n <= kMaxPairs) {
      p.cprob(1, j) = 0.0f;
      p.cprob(n, j) = 1.0f;
    }
  }
}

std::string problem_text(Problem& p) {
  settle(p);
  std::string runttl = p.runttl;
  runttl.resize(kTitleLength, ' ');
  std::string out = rec::fmt_stored("(A50)", runttl);
  out += rec::fmt_stored("(5F10.1,4I5)", p.xmin, p.xmax, p.ymin, p.ymax, p.dlmax, p.iunits, p.nuncp,
                         p.nmcrun, p.iaqtyp);
  out += rec::fmt_stored("(2F10.1,3F10.2)", p.xw, p.yw, p.rw, p.angle, p.maxdd);
  out += rec::fmt_stored("(I5,F10.2,I5)", p.iczopt, p.ttime, p.npath);
  out += rec::fmt_stored("(I5)", p.npctl);
  out += rec::fmt_stored("(5F10.2)", p.pctl.range(1, p.npctl));
  for (int j = 1; j <= p.nuncp; ++j) {
    if (p.itype(j) != kEmpirical) {
      out += rec::fmt_stored(param_format(j), p.iparid(j), p.itype(j), p.mean(j), p.sdev(j),
                             p.lower(j), p.upper(j));
      continue;
    }
    out += rec::fmt_stored("(2I10)", p.iparid(j), p.itype(j));
    const int id = p.iparid(j);
    out += rec::fmt_stored("(I10)", p.npairs(id));
    rec::Items pairs;
    for (int i = 1; i <= p.npairs(id); ++i) pairs.add(p.pval(i, id)).add(p.cprob(i, id));
    out += rec::format(pair_format(j), pairs, rec::RealPolicy::Stored);
  }
  return out;
}

}  // namespace predn
