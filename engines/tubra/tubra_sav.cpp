#include "engines/tubra/tubra_sav.h"

namespace tubra {

void read_sav(rec::ProblemReader& rd, SavProblem& p,
              const std::function<void(SavPart part, int k)>& after) {
  rd(sav::kTitle.read, p.runttl);
  p.runttl.resize(kTitleLength, ' ');
  if (rd(sav::kGeneral.read, p.xmin, p.xmax, p.ymin, p.ymax, p.dlmax, p.iunits, p.ihcalc)) {
    after(SavPart::General, 0);
  }
  if (rd(sav::kWellCount.read, p.nwells)) after(SavPart::WellCount, 0);
  // A count the hook did not refuse may still be one no table holds: it reads no wells then.
  const int wells = p.nwells <= kMaxWells ? p.nwells : 0;
  for (int k = 1; rd.ok() && k <= wells; ++k) {
    rd(sav::kWell.read, p.xw(k), p.yw(k), p.qw(k), p.transm(k), p.gradt(k), p.angle(k), p.poros(k),
       p.thick(k));
    rd(sav::kBoundary.read, p.ibtype(k), p.dist(k), p.orient(k));
    if (rd(sav::kZone.read, p.iczopt(k), p.ttime(k), p.npath(k), p.iplot(k))) {
      after(SavPart::Well, k);
    }
  }
  if (p.ihcalc == 1 && rd(sav::kHeadGrid.read, p.nhrows, p.nhcols, p.xref, p.yref, p.href)) {
    after(SavPart::HeadGrid, 0);
  }
}

}  // namespace tubra
