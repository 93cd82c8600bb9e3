#include "engines/fenqal/problem_reader.h"

#include <algorithm>
#include <cmath>
#include <span>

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

// Records 1 to 3 and the rules applied after record 2.
rec::ReadStatus read_general(rec::Reader& r, Problem& p) {
  if (auto s = r("(A80)", p.runttl); s != rec::ReadStatus::Ok) return s;
  // The concentrations carry four implied decimals for this reader; a written point wins.
  if (auto s = r("(2I5,2F10.4,A10,3I5,L5,I5)", p.nrw, p.npw, p.cinit, p.cinj, p.cunit, p.unitcd,
                 p.nfwd, p.nrev, p.lcapz, p.ihcalc);
      s != rec::ReadStatus::Ok) {
    return s;
  }
  if (auto s = r("(3F10.2,F10.6,2F10.2)", p.transm, p.thick, p.poros, p.gradt, p.angle, p.adsorb);
      s != rec::ReadStatus::Ok) {
    return s;
  }
  return rec::ReadStatus::Ok;
}

// Counts the start points into the traced group; refuses counts the well table cannot hold.
bool apply_counts(Problem& p) {
  if (p.nrw < 0 || p.npw < 0) return false;
  if (p.lcapz) {
    p.nfwd = 0;
    if (p.nrev < 0 || p.nrev > kMaxWells) return false;
    p.first_start = p.nrw + p.npw + 1;
    p.npw += p.nrev;
  } else {
    p.nrev = 0;
    if (p.nfwd < 0 || p.nfwd > kMaxWells) return false;
    p.first_start = p.nrw + 1;
    p.nrw += p.nfwd;
  }
  if (p.nrw > kMaxWells || p.npw > kMaxWells || p.nrw + p.npw > kMaxWells) return false;
  p.ntot = p.nrw + p.npw;
  if (p.cunit.find_first_not_of(' ') == std::string::npos) p.cunit = "PERCENT   ";
  if (p.unitcd != 1) p.unitcd = 2;
  return true;
}

// Thickness and porosity divide the velocities; every value that enters them must be finite.
bool aquifer_usable(Problem& p) {
  if (!finite({p.transm, p.thick, p.poros, p.gradt, p.angle, p.adsorb, p.cinit, p.cinj})) {
    return false;
  }
  if (!(p.thick > 0) || !(p.poros > 0)) return false;
  p.condkx = p.transm / p.thick;
  p.dflux = p.condkx * p.gradt;
  p.porvel = p.dflux / p.poros;
  return finite({p.condkx, p.dflux, p.porvel});
}

rec::ReadStatus read_wells(rec::Reader& r, Problem& p) {
  WellTable& w = p.wells;
  for (int k = 1; k <= p.ntot; ++k) {
    if (auto s = r("(A10,3F10.1,3F10.2,3I2)", w.wname(k), w.xw(k), w.yw(k), w.qw(k), w.rw(k),
                   w.conc(k), w.beta(k), w.npath(k), w.iplint(k), w.indic(k));
        s != rec::ReadStatus::Ok) {
      return s;
    }
    if (!finite({w.xw(k), w.yw(k), w.qw(k), w.rw(k), w.conc(k), w.beta(k)})) {
      return rec::ReadStatus::Error;
    }
    apply_well_defaults(p, k);
  }
  return rec::ReadStatus::Ok;
}

rec::ReadStatus read_times(rec::Reader& r, Problem& p) {
  if (auto s = r.read("(I5,5X,7F10.2)", {&p.ntime, p.times.all()}); s != rec::ReadStatus::Ok) {
    return s;
  }
  if (p.ntime < 0 || p.ntime > kMaxTimes) return rec::ReadStatus::Error;
  for (int i = 1; i <= p.ntime; ++i) {
    if (!std::isfinite(p.times(i))) return rec::ReadStatus::Error;
  }
  sort1(p.times.all(), p.ntime);
  return rec::ReadStatus::Ok;
}

// Records 9 to 11 and the values derived from them.
rec::ReadStatus read_run(rec::Reader& r, Problem& p) {
  if (auto s = r("(2F10.2,2I5)", p.tlimit, p.dlmax, p.ipltsl, p.ipltfr); s != rec::ReadStatus::Ok) {
    return s;
  }
  if (auto s = r("(4F10.1)", p.xmin, p.xmax, p.ymin, p.ymax); s != rec::ReadStatus::Ok) return s;
  if (!finite({p.tlimit, p.dlmax, p.xmin, p.xmax, p.ymin, p.ymax})) return rec::ReadStatus::Error;
  if (p.dlmax < 1.0E-8f) p.dlmax = part_of_width(p.xmin, p.xmax, 200);
  // A step that is not positive would never carry a streamline forward.
  if (!(p.dlmax > 0) || !std::isfinite(p.dlmax)) return rec::ReadStatus::Error;
  if (p.ihcalc == 1) {
    if (auto s = r("(2I5,3F10.0)", p.nhrows, p.nhcols, p.xref, p.yref, p.href);
        s != rec::ReadStatus::Ok) {
      return s;
    }
    // The grid divides the study area by its counts and the heads by the conductivity.
    if (p.nhrows < 1 || p.nhcols < 1 || p.nhcols > kMaxHeadCols ||
        static_cast<long>(p.nhrows) * p.nhcols > kMaxHeadNodes) {
      return rec::ReadStatus::Error;
    }
    if (!finite({p.xref, p.yref, p.href}) || p.condkx == 0) return rec::ReadStatus::Error;
    p.dx = part_of_width(p.xmin, p.xmax, p.nhcols);
    p.dy = part_of_width(p.ymin, p.ymax, p.nhrows);
  }
  return rec::ReadStatus::Ok;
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

rec::ReadStatus read_problem(std::istream& in, Problem& p) {
  rec::Reader r(in);
  if (auto s = read_general(r, p); s != rec::ReadStatus::Ok) return s;
  if (!aquifer_usable(p) || !apply_counts(p)) return rec::ReadStatus::Error;
  if (auto s = read_wells(r, p); s != rec::ReadStatus::Ok) return s;
  if (auto s = read_times(r, p); s != rec::ReadStatus::Ok) return s;
  return read_run(r, p);
}

}  // namespace fenqal
