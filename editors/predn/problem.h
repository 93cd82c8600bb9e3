// The problem PREDN edits: the study area, the run settings, the one pumping well, the
// percentiles and the uncertain parameters of DRELAN.SAV with their distributions, with the
// reader that loads it at start and the writer that saves it whole.
#pragma once

#include <istream>
#include <string>

#include "engines/drelan/drelan_sav.h"
#include "records/problem_reader.h"

namespace predn {

using drelan::kMaxPairs;        // pairs of one empirical table
using drelan::kMaxParams;       // parameter slots, and parameter identities 1..7
using drelan::kMaxPercentiles;  // capture-zone percentiles
using drelan::kMaxRuns;         // Monte Carlo runs
using drelan::kTitleLength;
inline constexpr int kMinPairs = 2;        // the fewest pairs a table can be drawn from
inline constexpr int kConfinedParams = 5;  // parameters of a confined aquifer; a leaky one has 7

using enum drelan::DistType;

// The fields of DRELAN.SAV as stored. The editor keeps IPARID(j) = j for the slots j = 1..NUNCP.
using Problem = drelan::SavProblem;

// The format a statistic of slot j is written and shown with: F10.6 for the gradient and the
// confining-bed conductivity, F10.2 for the porosity, F10.1 for the others.
const char* stat_format(int j);

// Reads the records of DRELAN.SAV in order into `p`; values read before a failure stay. A count
// beyond its table (more than 5 percentiles, more than 7 parameters, more than 50 pairs), an
// aquifer type other than 0 and 1, and an empirical table for an identity outside 1..7 are
// refused with their reason, the count or type left at 0, so nothing beyond a table is kept.
rec::ReadOutcome read_problem(std::istream& in, Problem& p);

// Settles what the file must hold whatever screens were visited: the parameter count of the
// aquifer type, the identities, a well radius of 1.0 for none, the time-related zone, the step
// length's default, and the first and last probability of every empirical table.
void settle(Problem& p);

// The whole text of DRELAN.SAV for `p`, after settle(). A value that a fixed field would lose is
// written in another form of the same width.
std::string problem_text(Problem& p);

}  // namespace predn
