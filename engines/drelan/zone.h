// The time-related capture zone of one Monte Carlo run, traced with the shared capture-zone
// routines in the well's local frame: pathlines start on the well radius, stop at twice the well
// radius from the stagnation point, take the leaky-aquifer velocity when the aquifer is leaky,
// and leave the outline in the local frame, unwritten.
#pragma once

#include <ostream>

#include "engines/drelan/leaky.h"
#include "engines/drelan/problem.h"
#include "engines/drelan/sampling.h"
#include "engines/tubra/capture.h"
#include "screen/kit.h"

namespace drelan {

// The tracing state that lives for the whole program: the single-well block, the zone stores
// and the tracer with DRELAN's options.
struct Tracing {
  tubra::Well well;
  tubra::Zone zone;
  tubra::Tracer tracer;
  LeakyAquifer leaky;
  LeakyFactors factors;  // of the run's drawn values
  float xscale = 0;      // kept from the last run with ambient flow

  // Fills the well block from the problem and sets up the well's local frame: x axis against
  // the ambient flow, the well at the origin, the study area as the smallest rectangle of that
  // frame holding the user's rectangle. `report` takes the step-check text; `kit` (may be null
  // in tests) the point-limit warning.
  void setup(kit::Kit* kit, const Problem& p, std::ostream* report);
  // Puts the run's drawn values into the well block (and the leaky-aquifer velocity).
  void take(const ParameterSet& set);
  // SIAQXA: traces the run's zone; the outline is zone.xend/yend(1..zone.nout).
  void siaqxa();
};

}  // namespace drelan
