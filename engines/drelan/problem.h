// The Monte Carlo problem of DRELAN.SAV: study area, run settings, the one pumping well, the
// percentiles and the uncertain parameters with their distributions, as the runs use them.
#pragma once

#include <istream>
#include <string>

#include "engines/drelan/drelan_sav.h"
#include "records/problem_reader.h"

namespace drelan {

// The stored fields as the runs use them: the well radius 1.0 where none was given, ANGLE in
// radians with the degrees as read kept in ANGLED, and the statistics of a lognormal
// distribution in log space.
struct Problem : SavProblem {
  float angled = 0;
};

// TBRINP: reads the problem file record by record, then derives the values the runs use from a
// problem read whole. A read error or an early end stops the reading at once; so does a count
// beyond its table, or a lognormal mean that has no logarithm (refused with its reason).
rec::ReadOutcome tbrinp(std::istream& in, Problem& p);

// Checks a problem that was read whole for data the runs could not use: missing parameters,
// a leaky aquifer without its confining layer, zone settings out of range (step length, travel
// time, pathlines), distribution types other than 0 to 6, and distributions that can never give
// a value their parameter accepts. Empty when the problem can be run.
std::string refusal(const Problem& p);

// The refusal of record k's distribution alone, held as the reader leaves it (a lognormal in log
// space): "NAME: WHAT" when it can never give a value its parameter accepts, else empty.
std::string distribution_refusal(const Problem& p, int k);

// Turns the arithmetic mean and standard deviation of a lognormal variable into those of its
// natural logarithm; false (and nothing changed) for a mean of 0 or below, which has none.
bool to_log_space(float& mean, float& sdev);

// Parameter names by position (the report rows) and by identity (the empirical tables).
const char* row_name(int k);
const char* empirical_name(int id);

}  // namespace drelan
