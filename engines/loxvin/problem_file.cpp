// Reading LOXVIN.SAV: its records in order, each present only under its condition, and the
// values the reader derives. A hand-made file may hold anything, so every count is checked
// against its table and every value the engine divides by is checked before it is used: such a
// file reads as a read error with its reason instead of overrunning a table or filling the
// results with NaN. The bounds of the values stand beside the file's layout (loxvin_sav.h).
#include <cmath>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "engines/loxvin/engine.h"

namespace loxvin {
namespace {

using rec::ProblemReader;

bool in_range(int v, int lo, int hi) { return v >= lo && v <= hi; }

bool ascending(const rec::Table<float, kMaxLines>& t, int n) {
  for (int i = 2; i <= n; ++i)
    if (!(t(i) > t(i - 1))) return false;
  return true;
}

bool positive(float v) { return std::isfinite(v) && v > 0; }

std::string numbered(const char* what, int k) { return what + std::to_string(k) + ": "; }

// Records 1 to 4: the title, the options (which decide the records that follow), the study
// area and the step length of the semi-analytical option.
void read_options(ProblemReader& rd, Problem& p) {
  rd(sav::kTitle.read, p.runttl);
  p.isol = 2;
  p.ivgen = 0;
  if (!rd(sav::kControl.read, p.iaqtyp, p.iugrid, p.iuaqfr, p.ihdata, p.inumer, p.iunits, p.ibcode,
          p.ihcalc)) {
    return;
  }
  rd.require(in_range(p.iaqtyp, 0, 2), "AQUIFER TYPE MUST BE 0 TO 2");
  rd.require(in_range(p.ihdata, 0, 2), "HEAD DATA OPTION MUST BE 0 TO 2");
  rd.require(in_range(p.ibcode, 0, 8), "STRIP OPTION MUST BE 0 TO 8");
  if (p.ihdata == 0) {
    p.isol = 1;
    p.ivgen = 1;
    p.iuaqfr = 1;
  }
  rd(sav::kStudyArea.read, p.xmin, p.xmax, p.ymin, p.ymax);
  if (p.ivgen == 1) rd(sav::kStep.read, p.dlmax);
}

// The grid lines of the numerical option: generated uniformly over the study area, or read.
void uniform_lines(Problem& p) {
  p.deltax = sav::uniform_lines(p.xmin, p.xmax, p.ncols, p.xgrid);
  p.deltay = sav::uniform_lines(p.ymin, p.ymax, p.nrows, p.ygrid);
}

void read_lines(ProblemReader& rd, Problem& p) {
  rd.read(sav::kGridLines.read, {p.xgrid.range(1, p.ncols)});
  if (!rd.read(sav::kGridLines.read, {p.ygrid.range(1, p.nrows)})) return;
  p.xmin = p.xgrid(1);
  p.xmax = p.xgrid(p.ncols);
  p.ymin = p.ygrid(1);
  p.ymax = p.ygrid(p.nrows);
}

// Record 5 and the grid lines (numerical option).
void read_grid(ProblemReader& rd, Problem& p) {
  if (p.ihdata <= 0 || !rd(sav::kGrid.read, p.ncols, p.nrows, p.numsch)) return;
  // A grid needs two lines each way: one line has no cells and divides by zero.
  if (!rd.require(
          in_range(p.ncols, kMinLines, kMaxLines) && in_range(p.nrows, kMinLines, kMaxLines),
          "GRID NEEDS 2 TO 55 LINES EACH WAY")) {
    return;
  }
  if (p.iugrid == 1) {
    uniform_lines(p);
  } else {
    read_lines(rd, p);
  }
  rd.require(ascending(p.xgrid, p.ncols) && ascending(p.ygrid, p.nrows), "GRID LINES MUST ASCEND");
  p.nnod = p.nrows * p.ncols;
  p.nelem = (p.nrows - 1) * (p.ncols - 1);
}

// A transmissivity as read, before the conductivity is taken from it.
void transmissivity(ProblemReader& rd, float t, const std::string& zone) {
  rd.require_within(t, kMaxTransmissivity, zone + "TRANSMISSIVITY", kMinTransmissivity);
}

// Record 6 (a uniform aquifer, zone 1 alone) or the material zones.
void read_aquifer(ProblemReader& rd, Problem& p) {
  if (p.iuaqfr == 1) {
    if (!rd(sav::kAquifer.read, p.transm, p.thick, p.poros, p.stripw)) return;
    transmissivity(rd, p.transm, "");
    p.nzones = 1;
    p.zthk(1) = p.thick;
    p.zpor(1) = p.poros;
    if (rd.require(positive(p.thick), "THICKNESS MUST BE ABOVE 0")) {
      p.zkx(1) = p.zky(1) = p.transm / p.thick;
    }
    return;
  }
  if (!rd(sav::kZoneCount.read, p.nzones)) return;
  rd.require(in_range(p.nzones, 1, kMaxZones), "ZONES MUST BE 1 TO 200");
  for (int k = 1; rd.ok() && k <= p.nzones; ++k) {
    int izone = 0;
    float tx = 0, ty = 0;
    rd(sav::kZoneNumber.read, izone);
    rd(sav::kZoneArea.read, p.zxl(k), p.zxr(k), p.zyb(k), p.zyt(k));
    if (!rd(sav::kZoneProperties.read, tx, ty, p.thick, p.poros)) return;
    transmissivity(rd, tx, numbered("ZONE ", k));
    transmissivity(rd, ty, numbered("ZONE ", k));
    p.zthk(k) = p.thick;
    p.zpor(k) = p.poros;
    if (!rd.require(positive(p.thick), numbered("ZONE ", k) + "THICKNESS MUST BE ABOVE 0")) return;
    p.zkx(k) = tx / p.thick;
    p.zky(k) = ty / p.thick;
  }
}

// Records 7 to 11: the grid head file, the times and the wells.
void read_wells(ProblemReader& rd, Problem& p) {
  if (p.ihdata >= 1) rd(sav::kHeadFile.read, p.hedfil);
  rd(sav::kTimes.read, p.tmax, p.tcz);
  if (!rd(sav::kWellCounts.read, p.npw, p.nrw)) return;
  rd.require(in_range(p.npw, 0, kMaxPumping), "PUMPING WELLS MUST BE 0 TO 50");
  rd.require(in_range(p.nrw, 0, kMaxRecharge), "RECHARGE WELLS MUST BE 0 TO 20");
  for (int k = 1; rd.ok() && k <= p.npw; ++k) {
    int iwell = 0;
    PumpingWell& w = p.pw(k);
    if (p.ivgen == 1) {
      rd(sav::kPumpingSemi.read, iwell, w.x, w.y, w.q, w.rw, w.iczflg, w.npath, w.rinf);
    } else {
      rd(sav::kPumpingGrid.read, iwell, w.x, w.y, w.q, w.iczflg, w.npath);
    }
    rd.require(w.npath <= kMaxPaths, numbered("WELL ", k) + "MORE THAN 100 PATHLINES");
  }
  for (int k = 1; rd.ok() && k <= p.nrw; ++k) {
    int iwell = 0;
    RechargeWell& w = p.rwl(k);
    if (p.ivgen == 1) {
      rd(sav::kRechargeSemi.read, iwell, w.x, w.y, w.q, w.rw);
    } else {
      rd(sav::kRechargeGrid.read, iwell, w.x, w.y, w.q);
    }
  }
}

// Records 12 to 14: the ambient flow, the confining bed and the recharge (semi-analytical).
void read_ambient_flow(ProblemReader& rd, Problem& p) {
  if (p.ivgen != 1) return;
  if (rd(sav::kFlow.read, p.gradt, p.angle, p.ibound)) {
    rd.require(in_range(p.ibound, -4, 4), "BOUNDARY MUST BE -4 TO 4");
  }
  if (p.iaqtyp == 1) rd(sav::kLeaky.read, p.kprim, p.bprim);
  if (p.iaqtyp == 2) rd(sav::kUnconfined.read, p.wrech, p.hzero);
}

// One group of start points: its count, then a record per point.
void read_starts(ProblemReader& rd, const rec::RecordFormat& format, const char* group, int& n,
                 int& flag, rec::Table<float, kMaxStart>& x, rec::Table<float, kMaxStart>& y) {
  flag = 0;
  if (!rd(sav::kStartCount.read, n)) return;
  if (!rd.require(in_range(n, 0, kMaxStart), std::string(group) + " START POINTS MUST BE 0 TO 40"))
    return;
  if (n > 0) flag = 1;
  for (int j = 1; rd.ok() && j <= n; ++j) {
    int ipath = 0;
    rd(format.read, ipath, x(j), y(j));
  }
}

// Records 15 and 16: the forward and the reverse start points.
void read_start_points(ProblemReader& rd, Problem& p) {
  read_starts(rd, sav::kForwardStart, "FORWARD", p.nfwd, p.ifwd, p.xfwd, p.yfwd);
  if (rd.ok()) read_starts(rd, sav::kReverseStart, "REVERSE", p.nrev, p.irev, p.xrev, p.yrev);
}

// Record 17. Heads on the head-plot grid come from the analytical solution: a numerical problem
// keeps no head-plot grid, whatever flag it carries.
void read_head_grid(ProblemReader& rd, Problem& p) {
  if (p.ihcalc == 1) rd(sav::kHeadGrid.read, p.nhrows, p.nhcols, p.xref, p.yref, p.href);
  if (p.ihdata > 0) p.ihcalc = 0;
}

// The values the semi-analytical velocities divide by or take roots of.
void check_semi_analytical(ProblemReader& rd, const Problem& p) {
  if (rd.require_positive(p.dlmax, "STEP LENGTH")) {
    rd.require_within(p.dlmax, kMaxLength, "STEP LENGTH", kMinStep);
  }
  rd.require(p.ibcode <= 0 || positive(p.stripw), "STRIP WIDTH MUST BE ABOVE 0");
  rd.require(p.ibcode <= 0 || p.ibound == 0, "A STRIP TAKES NO BOUNDARY");
  for (int k = 1; k <= p.npw; ++k) {
    rd.require(p.pw(k).iczflg == 0 || positive(p.pw(k).rw),
               numbered("WELL ", k) + "RADIUS MUST BE ABOVE 0");
  }
  if (p.iaqtyp == 1) {
    rd.require(positive(p.kprim) && positive(p.bprim) && positive(p.transm),
               "CONFINING BED AND TRANSMISSIVITY MUST BE ABOVE 0");
  }
  if (p.iaqtyp == 2) {
    // The unconfined solution has no recharge wells.
    rd.require(p.nrw == 0, "AN UNCONFINED AQUIFER TAKES NO RECHARGE WELLS");
    rd.require(p.npw == 0 || (positive(p.hzero) && positive(p.zkx(1))),
               "SATURATED THICKNESS AND CONDUCTIVITY MUST BE ABOVE 0");
  }
  if (p.ihcalc == 1) {
    rd.require(in_range(p.nhrows, 1, kMaxLines) && in_range(p.nhcols, 1, kMaxLines),
               "HEAD GRID NEEDS 1 TO 55 ROWS AND COLUMNS");
    rd.require(p.iaqtyp == 2 || positive(p.transm), "TRANSMISSIVITY MUST BE ABOVE 0");
    rd.require(p.iaqtyp != 2 || (positive(p.hzero) && positive(p.zkx(1))),
               "SATURATED THICKNESS AND CONDUCTIVITY MUST BE ABOVE 0");
  }
}

void check_lengths(ProblemReader& rd, std::initializer_list<float> values, std::string_view what) {
  for (float v : values) rd.require_within(v, kMaxLength, what);
}

// Every value against the magnitudes of its quantity.
void check_magnitudes(ProblemReader& rd, const Problem& p) {
  for (const auto& [lo, hi] : {std::pair{p.xmin, p.xmax}, std::pair{p.ymin, p.ymax}}) {
    const std::string why = side_refusal(lo, hi);
    rd.require(why.empty(), why);
  }
  if (p.ivgen == 1) check_lengths(rd, {p.dlmax, p.stripw}, "STEP LENGTH OR STRIP WIDTH");
  for (int i = 1; i <= (p.ihdata > 0 ? p.ncols : 0); ++i) check_lengths(rd, {p.xgrid(i)}, "GRID");
  for (int j = 1; j <= (p.ihdata > 0 ? p.nrows : 0); ++j) check_lengths(rd, {p.ygrid(j)}, "GRID");
  for (int k = 1; k <= (p.iuaqfr == 1 ? 1 : p.nzones); ++k) {
    const std::string zone = p.iuaqfr == 1 ? std::string() : numbered("ZONE ", k);
    if (p.iuaqfr != 1) check_lengths(rd, {p.zxl(k), p.zxr(k), p.zyb(k), p.zyt(k)}, zone + "AREA");
    rd.require_within(p.zthk(k), kMaxLength, zone + "THICKNESS", kMinLength);
  }
  for (int k = 1; k <= p.npw; ++k) {
    const PumpingWell& w = p.pw(k);
    check_lengths(rd, {w.x, w.y, w.rinf}, numbered("WELL ", k) + "POSITION OR RADIUS");
    rd.require_within(w.rw, kMaxLength, numbered("WELL ", k) + "RADIUS", kMinLength);
    rd.require_within(w.q, kMaxRate, numbered("WELL ", k) + "RATE");
  }
  for (int k = 1; k <= p.nrw; ++k) {
    const RechargeWell& w = p.rwl(k);
    check_lengths(rd, {w.x, w.y}, numbered("RECHARGE WELL ", k) + "POSITION");
    rd.require_within(w.rw, kMaxLength, numbered("RECHARGE WELL ", k) + "RADIUS", kMinLength);
    rd.require_within(w.q, kMaxRate, numbered("RECHARGE WELL ", k) + "RATE");
  }
  if (p.ivgen == 1) {
    rd.require_within(p.bprim, kMaxLength, "CONFINING BED THICKNESS", kMinLength);
    rd.require_within(p.hzero, kMaxLength, "SATURATED THICKNESS", kMinLength);
  }
  for (int j = 1; j <= p.nfwd; ++j) check_lengths(rd, {p.xfwd(j), p.yfwd(j)}, "START POINT");
  for (int j = 1; j <= p.nrev; ++j) check_lengths(rd, {p.xrev(j), p.yrev(j)}, "START POINT");
  if (p.ihcalc == 1) check_lengths(rd, {p.xref, p.yref, p.href}, "HEAD GRID: REFERENCE");
}

// The values the engine divides by or takes roots of, checked once the whole file is read.
void check_values(ProblemReader& rd, const Problem& p) {
  rd.require(std::isfinite(p.xmin) && std::isfinite(p.xmax) && std::isfinite(p.ymin) &&
                 std::isfinite(p.ymax),
             "STUDY AREA IS NOT A NUMBER");
  rd.require(p.xmax > p.xmin && p.ymax > p.ymin, "STUDY AREA IS EMPTY");
  check_magnitudes(rd, p);
  for (int k = 1; k <= (p.iuaqfr == 1 ? 1 : p.nzones); ++k) {
    rd.require(positive(p.zthk(k)) && positive(p.zpor(k)),
               numbered("ZONE ", k) + "THICKNESS AND POROSITY MUST BE ABOVE 0");
  }
  bool flagged = false;
  for (int k = 1; k <= p.npw; ++k) flagged = flagged || p.pw(k).iczflg != 0;
  // A start circle of radius zero.
  rd.require(!flagged || p.tcz > 0, "CAPTURE-ZONE TIME MUST BE ABOVE 0");
  if (p.ivgen == 1) check_semi_analytical(rd, p);
}

}  // namespace

rec::ReadOutcome read_problem(std::istream& in, Problem& p) {
  ProblemReader rd(in);
  using Part = void (*)(ProblemReader&, Problem&);
  for (Part part : {read_options, read_grid, read_aquifer, read_wells, read_ambient_flow,
                    read_start_points, read_head_grid}) {
    if (rd.ok()) part(rd, p);
  }
  if (rd.ok()) check_values(rd, p);
  return rd.outcome();
}

}  // namespace loxvin
