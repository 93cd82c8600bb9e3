// LOXVIN.SAV: each conditional record, the values the reader derives, and the files it refuses.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "engines/loxvin/tests/fixtures.h"

namespace loxvin::test {
namespace {

// Hands back the status alone and leaves the parsed values in p. Tests that compare the refusal
// text call read_problem themselves, because the reason is dropped here.
rec::ReadStatus read(const std::string& text, Problem& p) {
  std::istringstream in(text);
  return read_problem(in, p).status;
}

// The smallest semi-analytical problem: one default well and otherwise the defaults of
// ProblemInput. Several checks below rest on those defaults, such as a conductivity of 10 and a
// porosity of 0.25, so changing a default in the fixture changes what they must expect.
ProblemInput radial() {
  ProblemInput s;
  s.pumping = {Pumping{}};
  return s;
}

// Setting ihdata to 1 selects the numerical option. Eleven columns over 0 to 100 and six rows over
// 0 to 50 both give a spacing of 10, and the well sits in the middle of the grid at (50, 25).
ProblemInput numerical() {
  ProblemInput s;
  s.ihdata = 1;
  s.xmin = 0;
  s.xmax = 100;
  s.ymin = 0;
  s.ymax = 50;
  s.ncols = 11;
  s.nrows = 6;
  s.pumping = {Pumping{50, 25, 100, 0, 1, 8, 0}};
  return s;
}

TEST(LoxvinProblemFile, SemiAnalyticalRecords) {
  ProblemInput s = radial();
  s.iuaqfr = 0;  // the semi-analytical option always reads a uniform aquifer
  s.iaqtyp = 1;
  s.kprim = 0.001f;
  s.bprim = 2;
  s.recharge = {Recharge{300, 400, 500, 0.3f}};
  s.gradt = 0.0015f;
  s.angle = 45;
  s.ibound = -3;
  s.rev = {{10, 20}, {30, 40}};
  s.ihcalc = 1;
  s.nhrows = 12;
  s.nhcols = 15;
  s.xref = 5;
  s.yref = 6;
  s.href = 50;
  Problem p;
  ASSERT_EQ(read(sav_text(s), p), rec::ReadStatus::Ok);
  EXPECT_EQ(p.isol(), 1);
  EXPECT_EQ(p.ivgen, 1);
  EXPECT_EQ(p.iuaqfr, 1);
  EXPECT_FLOAT_EQ(p.dlmax, 10);
  EXPECT_FLOAT_EQ(p.zkx(1), 10);
  EXPECT_FLOAT_EQ(p.zky(1), 10);
  EXPECT_FLOAT_EQ(p.poros(1), 0.25f);
  EXPECT_EQ(p.npw, 1);
  EXPECT_FLOAT_EQ(p.pw(1).rw, 0.5f);
  EXPECT_EQ(p.pw(1).npath, 20);
  EXPECT_FLOAT_EQ(p.rw(1).qw, 500);
  EXPECT_FLOAT_EQ(p.rw(1).rw, 0.3f);
  EXPECT_FLOAT_EQ(p.kprim, 0.001f);
  EXPECT_FLOAT_EQ(p.bprim, 2);
  EXPECT_FLOAT_EQ(p.gradt, 0.0015f);
  EXPECT_EQ(p.ibound, -3);
  // These are flags, not counts: no forward points give 0, while the two reverse points give 1.
  // Points are indexed from 1, so yrev(2) is the y of {30, 40}.
  EXPECT_EQ(p.ifwd, 0);
  EXPECT_EQ(p.irev, 1);
  EXPECT_FLOAT_EQ(p.yrev(2), 40);
  EXPECT_EQ(p.nhrows, 12);
  EXPECT_EQ(p.nhcols, 15);
  EXPECT_FLOAT_EQ(p.href, 50);
  EXPECT_EQ(p.ncols, 0);  // no grid-line counts in a semi-analytical problem

  s.iaqtyp = 2;
  // The recharge well has to go before the aquifer turns unconfined, since that combination is
  // refused.
  s.recharge.clear();
  s.wrech = 0.0004f;
  s.hzero = 20;
  // A fresh Problem, so that values left by the first read cannot satisfy these checks.
  Problem u;
  ASSERT_EQ(read(sav_text(s), u), rec::ReadStatus::Ok);
  EXPECT_FLOAT_EQ(u.wrech, 0.0004f);
  EXPECT_FLOAT_EQ(u.hzero, 20);
}

TEST(LoxvinProblemFile, NumericalRecords) {
  ProblemInput s = numerical();
  Problem p;
  ASSERT_EQ(read(sav_text(s), p), rec::ReadStatus::Ok);
  EXPECT_EQ(p.isol(), 2);
  EXPECT_EQ(p.ivgen, 0);
  for (int i = 1; i <= 11; ++i) EXPECT_NEAR(p.xgrid(i), 10.0f * (i - 1), 1e-4) << i;
  EXPECT_NEAR(p.ygrid(6), 50, 1e-4);
  // Nodes are 11 * 6 = 66; elements lie between the lines, so there are 10 * 5 = 50.
  EXPECT_EQ(p.nnod, 66);
  EXPECT_EQ(p.nelem, 50);
  EXPECT_NE(p.hedfil.find("HEADS.DAT"), std::string::npos);
  EXPECT_EQ(p.pw(1).iczflg, 1);
  EXPECT_EQ(p.pw(1).npath, 8);

  // Typed grid lines set the study area; zones take their conductivities from T / THICK.
  s.iugrid = 0;
  s.ncols = 3;
  s.nrows = 2;
  // The typed lines override the limits set by numerical(): the first and last of each list become
  // the study area, so xmin turns from 0 into 5 and ymax from 50 into 30.
  s.xgrid = {5, 15, 40};
  s.ygrid = {-10, 30};
  s.iuaqfr = 0;
  // Fields run x limits, y limits, the two transmissivities, thickness, porosity. Zone 2 thus gets
  // 300 / 5 = 60 along x and 30 / 5 = 6 along y. The zones neither fill the study area nor stay
  // inside it, and the file is still read.
  s.zones = {{0, 20, 0, 20, 100, 50, 10, 0.2f}, {20, 40, 0, 20, 300, 30, 5, 0.3f}};
  Problem z;
  ASSERT_EQ(read(sav_text(s), z), rec::ReadStatus::Ok);
  EXPECT_FLOAT_EQ(z.xmin, 5);
  EXPECT_FLOAT_EQ(z.xmax, 40);
  EXPECT_FLOAT_EQ(z.ymin, -10);
  EXPECT_FLOAT_EQ(z.ymax, 30);
  EXPECT_EQ(z.nzones, 2);
  EXPECT_FLOAT_EQ(z.zkx(2), 60);
  EXPECT_FLOAT_EQ(z.zky(2), 6);
  EXPECT_FLOAT_EQ(z.poros(2), 0.3f);
}

// A recharge well's line ends after its rate: whatever follows is no capture flag.
TEST(LoxvinProblemFile, RechargeLineCarriesNoCaptureFlag) {
  ProblemInput s = numerical();
  s.recharge = {Recharge{20, 20, 300, 0}};
  std::string text = sav_text(s);
  // Rebuilds the well's record exactly as the fixture must have written it. If the layout there
  // changes, the search fails and the assertion stops the test before npos is used as a position.
  const std::string line = rec::fmt("(I5,3F10.1)", 1, 20.0f, 20.0f, 300.0f);
  const std::size_t at = text.find(line);
  ASSERT_NE(at, std::string::npos);
  // Stepping back over the line's final character keeps the extra digits on the well's own record;
  // placed after it, they would begin a new record and shift all that follows.
  text.insert(at + line.size() - 1, "    1   20");
  Problem p;
  ASSERT_EQ(read(text, p), rec::ReadStatus::Ok);
  EXPECT_FLOAT_EQ(p.rw(1).qw, 300);
  EXPECT_EQ(p.nrw, 1);
}

struct Refusal {
  const char* what;
  std::function<void(ProblemInput&)> change;
  rec::ReadStatus status;
};

// Each case starts from a problem that reads Ok and alters it. Only the status is compared, so a
// new case should break a single rule, or it may be refused for something other than what its name
// says.
TEST(LoxvinProblemFile, RefusesWhatTheEngineCannotUse) {
  const std::vector<Refusal> cases = {
      {"51 pumping wells", [](ProblemInput& s) { s.pumping.assign(51, Pumping{}); },
       rec::ReadStatus::Error},
      {"41 forward points",
       [](ProblemInput& s) {
         s.fwd.assign(41, {1, 1});
       },
       rec::ReadStatus::Error},
      {"101 pathlines", [](ProblemInput& s) { s.pumping[0].npath = 101; }, rec::ReadStatus::Error},
      {"strip code 9", [](ProblemInput& s) { s.ibcode = 9; }, rec::ReadStatus::Error},
      {"boundary 5", [](ProblemInput& s) { s.ibound = 5; }, rec::ReadStatus::Error},
      {"zero start radius", [](ProblemInput& s) { s.pumping[0].rw = 0; }, rec::ReadStatus::Error},
      {"zero capture time", [](ProblemInput& s) { s.tcz = 0; }, rec::ReadStatus::Error},
      {"zero thickness", [](ProblemInput& s) { s.thick = 0; }, rec::ReadStatus::Error},
      {"zero porosity", [](ProblemInput& s) { s.poros = 0; }, rec::ReadStatus::Error},
      {"zero step", [](ProblemInput& s) { s.dlmax = 0; }, rec::ReadStatus::Error},
      {"empty study area", [](ProblemInput& s) { s.xmax = s.xmin; }, rec::ReadStatus::Error},
      {"leaky, zero aquitard conductivity",
       [](ProblemInput& s) {
         // The aquitard thickness is given, so the conductivity left at its default is the one
         // value at issue.
         s.iaqtyp = 1;
         s.bprim = 1;
       },
       rec::ReadStatus::Error},
      {"unconfined with a recharge well",
       [](ProblemInput& s) {
         // hzero is filled in so that the recharge well alone stands in the way.
         s.iaqtyp = 2;
         s.hzero = 20;
         s.recharge = {Recharge{}};
       },
       rec::ReadStatus::Error},
      {"strip without width", [](ProblemInput& s) { s.ibcode = 1; }, rec::ReadStatus::Error},
      {"head grid of 56 rows",
       [](ProblemInput& s) {
         s.ihcalc = 1;
         s.nhrows = 56;
         s.nhcols = 2;
       },
       rec::ReadStatus::Error},
      {"numerical, one grid row",
       [](ProblemInput& s) {
         s = numerical();
         s.nrows = 1;
       },
       rec::ReadStatus::Error},
      {"numerical, 56 grid columns",
       [](ProblemInput& s) {
         s = numerical();
         s.ncols = 56;
       },
       rec::ReadStatus::Error},
      {"numerical, lines not ascending",
       [](ProblemInput& s) {
         // Replaces the whole input, because typed lines belong to the numerical option. The
         // counts match the list lengths and the y lines ascend, which leaves the drop from 20 to
         // 10 as the cause.
         s = numerical();
         s.iugrid = 0;
         s.ncols = 3;
         s.nrows = 2;
         s.xgrid = {0, 20, 10};
         s.ygrid = {0, 10};
       },
       rec::ReadStatus::Error},
      {"numerical, 201 zones",
       [](ProblemInput& s) {
         s = numerical();
         s.iuaqfr = 0;
         s.zones.assign(201, Zone{0, 1, 0, 1, 1, 1, 1, 0.2f});
       },
       rec::ReadStatus::Error},
  };
  for (const Refusal& c : cases) {
    ProblemInput s = radial();
    c.change(s);
    Problem p;
    EXPECT_EQ(read(sav_text(s), p), c.status) << c.what;
  }
}

// Magnitudes the single-precision arithmetic cannot carry are refused with their bound.
TEST(LoxvinProblemFile, RefusesMagnitudesBeyondItsArithmetic) {
  // 1.0e38f is still a finite float, but its square overflows to infinity, whereas a value at the
  // 1.0E+09 bound squares to 1.0E+18 without trouble. The lambdas capture nothing, so plain
  // function pointers can hold them.
  const struct {
    const char* reason;
    void (*change)(ProblemInput&);
  } cases[] = {
      {"STEP LENGTH OR STRIP WIDTH BEYOND 1.0E+09", [](ProblemInput& s) { s.dlmax = 1.0e38f; }},
      {"THICKNESS BELOW 1.0E-06", [](ProblemInput& s) { s.thick = 1.0e-38f; }},
      {"WELL 1: RATE BEYOND 1.0E+12", [](ProblemInput& s) { s.pumping[0].q = 1.0e38f; }},
      {"START POINT BEYOND 1.0E+09",
       [](ProblemInput& s) {
         // A negative coordinate shows that the bound applies to the magnitude.
         s.fwd = {{-1.0e38f, 1}};
       }},
  };
  for (const auto& c : cases) {
    ProblemInput s = radial();
    c.change(s);
    std::istringstream in(sav_text(s));
    Problem p;
    EXPECT_EQ(read_problem(in, p).reason, c.reason);
  }
}

// The least magnitudes: a study area too narrow to trace in and a step too short for the step
// check are refused with their bound; a value at its bound, least or greatest, is read.
TEST(LoxvinProblemFile, BoundsBelowAndAtTheBounds) {
  const struct {
    const char* what;
    void (*change)(ProblemInput&);
    const char* reason;  // empty: read
  } cases[] = {
      {"numerical, YMAX 1.0E-10",
       [](ProblemInput& s) {
         s = numerical();
         s.ymax = 1.0e-10f;
         // The well moves onto the edge of the area, as y = 25 would lie far outside one only
         // 1.0E-10 high.
         s.pumping[0].y = 0;
       },
       "STUDY AREA WIDTH BELOW 2.0E-02"},
      {"semi, 0.019 wide",
       [](ProblemInput& s) {
         s.xmin = 0;
         s.xmax = 0.019f;
       },
       "STUDY AREA WIDTH BELOW 2.0E-02"},
      {"step 1.0E-30", [](ProblemInput& s) { s.dlmax = 1.0e-30f; }, "STEP LENGTH BELOW 1.0E-08"},
      {"step 9.0E-09", [](ProblemInput& s) { s.dlmax = 9.0e-9f; }, "STEP LENGTH BELOW 1.0E-08"},
      {"zone transmissivity 1.1E+12",
       [](ProblemInput& s) {
         s = numerical();
         s.iuaqfr = 0;
         s.zones = {Zone{0, 100, 0, 50, 1.1e12f, 1, 10, 0.2f}};
       },
       "ZONE 1: TRANSMISSIVITY BEYOND 1.0E+12"},
      {"0.02 wide each way",
       [](ProblemInput& s) {
         // Starting at zero keeps the width exactly 0.02f. Between 100 and 100.02f, rounding would
         // leave about 0.019997, which falls below the bound. The well and step are scaled down to
         // fit.
         s.xmin = s.ymin = 0;
         s.xmax = s.ymax = 0.02f;
         s.dlmax = 0.001f;
         s.pumping[0] = Pumping{0.01f, 0.01f, 1, 0.001f, 1, 20, 0};
       },
       ""},
      {"step 1.0E-08", [](ProblemInput& s) { s.dlmax = 1.0e-8f; }, ""},
      {"step and study area at their greatest",
       [](ProblemInput& s) {
         // The bound holds for each coordinate, not for the distance between them: this area is
         // 2.0E+09 wide and is read.
         s.xmin = s.ymin = -1.0e9f;
         s.xmax = s.ymax = 1.0e9f;
         s.dlmax = 1.0e9f;
       },
       ""},
      {"zone transmissivities 1.0E+12 and 1.0E-09, thickness 1.0E-06",
       [](ProblemInput& s) {
         s = numerical();
         s.iuaqfr = 0;
         // Extremes combined: the conductivities become 1.0E+18 and 1.0E-03, both well within
         // single precision.
         s.zones = {Zone{0, 100, 0, 50, 1.0e12f, 1.0e-9f, 1.0e-6f, 0.2f}};
       },
       ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ProblemInput s = radial();
    c.change(s);
    std::istringstream in(sav_text(s));
    Problem p;
    EXPECT_EQ(read_problem(in, p).reason, c.reason);
  }
}

// The echo shows the transmissivities as read, not taken back through the conductivity:
// 805354.7 over a thickness of 89 would come back as 805354.625.
TEST(LoxvinProblemFile, EchoKeepsTheTransmissivities) {
  ProblemInput uniform = radial();
  // Floats of this size are 0.0625 apart, so the input is held as 805354.6875 and printed as
  // 805354.688. The value taken back through the conductivity is one such step lower.
  uniform.transm = 805354.7f;
  uniform.thick = 89;
  ProblemInput zoned = numerical();
  zoned.iuaqfr = 0;
  zoned.zones = {Zone{0, 100, 0, 50, 805354.7f, 805354.7f, 89, 0.2f}};
  const struct {
    const char* what;
    ProblemInput input;
    std::vector<std::string> lines;
  } cases[] = {
      {"uniform aquifer",
       uniform,
       {"TRANSMISSIVITY (M**2/DAY OR FT**2/DAY).............  805354.688"}},
      {"material zone",
       zoned,
       {"TRANSMISSIVITY IN X-DIRECTION (M**2 OR FT**2/DAY)..  805354.688",
        "TRANSMISSIVITY IN Y-DIRECTION (M**2 OR FT**2/DAY)..  805354.688"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    testsupport::TempDir dir;
    // Heads fall from 20 at x = 0 to 19 at x = 100 and do not vary with y.
    const auto level = [](double x, double) { return 20.0 - 0.01 * x; };
    Result r;
    // Only the numerical case needs a heads file, and its lines must match the grid of
    // numerical(): 11 over 0 to 100 and 6 over 0 to 50.
    run_in(r, sav_text(c.input),
           c.input.ihdata > 0 ? heads_text(lines(0, 100, 11), lines(0, 50, 6), level) : "");
    EXPECT_EQ(r.end.code, 0);
    for (const std::string& line : c.lines)
      EXPECT_NE(r.out.find(line), std::string::npos) << line << "\n" << r.out.substr(0, 3000);
  }
}

TEST(LoxvinProblemFile, MalformedAndShortFiles) {
  const std::string good = sav_text(radial());
  Problem p;
  EXPECT_EQ(read(good, p), rec::ReadStatus::Ok);
  std::string letter = good;
  // The replacement is five characters wide like the field it covers, so later columns stay in
  // place and the letter is the only thing wrong.
  letter.replace(letter.find("    0    1    1"), 5, "    x");
  Problem q;
  EXPECT_EQ(read(letter, q), rec::ReadStatus::Error);
  // Cut inside the wells, then cut before the last count.
  Problem e1, e2;
  // A file that stops early reports End, unlike the Error for a malformed field. Should a pattern
  // no longer be found, substr(0, npos) would return the whole file, which reads Ok and fails the
  // check.
  EXPECT_EQ(read(good.substr(0, good.find("    1       0.0")), e1), rec::ReadStatus::End);
  EXPECT_EQ(read(good.substr(0, good.rfind("    0\n")), e2), rec::ReadStatus::End);
}

}  // namespace
}  // namespace loxvin::test
