// The problem PRELX edits: every table of LOXVIN.SAV, with the reader that loads it at start
// and the writer that saves it whole.
#pragma once

#include <istream>
#include <string>

#include "engines/loxvin/loxvin_sav.h"
#include "records/table.h"

namespace prelx {

using loxvin::kMaxLines;
using loxvin::kMaxPumping;
using loxvin::kMaxRecharge;
using loxvin::kMaxStart;
using loxvin::kMaxZones;
inline constexpr int kMaxPathlines = loxvin::kMaxPaths;
inline constexpr int kTitleLength = 50;
inline constexpr int kNameLength = 30;

struct PumpingWell {
  float xw = 0, yw = 0, qw = 0, rw = 0, rinf = 0;
  int iczflg = 0, npath = 0;
};

struct RechargeWell {
  float xw = 0, yw = 0, qw = 0, rw = 0;
};

// A new problem is the all-zero problem.
struct Problem {
  std::string runttl = std::string(kTitleLength, ' ');
  std::string hedfil = std::string(kNameLength, ' ');
  std::string grdfil = std::string(kNameLength, ' ');
  // The control record.
  int iaqtyp = 0, iugrid = 0, iuaqfr = 0, ihdata = 0, inumer = 0, iunits = 0, ibcode = 0,
      ihcalc = 0;
  int ivgen = 0;  // 1 for a semi-analytical problem
  float xmin = 0, xmax = 0, ymin = 0, ymax = 0;
  float dlmax = 0;
  // The grid of a numerical problem; NROWS and NCOLS also hold the head-plot grid's counts.
  int nrows = 0, ncols = 0, numsch = 0;
  rec::Table<float, kMaxLines> xgrid, ygrid;
  int nnod = 0, nelem = 0;
  float deltax = 0, deltay = 0;
  // The aquifer; zone 1 also holds the uniform aquifer's thickness and porosity. The
  // transmissivities are kept as read or typed (TRANSM, and TX, TY per zone): a conductivity
  // taken back through the thickness would move their last digit.
  float transm = 0, gradt = 0, angle = 0, kprim = 0, bprim = 0, wrech = 0, hzero = 0;
  int nzones = 0;
  rec::Table<float, kMaxZones> poros, thick, tx, ty, zxl, zxr, zyb, zyt;
  int ibound = 0;
  float stripw = 0;
  float tmax = 0, tcz = 0;
  int npw = 0, nrw = 0;
  rec::Table<PumpingWell, kMaxPumping> pw;
  rec::Table<RechargeWell, kMaxRecharge> rw;
  // Start points of the forward and reverse pathlines.
  int nfwd = 0, nrev = 0, ifwd = 0, irev = 0;
  rec::Table<float, kMaxStart> xfwd, yfwd, xrev, yrev;
  // The head-plot grid's reference point and head.
  float xref = 0, yref = 0, href = 0;

  // The solution option the reader found: 1 semi-analytical, 2 numerical.
  int isol() const { return ihdata == 0 ? 1 : 2; }
  // The uniform aquifer's conductivity TRANSM / THICK(1); 0 without a thickness.
  float uniform_kx() const { return thick(1) > 1.0e-10f ? transm / thick(1) : 0.0f; }
};

enum class LoadResult { Ok, Error, End };

// LXVINP: reads the records of LOXVIN.SAV in order into `p`. Values read before a failure stay.
// A count beyond its table (or a grid of fewer than two lines) is refused as a read error and
// left at 0, so no count beyond a table is ever kept.
LoadResult read_problem(std::istream& in, Problem& p);

// ECHO's rules before the records are written: no strip aquifer but in a confined aquifer, the
// strip width from the study area, no recharge wells in an unconfined aquifer, and every start
// point inside a well moved out of it. The screens' own rules for what they store hold too,
// whatever key ended the session: an empty step length is the default one, a count never typed
// is at least what its screen accepts (two grid lines each way, one zone, one row and column of
// the head-plot grid), and typed grid lines give the extent, so the file reads back the same.
void apply_writer_rules(Problem& p);

// Moves a start point that lies within a well's radius (the rim included) to the well's radius
// plus 0.1 east of the well's centre, and tests it against every well again.
void move_off_wells(const Problem& p, float& x, float y);

// The whole text of LOXVIN.SAV for `p`, after the writer's rules. A value that a fixed field
// would lose is written in exponent form in the same width.
std::string problem_text(Problem& p);

}  // namespace prelx
