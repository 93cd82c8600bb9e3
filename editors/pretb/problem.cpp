#include "editors/pretb/problem.h"

#include "records/records.h"

namespace pretb {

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

}  // namespace

LoadResult read_problem(std::istream& in, Problem& p) {
  rec::Reader read(in);
  LoadResult r = result_of(read("(A50)", p.runttl));
  p.runttl.resize(kTitleLength, ' ');
  if (r != LoadResult::Ok) return r;
  r = result_of(read("(5F10.1,2I5)", p.xmin, p.xmax, p.ymin, p.ymax, p.dlmax, p.iunits, p.ihcalc));
  if (r != LoadResult::Ok) return r;
  r = result_of(read("(I5)", p.nwells));
  if (r != LoadResult::Ok) return r;
  if (p.nwells > kMaxWells) {
    p.nwells = 0;
    return LoadResult::Error;
  }
  if (p.nwells < 0) p.nwells = 0;
  for (int k = 1; k <= p.nwells; ++k) {
    r = result_of(read("(4F10.1,F10.6,3F10.2)", p.xw(k), p.yw(k), p.qw(k), p.transm(k), p.gradt(k),
                       p.angle(k), p.poros(k), p.thick(k)));
    if (r != LoadResult::Ok) return r;
    r = result_of(read("(I5,2F10.2)", p.ibtype(k), p.dist(k), p.orient(k)));
    if (r != LoadResult::Ok) return r;
    r = result_of(read("(I5,F10.2,2I5)", p.iczopt(k), p.ttime(k), p.npath(k), p.iplot(k)));
    if (r != LoadResult::Ok) return r;
    if (p.npath(k) < 0 || p.npath(k) > kMaxPathlines) {
      p.npath(k) = 0;
      return LoadResult::Error;
    }
  }
  if (p.ihcalc == 1) {
    r = result_of(read("(2I5,3F10.0)", p.nhrows, p.nhcols, p.xref, p.yref, p.href));
    if (r != LoadResult::Ok) return r;
  }
  return LoadResult::Ok;
}

void apply_barrier_rule(Problem& p, int k) {
  if (p.ibtype(k) == 2 && p.iczopt(k) != 2) {
    p.iczopt(k) = 2;
    p.ttime(k) = 20000.0f;
    p.npath(k) = 20;
  }
}

std::string problem_text(Problem& p) {
  std::string runttl = p.runttl;
  runttl.resize(kTitleLength, ' ');
  std::string out = rec::fmt_stored("(A50)", runttl);
  out +=
      rec::fmt_stored("(5F10.1,2I5)", p.xmin, p.xmax, p.ymin, p.ymax, p.dlmax, p.iunits, p.ihcalc);
  out += rec::fmt_stored("(I5)", p.nwells);
  for (int k = 1; k <= p.nwells; ++k) {
    out += rec::fmt_stored("(4F10.1,F10.6,3F10.2)", p.xw(k), p.yw(k), p.qw(k), p.transm(k),
                           p.gradt(k), p.angle(k), p.poros(k), p.thick(k));
    out += rec::fmt_stored("(I5,2F10.2)", p.ibtype(k), p.dist(k), p.orient(k));
    apply_barrier_rule(p, k);
    out += rec::fmt_stored("(I5,F10.2,2I5)", p.iczopt(k), p.ttime(k), p.npath(k), p.iplot(k));
  }
  if (p.ihcalc == 1) {
    out += rec::fmt_stored("(2I5,3F10.3)", p.nhrows, p.nhcols, p.xref, p.yref, p.href);
  }
  return out;
}

}  // namespace pretb
