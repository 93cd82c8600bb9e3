// The engine's reading of LOXVIN.SAV: the records in order (read_sav), the checks of each part
// and the conductivities the engine derives. A hand-made file may hold anything, so every count
// is checked against its table and every value the engine divides by is checked before it is
// used: such a file reads as a read error with its reason instead of overrunning a table or
// filling the results with NaN. The bounds of the values stand beside the file's layout
// (loxvin_sav.h).
#include <cmath>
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

// A transmissivity as read, before the conductivity is taken from it.
void transmissivity(ProblemReader& rd, float t, const std::string& zone) {
  rd.require_within(t, kMaxTransmissivity, zone + "TRANSMISSIVITY", kMinTransmissivity);
}

// The conductivities of zone k (the uniform aquifer is zone 1) from its transmissivities and
// its thickness, which must be above 0.
void conductivities(ProblemReader& rd, Problem& p, int k, float tx, float ty,
                    const std::string& zone) {
  transmissivity(rd, tx, zone);
  transmissivity(rd, ty, zone);
  if (rd.require(positive(p.thick(k)), zone + "THICKNESS MUST BE ABOVE 0")) {
    p.zkx(k) = tx / p.thick(k);
    p.zky(k) = ty / p.thick(k);
  }
}

// The checks of each part as it is read, where a value decides what follows (a count, the
// option) or what the reader derives from it (the conductivities).
void check_part(ProblemReader& rd, Problem& p, SavPart part, int k) {
  switch (part) {
    case SavPart::Control:
      rd.require(in_range(p.iaqtyp, 0, 2), "AQUIFER TYPE MUST BE 0 TO 2");
      rd.require(in_range(p.ihdata, 0, 2), "HEAD DATA OPTION MUST BE 0 TO 2");
      rd.require(in_range(p.ibcode, 0, 8), "STRIP OPTION MUST BE 0 TO 8");
      break;
    case SavPart::Grid:
      // A grid needs two lines each way: one line has no cells and divides by zero.
      rd.require(in_range(p.ncols, kMinLines, kMaxLines) && in_range(p.nrows, kMinLines, kMaxLines),
                 "GRID NEEDS 2 TO 55 LINES EACH WAY");
      break;
    case SavPart::GridLines:
      rd.require(ascending(p.xgrid, p.ncols) && ascending(p.ygrid, p.nrows),
                 "GRID LINES MUST ASCEND");
      break;
    case SavPart::Aquifer:
      p.nzones = 1;
      conductivities(rd, p, 1, p.transm, p.transm, "");
      break;
    case SavPart::ZoneCount:
      rd.require(in_range(p.nzones, 1, kMaxZones), "ZONES MUST BE 1 TO 200");
      break;
    case SavPart::Zone:
      conductivities(rd, p, k, p.tx(k), p.ty(k), numbered("ZONE ", k));
      break;
    case SavPart::WellCounts:
      rd.require(in_range(p.npw, 0, kMaxPumping), "PUMPING WELLS MUST BE 0 TO 50");
      rd.require(in_range(p.nrw, 0, kMaxRecharge), "RECHARGE WELLS MUST BE 0 TO 20");
      break;
    case SavPart::Pumping:
      rd.require(p.pw(k).npath <= kMaxPaths, numbered("WELL ", k) + "MORE THAN 100 PATHLINES");
      break;
    case SavPart::Flow:
      rd.require(in_range(p.ibound, -4, 4), "BOUNDARY MUST BE -4 TO 4");
      break;
    case SavPart::ForwardCount:
      rd.require(in_range(p.nfwd, 0, kMaxStart), "FORWARD START POINTS MUST BE 0 TO 40");
      break;
    case SavPart::ReverseCount:
      rd.require(in_range(p.nrev, 0, kMaxStart), "REVERSE START POINTS MUST BE 0 TO 40");
      break;
    case SavPart::HeadGrid:
      break;
  }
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
    rd.require_within(p.thick(k), kMaxLength, zone + "THICKNESS", kMinLength);
  }
  for (int k = 1; k <= p.npw; ++k) {
    const PumpingWell& w = p.pw(k);
    check_lengths(rd, {w.xw, w.yw, w.rinf}, numbered("WELL ", k) + "POSITION OR RADIUS");
    rd.require_within(w.rw, kMaxLength, numbered("WELL ", k) + "RADIUS", kMinLength);
    rd.require_within(w.qw, kMaxRate, numbered("WELL ", k) + "RATE");
  }
  for (int k = 1; k <= p.nrw; ++k) {
    const RechargeWell& w = p.rw(k);
    check_lengths(rd, {w.xw, w.yw}, numbered("RECHARGE WELL ", k) + "POSITION");
    rd.require_within(w.rw, kMaxLength, numbered("RECHARGE WELL ", k) + "RADIUS", kMinLength);
    rd.require_within(w.qw, kMaxRate, numbered("RECHARGE WELL ", k) + "RATE");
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
    rd.require(positive(p.thick(k)) && positive(p.poros(k)),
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
  read_sav(rd, p, [&](SavPart part, int k) { check_part(rd, p, part, k); });
  // Heads on the head-plot grid come from the analytical solution: a numerical problem keeps no
  // head-plot grid, whatever flag it carries.
  if (p.ihdata > 0) p.ihcalc = 0;
  if (rd.ok()) check_values(rd, p);
  return rd.outcome();
}

}  // namespace loxvin
