#include "engines/fenqal/problem_reader.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <string>

#include "engines/fenqal/sort1.h"

namespace fenqal {
namespace {

// The n-th part of the width from lo to hi, the width taken in double: a study area wider than
// the range of a real still has a step and cells that fit.
float part_of_width(float lo, float hi, int n) {
  return static_cast<float>((static_cast<double>(hi) - lo) / n);
}

bool finite(std::initializer_list<float> values) {
  for (float v : values) {
    if (!std::isfinite(v)) return false;
  }
  return true;
}

// Thickness and porosity divide the velocities; every value that enters them must be finite.
void check_aquifer(rec::ProblemReader& rd, Problem& p) {
  rd.require(finite({p.transm, p.thick, p.poros, p.gradt, p.angle, p.adsorb, p.cinit, p.cinj}),
             "AQUIFER VALUES ARE NOT NUMBERS");
  rd.require_within(p.poros, kMaxFraction, "POROSITY");
  rd.require_within(p.adsorb, kMaxFraction, "ADSORPTION");
  rd.require_positive(p.thick, "THICKNESS");
  if (!rd.require_positive(p.poros, "POROSITY")) return;
  p.condkx = p.transm / p.thick;
  p.dflux = p.condkx * p.gradt;
  p.porvel = p.dflux / p.poros;
  rd.require(finite({p.condkx, p.dflux, p.porvel}), "AMBIENT FLOW VELOCITY IS NOT A NUMBER");
}

// Drops the start points of the other mode and refuses counts the well table cannot hold with
// the start points counted in.
void check_counts(rec::ProblemReader& rd, Problem& p) {
  if (!rd.require(p.nrw >= 0 && p.npw >= 0, "WELL COUNTS MUST NOT BE BELOW 0")) return;
  if (p.lcapz) {
    p.nfwd = 0;
    // The capture zones are those of the pumping wells: without one there is none to trace.
    if (!rd.require(p.npw > 0, "NO PUMPING WELL FOR CAPTURE ZONES")) return;
    if (!rd.require(p.nrev >= 0 && p.nrev <= kMaxWells, "REVERSE START POINTS MUST BE 0 TO 140"))
      return;
  } else {
    p.nrev = 0;
    if (!rd.require(p.nfwd >= 0 && p.nfwd <= kMaxWells, "FORWARD START POINTS MUST BE 0 TO 140"))
      return;
  }
  const int nrw = p.nrw + p.nfwd, npw = p.npw + p.nrev;
  if (!rd.require(nrw <= kMaxWells && npw <= kMaxWells && nrw + npw <= kMaxWells,
                  "MORE THAN 140 WELLS AND START POINTS")) {
    return;
  }
  if (p.cunit.find_first_not_of(' ') == std::string::npos) p.cunit = "PERCENT   ";
  if (p.unitcd != 1) p.unitcd = 2;
}

// A record of records 4 to 7 as entry `entry` of the well table.
void take_entry(rec::ProblemReader& rd, Problem& p, const WellTable& records, int k, int entry) {
  WellTable& w = p.wells;
  copy_record(records, k, w, entry);
  const std::string well = "WELL " + std::to_string(entry) + ": ";
  rd.require(
      finite({w.xw(entry), w.yw(entry), w.qw(entry), w.rw(entry), w.conc(entry), w.beta(entry)}),
      well + "VALUES ARE NOT NUMBERS");
  rd.require_within(w.beta(entry), kMaxAngle, well + "STREAMLINE ANGLE");
}

// The start points counted into their group, and the defaults of READW for every entry.
void count_start_points(Problem& p) {
  if (p.lcapz) {
    p.first_start = p.nrw + p.npw + 1;
    p.npw += p.nrev;
  } else {
    p.first_start = p.nrw + 1;
    p.nrw += p.nfwd;
  }
  p.ntot = p.nrw + p.npw;
  for (int k = 1; k <= p.ntot; ++k) apply_well_defaults(p, k);
}

// Record 8, the first NTIME times sorted.
void check_times(rec::ProblemReader& rd, Problem& p) {
  if (!rd.require(p.ntime >= 0 && p.ntime <= kMaxTimes, "FRONT TIMES MUST BE 0 TO 7")) return;
  for (int i = 1; i <= p.ntime; ++i) {
    if (!rd.require(std::isfinite(p.times(i)), "FRONT TIMES ARE NOT NUMBERS")) return;
    if (!rd.require_within(p.times(i), kMaxTime, "FRONT TIME")) return;
  }
  sort1(p.times.all(), p.ntime);
}

// Record 11 and the cells of the head grid: the grid divides the study area by its counts and
// the heads by the conductivity.
void check_head_grid(rec::ProblemReader& rd, Problem& p) {
  rd.require(p.nhrows >= 1 && p.nhcols >= 1 && p.nhcols <= kMaxHeadCols &&
                 static_cast<long>(p.nhrows) * p.nhcols <= kMaxHeadNodes,
             "HEAD GRID: 1 TO 5625 COLUMNS AND AT MOST 1000000 NODES");
  rd.require(finite({p.xref, p.yref, p.href}), "HEAD GRID: REFERENCE IS NOT A NUMBER");
  if (!rd.require(p.condkx != 0, "TRANSMISSIVITY IS ZERO")) return;
  p.dx = part_of_width(p.xmin, p.xmax, p.nhcols);
  p.dy = part_of_width(p.ymin, p.ymax, p.nhrows);
}

// Records 9 and 10 and the step derived from them.
void check_run(rec::ProblemReader& rd, Problem& p) {
  if (!rd.require(finite({p.tlimit, p.dlmax, p.xmin, p.xmax, p.ymin, p.ymax}),
                  "TIME LIMIT, STEP OR STUDY AREA IS NOT A NUMBER")) {
    return;
  }
  if (p.dlmax < 1.0E-8f) p.dlmax = part_of_width(p.xmin, p.xmax, 200);
  // A step that is not positive would never carry a streamline forward.
  rd.require(std::isfinite(p.dlmax), "STEP LENGTH IS NOT A NUMBER");
  rd.require_positive(p.dlmax, "STEP LENGTH");
}

}  // namespace

void apply_well_defaults(Problem& p, int k) {
  WellTable& w = p.wells;
  if (w.rw(k) < 1.0E-8f) w.rw(k) = 7.5f;
  if (w.iplint(k) == 0) w.iplint(k) = 4;
  if (w.npath(k) == 0) w.npath(k) = 40;
  if (w.iplint(k) == -1) w.iplint(k) = 0;
  if (w.npath(k) == -1) w.npath(k) = 0;
  if (w.qw(k) > -kZeroRate && w.qw(k) < kZeroRate) w.npath(k) = 1;
  if (k <= p.nrw) {
    if (w.conc(k) < 1.0E-8f) w.conc(k) = p.cinj;
    // Injection rates are held negative; a negative rate in the file becomes 0.
    w.qw(k) = -std::max(w.qw(k), 0.0f);
  }
}

rec::ReadOutcome read_problem(std::istream& in, Problem& p) {
  rec::ProblemReader rd(in);
  int entry = 0;  // the well table's entry of the next record of records 4 to 7
  read_sav(rd, SavReader::Engine, p, [&](SavPart part, int k) {
    switch (part) {
      case SavPart::General:
        break;
      case SavPart::Aquifer:
        check_aquifer(rd, p);
        check_counts(rd, p);
        break;
      case SavPart::Injection:
        take_entry(rd, p, p.injection, k, ++entry);
        break;
      case SavPart::Forward:
        take_entry(rd, p, p.forward, k, ++entry);
        break;
      case SavPart::Pumping:
        take_entry(rd, p, p.pumping, k, ++entry);
        break;
      case SavPart::Reverse:
        take_entry(rd, p, p.reverse, k, ++entry);
        break;
      case SavPart::Times:
        check_times(rd, p);
        break;
      case SavPart::StudyArea:
        check_run(rd, p);
        break;
      case SavPart::HeadGrid:
        check_head_grid(rd, p);
        break;
    }
  });
  if (rd.ok()) count_start_points(p);
  return rd.outcome();
}

}  // namespace fenqal
