// Report pieces whose layout depends on counts: the continuation lines of the front times and
// the page digit before the production-well table.
#include "engines/fenqal/report.h"

#include <gtest/gtest.h>

#include <sstream>

#include "engines/fenqal/problem_reader.h"
#include "engines/fenqal/tests/sav_builder.h"

namespace fenqal {
namespace {

using test::Sav;
using test::SavWell;

// Passes the values through the SAV text and the real reader, so the tests see a Problem as a run
// would. A failed read is reported but does not stop the test.
Problem read(const Sav& s) {
  std::istringstream in(s.text());
  Problem p;
  EXPECT_EQ(read_problem(in, p).status, rec::ReadStatus::Ok);
  return p;
}

// Seven times given as 7 to 1 print in ascending order, 1 to 3 after the heading and 4 to 7 on one
// indented line. No times print nothing, not even the heading.
TEST(FenqalReport, FrontTimesTakeThreeOnTheFirstLineAndFourOnEachContinuation) {
  const std::string e = "DAYS    ";
  const struct {
    std::vector<float> times;
    std::string text;
  } cases[] = {
      {{}, ""},
      {{100}, "\n  1 FRONTS ARE PLOTTED AT  1.00E+02 " + e + "\n"},
      {{300, 200, 100},
       "\n  3 FRONTS ARE PLOTTED AT  1.00E+02 " + e + " 2.00E+02 " + e + " 3.00E+02 " + e + "\n"},
      {{7, 6, 5, 4, 3, 2, 1},
       "\n  7 FRONTS ARE PLOTTED AT  1.00E+00 " + e + " 2.00E+00 " + e + " 3.00E+00 " + e +
           "\n           4.00E+00 " + e + " 5.00E+00 " + e + " 6.00E+00 " + e + " 7.00E+00 " + e +
           "\n"},
  };
  for (const auto& c : cases) {
    Sav s;
    s.times = c.times;
    std::ostringstream out;
    write_front_times(out, read(s));
    EXPECT_EQ(out.str(), c.text) << c.times.size();
  }
}

// The wells of both kinds count together: 1 + 49 stays on the page with '0', 1 + 50 takes '1', and
// so does 20 + 40, though 40 production wells alone are fewer than 49.
TEST(FenqalReport, ProductionTableStartsANewPageWithoutInjectionWellsOrInLongTables) {
  const struct {
    int nrw, npw;
    char digit;
  } cases[] = {{0, 1, '1'}, {1, 1, '0'}, {1, 49, '0'}, {1, 50, '1'}, {20, 40, '1'}};
  for (const auto& c : cases) {
    Sav s;
    s.injection.assign(c.nrw, SavWell{.q = 10});
    s.pumping.assign(c.npw, SavWell{.q = 10});
    const Problem p = read(s);
    std::ostringstream out;
    printwl(out, p, unit_texts(p.unitcd));
    const std::string text = out.str();
    const size_t at = text.find(" PRODUCTION WELLS");
    ASSERT_NE(at, std::string::npos);
    // Steps back to the start of the heading's line, whose first character is the page digit.
    // Without an earlier newline, npos + 1 wraps to 0, the start of the text.
    const size_t line = text.rfind('\n', at) + 1;
    EXPECT_EQ(text[line], c.digit) << c.nrw << " + " << c.npw;
    EXPECT_EQ(text.find("INJECTION WELLS\n") != std::string::npos, c.nrw > 0);
  }
}

}  // namespace
}  // namespace fenqal
