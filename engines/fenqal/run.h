// The run once the problem is read: the report header and well tables, the plot header, the
// streamlines and fronts of every traced entry (FENQA2), and the head grid (HEADC).
#pragma once

#include <ostream>

#include "engines/fenqal/problem.h"

namespace kit {
class Kit;
}

namespace fenqal {

// Writes FENQAL.OUT and ZORP.PLT up to the head grid. A kit, when given, lets Ctrl-Break end
// the tracing.
void fenqa2(Problem& p, std::ostream& out, std::ostream& plt, kit::Kit* kit = nullptr);

// Appends the head-grid block to ZORP.PLT and writes one SURF.DAT record per node.
void headc(const Problem& p, std::ostream& plt, std::ostream& surf, kit::Kit* kit = nullptr);

}  // namespace fenqal
