// The problem PRETB edits: the general data, the head-plot grid and the well table of TUBRA.SAV,
// with the reader that loads it at start and the writer that saves it whole.
#pragma once

#include <istream>
#include <string>

#include "engines/tubra/tubra_sav.h"
#include "records/problem_reader.h"

namespace pretb {

using tubra::kMaxPathlines;
using tubra::kMaxWells;
using tubra::kTitleLength;

// The fields of TUBRA.SAV as stored; the head-plot grid is edited and written only when IHCALC = 1.
using Problem = tubra::SavProblem;

// Reads the records of TUBRA.SAV in order into `p`. Values read before a failure stay. A file
// whose well count or pathline count lies beyond the tables is refused as a read error, and
// that count is left at 0, so no count beyond a table is ever kept.
rec::ReadOutcome read_problem(std::istream& in, Problem& p);

// A barrier can only be traced as a time-related zone: a barrier well of another zone type gets
// type 2, 20000 days and 20 pathlines (in the table too).
void apply_barrier_rule(Problem& p, int k);

// The whole text of TUBRA.SAV for `p`, after the barrier rule. A value that a fixed field
// would lose is written in exponent form in the same width.
std::string problem_text(Problem& p);

}  // namespace pretb
