// The TUBRA problem: the tables read from TUBRA.SAV, and its reader.
#pragma once

#include <istream>
#include <string>

#include "engines/tubra/capture.h"
#include "records/table.h"

namespace tubra {

inline constexpr int kMaxWells = 50;
inline constexpr int kMaxPathlines = 100;
inline constexpr long kMaxHeadNodes = 1000000;

struct Problem {
  std::string runttl;  // 50 characters
  real xmin = 0, xmax = 0, ymin = 0, ymax = 0;
  real dlmax = 0;
  int iunits = 0, ihcalc = 0;
  int nwells = 0;
  // Per well, as read; ANGLE and ORIENT in radians, ANGLED and ORIEND in degrees as read.
  rec::Table<real, kMaxWells> xw, yw, qw, transm, gradt, angle, angled, poros, thick;
  rec::Table<int, kMaxWells> ibtype;
  rec::Table<real, kMaxWells> dist, orient, oriend;
  rec::Table<int, kMaxWells> iczopt;
  rec::Table<real, kMaxWells> ttime;
  rec::Table<int, kMaxWells> npath, iplot;
  rec::Table<real, kMaxWells> u;  // TRANSM * GRADT, filled by the run driver
  // Head-plot grid (only when IHCALC = 1).
  int nhrows = 0, nhcols = 0;
  real xref = 0, yref = 0, href = 0;
};

enum class ReadResult { Ok, Error, End };

// Reads TUBRA.SAV. A field that is no number, or a value the engine cannot compute with (a
// count beyond its table, a step length, rate, transmissivity, thickness or porosity of zero,
// a value that is not finite), gives Error; a file that ends inside a record gives End.
ReadResult read_problem(std::istream& in, Problem& p);

// TBRINP: reads the problem and shows the ERROR or FILEND screen on failure; ierr := 1 then.
void tbrinp(kit::Kit& kit, std::istream& in, Problem& p, int& ierr);

}  // namespace tubra
