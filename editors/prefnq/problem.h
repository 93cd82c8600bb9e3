// The problem PREFNQ edits: FENQAL.SAV's records as stored, the reader that loads the file at
// start and the writer that saves it whole.
#pragma once

#include <istream>
#include <string>

#include "engines/fenqal/fenqal_sav.h"
#include "records/problem_reader.h"
#include "records/table.h"

namespace prefnq {

// The most streamlines, and the largest plotting interval, that a well record's two columns hold.
inline constexpr int kMaxWellCount = 99;

// One group of wells: the injection wells or the pumping wells.
using Wells = fenqal::WellTable;

// What a well's fields store: a radius below 1.0E-5 becomes 0.5; a pathline count of 0 or less
// becomes 20 and a plotting interval of 0 or less 1, each at most what the record's two columns
// hold.
float stored_radius(float rw);
int stored_pathlines(int npath);
int stored_interval(int iplint);

// FENQAL.SAV as PREFNQ edits it (PORVEL is computed on the aquifer screen and not kept), and
// the editor's own state beside it.
struct Problem : fenqal::SavProblem {
  // Wells whose rate has not been given, neither read from the file nor accepted on the well's
  // screen: they stay out of the file.
  struct Unrated {
    rec::Table<bool, fenqal::kMaxWells> injection, pumping;
  } unrated;
};

// Reads FENQAL.SAV in file order into `p`, sorting the front times, putting in the default step
// length and making negative rates positive. Values read before a failure stay. A count beyond
// what the editor lets a problem hold is refused with its reason and left at 0, so no count
// beyond a table is ever kept.
rec::ReadOutcome read_problem(std::istream& in, Problem& p);

// Marks the wells beyond the problem's counts as wells without a rate and those within as rated,
// as a session begins: a well the user adds is saved once its rate has been given.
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
