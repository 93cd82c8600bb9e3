#include "engines/loxvin/loxvin_sav.h"

#include <span>

#include "records/records.h"

namespace loxvin {

namespace {

using rec::ProblemReader;
using Hook = std::function<void(SavPart part, int k)>;

bool in_range(int v, int lo, int hi) { return v >= lo && v <= hi; }

// A count the hook did not refuse may still be one no table holds: it reads nothing then.
int usable(const ProblemReader& rd, int n, int lo, int hi) {
  return rd.ok() && in_range(n, lo, hi) ? n : 0;
}

// The title, the control record (which decides the records that follow), the study area and
// the step length of the semi-analytical option.
void read_options(ProblemReader& rd, SavProblem& p, const Hook& after) {
  rd(sav::kTitle.read, p.runttl);
  p.ivgen = 0;
  if (rd(sav::kControl.read, p.iaqtyp, p.iugrid, p.iuaqfr, p.ihdata, p.inumer, p.iunits, p.ibcode,
         p.ihcalc)) {
    if (p.ihdata == 0) {
      // The semi-analytical option always has a uniform aquifer, whatever was written.
      p.ivgen = 1;
      p.iuaqfr = 1;
    }
    after(SavPart::Control, 0);
  }
  rd(sav::kStudyArea.read, p.xmin, p.xmax, p.ymin, p.ymax);
  if (p.ivgen == 1) rd(sav::kStep.read, p.dlmax);
}

// The grid of the numerical option: its lines generated uniformly over the study area (so that
// the editor's line screens can show them if the grid is later made non-uniform), or read, the
// outer ones then giving the extent.
void read_grid(ProblemReader& rd, SavProblem& p, const Hook& after) {
  if (p.ihdata <= 0 || !rd(sav::kGrid.read, p.ncols, p.nrows, p.numsch)) return;
  after(SavPart::Grid, 0);
  const int ncols = usable(rd, p.ncols, kMinLines, kMaxLines);
  const int nrows = usable(rd, p.nrows, kMinLines, kMaxLines);
  if (ncols == 0 || nrows == 0) return;
  if (p.iugrid == 1) {
    p.deltax = sav::uniform_lines(p.xmin, p.xmax, ncols, p.xgrid);
    p.deltay = sav::uniform_lines(p.ymin, p.ymax, nrows, p.ygrid);
  } else {
    const std::span<float> xs = p.xgrid.range(1, ncols);
    const std::span<float> ys = p.ygrid.range(1, nrows);
    if (!rd(sav::kGridLines.read, xs) || !rd(sav::kGridLines.read, ys)) return;
    p.xmin = p.xgrid(1);
    p.xmax = p.xgrid(ncols);
    p.ymin = p.ygrid(1);
    p.ymax = p.ygrid(nrows);
  }
  after(SavPart::GridLines, 0);
  p.nnod = nrows * ncols;
  p.nelem = (nrows - 1) * (ncols - 1);
}

// The uniform aquifer (zone 1 alone) or the material zones.
void read_aquifer(ProblemReader& rd, SavProblem& p, const Hook& after) {
  if (p.iuaqfr == 1) {
    if (rd(sav::kAquifer.read, p.transm, p.thick(1), p.poros(1), p.stripw)) {
      after(SavPart::Aquifer, 0);
    }
    return;
  }
  if (!rd(sav::kZoneCount.read, p.nzones)) return;
  after(SavPart::ZoneCount, 0);
  const int zones = usable(rd, p.nzones, 1, kMaxZones);
  for (int k = 1; rd.ok() && k <= zones; ++k) {
    int izone = 0;
    rd(sav::kZoneNumber.read, izone);
    rd(sav::kZoneArea.read, p.zxl(k), p.zxr(k), p.zyb(k), p.zyt(k));
    if (rd(sav::kZoneProperties.read, p.tx(k), p.ty(k), p.thick(k), p.poros(k))) {
      after(SavPart::Zone, k);
    }
  }
}

// The grid head file's name, the times and the wells, in the records of the option.
void read_wells(ProblemReader& rd, SavProblem& p, const Hook& after) {
  if (p.ihdata >= 1) rd(sav::kHeadFile.read, p.hedfil);
  rd(sav::kTimes.read, p.tmax, p.tcz);
  if (!rd(sav::kWellCounts.read, p.npw, p.nrw)) return;
  after(SavPart::WellCounts, 0);
  const int npw = usable(rd, p.npw, 0, kMaxPumping);
  const int nrw = usable(rd, p.nrw, 0, kMaxRecharge);
  const bool semi = p.ivgen == 1;
  for (int k = 1; rd.ok() && k <= npw; ++k) {
    int iwell = 0;
    PumpingWell& w = p.pw(k);
    const bool read =
        semi ? rd(sav::kPumpingSemi.read, iwell, w.xw, w.yw, w.qw, w.rw, w.iczflg, w.npath, w.rinf)
             : rd(sav::kPumpingGrid.read, iwell, w.xw, w.yw, w.qw, w.iczflg, w.npath);
    if (read) after(SavPart::Pumping, k);
  }
  for (int k = 1; rd.ok() && k <= nrw; ++k) {
    int iwell = 0;
    RechargeWell& w = p.rw(k);
    if (semi) {
      rd(sav::kRechargeSemi.read, iwell, w.xw, w.yw, w.qw, w.rw);
    } else {
      rd(sav::kRechargeGrid.read, iwell, w.xw, w.yw, w.qw);
    }
  }
}

// The ambient flow, the confining bed and the recharge (semi-analytical).
void read_ambient_flow(ProblemReader& rd, SavProblem& p, const Hook& after) {
  if (p.ivgen != 1) return;
  if (rd(sav::kFlow.read, p.gradt, p.angle, p.ibound)) after(SavPart::Flow, 0);
  if (p.iaqtyp == 1) rd(sav::kLeaky.read, p.kprim, p.bprim);
  if (p.iaqtyp == 2) rd(sav::kUnconfined.read, p.wrech, p.hzero);
}

// One group of start points: its count, then a record per point; `in_use` 1 when it has any.
void read_starts(ProblemReader& rd, const rec::RecordFormat& point, SavPart part, int& n,
                 int& in_use, rec::Table<float, kMaxStart>& x, rec::Table<float, kMaxStart>& y,
                 const Hook& after) {
  in_use = 0;
  if (!rd(sav::kStartCount.read, n)) return;
  after(part, 0);
  const int points = usable(rd, n, 0, kMaxStart);
  if (points > 0) in_use = 1;
  for (int j = 1; rd.ok() && j <= points; ++j) {
    int ipath = 0;
    rd(point.read, ipath, x(j), y(j));
  }
}

}  // namespace

void read_sav(ProblemReader& rd, SavProblem& p, const Hook& after) {
  read_options(rd, p, after);
  read_grid(rd, p, after);
  read_aquifer(rd, p, after);
  read_wells(rd, p, after);
  read_ambient_flow(rd, p, after);
  read_starts(rd, sav::kForwardStart, SavPart::ForwardCount, p.nfwd, p.ifwd, p.xfwd, p.yfwd, after);
  if (rd.ok()) {
    read_starts(rd, sav::kReverseStart, SavPart::ReverseCount, p.nrev, p.irev, p.xrev, p.yrev,
                after);
  }
  if (p.ihcalc == 1 && rd(sav::kHeadGrid.read, p.nhrows, p.nhcols, p.xref, p.yref, p.href)) {
    after(SavPart::HeadGrid, 0);
  }
}

std::string stored_side_refusal(float lo, float hi) {
  if (std::string why = side_refusal(lo, hi); !why.empty()) return why;
  const float stored_lo = rec::stored_read_back(sav::kStudyArea.write, lo);
  const float stored_hi = rec::stored_read_back(sav::kStudyArea.write, hi);
  if (!(stored_hi > stored_lo)) return "STUDY AREA IS EMPTY";
  return side_refusal(stored_lo, stored_hi);
}

}  // namespace loxvin
