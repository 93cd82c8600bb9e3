// LOXVIN.SAV as PRELX reads it at start and writes it at the save: the records of the engine's
// problem file in their order, each present under its condition.
#include "editors/prelx/problem.h"

#include <cmath>

#include "engines/loxvin/loxvin_sav.h"
#include "forms/editor.h"
#include "records/problem_reader.h"
#include "records/records.h"

namespace prelx {

namespace {

using loxvin::SavPart;
namespace sav = loxvin::sav;

// A count outside its table: the file is refused as a read error and the count left at 0, so
// no count beyond a table is kept, also when an earlier count of the record was refused.
void count(rec::ProblemReader& r, int& n, int lo, int hi) {
  if (n >= lo && n <= hi) return;
  n = 0;
  if (r.ok()) r.refuse({});
}

void check_counts(rec::ProblemReader& r, Problem& p, SavPart part, int k) {
  switch (part) {
    case SavPart::Grid:
      count(r, p.ncols, loxvin::kMinLines, kMaxLines);
      count(r, p.nrows, loxvin::kMinLines, kMaxLines);
      break;
    case SavPart::ZoneCount:
      count(r, p.nzones, 1, kMaxZones);
      break;
    case SavPart::WellCounts:
      count(r, p.npw, 0, kMaxPumping);
      count(r, p.nrw, 0, kMaxRecharge);
      break;
    case SavPart::Pumping:
      count(r, p.pw(k).npath, 0, kMaxPathlines);
      break;
    case SavPart::ForwardCount:
      count(r, p.nfwd, 0, kMaxStart);
      break;
    case SavPart::ReverseCount:
      count(r, p.nrev, 0, kMaxStart);
      break;
    case SavPart::HeadGrid:
      count(r, p.nhrows, 0, kMaxLines);
      count(r, p.nhcols, 0, kMaxLines);
      // A numerical problem has no head-plot grid (its readers drop the record): its own grid
      // counts stay.
      if (p.ihdata == 0) {
        p.nrows = p.nhrows;
        p.ncols = p.nhcols;
      }
      break;
    default:
      break;
  }
}

// A record that failed partway leaves the counts read before the failure unchecked: they are
// held to their tables as those of a record read whole.
void keep_counts_within_tables(rec::ProblemReader& r, Problem& p) {
  for (SavPart part : {SavPart::Grid, SavPart::ZoneCount, SavPart::WellCounts,
                       SavPart::ForwardCount, SavPart::ReverseCount}) {
    check_counts(r, p, part, 0);
  }
  for (int k = 1; k <= p.npw; ++k) check_counts(r, p, SavPart::Pumping, k);
}

}  // namespace

rec::ReadOutcome read_problem(std::istream& in, Problem& p) {
  rec::ProblemReader r(in);
  loxvin::read_sav(r, p, [&](SavPart part, int k) { check_counts(r, p, part, k); });
  if (!r.ok()) keep_counts_within_tables(r, p);
  return r.outcome();
}

void move_off_wells(const Problem& p, float& x, float y) {
  const auto inside = [&](float xw, float yw, float rw) {
    return std::hypot(x - xw, y - yw) <= rw;
  };
  // Each pass moves the point off every well it lies in; a point moved into a neighbouring well
  // is moved again on the next pass. Wells that overlap so that no such point exists end the
  // moves after one pass per well.
  const int passes = p.npw + p.nrw + 1;
  for (int pass = 0; pass < passes; ++pass) {
    bool moved = false;
    for (int j = 1; j <= p.npw; ++j) {
      const PumpingWell& w = p.pw(j);
      if (inside(w.xw, w.yw, w.rw)) {
        x = w.xw + w.rw + 0.1f;
        moved = true;
      }
    }
    for (int j = 1; j <= p.nrw; ++j) {
      const RechargeWell& w = p.rw(j);
      if (inside(w.xw, w.yw, w.rw)) {
        x = w.xw + w.rw + 0.1f;
        moved = true;
      }
    }
    if (!moved) return;
  }
}

namespace {

void at_least(int& count, int least) {
  if (count < least) count = least;
}

// What the screens store, held at the save for the values a session never reached.
void apply_screen_rules(Problem& p) {
  if (p.ihdata == 0) {
    if (p.dlmax <= 1.0e-10f) p.dlmax = forms::default_step(p.xmin, p.xmax);
    if (p.ihcalc == 1) {
      at_least(p.nrows, 1);
      at_least(p.ncols, 1);
    }
    return;
  }
  at_least(p.ncols, loxvin::kMinLines);
  at_least(p.nrows, loxvin::kMinLines);
  if (p.iugrid != 1) {
    // Typed grid lines give the extent, as the line screens take it from the outer lines.
    p.xmin = p.xgrid(1);
    p.xmax = p.xgrid(p.ncols);
    p.ymin = p.ygrid(1);
    p.ymax = p.ygrid(p.nrows);
  }
  if (p.iuaqfr != 1) at_least(p.nzones, 1);
}

}  // namespace

void apply_writer_rules(Problem& p) {
  apply_screen_rules(p);
  // The strip aquifer is the confined aquifer's alone: a strip left from before the aquifer type
  // changed is not written.
  if (p.iaqtyp > 0 && p.ibcode > 0) {
    p.ibcode = 0;
    p.stripw = 0;
  }
  if (p.ibcode >= 1 && p.ibcode <= 4) p.stripw = p.ymax - p.ymin;
  if (p.ibcode >= 5) p.stripw = p.xmax - p.xmin;
  if (p.iaqtyp == 2) p.nrw = 0;
  for (int j = 1; j <= p.nfwd; ++j) move_off_wells(p, p.xfwd(j), p.yfwd(j));
  for (int j = 1; j <= p.nrev; ++j) move_off_wells(p, p.xrev(j), p.yrev(j));
}

namespace {

void write_aquifer(std::string& out, const Problem& p, bool uniform) {
  if (uniform) {
    out += rec::fmt_stored(sav::kAquifer.write, p.transm, p.thick(1), p.poros(1), p.stripw);
    return;
  }
  out += rec::fmt_stored(sav::kZoneCount.write, p.nzones);
  for (int k = 1; k <= p.nzones; ++k) {
    out += rec::fmt_stored(sav::kZoneNumber.write, k);
    out += rec::fmt_stored(sav::kZoneArea.write, p.zxl(k), p.zxr(k), p.zyb(k), p.zyt(k));
    out += rec::fmt_stored(sav::kZoneProperties.write, p.tx(k), p.ty(k), p.thick(k), p.poros(k));
  }
}

void write_wells(std::string& out, const Problem& p, bool semi) {
  out += rec::fmt_stored(sav::kWellCounts.write, p.npw, p.nrw);
  for (int k = 1; k <= p.npw; ++k) {
    const PumpingWell& w = p.pw(k);
    out += semi ? rec::fmt_stored(sav::kPumpingSemi.write, k, w.xw, w.yw, w.qw, w.rw, w.iczflg,
                                  w.npath, w.rinf)
                : rec::fmt_stored(sav::kPumpingGrid.write, k, w.xw, w.yw, w.qw, w.iczflg, w.npath);
  }
  // A recharge well's line is written with the pumping wells' format and ends after its items.
  for (int k = 1; k <= p.nrw; ++k) {
    const RechargeWell& w = p.rw(k);
    out += semi ? rec::fmt_stored(sav::kRechargeSemi.write, k, w.xw, w.yw, w.qw, w.rw)
                : rec::fmt_stored(sav::kRechargeGrid.write, k, w.xw, w.yw, w.qw);
  }
}

void write_points(std::string& out, const rec::RecordFormat& point, int n,
                  const rec::Table<float, kMaxStart>& x, const rec::Table<float, kMaxStart>& y) {
  out += rec::fmt_stored(sav::kStartCount.write, n);
  for (int j = 1; j <= n; ++j) out += rec::fmt_stored(point.write, j, x(j), y(j));
}

}  // namespace

std::string problem_text(Problem& p) {
  apply_writer_rules(p);
  // The readers take a semi-analytical problem's aquifer as uniform, and draw the head-plot grid
  // for semi-analytical problems only: the file says what they will read.
  const bool semi = p.ihdata == 0;
  const int iuaqfr = semi ? 1 : p.iuaqfr;
  const int ihcalc = semi ? p.ihcalc : 0;
  std::string runttl = p.runttl;
  runttl.resize(kTitleLength, ' ');
  std::string out = rec::fmt_stored(sav::kTitle.write, runttl);
  out += rec::fmt_stored(sav::kControl.write, p.iaqtyp, p.iugrid, iuaqfr, p.ihdata, p.inumer,
                         p.iunits, p.ibcode, ihcalc);
  out += rec::fmt_stored(sav::kStudyArea.write, p.xmin, p.xmax, p.ymin, p.ymax);
  if (semi) out += rec::fmt_stored(sav::kStep.write, p.dlmax);
  if (!semi) {
    out += rec::fmt_stored(sav::kGrid.write, p.ncols, p.nrows, p.numsch);
    if (p.iugrid != 1) {
      out += rec::format(sav::kGridLines.write, rec::Items(p.xgrid.range(1, p.ncols)),
                         rec::RealPolicy::Stored);
      out += rec::format(sav::kGridLines.write, rec::Items(p.ygrid.range(1, p.nrows)),
                         rec::RealPolicy::Stored);
    }
  }
  write_aquifer(out, p, iuaqfr == 1);
  if (!semi) {
    std::string hedfil = p.hedfil;
    hedfil.resize(kNameLength, ' ');
    out += rec::fmt_stored(sav::kHeadFile.write, hedfil);
  }
  out += rec::fmt_stored(sav::kTimes.write, p.tmax, p.tcz);
  write_wells(out, p, semi);
  if (semi) {
    out += rec::fmt_stored(sav::kFlow.write, p.gradt, p.angle, p.ibound);
    if (p.iaqtyp == 1) out += rec::fmt_stored(sav::kLeaky.write, p.kprim, p.bprim);
    if (p.iaqtyp == 2) out += rec::fmt_stored(sav::kUnconfined.write, p.wrech, p.hzero);
  }
  write_points(out, sav::kForwardStart, p.nfwd, p.xfwd, p.yfwd);
  write_points(out, sav::kReverseStart, p.nrev, p.xrev, p.yrev);
  if (ihcalc == 1) {
    p.nhrows = p.nrows;
    p.nhcols = p.ncols;
    out += rec::fmt_stored(sav::kHeadGrid.write, p.nhrows, p.nhcols, p.xref, p.yref, p.href);
  }
  return out;
}

}  // namespace prelx
