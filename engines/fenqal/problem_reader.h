// Reading FENQAL.SAV into the engine's problem: the records in file order, the rules applied
// while reading (start points counted into their group, the well defaults of READW, the sorted
// front times, the default step length) and the refusal of values the engine cannot trace or
// grid with (counts beyond the tables, a thickness or porosity that is not positive, values that
// would make the velocities or heads infinite or NaN).
#pragma once

#include <istream>

#include "engines/fenqal/problem.h"
#include "records/problem_reader.h"

namespace fenqal {

// Ok, Error (a bad field, or a refused value with its reason: the read-error screen) or End (the
// file ended early: the end-of-file screen).
rec::ReadOutcome read_problem(std::istream& in, Problem& p);

// The defaults of one well record (READW), entry k of the table just read.
void apply_well_defaults(Problem& p, int k);

}  // namespace fenqal
