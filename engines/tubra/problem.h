// The TUBRA problem: the tables read from TUBRA.SAV, and its reader.
#pragma once

#include <istream>

#include "engines/tubra/capture.h"
#include "engines/tubra/tubra_sav.h"
#include "records/problem_reader.h"

namespace tubra {

inline constexpr long kMaxHeadNodes = 1000000;

// The stored fields as the engine holds them: ANGLE and ORIENT in radians once read, with the
// degrees as read kept in ANGLED and ORIEND.
struct Problem : SavProblem {
  rec::Table<real, kMaxWells> angled, oriend;
  rec::Table<real, kMaxWells> u;  // TRANSM * GRADT, filled by the run driver
};

// Reads TUBRA.SAV. A field that is no number, or a value the engine cannot compute with (a
// count beyond its table, a step length, rate, transmissivity, thickness or porosity of zero,
// a value that is not finite), gives Error with its reason; a file that ends inside a record
// gives End.
rec::ReadOutcome read_problem(std::istream& in, Problem& p);

// TBRINP: reads the problem and shows the ERROR or FILEND screen on failure; ierr := 1 then.
void tbrinp(kit::Kit& kit, std::istream& in, Problem& p, int& ierr);

}  // namespace tubra
