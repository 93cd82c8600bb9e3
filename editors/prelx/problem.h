// The problem PRELX edits: LOXVIN.SAV's struct, with the reader that loads it at start and the
// writer that saves it whole.
#pragma once

#include <istream>
#include <string>

#include "engines/loxvin/loxvin_sav.h"
#include "records/problem_reader.h"
#include "records/table.h"

namespace prelx {

using loxvin::kMaxLines;
using loxvin::kMaxPumping;
using loxvin::kMaxRecharge;
using loxvin::kMaxStart;
using loxvin::kMaxZones;
using loxvin::kNameLength;
using loxvin::kTitleLength;
using loxvin::PumpingWell;
using loxvin::RechargeWell;
inline constexpr int kMaxPathlines = loxvin::kMaxPaths;

// The problem PRELX edits is LOXVIN.SAV as stored. The head-plot grid's counts (of a
// semi-analytical problem, the only one with that grid) are held in NROWS and NCOLS, as the
// screens edit them: read from the file's last record into them, and written from them.
using Problem = loxvin::SavProblem;

// The uniform aquifer's conductivity TRANSM / THICK(1); 0 without a thickness.
inline float uniform_kx(const Problem& p) {
  return p.thick(1) > 1.0e-10f ? p.transm / p.thick(1) : 0.0f;
}

// LXVINP: reads the records of LOXVIN.SAV in order into `p`. Values read before a failure stay.
// A count beyond its table (or a grid of fewer than two lines) is refused as a read error and
// left at 0, so no count beyond a table is ever kept; the refusal names no reason, as the ERROR
// screen shows none.
rec::ReadOutcome read_problem(std::istream& in, Problem& p);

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
