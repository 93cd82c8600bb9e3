// The FENQAL problem as the engine holds it after reading FENQAL.SAV: the records as stored with
// the engine's reading rules applied, the well table (injection group first, then the pumping
// group, each with its start points appended) and the values derived from them once at reading.
#pragma once

#include "engines/fenqal/fenqal_sav.h"

namespace fenqal {

inline constexpr int kMaxPts = 5000;   // stored points of one streamline
inline constexpr int kMaxFront = 140;  // front points per time: 139 streamlines and the closing one

// The stored fields after the reading rules: the title 80 characters (50 of title and 30
// blanks); NRW and NPW count the appended start points; a blank concentration unit, a units flag
// other than 1, the front times (the first ntime sorted ascending) and the step length (dlmax)
// as the engine takes them.
struct Problem : SavProblem {
  WellTable wells;
  int ntot = 0;
  // Table index of the first appended start point of the traced group (ntot + 1 when none).
  // Plot labels go by this position, so a real well of rate 0 keeps its own label.
  int first_start = 1;
  // The cell sizes of the head grid.
  float dx = 0, dy = 0;
  // Derived once after record 3.
  float condkx = 0, dflux = 0, porvel = 0;

  // The traced group: capture-zone mode the pumping entries, front mode the injection entries.
  int first_traced() const { return lcapz ? nrw + 1 : 1; }
  int last_traced() const { return lcapz ? ntot : nrw; }
};

}  // namespace fenqal
