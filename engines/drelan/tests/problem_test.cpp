// Reading DRELAN.SAV as the editor writes it, and the refusal of data the runs cannot use.
#include "engines/drelan/problem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "engines/drelan/tests/fixtures.h"

namespace {

using drelan_test::Param;
using drelan_test::Sav;

// Each test writes a problem file as text from the Sav fixture, changes a setting or a few
// characters, and parses it here through a string stream, so no file on disk is involved. Reading
// and judging are separate stages: tbrinp yields Ok, End or Error and may attach a reason, while
// refusal looks at a parsed Problem and returns an empty string when the runs can use it. The
// tests pin converted values first, then broken text, then the limits of each quantity.
rec::ReadOutcome read(const std::string& text, drelan::Problem& p) {
  std::istringstream in(text);
  return drelan::tbrinp(in, p);
}

TEST(DrelanProblemFile, ReadsWhatTheEditorWrites) {
  Sav s = Sav::constant().leaky();
  s.rw = 0;  // read as 1.0
  s.angle = 90;
  s.pctl = {};
  s.params[0] = {1, 2, 100, 10};  // lognormal
  // An empirical table between two parameter records.
  s.params[3] = {4, 6, 0, 0, 0, 0, {{0.1f, 0.0f}, {0.2f, 0.5f}, {0.35f, 1.0f}}};
  // The second pass turns each line end into CR LF and appends the DOS end-of-file byte. The same
  // expectations must hold, so neither may reach a numeric field or count as data.
  for (const bool crlf : {false, true}) {
    std::string text = s.text();
    if (crlf) {
      std::string t;
      for (char c : text) t += c == '\n' ? std::string("\r\n") : std::string(1, c);
      text = t + "\x1a";
    }
    drelan::Problem p;
    ASSERT_EQ(read(text, p).status, rec::ReadStatus::Ok) << crlf;
    EXPECT_EQ(p.nuncp, 7);
    EXPECT_EQ(p.iaqtyp, 1);
    EXPECT_EQ(p.nmcrun, 3);
    EXPECT_FLOAT_EQ(p.rw, 1.0f);
    EXPECT_FLOAT_EQ(p.angled, 90.0f);
    EXPECT_FLOAT_EQ(p.angle, 90 * 0.0174533f);
    EXPECT_EQ(p.npctl, 0);
    // Lognormal statistics are held in log space.
    EXPECT_NEAR(p.sdev(1), std::sqrt(std::log(1.01)), 1e-6);
    // With mean 100 and deviation 10 the log variance is ln(1 + 0.1^2) = ln 1.01 = 0.00995. The
    // log deviation is then 0.09975 and the log mean 4.60517 - 0.00498 = 4.60020.
    EXPECT_NEAR(p.mean(1), std::log(100.0) - std::log(1.01) / 2, 1e-5);
    // The empirical record reads its four reals as 0 and its table by identity.
    EXPECT_EQ(p.itype(4), 6);
    EXPECT_EQ(p.mean(4), 0.0f);
    EXPECT_EQ(p.npairs(4), 3);
    EXPECT_FLOAT_EQ(p.pval(3, 4), 0.35f);
    EXPECT_FLOAT_EQ(p.cprob(2, 4), 0.5f);
    // The records after the table are read in place.
    EXPECT_EQ(p.iparid(5), 5);
    // A table read with one pair too many or too few would shift these records, so their values
    // show where the reader resumed.
    EXPECT_FLOAT_EQ(p.mean(5), 20.0f);
    EXPECT_FLOAT_EQ(p.mean(6), 0.001f);
    EXPECT_EQ(drelan::refusal(p), "");
  }
}

TEST(DrelanProblemFile, SmallValuesTheFixedFieldWouldLoseReadBack) {
  // Rounded to one decimal, 0.03 would become 0.0. The value has to keep its digits both in the
  // text and through the reader.
  Sav s = Sav::constant().leaky(2.0e-7f);
  s.params[1].mean = 0.03f;  // an F10.1 field
  drelan::Problem p;
  ASSERT_EQ(read(s.text(), p).status, rec::ReadStatus::Ok);
  EXPECT_FLOAT_EQ(p.mean(2), 0.03f);
  EXPECT_FLOAT_EQ(p.mean(6), 2.0e-7f);
}

TEST(DrelanProblemFile, ImpliedDecimalsOfTheWellRecord) {
  std::string text = Sav::constant().text();
  // Record 3 without decimal points: "(2F10.1,3F10.2)" puts them in.
  const std::size_t start = text.find('\n', text.find('\n') + 1) + 1;
  const std::size_t end = text.find('\n', start);
  // Only the third line is replaced, and its columns stay ten wide. Digits without a point are
  // scaled by the format: 100 in F10.1 becomes 10.0, 150 in F10.2 becomes 1.50 and 27000 becomes
  // 270.00.
  text.replace(start, end - start, "       100       200       150     27000         0");
  drelan::Problem p;
  ASSERT_EQ(read(text, p).status, rec::ReadStatus::Ok);
  EXPECT_FLOAT_EQ(p.xw, 10.0f);
  EXPECT_FLOAT_EQ(p.yw, 20.0f);
  EXPECT_FLOAT_EQ(p.rw, 1.5f);
  EXPECT_FLOAT_EQ(p.angled, 270.0f);
}

TEST(DrelanProblemFile, ReadErrorsAndEarlyEnds) {
  const std::string text = Sav::constant().text();
  // Cut inside record 4 (the fourth line).
  std::size_t cut = 0;
  // Three newlines are skipped, which leaves cut at the first character of the fourth line.
  for (int i = 0; i < 3; ++i) cut = text.find('\n', cut) + 1;
  drelan::Problem p;
  EXPECT_EQ(read(text.substr(0, cut), p).status, rec::ReadStatus::End);
  // Cut inside an empirical table.
  Sav e = Sav::constant();
  e.params[0] = {1, 6, 0, 0, 0, 0, {{500, 0}, {1000, 0.5f}, {1500, 1}}};
  const std::string et = e.text();
  // The text stops just before the second pair, so the table promises three pairs and delivers
  // one.
  EXPECT_EQ(read(et.substr(0, et.find("1000.0")), p).status, rec::ReadStatus::End);
  // A letter in a numeric field.
  std::string bad = text;
  // One character is overwritten in place, so the columns keep their positions and the bad digit
  // alone causes Error rather than End.
  bad[bad.find("3000.0")] = 'X';
  EXPECT_EQ(read(bad, p).status, rec::ReadStatus::Error);
}

TEST(DrelanProblemFile, RefusesDataTheRunsCannotUse) {
  struct Case {
    const char* what;
    Sav sav;
  };
  std::vector<Case> cases;
  // Every case starts from a fresh constant problem and changes only what its lambda touches, so
  // the expected reason can be tied to that change.
  auto add = [&cases](const char* what, auto change) {
    Sav s = Sav::constant();
    change(s);
    cases.push_back({what, s});
  };
  add("EMPIRICAL TABLE NEEDS 2 TO 50", [](Sav& s) {
    s.params[0] = {1, 6, 0, 0, 0, 0, {{1000, 1}}};
  });
  add("EMPIRICAL TABLE NEEDS 2 TO 50", [](Sav& s) {
    Param p{1, 6};
    // The inclusive loop makes 51 pairs, one above the limit, with rising values and cumulative
    // probabilities from 0 to 1, so that only the count is out of range.
    for (int i = 0; i <= 50; ++i) p.pairs.push_back({500.0f + i, i / 50.0f});
    s.params[0] = p;
  });
  add("LEAVE NO ROOM", [](Sav& s) { s.params[0] = {1, 6, 0, 0, 0, 0, {{500, 1}, {900, 1}}}; });
  add("LOGNORMAL MEAN OF 0 OR BELOW", [](Sav& s) { s.params[0] = {1, 2, 0, 10}; });
  add("LOWER BOUND ABOVE UPPER BOUND", [](Sav& s) { s.params[0] = {1, 1, 1000, 100, 1500, 500}; });
  // The lower bound lies 100 standard deviations above the mean, so the bounds are in order but no
  // normal draw would land between them.
  add("BOUNDS EXCLUDE EVERY DRAW", [](Sav& s) { s.params[0] = {1, 1, 1000, 10, 2000, 3000}; });
  add("NO DRAW CAN BE A VALUE", [](Sav& s) { s.params[3] = {4, 4, 0, 0, 1.0f, 2.0f}; });
  add("NO DRAW CAN BE A VALUE", [](Sav& s) { s.params[0] = {1, 3, 0}; });
  add("NO DRAW CAN BE A VALUE", [](Sav& s) { s.params[3] = {4, 0, 1.0f}; });
  add("HYDRAULIC CONDUCTIVITY: DISTRIBUTION TYPE MUST BE 0 TO 6", [](Sav& s) {
    s.params[1] = {2, 7, 10};
  });
  add("LOG10 UNIFORM BOUNDS MUST BE POSITIVE", [](Sav& s) { s.params[1] = {2, 5, 0, 0, -10, -1}; });
  add("MORE THAN 1000 MONTE CARLO RUNS", [](Sav& s) { s.nmcrun = 1001; });
  add("MORE THAN 5 PERCENTILES", [](Sav& s) { s.pctl = {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f}; });
  add("MORE THAN 7 UNCERTAIN PARAMETERS", [](Sav& s) { s.nuncp = 8; });
  add("MORE THAN 100 PATHLINES", [](Sav& s) { s.npath = 102; });
  add("AQUIFER TYPE", [](Sav& s) { s.iaqtyp = 2; });
  add("MAXIMUM STEP LENGTH MUST BE ABOVE 0", [](Sav& s) { s.dlmax = 0; });
  add("TRAVEL TIME MUST NOT BE BELOW 0", [](Sav& s) { s.ttime = -5; });
  add("WELL POSITION BEYOND 1.0E+09", [](Sav& s) { s.yw = -1.0e38f; });
  add("WELL RADIUS BELOW 1.0E-06", [](Sav& s) { s.rw = 1.0e-38f; });
  add("PERCENTILES MUST BE 0 TO 9", [](Sav& s) { s.pctl = {1.0e38f}; });
  add("WELL DISCHARGE RATE: DRAWS BEYOND 1.0E+12", [](Sav& s) { s.params[0] = {1, 0, 1.0e38f}; });
  add("HYDRAULIC GRADIENT: DRAWS BELOW 1.0E-10", [](Sav& s) { s.params[2] = {3, 0, 1.0e-38f}; });
  // The constant fixture describes a confined problem, so switching the aquifer type alone leaves
  // the confining-bed parameters undefined.
  add("CONFINING BED K: NOT GIVEN", [](Sav& s) { s.iaqtyp = 1; });
  add("POROSITY: NOT GIVEN", [](Sav& s) { s.params[3].id = 8; });
  for (const Case& c : cases) {
    drelan::Problem p;
    const rec::ReadOutcome o = read(c.sav.text(), p);
    // Either stage may object. A reason given by the reader wins, refusal is asked only after a
    // successful read, and a failed read without a reason gets a text that matches no case.
    const std::string why = !o.reason.empty() ? o.reason
                            : o.ok()          ? drelan::refusal(p)
                                              : "read failed";
    EXPECT_NE(why.find(c.what), std::string::npos) << c.what << " -> \"" << why << "\"";
  }
}

// Each quantity's bound as a file holds it: a value typed at the bound runs, one beyond it is
// refused with the bound as the reason.
TEST(DrelanProblemFile, ValuesAtTheirBoundsRunAndBeyondAreRefused) {
  // The pointer to member lets one table drive different fields of the fixture.
  struct Case {
    float Sav::*field;
    float at, beyond;
    const char* reason;
  };
  const Case cases[] = {
      {&Sav::xmin, -1.0e9f, -1.0e10f, "STUDY AREA BEYOND 1.0E+09"},
      {&Sav::ymax, 1.0e9f, 1.0e10f, "STUDY AREA BEYOND 1.0E+09"},
      {&Sav::dlmax, 1.0e9f, 1.0e10f, "MAXIMUM STEP LENGTH BEYOND 1.0E+09"},
      {&Sav::rw, 1.0e-6f, 1.0e-7f, "WELL RADIUS BELOW 1.0E-06"},
      {&Sav::rw, 1.0e9f, 1.0e10f, "WELL RADIUS BEYOND 1.0E+09"},
      {&Sav::angle, -1.0e6f, -1.0e7f, "FLOW ANGLE BEYOND 1.0E+06"},
      {&Sav::maxdd, 1.0e-6f, 1.0e-7f, "MAXIMUM DRAWDOWN BELOW 1.0E-06"},
      {&Sav::ttime, 1.0e12f, 1.0e13f, "TRAVEL TIME BEYOND 1.0E+12"},
  };
  for (const Case& c : cases) {
    for (const bool at : {true, false}) {
      Sav s = Sav::constant();
      s.*c.field = at ? c.at : c.beyond;
      drelan::Problem p;
      // Values beyond a bound must still parse, because the bound is judged by refusal and not by
      // the reader.
      ASSERT_TRUE(read(s.text(), p).ok()) << s.text();
      EXPECT_EQ(drelan::refusal(p), at ? "" : c.reason) << s.text();
    }
  }
}

}  // namespace
