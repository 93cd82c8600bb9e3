// The layout of DRELAN.SAV: its records' format texts and its table limits. The engine's reader
// and the editor's reader and writer all follow it. An editor links the library drelan_sav (no
// tracing code), writes each record with rec::fmt_stored(sav::kXxx.write, ...) and reads it
// through a rec::ProblemReader with sav::kXxx.edit (the engine reads with sav::kXxx.read). The
// parameter and pair records are written with decimals that go by the record's position k:
// parameter_write(k) and pair_write(k).
//
// Records in file order: kTitle, kGeneral, kWell, kZone, kPercentileCount, kPercentiles (one
// statement of NPCTL values, an empty line for none), then per parameter k = 1..NUNCP
// kParameter, and after an empirical one (type 6) kPairCount and its pairs (one statement,
// one pair a line).
#pragma once

#include <string_view>

#include "records/problem_reader.h"

namespace drelan {

inline constexpr int kMaxParams = 7;       // parameter records, and parameter identities 1..7
inline constexpr int kMaxPairs = 50;       // pairs of one empirical table
inline constexpr int kMaxPercentiles = 5;  // percentile zones
inline constexpr int kMaxRuns = 1000;      // Monte Carlo runs (columns of the radius table)
inline constexpr int kMaxPaths = 100;      // pathlines per zone as stored

namespace sav {
inline constexpr rec::RecordFormat kTitle{"(A50)"};
// XMIN, XMAX, YMIN, YMAX, DLMAX, IUNITS, NUNCP, NMCRUN, IAQTYP.
inline constexpr rec::RecordFormat kGeneral{"(5F10.1,4I5)", "(5F10.0,4I5)"};
// XW, YW, RW, ANGLE, MAXDD.
inline constexpr rec::RecordFormat kWell{"(2F10.1,3F10.2)", "(2F10.1,3F10.2)", "(5F10.0)"};
// ICZOPT, TTIME, NPATH.
inline constexpr rec::RecordFormat kZone{"(I5,F10.2,I5)", "(I5,F10.0,I5)"};
// NPCTL.
inline constexpr rec::RecordFormat kPercentileCount{"(I5)"};
// PCTL(1..NPCTL), five fields a line. The writer gives each fraction the decimals it needs to
// read back as typed (kPercentile at least): two decimals would write 0.995 as 1.00, the 100th.
inline constexpr rec::RecordFormat kPercentiles{"(5F10.2)", "(5F10.2)", "(5F10.0)"};
inline constexpr rec::RecordFormat kPercentile{"(F10.2)"};
// IPARID, ITYPE, MEAN, SDEV, LOWER, UPPER; written by parameter_write(k).
inline constexpr rec::RecordFormat kParameter{"(2I10,4F10.1)", "(2I10,4F10.0)"};
// An empirical parameter is written without its four reals (they read as 0.0).
inline constexpr std::string_view kEmpiricalParameterWrite = "(2I10)";
// NPAIRS.
inline constexpr rec::RecordFormat kPairCount{"(I10)"};
// PVAL, CPROB per pair; written by pair_write(k).
inline constexpr rec::RecordFormat kPair{"(F10.1,F10.2)", "(2F10.0)"};

// The written decimals of a parameter record go by its position: gradients and confining-layer
// conductivities (3, 6) carry six, porosities (4) two, the others one.
constexpr std::string_view parameter_write(int k) {
  if (k == 3 || k == 6) return "(2I10,4F10.6)";
  if (k == 4) return "(2I10,4F10.2)";
  return kParameter.write;
}
constexpr std::string_view pair_write(int k) {
  if (k == 3 || k == 6) return "(F10.6,F10.2)";
  if (k == 4) return "(2F10.2)";
  return kPair.write;
}
}  // namespace sav

}  // namespace drelan
