// The layout of DRELAN.SAV: its records' format texts, its table limits and the problem as
// stored, with the one routine that reads the records in their order. The engine's reader and
// the editor's reader and writer all follow it. An editor links the library drelan_sav (no
// tracing code), holds a drelan::SavProblem, reads it with read_sav on the sav::kXxx.edit formats
// (its own checks in the hook; the engine reads the sav::kXxx.read formats) and writes each
// record with rec::fmt_stored(sav::kXxx.write, ...). The parameter and pair records are written
// with decimals that go by the record's position k: parameter_write(k) and pair_write(k).
//
// Records in file order: kTitle, kGeneral, kWell, kZone, kPercentileCount, kPercentiles (one
// statement of NPCTL values, an empty line for none), then per parameter k = 1..NUNCP
// kParameter, and after an empirical one (type 6) kPairCount and its pairs (one statement,
// one pair a line).
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "records/problem_reader.h"
#include "records/table.h"

namespace drelan {

inline constexpr int kMaxParams = 7;       // parameter records, and parameter identities 1..7
inline constexpr int kMaxPairs = 50;       // pairs of one empirical table
inline constexpr int kMaxPercentiles = 5;  // percentile zones
inline constexpr int kMaxRuns = 1000;      // Monte Carlo runs (columns of the radius table)
inline constexpr int kMaxPaths = 100;      // pathlines per zone as stored
inline constexpr int kTitleLength = 50;

// Parameter identities.
enum ParamId : int {
  kQw = 1,
  kCondkx = 2,
  kGradt = 3,
  kPoros = 4,
  kThick = 5,
  kKprim = 6,
  kBprim = 7,
};

// Distribution types.
enum DistType : int {
  kConstant = 0,
  kNormal = 1,
  kLognormal = 2,
  kExponential = 3,
  kUniform = 4,
  kLog10Uniform = 5,
  kEmpirical = 6,
};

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

// The fields of DRELAN.SAV as stored: ANGLE in degrees, a well radius of 0 for none, the
// statistics of every distribution as typed (a lognormal's of the variable itself), the
// percentiles as fractions (0.95 for the 95th).
struct SavProblem {
  std::string runttl = std::string(kTitleLength, ' ');
  float xmin = 0, xmax = 0, ymin = 0, ymax = 0, dlmax = 0;
  int iunits = 0, nuncp = 0, nmcrun = 0, iaqtyp = 0;
  // The one well and its capture zone.
  float xw = 0, yw = 0, rw = 0, angle = 0, maxdd = 0;
  int iczopt = 0;
  float ttime = 0;
  int npath = 0;
  int npctl = 0;
  rec::Table<float, kMaxPercentiles> pctl;
  // Uncertain parameters by record position k = 1..NUNCP.
  rec::Table<int, kMaxParams> iparid, itype;
  rec::Table<float, kMaxParams> mean, sdev, lower, upper;
  // Empirical tables by parameter identity.
  rec::Table<int, kMaxParams> npairs;
  rec::Table2<float, kMaxPairs, kMaxParams> pval, cprob;
};

// The parts of the file after which read_sav lets its caller check values: the general record,
// the percentile count, the percentiles, parameter record k, and the pair count of parameter k.
enum class SavPart { General, PercentileCount, Percentiles, Parameter, PairCount };

// Which of a record's formats a reader reads with: &rec::RecordFormat::read (the engine) or
// &rec::RecordFormat::edit (the editor).
using SavFormats = std::string_view rec::RecordFormat::*;

// Reads the records of DRELAN.SAV in order into `p` with the formats `formats`, calling
// `after(part, k)` once each part is read (k the parameter's position, else 0); the hook refuses
// values through `rd`. Reading stops at the first failure; the values read before it stay. A
// count is used only when the hook leaves it within its table; an empirical table for an
// identity outside 1..7, which no table holds, is refused.
void read_sav(rec::ProblemReader& rd, SavProblem& p, SavFormats formats,
              const std::function<void(SavPart part, int k)>& after);

}  // namespace drelan
