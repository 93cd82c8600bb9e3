// The layout of LOXVIN.SAV: its records' format texts, its table limits and the problem as
// stored, with the one routine that reads the records in their order. The engine's reader and
// the editor's reader and writer all follow it. An editor links the library loxvin_sav (no
// tracing code), holds a loxvin::SavProblem, reads it with read_sav (its own checks in the hook)
// and writes each record with rec::fmt_stored(sav::kXxx.write, ...). Both read with
// sav::kXxx.read (the editor's texts are the same): a hand-made file means the same to both.
//
// Records in file order ("semi" = IHDATA 0, "grid" = IHDATA 1 or 2): kTitle, kControl,
// kStudyArea, kStep (semi), kGrid (grid), kGridLines twice (grid with IUGRID other than 1: the
// x lines, then the y lines, each one statement of eight a line), kAquifer (IUAQFR 1) or
// kZoneCount and per zone kZoneNumber, kZoneArea, kZoneProperties; kHeadFile (grid), kTimes,
// kWellCounts, per pumping well kPumpingSemi or kPumpingGrid, per recharge well kRechargeSemi or
// kRechargeGrid, kFlow (semi), kLeaky (semi, IAQTYP 1), kUnconfined (semi, IAQTYP 2),
// kStartCount and per point kForwardStart, kStartCount and per point kReverseStart, and
// kHeadGrid (IHCALC 1).
#pragma once

#include <cmath>
#include <functional>
#include <string>

#include "records/problem_reader.h"
#include "records/table.h"

namespace loxvin {

inline constexpr int kMaxPumping = 50;
inline constexpr int kMaxRecharge = 20;
inline constexpr int kMaxZones = 200;
inline constexpr int kMaxLines = 55;   // grid lines each way
inline constexpr int kMinLines = 2;    // a grid direction of one line has no cells
inline constexpr int kMaxStart = 40;   // forward and reverse start points each
inline constexpr int kMaxPaths = 100;  // capture-zone pathlines of one well
inline constexpr int kTitleLength = 50;
inline constexpr int kNameLength = 30;  // the grid head file's name

// The magnitudes LOXVIN's single-precision arithmetic carries, per quantity of the problem file:
// far beyond any real study, and such that their squares, products and quotients stay finite.
// The engine refuses a file with a value beyond one at reading, with the bound as the reason, and
// PRELX's fields refuse such a value. A value below a least magnitude is refused unless it is
// zero. The bounds are 32-bit reals, so the real a bound typed as its text reads as is within.
// The quantities not named here (gradient, angles, porosities, times, the confining bed's
// conductivity) are carried to the range of a real.
inline constexpr float kMaxLength = 1.0E9f;   // coordinates, step length, thicknesses, radii, heads
inline constexpr float kMinLength = 1.0E-6f;  // the least thickness, saturated thickness, radius
inline constexpr float kMaxTransmissivity = 1.0E12f;
inline constexpr float kMinTransmissivity = 1.0E-9f;
inline constexpr float kMaxRate = 1.0E12f;  // well rates, volume per day
// The narrowest study area, each way: the element search moves a point that has left the area
// 0.01 back inside it, which must leave the point within the area from either side.
inline constexpr float kMinWidth = 0.02f;
// The least step length: the step check's error carries a floor of 1.0E-10 over the step, and
// below 4.0E-09 that floor alone passes its tolerance of 0.025, so no step would ever pass and
// every step ends in the check's key prompt. At 1.0E-08 the floor is 0.01.
inline constexpr float kMinStep = 1.0E-8f;

// Why a side of the study area from lo to hi (lo < hi) cannot be traced in, or empty: an end
// beyond kMaxLength, or a width below kMinWidth.
inline std::string side_refusal(float lo, float hi) {
  for (float end : {lo, hi}) {
    std::string why = rec::magnitude_refusal(end, kMaxLength, "STUDY AREA");
    if (!why.empty()) return why;
  }
  // Two ends within kMaxLength lie at most twice it apart.
  return rec::magnitude_refusal(hi - lo, 2.0 * kMaxLength, "STUDY AREA WIDTH", kMinWidth);
}

// side_refusal of the ends as typed, then of the ends as LOXVIN reads them back from the file: a
// study-area or grid-line field keeps one decimal for any end of some size, so two ends typed
// closer than that are one end in the file ("STUDY AREA IS EMPTY", as the engine refuses it).
std::string stored_side_refusal(float lo, float hi);

namespace sav {
inline constexpr rec::RecordFormat kTitle{"(A50)"};
// IAQTYP, IUGRID, IUAQFR, IHDATA, INUMER, IUNITS, IBCODE, IHCALC.
inline constexpr rec::RecordFormat kControl{"(8I5)"};
// XMIN, XMAX, YMIN, YMAX.
inline constexpr rec::RecordFormat kStudyArea{"(4F10.1)", "(4F10.0)"};
// DLMAX.
inline constexpr rec::RecordFormat kStep{"(F10.1)", "(F10.0)"};
// NCOLS, NROWS, NUMSCH.
inline constexpr rec::RecordFormat kGrid{"(3I5)"};
// XGRID(1..NCOLS), then YGRID(1..NROWS).
inline constexpr rec::RecordFormat kGridLines{"(8F10.1)", "(8F10.0)"};
// TRANSM, THICK, POROS, STRIPW.
inline constexpr rec::RecordFormat kAquifer{"(4F10.2)", "(4F10.0)"};
// NZONES.
inline constexpr rec::RecordFormat kZoneCount{"(I5)"};
// IZONE, the zone's number (not used when read).
inline constexpr rec::RecordFormat kZoneNumber{"(I5)"};
// ZXL, ZXR, ZYB, ZYT.
inline constexpr rec::RecordFormat kZoneArea{"(4F10.1)", "(4F10.0)"};
// TX, TY, THICK, POROS.
inline constexpr rec::RecordFormat kZoneProperties{"(3F10.1,F10.2)", "(4F10.0)"};
// HEDFIL.
inline constexpr rec::RecordFormat kHeadFile{"(1X,A30)"};
// TMAX, TCZ.
inline constexpr rec::RecordFormat kTimes{"(2F10.2)", "(2F10.0)"};
// NPW, NRW.
inline constexpr rec::RecordFormat kWellCounts{"(2I5)"};
// IWELL, XW, YW, QW, RW, ICZFLG, NPATH, RINF.
inline constexpr rec::RecordFormat kPumpingSemi{"(I5,4F10.1,2I5,F10.1)", "(I5,4F10.0,2I5,F10.0)"};
// IWELL, XW, YW, QW, ICZFLG, NPATH.
inline constexpr rec::RecordFormat kPumpingGrid{"(I5,3F10.1,2I5)", "(I5,3F10.0,2I5)"};
// IWELL, XW, YW, QW, RW: written with the pumping format, the line ending after RW.
inline constexpr rec::RecordFormat kRechargeSemi{kPumpingSemi.write, "(I5,4F10.0)"};
// IWELL, XW, YW, QW: written with the pumping format, the line ending after QW.
inline constexpr rec::RecordFormat kRechargeGrid{kPumpingGrid.write, "(I5,3F10.0)"};
// GRADT, ANGLE, IBOUND.
inline constexpr rec::RecordFormat kFlow{"(F10.6,F10.2,I5)", "(F10.0,F10.0,I5)"};
// KPRIM, BPRIM.
inline constexpr rec::RecordFormat kLeaky{"(F10.6,F10.2)", "(2F10.0)"};
// WRECH, HZERO.
inline constexpr rec::RecordFormat kUnconfined{"(F10.6,F10.2)", "(2F10.0)"};
// NFWD, then NREV.
inline constexpr rec::RecordFormat kStartCount{"(I5)"};
// IPATH (not used when read), XSTART, YSTART.
inline constexpr rec::RecordFormat kForwardStart{"(I5,2(F10.1))", "(I5,2F10.0)"};
// Read as the forward points are: a number without a point has no implied decimal.
inline constexpr rec::RecordFormat kReverseStart{"(I5,2(F10.1))", "(I5,2F10.0)"};
// NHROWS, NHCOLS, XREF, YREF, HREF.
inline constexpr rec::RecordFormat kHeadGrid{"(2I5,3F10.2)", "(2I5,3F10.0)"};

// The lines of a uniform grid of n lines (at least 2) from lo to hi, as both readers generate
// them: the first at lo, each next one a spacing further; returns the spacing.
inline float uniform_lines(float lo, float hi, int n, rec::Table<float, kMaxLines>& lines) {
  const float delta = (hi - lo) / static_cast<float>(n - 1);
  lines(1) = lo;
  for (int i = 2; i <= n; ++i) lines(i) = lines(i - 1) + delta;
  return delta;
}

// The grid head file of the numerical option (written by the head converter): pairs of node
// number and head, five pairs a line. The heads are taken as 32-bit reals and their sums and
// differences make the cell velocities. A head beyond kMaxGridHead in magnitude is refused by
// the engine, and the converter writes none: up to it the head's field holds it in fixed form
// ("99999999.0", "-99999999.") and a few heads added stay many orders below the overflow of a
// real; beyond it no water level lies, only a model's marker for inactive cells (1.0E+30) that
// would bend every pathline near it.
inline constexpr const char* kGridHeads = "(5(I5,F10.3))";
// The same layout as the reader takes it apart: five slots a line, each a node number of
// kGridNodeWidth columns and a head of kGridHeadWidth columns with kGridHeadDecimals implied.
inline constexpr int kGridPairsPerLine = 5;
inline constexpr int kGridNodeWidth = 5;
inline constexpr int kGridHeadWidth = 10;
inline constexpr int kGridHeadDecimals = 3;
inline constexpr float kMaxGridHead = 1.0e8f;
// A head as read from its field, before it is taken as a real; false also for NaN.
inline bool grid_head_usable(double head) { return std::fabs(head) <= kMaxGridHead; }

}  // namespace sav

struct PumpingWell {
  float xw = 0, yw = 0, qw = 0, rw = 0, rinf = 0;
  int iczflg = 0, npath = 0;
};

struct RechargeWell {
  float xw = 0, yw = 0, qw = 0, rw = 0;
};

// The fields of LOXVIN.SAV as stored, and the values both readers derive from them while
// reading. Zone 1 also holds the uniform aquifer's thickness and porosity. The transmissivities
// are kept as read (TRANSM, and TX, TY per zone): a conductivity taken back through the thickness
// would move their last digit. A new problem is the all-zero problem.
struct SavProblem {
  std::string runttl = std::string(kTitleLength, ' ');
  // The control record.
  int iaqtyp = 0, iugrid = 0, iuaqfr = 0, ihdata = 0, inumer = 0, iunits = 0, ibcode = 0,
      ihcalc = 0;
  float xmin = 0, xmax = 0, ymin = 0, ymax = 0;
  float dlmax = 0;
  // The grid of a numerical problem.
  int ncols = 0, nrows = 0, numsch = 0;
  rec::Table<float, kMaxLines> xgrid, ygrid;
  float transm = 0, stripw = 0;
  int nzones = 0;
  rec::Table<float, kMaxZones> zxl, zxr, zyb, zyt, tx, ty, thick, poros;
  std::string hedfil = std::string(kNameLength, ' ');
  float tmax = 0, tcz = 0;
  int npw = 0, nrw = 0;
  rec::Table<PumpingWell, kMaxPumping> pw;
  rec::Table<RechargeWell, kMaxRecharge> rw;
  // The ambient flow, the confining bed and the recharge of a semi-analytical problem.
  float gradt = 0, angle = 0;
  int ibound = 0;
  float kprim = 0, bprim = 0, wrech = 0, hzero = 0;
  // Start points of the forward and reverse pathlines.
  int nfwd = 0, nrev = 0;
  rec::Table<float, kMaxStart> xfwd, yfwd, xrev, yrev;
  // The head-plot grid, stored when IHCALC = 1.
  int nhrows = 0, nhcols = 0;
  float xref = 0, yref = 0, href = 0;

  // Derived while reading: IVGEN 1 for a semi-analytical problem (IHDATA 0), the spacings of a
  // uniform grid, the counts of its nodes and elements, and IFWD, IREV 1 when a group of start
  // points is not empty.
  int ivgen = 0;
  float deltax = 0, deltay = 0;
  int nnod = 0, nelem = 0;
  int ifwd = 0, irev = 0;

  // The solution option: 1 semi-analytical, 2 numerical.
  int isol() const { return ihdata == 0 ? 1 : 2; }
};

// The parts of the file after which read_sav lets its caller check and derive values: the
// control record, the grid's counts, its lines (generated or read), the uniform aquifer, the
// zone count and each zone, the well counts and each pumping well, the ambient flow, the two
// start-point counts and the head-plot grid.
enum class SavPart {
  Control,
  Grid,
  GridLines,
  Aquifer,
  ZoneCount,
  Zone,
  WellCounts,
  Pumping,
  Flow,
  ForwardCount,
  ReverseCount,
  HeadGrid
};

// Reads the records of LOXVIN.SAV in order into `p`, calling `after(part, k)` once each part is
// read (k the zone of SavPart::Zone, the well of SavPart::Pumping, else 0); the hook refuses
// values through `rd`. Reading stops at the first failure; the values read before it stay. A
// count is used only when the hook leaves it within its table.
void read_sav(rec::ProblemReader& rd, SavProblem& p,
              const std::function<void(SavPart part, int k)>& after);

}  // namespace loxvin
