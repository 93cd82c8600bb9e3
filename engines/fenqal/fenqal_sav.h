// The layout of FENQAL.SAV: its records' format texts, its table limits and the problem record as
// stored, with the one routine that reads the records in their order. The engine's reader and the
// editor's reader and writer all follow it. An editor links the library fenqal_sav (no tracing
// code), holds a fenqal::SavProblem, reads it with read_sav (its own rules in the hook, with the
// formats sav::kXxx.edit) and writes each record with rec::fmt_stored(sav::kXxx.write, ...); the
// engine reads with the formats sav::kXxx.read.
//
// Records in file order: kTitle, kGeneral, kAquifer, NRW injection wells (kWell), NFWD forward
// start points (kStartPoint, named kForwardName), NPW pumping wells (kWell), NREV reverse start
// points (kStartPoint, named kReverseName), kTimes, kRun, kStudyArea, and kHeadGrid when
// IHCALC = 1. The engine reads every well and start-point record as a well record.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "records/problem_reader.h"
#include "records/table.h"

namespace fenqal {

inline constexpr int kMaxWells = 140;  // entries of the engine's well table, start points included
inline constexpr int kMaxTimes = 7;    // front times
inline constexpr int kTitleLength = 50;
inline constexpr int kNameLength = 10;  // a well's name and the concentration unit
// What the editor lets a problem hold.
inline constexpr int kMaxInjection = 20;
inline constexpr int kMaxPumping = 50;
inline constexpr int kMaxStartPoints = 40;  // forward and reverse each

// Rates strictly inside this band mark a start point (no well term, start radius 0).
inline constexpr float kZeroRate = 1.0E-8f;

// The largest magnitudes FENQAL's single-precision arithmetic carries, per quantity: far beyond
// any real study. The engine refuses a file beyond one with the bound as the reason, and the
// editor's fields refuse what lies beyond. The quantities not named here are carried to the
// range of a real (the study area and the head grid are taken in double, a head that overflows
// is a node without a head).
inline constexpr double kMaxFraction = 1.0E3;  // porosity and adsorption
inline constexpr double kMaxAngle = 1.0E6;     // a well's first streamline, degrees
inline constexpr double kMaxTime = 1.0E12;     // front times, days
// The head grid: the heads of one row, and nodes far beyond what the editor allows, few enough
// that a hand-written count cannot make a run write for hours.
inline constexpr int kMaxHeadCols = 5625;
inline constexpr long kMaxHeadNodes = 1000000;

namespace sav {
// The engine reads the title with the 30 blanks after it.
inline constexpr rec::RecordFormat kTitle{"(A50)", "(A80)", "(A50)"};
// NRW, NPW, CINIT, CINJ, CUNIT, UNITCD, NFWD, NREV, LCAPZ, IHCALC; the engine reads the
// concentrations with four implied decimals, the editor with none.
inline constexpr rec::RecordFormat kGeneral{
    "(2I5,2F10.2,A10,3I5,L5,I5)", "(2I5,2F10.4,A10,3I5,L5,I5)", "(2I5,2F10.0,A10,3I5,L5,I5)"};
// TRANSM, THICK, POROS, GRADT, ANGLE, ADSORB.
inline constexpr rec::RecordFormat kAquifer{"(3F10.2,F10.6,2F10.2)", "(3F10.2,F10.6,2F10.2)",
                                            "(6F10.0)"};
// WNAME, XW, YW, QW, RW, CONC, BETA, NPATH, IPLINT, INDIC.
inline constexpr rec::RecordFormat kWell{"(A10,3F10.1,3F10.2,3I2)"};
// The name, XSTART, YSTART, then 0.0, 0.5, 0.0, 0.0 and three 0: the editor reads back only
// XSTART and YSTART.
inline constexpr rec::RecordFormat kStartPoint{"(A10,6F10.1,3I2)", kWell.read, "(10X,2F10.1)"};
inline constexpr std::string_view kForwardName = "AMBIENT   ";
inline constexpr std::string_view kReverseName = "   AMBIENT";
// NTIME, TIMES(1..NTIME) written, seven times read (blank fields read as 0.0).
inline constexpr rec::RecordFormat kTimes{"(I5,5X,7F10.2)", "(I5,5X,7F10.2)", "(I5,5X,7F10.0)"};
// TLIMIT, DLMAX, IPLTSL, IPLTFR.
inline constexpr rec::RecordFormat kRun{"(2F10.2,2I5)"};
// XMIN, XMAX, YMIN, YMAX.
inline constexpr rec::RecordFormat kStudyArea{"(4F10.1)", "(4F10.1)", "(4F10.0)"};
// NHROWS, NHCOLS, XREF, YREF, HREF.
inline constexpr rec::RecordFormat kHeadGrid{"(2I5,3F10.2)", "(2I5,3F10.0)"};
}  // namespace sav

// Well records as stored, entries 1..count of one group (records 4 to 7). A start-point record has
// the well record's layout: the engine reads all of it, the editor only XSTART and YSTART, into xw
// and yw. The engine's well table, every group in file order, is one of these too.
struct WellTable {
  rec::Table<std::string, kMaxWells> wname;  // kNameLength characters
  rec::Table<float, kMaxWells> xw, yw, qw, rw, conc, beta;
  rec::Table<int, kMaxWells> npath, iplint, indic;
  WellTable() { wname.fill(std::string(kNameLength, ' ')); }
};

// Entry i of `from` into entry j of `to`.
void copy_record(const WellTable& from, int i, WellTable& to, int j);

// The fields of FENQAL.SAV as stored. A new problem is the all-zero problem with blank texts.
struct SavProblem {
  // Record 1: the title as read (the engine reads 30 columns more than the editor).
  std::string runttl = std::string(kTitleLength, ' ');
  // Record 2.
  int nrw = 0, npw = 0;
  float cinit = 0, cinj = 0;
  std::string cunit = std::string(kNameLength, ' ');
  int unitcd = 0;  // 1 metres and days, 2 feet and days
  int nfwd = 0, nrev = 0;
  bool lcapz = false;  // true: capture zones of the pumping wells; false: fronts of the injection
  int ihcalc = 0;
  // Record 3.
  float transm = 0, thick = 0, poros = 0, gradt = 0, angle = 0, adsorb = 0;
  // Records 4 to 7.
  WellTable injection, forward, pumping, reverse;
  // Record 8: NTIME and the first ntime times.
  int ntime = 0;
  rec::Table<float, kMaxTimes> times;
  // Records 9 to 11; the head-plot grid only when IHCALC = 1.
  float tlimit = 0, dlmax = 0;
  int ipltsl = 0, ipltfr = 0;
  float xmin = 0, xmax = 0, ymin = 0, ymax = 0;
  int nhrows = 0, nhcols = 0;
  float xref = 0, yref = 0, href = 0;
};

// The parts of the file after which read_sav lets its reader check and derive values: records 2
// and 3, each record of the four groups, record 8, records 9 and 10, record 11.
enum class SavPart {
  General,
  Aquifer,
  Injection,
  Forward,
  Pumping,
  Reverse,
  Times,
  StudyArea,
  HeadGrid
};

// Who reads: the engine with the formats' `read` texts, the editor with their `edit` texts.
enum class SavReader { Engine, Editor };

// Reads the records of FENQAL.SAV in order into `p`, calling `after(part, k)` once each part is
// read (k the entry of a group's record, else 0); the hook refuses values through `rd`. The
// groups are read with the counts as the hook after record 3 leaves them, so it is there that a
// reader drops the start points of the other mode. Reading stops at the first failure; the values
// read before it stay. A group count is used only when it lies within the tables.
void read_sav(rec::ProblemReader& rd, SavReader reader, SavProblem& p,
              const std::function<void(SavPart part, int k)>& after);

}  // namespace fenqal
