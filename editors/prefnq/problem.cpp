#include "editors/prefnq/problem.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engines/fenqal/fenqal_sav.h"
#include "engines/fenqal/sort1.h"

namespace prefnq {

namespace {

using namespace fenqal::sav;

// A count read from the file is kept when it lies within 0..limit, else refused and left at 0,
// so no count beyond a table is ever kept.
bool within(rec::ProblemReader& rd, int& count, int limit, const std::string& what) {
  const bool fits = count >= 0 && count <= limit;
  if (!fits) count = 0;
  return rd.require(fits, what + " OUTSIDE 0 TO " + std::to_string(limit));
}

// Record 2's counts: the start-point count of the other mode is dropped.
void take_counts(rec::ProblemReader& rd, Problem& p) {
  (p.lcapz ? p.nfwd : p.nrev) = 0;
  within(rd, p.nrw, fenqal::kMaxInjection, "INJECTION WELL COUNT");
  within(rd, p.npw, fenqal::kMaxPumping, "PUMPING WELL COUNT");
  within(rd, p.nfwd, fenqal::kMaxStartPoints, "FORWARD START POINT COUNT");
  within(rd, p.nrev, fenqal::kMaxStartPoints, "REVERSE START POINT COUNT");
}

// The rates are shown and saved positive, whatever their sign in the file.
void make_rates_positive(Wells& w, int n) {
  for (int k = 1; k <= n; ++k) w.qw(k) = std::fabs(w.qw(k));
}

// Moves a start point that lies on a well's centre off it in x by the well's radius, and by at
// least 0.1 so that the move outlasts the file's one decimal: a streamline cannot start at the
// centre of a well.
void move_off_wells(const Wells& w, int n, float& x, float y) {
  for (int k = 1; k <= n; ++k) {
    if (std::fabs(w.xw(k) - x) < 0.001f && std::fabs(w.yw(k) - y) < 0.001f) {
      x += std::max(w.rw(k), 0.1f);
    }
  }
}

// Keeps the wells of one table that have a rate, closing up the table; a traced well needs a
// rate that is not zero, as the engine would take it for a start point. Each kept well gets
// what its fields store, also where the session ended before them.
void keep_rated_wells(Wells& w, rec::Table<bool, fenqal::kMaxWells>& unrated, int& n, bool traced) {
  int kept = 0;
  for (int k = 1; k <= n; ++k) {
    if (unrated(k) || (traced && w.qw(k) < fenqal::kZeroRate)) continue;
    ++kept;
    if (kept != k) {
      fenqal::copy_record(w, k, w, kept);
      unrated(kept) = unrated(k);
    }
    w.rw(kept) = stored_radius(w.rw(kept));
    if (traced) {
      w.npath(kept) = stored_pathlines(w.npath(kept));
      w.iplint(kept) = stored_interval(w.iplint(kept));
    }
  }
  n = kept;
}

void write_wells(std::string& out, const Wells& w, int n) {
  for (int k = 1; k <= n; ++k) {
    out += rec::fmt_stored(kWell.write, w.wname(k), w.xw(k), w.yw(k), w.qw(k), w.rw(k), w.conc(k),
                           w.beta(k), w.npath(k), w.iplint(k), w.indic(k));
  }
}

// Of a start point only the position is stored; the other fields are the layout's constants.
void write_starts(std::string& out, std::string_view name, const Wells& starts, int n) {
  for (int k = 1; k <= n; ++k) {
    out += rec::fmt_stored(kStartPoint.write, name, starts.xw(k), starts.yw(k), 0.0f, 0.5f, 0.0f,
                           0.0f, 0, 0, 0);
  }
}

}  // namespace

rec::ReadOutcome read_problem(std::istream& in, Problem& p) {
  rec::ProblemReader rd(in);
  fenqal::read_sav(rd, fenqal::SavReader::Editor, p, [&](fenqal::SavPart part, int) {
    switch (part) {
      case fenqal::SavPart::General:
        take_counts(rd, p);
        break;
      case fenqal::SavPart::Times:
        if (within(rd, p.ntime, fenqal::kMaxTimes, "FRONT TIME COUNT")) {
          fenqal::sort1(p.times.all(), p.ntime);
        }
        break;
      case fenqal::SavPart::StudyArea:
        if (p.dlmax < 1.0E-8f) {
          p.dlmax = static_cast<float>((static_cast<double>(p.xmax) - p.xmin) / 200.0);
        }
        break;
      default:
        break;
    }
  });
  // A record that failed partway leaves the counts read before the failure unchecked.
  if (!rd.ok()) {
    take_counts(rd, p);
    within(rd, p.ntime, fenqal::kMaxTimes, "FRONT TIME COUNT");
  }
  make_rates_positive(p.injection, p.nrw);
  make_rates_positive(p.pumping, p.npw);
  return rd.outcome();
}

float stored_radius(float rw) { return rw < 1.0e-5f ? 0.5f : rw; }
int stored_pathlines(int npath) { return npath <= 0 ? 20 : std::min(npath, kMaxWellCount); }
int stored_interval(int iplint) { return iplint <= 0 ? 1 : std::min(iplint, kMaxWellCount); }

void mark_unrated_wells(Problem& p) {
  const auto mark = [](rec::Table<bool, fenqal::kMaxWells>& unrated, int n) {
    for (int k = 1; k <= unrated.size(); ++k) unrated(k) = k > n;
  };
  mark(p.unrated.injection, p.nrw);
  mark(p.unrated.pumping, p.npw);
}

void prepare_for_save(Problem& p) {
  (p.lcapz ? p.nfwd : p.nrev) = 0;
  // The adsorption field is not shown for capture zones.
  if (p.lcapz) p.adsorb = 0;
  // The engine divides the study area by the head-grid counts.
  if (p.ihcalc == 1) {
    p.nhcols = std::max(p.nhcols, 1);
    p.nhrows = std::max(p.nhrows, 1);
  }
  keep_rated_wells(p.injection, p.unrated.injection, p.nrw, !p.lcapz);
  keep_rated_wells(p.pumping, p.unrated.pumping, p.npw, p.lcapz);
  // The times are saved in the order every reader sorts them to, so a problem read back and
  // saved again gives the same file.
  fenqal::sort1(p.times.all(), p.ntime);
  const auto move = [&p](Wells& starts, int n) {
    for (int k = 1; k <= n; ++k) {
      move_off_wells(p.pumping, p.npw, starts.xw(k), starts.yw(k));
      move_off_wells(p.injection, p.nrw, starts.xw(k), starts.yw(k));
    }
  };
  move(p.reverse, p.nrev);
  move(p.forward, p.nfwd);
}

std::string problem_text(const Problem& p) {
  std::string runttl = p.runttl;
  runttl.resize(fenqal::kTitleLength, ' ');
  std::string out = rec::fmt_stored(kTitle.write, runttl);
  out += rec::fmt_stored(kGeneral.write, p.nrw, p.npw, p.cinit, p.cinj, p.cunit, p.unitcd, p.nfwd,
                         p.nrev, p.lcapz, p.ihcalc);
  out += rec::fmt_stored(kAquifer.write, p.transm, p.thick, p.poros, p.gradt, p.angle, p.adsorb);
  write_wells(out, p.injection, p.nrw);
  write_starts(out, kForwardName, p.forward, p.nfwd);
  write_wells(out, p.pumping, p.npw);
  write_starts(out, kReverseName, p.reverse, p.nrev);
  out += rec::format(kTimes.write, rec::Items(p.ntime, p.times.range(1, p.ntime)),
                     rec::RealPolicy::Stored);
  out += rec::fmt_stored(kRun.write, p.tlimit, p.dlmax, p.ipltsl, p.ipltfr);
  out += rec::fmt_stored(kStudyArea.write, p.xmin, p.xmax, p.ymin, p.ymax);
  if (p.ihcalc == 1) {
    out += rec::fmt_stored(kHeadGrid.write, p.nhrows, p.nhcols, p.xref, p.yref, p.href);
  }
  return out;
}

}  // namespace prefnq
