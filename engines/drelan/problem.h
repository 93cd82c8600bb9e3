// The Monte Carlo problem of DRELAN.SAV: study area, run settings, the one pumping well, the
// percentiles and the uncertain parameters with their distributions, as the reader leaves them
// (well radius defaulted, angle in radians, lognormal statistics in log space).
#pragma once

#include <istream>
#include <string>

#include "engines/drelan/drelan_sav.h"
#include "records/problem_reader.h"
#include "records/table.h"

namespace drelan {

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

struct Problem {
  float xmin = 0, xmax = 0, ymin = 0, ymax = 0, dlmax = 0;
  int iunits = 0, nuncp = 0, nmcrun = 0, iaqtyp = 0;
  float xw = 0, yw = 0, rw = 0;
  float angle = 0;   // radians
  float angled = 0;  // degrees, as read
  float maxdd = 0;
  int iczopt = 0;
  float ttime = 0;
  int npath = 0;
  int npctl = 0;
  rec::Table<float, kMaxPercentiles> pctl;

  // By record position k.
  rec::Table<int, kMaxParams> iparid, itype;
  rec::Table<float, kMaxParams> mean, sdev, lower, upper;
  // By parameter identity.
  rec::Table<int, kMaxParams> npairs;
  rec::Table2<float, kMaxPairs, kMaxParams> pval, cprob;
};

// TBRINP: reads the problem file record by record. A read error or an early end stops the
// reading at once; so does a count beyond its table, or a lognormal mean that has no logarithm
// (refused with its reason).
rec::ReadOutcome tbrinp(std::istream& in, Problem& p);

// Checks a problem that was read whole for data the runs could not use: missing parameters,
// a leaky aquifer without its confining layer, zone settings out of range (step length, travel
// time, pathlines), distribution types other than 0 to 6, and distributions that can never give
// a value their parameter accepts. Empty when the problem can be run.
std::string refusal(const Problem& p);

// The refusal of record k's distribution alone, held as the reader leaves it (a lognormal in log
// space): "NAME: WHAT" when it can never give a value its parameter accepts, else empty.
std::string distribution_refusal(const Problem& p, int k);

// Turns the arithmetic mean and standard deviation of a lognormal variable into those of its
// natural logarithm; false (and nothing changed) for a mean of 0 or below, which has none.
bool to_log_space(float& mean, float& sdev);

// Parameter names by position (the report rows) and by identity (the empirical tables).
const char* row_name(int k);
const char* empirical_name(int id);

}  // namespace drelan
