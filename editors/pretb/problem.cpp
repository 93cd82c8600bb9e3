/*
 * Turns the text of TUBRA.SAV into a problem and back. Reading checks each count as soon as its
 * record is in and sets one that is too large to 0 before reporting it. Writing applies the
 * barrier rule to each well on the way, so it can change the problem it is given.
 */
#include "editors/pretb/problem.h"

#include <algorithm>
#include <string>

#include "records/records.h"

namespace pretb {

using tubra::sav::kBoundary;
using tubra::sav::kGeneral;
using tubra::sav::kHeadGrid;
using tubra::sav::kTitle;
using tubra::sav::kWell;
using tubra::sav::kWellCount;
using tubra::sav::kZone;

rec::ReadOutcome read_problem(std::istream& in, Problem& p) {
  rec::ProblemReader rd(in);
  tubra::read_sav(rd, p, [&](tubra::SavPart part, int k) {
    if (part == tubra::SavPart::WellCount) {
      const bool fits = p.nwells <= kMaxWells;
      // The count is corrected before require reports it: 51 becomes 0 and is refused, while -3
      // becomes 0 and is accepted.
      p.nwells = fits ? std::max(p.nwells, 0) : 0;
      rd.require(fits, "MORE THAN 50 WELLS");
    } else if (part == tubra::SavPart::Well) {
      const bool fits = p.npath(k) >= 0 && p.npath(k) <= kMaxPathlines;
      if (!fits) p.npath(k) = 0;
      rd.require(fits, "WELL " + std::to_string(k) + ": MORE THAN 100 PATHLINES");
    }
  });
  return rd.outcome();
}

void apply_barrier_rule(Problem& p, int k) {
  // A barrier well already of type 2 keeps its own time: 30000 days stay 30000.
  if (p.ibtype(k) == 2 && p.iczopt(k) != 2) {
    p.iczopt(k) = 2;
    p.ttime(k) = 20000.0f;
    p.npath(k) = 20;
  }
}

std::string problem_text(Problem& p) {
  std::string runttl = p.runttl;
  // Padding or cutting a copy keeps the title record at one width and leaves p.runttl as it was.
  runttl.resize(kTitleLength, ' ');
  std::string out = rec::fmt_stored(kTitle.write, runttl);
  out +=
      rec::fmt_stored(kGeneral.write, p.xmin, p.xmax, p.ymin, p.ymax, p.dlmax, p.iunits, p.ihcalc);
  out += rec::fmt_stored(kWellCount.write, p.nwells);
  for (int k = 1; k <= p.nwells; ++k) {
    out += rec::fmt_stored(kWell.write, p.xw(k), p.yw(k), p.qw(k), p.transm(k), p.gradt(k),
                           p.angle(k), p.poros(k), p.thick(k));
    out += rec::fmt_stored(kBoundary.write, p.ibtype(k), p.dist(k), p.orient(k));
    // Must come before the zone record, or a barrier well saved without its zone screen would keep
    // its old type in the file.
    apply_barrier_rule(p, k);
    out += rec::fmt_stored(kZone.write, p.iczopt(k), p.ttime(k), p.npath(k), p.iplot(k));
  }
  if (p.ihcalc == 1) {
    out += rec::fmt_stored(kHeadGrid.write, p.nhrows, p.nhcols, p.xref, p.yref, p.href);
  }
  return out;
}

}  // namespace pretb
