// The problem PREFNQ edits: the tables that mirror FENQAL.SAV, the reader that loads the file at
// start and the writer that saves it whole.
#pragma once

#include <istream>
#include <string>

#include "engines/fenqal/fenqal_sav.h"
#include "forms/start_points.h"
#include "records/problem_reader.h"
#include "records/table.h"

namespace prefnq {

inline constexpr int kTitleLength = 50;
inline constexpr int kWellTable = 50;  // entries of each well table
// The most streamlines, and the largest plotting interval, that a well record's two columns hold.
inline constexpr int kMaxWellCount = 99;

// One well table: the injection wells or the pumping wells.
struct Wells {
  rec::Table<std::string, kWellTable> wname;  // 10 characters, written back as read
  rec::Table<float, kWellTable> xw, yw, qw, rw, conc, beta;
  rec::Table<int, kWellTable> npath, iplint, indic;
  // Wells whose rate has not been given, neither read from the file nor accepted on the well's
  // screen: they stay out of the file.
  rec::Table<bool, kWellTable> unrated;
  Wells() { wname.fill(std::string(10, ' ')); }
};

// What a well's fields store: a radius below 1.0E-5 becomes 0.5; a pathline count of 0 or less
// becomes 20 and a plotting interval of 0 or less 1, each at most what the record's two columns
// hold.
float stored_radius(float rw);
int stored_pathlines(int npath);
int stored_interval(int iplint);

struct Problem {
  std::string runttl = std::string(kTitleLength, ' ');
  int unitcd = 0;  // 1 metres and days; any other value feet and days
  float xmin = 0, xmax = 0, ymin = 0, ymax = 0;
  int ihcalc = 0;
  float dlmax = 0;
  int nrw = 0, npw = 0;
  bool lcapz =
      false;  // true: capture zones of the pumping wells; false: fronts of the injection wells
  float transm = 0, thick = 0, poros = 0, gradt = 0, angle = 0, adsorb = 0;
  float cinit = 0, cinj = 0;
  std::string cunit = std::string(10, ' ');
  Wells injection, pumping;
  // Start points: forward ones in front mode, reverse ones in capture-zone mode.
  int nfwd = 0, nrev = 0;
  forms::StartTable xfwd, yfwd, xrev, yrev;
  float tlimit = 0;
  int ntime = 0;
  rec::Table<float, fenqal::kMaxTimes> times;
  int nhrows = 0, nhcols = 0;
  float xref = 0, yref = 0, href = 0;
  int ipltsl = 0, ipltfr = 0;
};

// Reads FENQAL.SAV in file order into `p`, sorting the front times and putting in the default
// step length. Values read before a failure stay. A count beyond what the editor lets a problem
// hold is refused with its reason and left at 0, so no count beyond a table is ever kept.
rec::ReadOutcome read_problem(std::istream& in, Problem& p);

// Marks the wells beyond the problem's counts as wells without a rate, as a session begins: a
// well the user adds is saved once its rate has been given.
void mark_unrated_wells(Problem& p);

// The rules applied before a save: only the start-point group of the mode is kept, the front
// times are sorted, and a start point on a well's centre is moved off it in x. The rules the
// screens apply to what they store hold whatever key ended the session: no adsorption for
// capture zones, head-grid counts of at least 1, wells without a rate left out of their count
// (and a traced well needs a rate that is not zero), and the values a well's fields force.
void prepare_for_save(Problem& p);

// The whole text of FENQAL.SAV for `p` (after prepare_for_save). A value that a fixed field
// would lose is written in exponent form in the same width.
std::string problem_text(const Problem& p);

}  // namespace prefnq
