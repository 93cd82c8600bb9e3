// The problem PRETB edits: the general data, the head-plot grid and the well table of TUBRA.SAV,
// with the reader that loads it at start and the writer that saves it whole.
#pragma once

#include <istream>
#include <string>

#include "records/table.h"

namespace pretb {

inline constexpr int kMaxWells = 50;
inline constexpr int kMaxPathlines = 100;
inline constexpr int kTitleLength = 50;

struct Problem {
  std::string runttl = std::string(kTitleLength, ' ');
  float xmin = 0, xmax = 0, ymin = 0, ymax = 0;
  float dlmax = 0;
  int iunits = 0, ihcalc = 0;
  int nwells = 0;
  // Head-plot grid, edited and written only when IHCALC = 1.
  int nhcols = 0, nhrows = 0;
  float xref = 0, yref = 0, href = 0;
  // Well table, entries 1..NWELLS.
  rec::Table<float, kMaxWells> xw, yw, qw, transm, gradt, angle, poros, thick;
  rec::Table<int, kMaxWells> ibtype;
  rec::Table<float, kMaxWells> dist, orient;
  rec::Table<int, kMaxWells> iczopt;
  rec::Table<float, kMaxWells> ttime;
  rec::Table<int, kMaxWells> npath, iplot;
};

enum class LoadResult { Ok, Error, End };

// Reads the records of TUBRA.SAV in order into `p`. Values read before a failure stay. A file
// whose well count or pathline count lies beyond the tables is refused as a read error, and
// that count is left at 0, so no count beyond a table is ever kept.
LoadResult read_problem(std::istream& in, Problem& p);

// A barrier can only be traced as a time-related zone: a barrier well of another zone type gets
// type 2, 20000 days and 20 pathlines (in the table too).
void apply_barrier_rule(Problem& p, int k);

// The whole text of TUBRA.SAV for `p`, after the barrier rule. A value that a fixed field
// would lose is written in exponent form in the same width.
std::string problem_text(Problem& p);

}  // namespace pretb
