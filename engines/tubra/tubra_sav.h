// The layout of TUBRA.SAV: its records' format texts, its table limits and the problem record as
// stored, with the one routine that reads the records in their order. The engine's reader and
// the editor's reader and writer all follow it. An editor links the library tubra_sav (no
// tracing code), holds a tubra::SavProblem, reads it with read_sav (its own checks in the hook)
// and writes each record with rec::fmt_stored(sav::kXxx.write, ...).
//
// Records in file order: kTitle, kGeneral, kWellCount, then per well kWell, kBoundary, kZone,
// then kHeadGrid when IHCALC = 1.
#pragma once

#include <functional>
#include <string>

#include "records/problem_reader.h"
#include "records/table.h"

namespace tubra {

inline constexpr int kMaxWells = 50;
inline constexpr int kMaxPathlines = 100;
inline constexpr int kTitleLength = 50;

// The largest magnitude of a well's position that TUBRA's single-precision tracing carries: far
// beyond any real study, and a real (32-bit) as the positions are, so one typed at it is within.
// The other quantities are carried to the range of a real (the study area and the head grid are
// taken in double, a head that overflows is a node without a head), so this is the one bound of
// the file: the engine refuses a position beyond it, and the editor's fields refuse the value.
inline constexpr float kMaxPosition = 1.0E9f;

namespace sav {
inline constexpr rec::RecordFormat kTitle{"(A50)"};
// XMIN, XMAX, YMIN, YMAX, DLMAX, IUNITS, IHCALC.
inline constexpr rec::RecordFormat kGeneral{"(5F10.1,2I5)"};
// NWELLS.
inline constexpr rec::RecordFormat kWellCount{"(I5)"};
// XW, YW, QW, TRANSM, GRADT, ANGLE, POROS, THICK.
inline constexpr rec::RecordFormat kWell{"(4F10.1,F10.6,3F10.2)"};
// IBTYPE, DIST, ORIENT.
inline constexpr rec::RecordFormat kBoundary{"(I5,2F10.2)"};
// ICZOPT, TTIME, NPATH, IPLOT.
inline constexpr rec::RecordFormat kZone{"(I5,F10.2,2I5)"};
// NHROWS, NHCOLS, XREF, YREF, HREF: read with no implied decimals, so the written point decides.
inline constexpr rec::RecordFormat kHeadGrid{"(2I5,3F10.3)", "(2I5,3F10.0)"};
}  // namespace sav

// The fields of TUBRA.SAV as stored: ANGLE and ORIENT in degrees, entries 1..NWELLS.
struct SavProblem {
  std::string runttl = std::string(kTitleLength, ' ');
  float xmin = 0, xmax = 0, ymin = 0, ymax = 0;
  float dlmax = 0;
  int iunits = 0, ihcalc = 0;
  int nwells = 0;
  rec::Table<float, kMaxWells> xw, yw, qw, transm, gradt, angle, poros, thick;
  rec::Table<int, kMaxWells> ibtype;
  rec::Table<float, kMaxWells> dist, orient;
  rec::Table<int, kMaxWells> iczopt;
  rec::Table<float, kMaxWells> ttime;
  rec::Table<int, kMaxWells> npath, iplot;
  // Head-plot grid, stored only when IHCALC = 1.
  int nhrows = 0, nhcols = 0;
  float xref = 0, yref = 0, href = 0;
};

// The parts of the file after which read_sav lets its caller check and derive values.
enum class SavPart { General, WellCount, Well, HeadGrid };

// Reads the records of TUBRA.SAV in order into `p`, calling `after(part, k)` once each part is
// read (k the well of SavPart::Well, else 0); the hook refuses values through `rd`. Reading stops
// at the first failure; the values read before it stay. A well count is used only when the hook
// leaves it within the tables.
void read_sav(rec::ProblemReader& rd, SavProblem& p,
              const std::function<void(SavPart part, int k)>& after);

}  // namespace tubra
