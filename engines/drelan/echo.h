// The input echo at the head of the run report.
#pragma once

#include <ostream>

#include "engines/drelan/problem.h"

namespace drelan {

// ECHO: the problem as read, with lognormal statistics turned back into the variable's own mean
// and standard deviation, and a time-related zone whatever the file's zone type.
void echo(std::ostream& out, const Problem& p);

}  // namespace drelan
