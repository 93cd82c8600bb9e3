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

#include <string>
#include <string_view>

#include "records/problem_reader.h"

namespace drelan {

inline constexpr int kMaxParams = 7;       // parameter records, and parameter identities 1..7
inline constexpr int kMaxPairs = 50;       // pairs of one empirical table
inline constexpr int kMaxPercentiles = 5;  // percentile zones
inline constexpr int kMaxRuns = 1000;      // Monte Carlo runs (columns of the radius table)
inline constexpr int kMaxPaths = 100;      // pathlines per zone as stored

// The magnitudes DRELAN's single-precision arithmetic carries, per quantity: far beyond any real
// study, and such that their squares, products and quotients stay finite. The engine refuses a
// problem beyond one with the quantity as the reason, and the editor's field refuses the value.
// They are reals (32-bit) as the values are, so a value typed at a bound is within it.
// Lengths: coordinates, step length, well radius, drawdown, thicknesses; the least well radius
// and allowed drawdown.
inline constexpr float kMaxLength = 1.0E9f;
inline constexpr float kMinLength = 1.0E-6f;
inline constexpr float kMaxRate = 1.0E12f;  // discharge, volume per day
inline constexpr float kMaxConductivity = 1.0E9f;
inline constexpr float kMinConductivity = 1.0E-12f;
inline constexpr float kMaxGradient = 1.0E3f;
inline constexpr float kMinGradient = 1.0E-10f;
inline constexpr float kMaxPorosity = 1.0E3f;
inline constexpr float kMaxAngle = 1.0E6f;  // degrees
inline constexpr float kMaxTime = 1.0E12f;  // days
// A percentile is reported as a whole percent in three columns.
inline constexpr float kMaxPercentile = 9.0f;

// The bound of one quantity: its largest magnitude, its least one other than zero (0: none), and
// the name its refusal gives it ("WELL RADIUS BELOW 1.0E-06").
struct Bound {
  float max, min;
  const char* what;
  std::string refusal(double v) const { return rec::magnitude_refusal(v, max, what, min); }
};
namespace bounds {
inline constexpr Bound kStudyArea{kMaxLength, 0, "STUDY AREA"};
inline constexpr Bound kStepLength{kMaxLength, 0, "MAXIMUM STEP LENGTH"};
inline constexpr Bound kWellPosition{kMaxLength, 0, "WELL POSITION"};
inline constexpr Bound kWellRadius{kMaxLength, kMinLength, "WELL RADIUS"};
inline constexpr Bound kFlowAngle{kMaxAngle, 0, "FLOW ANGLE"};
inline constexpr Bound kMaxDrawdown{kMaxLength, kMinLength, "MAXIMUM DRAWDOWN"};
inline constexpr Bound kTravelTime{kMaxTime, 0, "TRAVEL TIME"};
// The draws of a parameter, by identity 1..7 (the refusal names the parameter).
inline constexpr Bound kDraws[kMaxParams] = {{kMaxRate, 0, "DRAWS"},
                                             {kMaxConductivity, kMinConductivity, "DRAWS"},
                                             {kMaxGradient, kMinGradient, "DRAWS"},
                                             {kMaxPorosity, 0, "DRAWS"},
                                             {kMaxLength, kMinLength, "DRAWS"},
                                             {kMaxConductivity, kMinConductivity, "DRAWS"},
                                             {kMaxLength, kMinLength, "DRAWS"}};
}  // namespace bounds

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
