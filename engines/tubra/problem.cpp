/*
 * Reads a problem into p and vets it part by part. read_sav reports each part through a callback,
 * which runs the matching checks on the same reader, so its outcome covers both reading and
 * checking. For a well the callback first derives the angles, then checks the results. tbrinp
 * turns a failed outcome into a screen and an error flag.
 */
#include "engines/tubra/problem.h"

#include <cmath>
#include <string>

namespace tubra {

namespace {

bool finite(std::initializer_list<real> values) {
  for (real v : values) {
    if (!std::isfinite(v)) return false;
  }
  return true;
}

void check_general(rec::ProblemReader& rd, const Problem& p) {
  rd.require(finite({p.xmin, p.xmax, p.ymin, p.ymax, p.dlmax}), "STUDY AREA IS NOT A NUMBER");
  rd.require_positive(p.dlmax, "STEP LENGTH");
}

// Values the tracing would divide by zero with, or that no table can hold.
void check_well(rec::ProblemReader& rd, const Problem& p, int k) {
  const std::string well = "WELL " + std::to_string(k) + ": ";
  rd.require(finite({p.xw(k), p.yw(k), p.qw(k), p.transm(k), p.gradt(k), p.angle(k), p.poros(k),
                     p.thick(k), p.dist(k), p.orient(k), p.ttime(k)}),
             well + "VALUES ARE NOT NUMBERS");
  rd.require_within(p.xw(k), kMaxPosition, well + "POSITION");
  rd.require_within(p.yw(k), kMaxPosition, well + "POSITION");
  // Only zero is refused, since the travel time factor divides by the rate; a negative rate
  // passes.
  rd.require(p.qw(k) != 0, well + "DISCHARGE IS ZERO");
  rd.require_positive(p.transm(k), well + "TRANSMISSIVITY");
  rd.require_positive(p.thick(k), well + "THICKNESS");
  rd.require_positive(p.poros(k), well + "POROSITY");
  rd.require(p.npath(k) <= kMaxPathlines, well + "MORE THAN 100 PATHLINES");
  // A negative time would end every pathline that far along the flow, through the well.
  rd.require(p.ttime(k) >= 0, well + "TRAVEL TIME MUST NOT BE BELOW 0");
}

// Angles to radians; without a boundary the local x axis points against the ambient flow.
void derive_well(Problem& p, int k) {
  // The degrees must be saved before the next line overwrites them; first_well_field works from
  // them.
  p.angled(k) = p.angle(k);
  p.angle(k) = p.angle(k) * kDegree;
  if (p.ibtype(k) == 0) {
    p.dist(k) = 0;
    // An angle of 90 degrees gives 1.5708 - 3.1416 = -1.5708; load_well then gets a flow angle of
    // about pi, which closed_form_applies accepts within 0.001.
    p.orient(k) = p.angle(k) - 3.1416f;
    p.oriend(k) = 0;
  } else {
    p.oriend(k) = p.orient(k);
    p.orient(k) = p.orient(k) * kDegree;
  }
}

void check_head_grid(rec::ProblemReader& rd, const Problem& p) {
  rd.require(finite({p.xref, p.yref, p.href}), "HEAD GRID: REFERENCE IS NOT A NUMBER");
  // Counts of zero or less pass, as headc treats them as an empty grid.
  rd.require(
      p.nhrows <= 0 || p.nhcols <= 0 || static_cast<long>(p.nhrows) * p.nhcols <= kMaxHeadNodes,
      "HEAD GRID: MORE THAN 1000000 NODES");
}

}  // namespace

rec::ReadOutcome read_problem(std::istream& in, Problem& p) {
  rec::ProblemReader rd(in);
  read_sav(rd, p, [&](SavPart part, int k) {
    switch (part) {
      case SavPart::General:
        check_general(rd, p);
        break;
      case SavPart::WellCount:
        rd.require(p.nwells <= kMaxWells, "MORE THAN 50 WELLS");
        break;
      case SavPart::Well:
        // Must precede the check: without a boundary it replaces the distance and orientation, so
        // the values read for them are not tested.
        derive_well(p, k);
        check_well(rd, p, k);
        break;
      case SavPart::HeadGrid:
        check_head_grid(rd, p);
        break;
    }
  });
  return rd.outcome();
}

void tbrinp(kit::Kit& kit, std::istream& in, Problem& p, int& ierr) {
  const rec::ReadOutcome r = read_problem(in, p);
  // ierr is left untouched on success, so the caller has to clear it beforehand.
  if (r.ok()) return;
  ierr = 1;
  if (r.status == rec::ReadStatus::Error) {
    engine::error_screen(kit, "TBRINP", r.reason);
  } else {
    engine::filend_screen(kit, "TBRINP");
  }
}

}  // namespace tubra
