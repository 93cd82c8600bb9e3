#include "engines/tubra/problem.h"

#include <cmath>

#include "records/records.h"

namespace tubra {

namespace {

ReadResult result_of(rec::ReadStatus s) {
  switch (s) {
    case rec::ReadStatus::Ok:
      return ReadResult::Ok;
    case rec::ReadStatus::Error:
      return ReadResult::Error;
    case rec::ReadStatus::End:
      break;
  }
  return ReadResult::End;
}

bool finite(std::initializer_list<real> values) {
  for (real v : values) {
    if (!std::isfinite(v)) return false;
  }
  return true;
}

// Values the tracing would divide by zero with, or that no table can hold.
bool usable_well(const Problem& p, int k) {
  if (!finite({p.xw(k), p.yw(k), p.qw(k), p.transm(k), p.gradt(k), p.angle(k), p.poros(k),
               p.thick(k), p.dist(k), p.orient(k), p.ttime(k)})) {
    return false;
  }
  return p.qw(k) != 0 && p.transm(k) > 0 && p.thick(k) > 0 && p.poros(k) > 0 &&
         p.npath(k) <= kMaxPathlines;
}

}  // namespace

ReadResult read_problem(std::istream& in, Problem& p) {
  rec::Reader read(in);
  ReadResult r = result_of(read("(A50)", p.runttl));
  if (r != ReadResult::Ok) return r;
  p.runttl.resize(50, ' ');
  r = result_of(read("(5F10.1,2I5)", p.xmin, p.xmax, p.ymin, p.ymax, p.dlmax, p.iunits, p.ihcalc));
  if (r != ReadResult::Ok) return r;
  if (!finite({p.xmin, p.xmax, p.ymin, p.ymax, p.dlmax}) || !(p.dlmax > 0))
    return ReadResult::Error;
  r = result_of(read("(I5)", p.nwells));
  if (r != ReadResult::Ok) return r;
  if (p.nwells > kMaxWells) return ReadResult::Error;
  for (int k = 1; k <= p.nwells; ++k) {
    r = result_of(read("(4F10.1,F10.6,3F10.2)", p.xw(k), p.yw(k), p.qw(k), p.transm(k), p.gradt(k),
                       p.angle(k), p.poros(k), p.thick(k)));
    if (r != ReadResult::Ok) return r;
    p.angled(k) = p.angle(k);
    p.angle(k) = p.angle(k) * kDegree;
    r = result_of(read("(I5,2F10.2)", p.ibtype(k), p.dist(k), p.orient(k)));
    if (r != ReadResult::Ok) return r;
    if (p.ibtype(k) == 0) {
      // Without a boundary the local x axis points against the ambient flow.
      p.dist(k) = 0;
      p.orient(k) = p.angle(k) - 3.1416f;
      p.oriend(k) = 0;
    } else {
      p.oriend(k) = p.orient(k);
      p.orient(k) = p.orient(k) * kDegree;
    }
    r = result_of(read("(I5,F10.2,2I5)", p.iczopt(k), p.ttime(k), p.npath(k), p.iplot(k)));
    if (r != ReadResult::Ok) return r;
    if (!usable_well(p, k)) return ReadResult::Error;
  }
  if (p.ihcalc == 1) {
    r = result_of(read("(2I5,3F10.0)", p.nhrows, p.nhcols, p.xref, p.yref, p.href));
    if (r != ReadResult::Ok) return r;
    if (!finite({p.xref, p.yref, p.href})) return ReadResult::Error;
    if (p.nhrows > 0 && p.nhcols > 0 && static_cast<long>(p.nhrows) * p.nhcols > kMaxHeadNodes) {
      return ReadResult::Error;
    }
  }
  return ReadResult::Ok;
}

void tbrinp(kit::Kit& kit, std::istream& in, Problem& p, int& ierr) {
  const ReadResult r = read_problem(in, p);
  if (r == ReadResult::Ok) return;
  ierr = 1;
  if (r == ReadResult::Error) {
    engine::error_screen(kit, "TBRINP");
  } else {
    engine::filend_screen(kit, "TBRINP");
  }
}

}  // namespace tubra
