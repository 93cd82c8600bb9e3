// The FENQAL problem as the engine holds it after reading FENQAL.SAV: the general records, the
// well table (injection group first, then the pumping group, each with its start points appended)
// and the values derived from them once at reading.
#pragma once

#include <string>

#include "engines/fenqal/fenqal_sav.h"
#include "records/table.h"

namespace fenqal {

inline constexpr int kMaxPts = 5000;   // stored points of one streamline
inline constexpr int kMaxFront = 140;  // front points per time: 139 streamlines and the closing one

struct WellTable {
  rec::Table<std::string, kMaxWells> wname;  // 10 characters
  rec::Table<float, kMaxWells> xw, yw, qw, rw, conc, beta;
  rec::Table<int, kMaxWells> npath, iplint, indic;
};

struct Problem {
  // Record 1: the title as read, 80 characters (50 of title and 30 blanks).
  std::string runttl;
  // Record 2, after the reading rules: NRW and NPW count the appended start points.
  int nrw = 0, npw = 0;
  float cinit = 0, cinj = 0;
  std::string cunit;  // 10 characters
  int unitcd = 1;     // 1 metres and days, 2 feet and days
  int nfwd = 0, nrev = 0;
  bool lcapz = false;  // true: capture-zone mode, pumping group traced against the flow
  int ihcalc = 0;
  // Record 3.
  float transm = 0, thick = 0, poros = 0, gradt = 0, angle = 0, adsorb = 0;
  // Records 4 to 7.
  WellTable wells;
  int ntot = 0;
  // Table index of the first appended start point of the traced group (ntot + 1 when none).
  // Plot labels go by this position, so a real well of rate 0 keeps its own label.
  int first_start = 1;
  // Record 8, the first ntime times sorted ascending.
  int ntime = 0;
  rec::Table<float, kMaxTimes> times;
  // Records 9 and 10; dlmax after its default.
  float tlimit = 0, dlmax = 0;
  int ipltsl = 0, ipltfr = 0;
  float xmin = 0, xmax = 0, ymin = 0, ymax = 0;
  // Record 11 (ihcalc = 1) and the cell sizes of the head grid.
  int nhrows = 0, nhcols = 0;
  float xref = 0, yref = 0, href = 0;
  float dx = 0, dy = 0;
  // Derived once after record 3.
  float condkx = 0, dflux = 0, porvel = 0;

  // The traced group: capture-zone mode the pumping entries, front mode the injection entries.
  int first_traced() const { return lcapz ? nrw + 1 : 1; }
  int last_traced() const { return lcapz ? ntot : nrw; }
};

}  // namespace fenqal
