// Reading FENQAL.SAV: the start points counted into their group, the well defaults, the units
// flag, implied decimals, sorted times, and the values that end in the read-error or
// end-of-file screen.
#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <vector>

#include "engines/fenqal/problem_reader.h"
#include "engines/fenqal/tests/sav_builder.h"

namespace fenqal {
namespace {

using test::Sav;
using test::SavWell;

// Hands back the status alone and leaves the values in p. A test that needs the refusal's text
// calls read_problem itself.
rec::ReadStatus read_text(const std::string& text, Problem& p) {
  std::istringstream in(text);
  return read_problem(in, p).status;
}

// For files that must be accepted. EXPECT is used because gtest's ASSERT macros need a void
// function, so after a refusal the caller still goes on with whatever p then holds.
Problem read(const Sav& s) {
  Problem p;
  EXPECT_EQ(read_text(s.text(), p), rec::ReadStatus::Ok);
  return p;
}

// One string per record without its newline, so index 0 is the first record. The newline that ends
// the text adds no empty string, and lines_of followed by join gives the same records back.
std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) out.push_back(l);
  return out;
}

std::string join(const std::vector<std::string>& lines, const char* end = "\n") {
  std::string s;
  for (const auto& l : lines) s += l + end;
  return s;
}

// The name is padded to the ten columns of its field, and the radius is non-zero so that the
// default for a zero radius stays out of the way.
SavWell well(float q) { return SavWell{.name = "W         ", .q = q, .rw = 0.3f}; }

TEST(FenqalProblemFile, CaptureModeAppendsReverseStartPointsToThePumpingGroup) {
  Sav s;
  s.lcapz = true;
  s.injection = {well(10), well(20)};
  s.pumping = {well(30), well(40), well(50)};
  // Entries 1-2 are the injection wells, 3-5 the pumping wells and 6-9 these four points. That
  // makes NPW 3 + 4 = 7, and tracing covers the whole pumping group, 3 to 9.
  s.reverse = {SavWell{.x = 1, .y = 2}, SavWell{.x = 3}, SavWell{.x = 5}, SavWell{.x = 7}};
  const Problem p = read(s);
  EXPECT_EQ(p.nrw, 2);
  EXPECT_EQ(p.npw, 7);
  EXPECT_EQ(p.ntot, 9);
  EXPECT_EQ(p.first_start, 6);
  EXPECT_EQ(p.first_traced(), 3);
  EXPECT_EQ(p.last_traced(), 9);
  for (int k = 6; k <= 9; ++k) {
    // Reverse points carry the name flush right, forward points flush left; both fill ten
    // characters.
    EXPECT_EQ(p.wells.wname(k), "   AMBIENT");
    EXPECT_EQ(p.wells.qw(k), 0.0f);
    EXPECT_EQ(p.wells.rw(k), 0.5f);
    EXPECT_EQ(p.wells.npath(k), 1);
    EXPECT_EQ(p.wells.iplint(k), 4);
  }
  EXPECT_EQ(p.wells.xw(6), 1.0f);
  EXPECT_EQ(p.wells.yw(6), 2.0f);
  EXPECT_EQ(p.wells.qw(1), -10.0f);  // injection rates held negative
  EXPECT_EQ(p.wells.qw(3), 30.0f);
}

TEST(FenqalProblemFile, FrontModeAppendsForwardStartPointsToTheInjectionGroup) {
  Sav s;
  s.injection = {well(10), well(20)};
  s.pumping = {well(30)};
  // The points take entries 3 to 5, straight after the two injection wells, so NRW is 2 + 3 = 5
  // and the pumping well moves down to entry 6.
  s.forward = {SavWell{.x = 1}, SavWell{.x = 2}, SavWell{.x = 3}};
  const Problem p = read(s);
  EXPECT_EQ(p.nrw, 5);
  EXPECT_EQ(p.npw, 1);
  EXPECT_EQ(p.first_start, 3);
  EXPECT_EQ(p.wells.wname(3), "AMBIENT   ");
  EXPECT_EQ(p.wells.qw(6), 30.0f);
}

TEST(FenqalProblemFile, WellDefaultsApplyInTheirOrder) {
  Sav s;
  s.cinj = 2.5f;
  // The first well is zero wherever a default exists and takes them all: radius 7.5, 40
  // streamlines, 4 for IPLINT and CINJ as concentration. The other two show that a negative count
  // means none and becomes 0, not the default.
  s.injection = {SavWell{.q = 100, .rw = 0, .conc = 0, .npath = 0, .iplint = 0},
                 SavWell{.q = -5, .rw = 1, .conc = 3, .npath = 12, .iplint = -1},
                 SavWell{.q = 100, .npath = -1, .iplint = 7}};
  s.pumping = {SavWell{.q = -5, .conc = 0, .npath = 6}};
  const Problem p = read(s);
  const WellTable& w = p.wells;
  EXPECT_EQ(w.rw(1), 7.5f);
  EXPECT_EQ(w.npath(1), 40);
  EXPECT_EQ(w.iplint(1), 4);
  EXPECT_EQ(w.conc(1), 2.5f);
  // A negative injection rate becomes 0 but keeps its streamline count.
  EXPECT_EQ(w.qw(2), 0.0f);
  EXPECT_EQ(w.npath(2), 12);
  EXPECT_EQ(w.iplint(2), 0);
  EXPECT_EQ(w.conc(2), 3.0f);
  EXPECT_EQ(w.npath(3), 0);
  EXPECT_EQ(w.iplint(3), 7);
  // A pumping well keeps its rate as read, and its concentration.
  EXPECT_EQ(w.qw(4), -5.0f);
  EXPECT_EQ(w.conc(4), 0.0f);
}

TEST(FenqalProblemFile, UnitsFlagAndConcentrationUnit) {
  for (auto [stored, used] : {std::pair{1, 1}, {0, 2}, {2, 2}, {7, 2}}) {
    Sav s;
    s.unitcd = stored;
    EXPECT_EQ(read(s).unitcd, used) << stored;
  }
  Sav s;
  EXPECT_EQ(read(s).cunit, "PERCENT   ");
  s.cunit = "MG/L      ";
  EXPECT_EQ(read(s).cunit, "MG/L      ");
}

TEST(FenqalProblemFile, FieldsWithoutAPointTakeTheEnginesImpliedDecimals) {
  Sav s;
  auto lines = lines_of(s.text());
  // Columns 0-9 of this record hold the two well counts, five columns each. 12345 without a point
  // is read as 12345 / 10^4 = 1.2345, while the 1.5 in the next field keeps its written point.
  lines[1].replace(10, 10, "     12345");  // CINIT: four implied decimals
  lines[1].replace(20, 10, "       1.5");
  // 1000 / 10^2 = 10.
  lines[2].replace(0, 10, "      1000");  // TRANSM: two implied decimals
  Problem p;
  ASSERT_EQ(read_text(join(lines), p), rec::ReadStatus::Ok);
  EXPECT_FLOAT_EQ(p.cinit, 1.2345f);
  EXPECT_FLOAT_EQ(p.cinj, 1.5f);
  EXPECT_FLOAT_EQ(p.transm, 10.0f);
  EXPECT_FLOAT_EQ(p.condkx, 1.0f);
}

TEST(FenqalProblemFile, FrontTimesAreSortedAndTheStepDefaults) {
  Sav s;
  s.times = {300, 100, 200};
  // A zero step is replaced by the study area's width over 200: (600 + 400) / 200 = 5.
  s.dlmax = 0;
  s.xmin = -400;
  s.xmax = 600;
  Problem p = read(s);
  EXPECT_EQ(p.ntime, 3);
  EXPECT_EQ(p.times(1), 100.0f);
  EXPECT_EQ(p.times(2), 200.0f);
  EXPECT_EQ(p.times(3), 300.0f);
  EXPECT_EQ(p.dlmax, 5.0f);

  // Only two times now: the slots after the last one read as 0, up to the seventh.
  s.times = {150, 300};
  p = read(s);
  EXPECT_EQ(p.times(2), 300.0f);
  EXPECT_EQ(p.times(3), 0.0f);
  EXPECT_EQ(p.times(7), 0.0f);
}

TEST(FenqalProblemFile, AStudyAreaWiderThanARealHasAStepAndCellsThatFit) {
  Sav s;
  s.dlmax = 0;
  // The width of 6.0e38 is above the largest float, about 3.4e38, so a plain float subtraction
  // would give infinity. The results do fit: 6.0e38 / 200 = 3.0e36 for the step, and 6.0e38 over
  // 10 columns and 20 rows for the cells.
  s.xmin = s.ymin = -3.0e38f;
  s.xmax = s.ymax = 3.0e38f;
  s.ihcalc = 1;
  s.nhcols = 10;
  s.nhrows = 20;
  const Problem p = read(s);
  EXPECT_FLOAT_EQ(p.dlmax, 3.0e36f);
  EXPECT_FLOAT_EQ(p.dx, 6.0e37f);
  EXPECT_FLOAT_EQ(p.dy, 3.0e37f);
}

// Magnitudes the single-precision arithmetic cannot carry are refused with their bound.
TEST(FenqalProblemFile, RefusesMagnitudesBeyondItsArithmetic) {
  const struct {
    const char* reason;
    void (*change)(Sav&);
  } cases[] = {
      {"WELL 1: STREAMLINE ANGLE BEYOND 1.0E+06",
       [](Sav& s) { s.injection = {SavWell{.q = 100, .beta = 1.0e38f}}; }},
      {"POROSITY BEYOND 1.0E+03", [](Sav& s) { s.poros = 1.0e38f; }},
      {"FRONT TIME BEYOND 1.0E+12", [](Sav& s) { s.times = {-1.0e38f}; }},
  };
  for (const auto& c : cases) {
    Sav s;
    c.change(s);
    std::istringstream in(s.text());
    Problem p;
    EXPECT_EQ(read_problem(in, p).reason, c.reason);
  }
}

TEST(FenqalProblemFile, DosLineEndsAndATrailingCtrlZReadAlike) {
  Sav s;
  s.injection = {well(10)};
  s.times = {150, 300};
  s.ihcalc = 1;
  // The Ctrl-Z comes after the last line end, so it stands alone on a line behind the head grid
  // record and must not count as data or as an error.
  std::string text = join(lines_of(s.text()), "\r\n") + "\x1a";
  Problem p;
  ASSERT_EQ(read_text(text, p), rec::ReadStatus::Ok);
  EXPECT_EQ(p.times(2), 300.0f);
  EXPECT_EQ(p.times(3), 0.0f);
  EXPECT_EQ(p.nhcols, 10);
  EXPECT_EQ(p.href, 0.0f);
}

TEST(FenqalProblemFile, BadOrUnusableValuesAreRefused) {
  // A case can act twice: change sets values in the builder before the text is made, edit then
  // alters the finished lines. Counts that disagree with the records present need the second way.
  struct Case {
    const char* what;
    std::function<void(Sav&)> change;
    std::function<void(std::vector<std::string>&)> edit;
    rec::ReadStatus expected;
  };
  const auto none = [](Sav&) {};
  const auto keep = [](std::vector<std::string>&) {};
  const std::vector<Case> cases = {
      {"letters in a count", none, [](auto& l) { l[1].replace(0, 5, "  x.5"); },
       rec::ReadStatus::Error},
      {"cut after record 3", none, [](auto& l) { l.resize(3); }, rec::ReadStatus::End},
      {"well records missing",
       [](Sav& s) {
         // The wells follow the first three records, so erasing from index 4 leaves one well
         // record where the count promises two.
         s.injection = {well(1), well(2)};
       },
       [](auto& l) { l.erase(l.begin() + 4, l.end()); }, rec::ReadStatus::End},
      {"head grid record missing", [](Sav& s) { s.ihcalc = 1; }, [](auto& l) { l.pop_back(); },
       rec::ReadStatus::End},
      {"eight front times", none, [](auto& l) { l[3].replace(0, 5, "    8"); },
       rec::ReadStatus::Error},
      {"negative front count", none, [](auto& l) { l[3].replace(0, 5, "   -1"); },
       rec::ReadStatus::Error},
      {"more wells than the table", none, [](auto& l) { l[1].replace(0, 5, "  141"); },
       rec::ReadStatus::Error},
      {"negative well count", none, [](auto& l) { l[1].replace(5, 5, "   -1"); },
       rec::ReadStatus::Error},
      {"zero thickness", [](Sav& s) { s.thick = 0; }, keep, rec::ReadStatus::Error},
      {"zero porosity", [](Sav& s) { s.poros = 0; }, keep, rec::ReadStatus::Error},
      {"infinite coordinate", [](Sav& s) { s.injection = {well(1)}; },
       [](auto& l) { l[3].replace(10, 10, "    1.E+99"); }, rec::ReadStatus::Error},
      {"no head-grid rows", [](Sav& s) { s.ihcalc = 1, s.nhrows = 0; }, keep,
       rec::ReadStatus::Error},
      {"no head-grid columns", [](Sav& s) { s.ihcalc = 1, s.nhcols = 0; }, keep,
       rec::ReadStatus::Error},
      {"a head grid of millions of nodes",
       [](Sav& s) { s.ihcalc = 1, s.nhrows = 2000, s.nhcols = 999; }, keep, rec::ReadStatus::Error},
      {"heads without conductivity", [](Sav& s) { s.ihcalc = 1, s.transm = 0; }, keep,
       rec::ReadStatus::Error},
      {"no step and no study area", [](Sav& s) { s.dlmax = 0, s.xmax = s.xmin; }, keep,
       rec::ReadStatus::Error},
      {"capture zones with start points but no pumping well",
       [](Sav& s) {
         // The start point is counted into the pumping group, which is therefore not empty. The
         // refusal has to rest on the absence of a real pumping well.
         s.lcapz = true;
         s.injection = {well(10)};
         s.reverse = {SavWell{.x = 100}};
       },
       keep, rec::ReadStatus::Error},
  };
  for (const Case& c : cases) {
    Sav s;
    c.change(s);
    auto lines = lines_of(s.text());
    c.edit(lines);
    Problem p;
    EXPECT_EQ(read_text(join(lines), p), c.expected) << c.what;
  }
  // Without heads a zero transmissivity is only a still aquifer.
  Sav s;
  s.transm = 0;
  EXPECT_EQ(read(s).porvel, 0.0f);
}

// Hand edits of any kind: characters overwritten, lines cut or dropped. The reader either takes
// the file or refuses it; it never reads outside its tables.
TEST(FenqalProblemFile, RandomHandEditsAreReadOrRefusedButNeverOverrun) {
  // The base file has a record of each sort, both well groups, a start point, front times and the
  // head grid, so that edits can fall on all of them.
  Sav s;
  s.ihcalc = 1;
  s.injection = {well(10), well(20)};
  s.pumping = {well(30)};
  s.forward = {SavWell{.x = 5}};
  s.times = {10, 20, 30};
  const auto base = lines_of(s.text());
  // The fixed seed makes the same edits in every run, so a failing trial can be repeated.
  std::mt19937 rng(12345);
  // Mostly characters that can occur in a number or a flag, so that many edited fields still parse
  // and get as far as the range checks.
  const std::string alphabet = " 0123456789.-+EeTFx";
  for (int trial = 0; trial < 3000; ++trial) {
    auto lines = base;
    const int edits = 1 + static_cast<int>(rng() % 4);
    for (int e = 0; e < edits; ++e) {
      // Picked from the current list, so edits can pile up on one line. The list must not be empty
      // here, or the remainder would divide by zero.
      auto& line = lines[rng() % lines.size()];
      switch (rng() % 3) {
        case 0:
          // An earlier cut may have left the line empty, and then there is no position to choose.
          if (!line.empty()) line[rng() % line.size()] = alphabet[rng() % alphabet.size()];
          break;
        case 1:
          // The + 1 lets the new length run from 0 to the full length, which changes nothing.
          line.resize(rng() % (line.size() + 1));
          break;
        default:
          // The last line is kept for the next edit to choose from. The erased line is drawn
          // afresh and may shift or destroy the one that line refers to, so line is not used after
          // this.
          if (lines.size() > 1)
            lines.erase(lines.begin() + static_cast<long>(rng() % lines.size()));
          break;
      }
    }
    Problem p;
    // Either kind of refusal is a good outcome; the limits below are promised for accepted files
    // only.
    if (read_text(join(lines), p) != rec::ReadStatus::Ok) continue;
    ASSERT_GE(p.ntot, 0);
    ASSERT_LE(p.ntot, kMaxWells);
    ASSERT_GE(p.ntime, 0);
    ASSERT_LE(p.ntime, kMaxTimes);
    ASSERT_GT(p.dlmax, 0.0f);
    ASSERT_GT(p.thick, 0.0f);
    ASSERT_GT(p.poros, 0.0f);
  }
}

}  // namespace
}  // namespace fenqal
