// One run of TUBRA: the problem, the well being processed, the zone working data and the files.
#pragma once

#include <fstream>
#include <memory>
#include <ostream>

#include "engines/tubra/capture.h"
#include "engines/tubra/problem.h"

namespace tubra {

struct Run {
  explicit Run(kit::Kit& kit);
  kit::Kit& kit;
  Problem problem;
  Well well;
  std::unique_ptr<Zone> zone;
  Limits user;           // the study area in the user's frame (XMINO..YMAXO)
  std::ofstream report;  // TUBRA.OUT
  std::ofstream plot;    // ZORP.PLT
  std::ofstream surf;    // SURF.DAT
  Tracer tracer;
};

// The input echo at the start of the run report.
void echo(const Problem& p, std::ostream& out);
// Fills the single-well block of well i (with U already set) and the study area in its local
// frame.
void load_well(const Problem& p, const Limits& user, int i, Well& w, Limits& local);
// The run driver: plot header, then each well's label and capture zone.
void run_wells(Run& run);
// Heads of the first well on the head-plot grid: SURF.DAT and the plot file's head-grid block.
void headc(Run& run);

// Head of the first well's flow field at (x, y), for a constant `hconst`.
struct HeadField {
  real cos_a = 1, sin_a = 0;  // ambient-flow direction in the user's frame
  real q = 0;                 // ambient Darcy flux U / THICK
  real qcoef = 0;             // QW / (4 pi THICK)
  real condkx = 1;
  real xw = 0, yw = 0, ximg = 0, yimg = 0;
  int ibtype = 0;
  real hconst = 0;
  real potential(real x, real y) const;
  real head(real x, real y) const { return (potential(x, y) + hconst) / condkx; }
  // Beyond the boundary: nearer to the image than to the well.
  bool beyond_boundary(real x, real y) const;
};
// The head field of the problem's first well, with HCONST set so that the head at the
// reference point is HREF.
HeadField first_well_field(const Problem& p);

}  // namespace tubra
