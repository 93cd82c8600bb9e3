// The refusals of every screen, each left by navigation afterwards: the refused value never
// reaches DRELAN.SAV, which keeps the problem as it was loaded.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editors/predn/tests/fixtures.h"
#include "testsupport/session.h"
#include "testsupport/testsupport.h"

namespace predn::test {
namespace {

using kit::keys::kDown;
using kit::keys::kEnd;
using kit::keys::kEnter;
using kit::keys::kPgDn;
using kit::keys::kUp;
using testsupport::read_file;
using testsupport::seq;

// Enter through the distributions of slots 1 to 4 of the reference problem.
constexpr std::string_view kSlots1To4 = "\r\r\r\r\rn\r\r\rn\r\rn\r\r\rn";
// And through slots 5 to 7, to the capture-zone screen.
constexpr std::string_view kSlots5To7 = "\r\r\r\r\r\r\r\rn\r\rn\r\r\r\r\rn";

// One refused entry, replayed in the loop below. The row and column stay at -1 when there is no
// message, as they are read only after the message has been checked for null.
struct Refusal {
  const char* what;
  std::vector<kit::Key> keys;  // up to the refused value's Enter
  int row = -1, col = -1;      // where the message shows; none: a beep alone
  // Null has two effects: no message is looked for, and no extra key is added to dismiss one.
  const char* message = nullptr;
};

TEST(PrednRefusals, RefusedValuesNeverReachTheFile) {
  // The keys run on the loaded reference problem, so plain Enters keep its values. In "study area"
  // three Enters pass the title, units and aquifer type, 5000 becomes XMIN and two more Enters
  // close XMIN and XMAX; XMAX is still 2000, hence the refusal. In "bounds exclude every draw" the
  // mean 1000 and deviation 100 stay, and bounds of 5000 to 6000 begin 40 deviations above the
  // mean.
  const Refusal cases[] = {
      {"aquifer type 2", seq({"\r\r2\r"})},
      {"study area", seq({"\r\r\r5000\r\r"}), 17, 15,
       "ERROR! XMAX MUST BE GREATER THAN XMIN  press any key"},
      {"well outside", seq({kPgDn, "3000\r"}), 17, 11,
       "ERROR!! X-COORDINATE OF WELL OUTSIDE PROBLEM BOUNDARY"},
      {"well radius 0", seq({kPgDn, "\r\r0\r"})},
      {"1001 runs", seq({kPgDn, kPgDn, "1001\r"})},
      {"no runs", seq({kPgDn, kPgDn, "0\r"})},
      {"6 percentiles", seq({kPgDn, kPgDn, "\r6\r"})},
      {"percentile 150", seq({kPgDn, kPgDn, "\r\r150\r"})},
      {"percentile 100", seq({kPgDn, kPgDn, "\r\r100\r"})},
      {"percentile 0", seq({kPgDn, kPgDn, "\r\r0\r"})},
      {"a fourth percentile not given", seq({kPgDn, kPgDn, "\r4\r\r\r\r\r"})},
      {"constant 0", seq({kPgDn, kPgDn, kPgDn, kUp, kEnter, "0\r"}), 19, 15,
       "ERROR! NO DRAW CAN BE A VALUE OF THIS PARAMETER"},
      {"negative constant discharge", seq({kPgDn, kPgDn, kPgDn, kUp, kEnter, "-500\r"}), 19, 15,
       "ERROR! NO DRAW CAN BE A VALUE OF THIS PARAMETER"},
      {"lognormal mean 0", seq({kPgDn, kPgDn, kPgDn, kDown, kEnter, "0\r\r\r\r"}), 19, 15,
       "ERROR! LOGNORMAL MEAN OF 0 OR BELOW"},
      {"bounds exclude every draw", seq({kPgDn, kPgDn, kPgDn, kEnter, "\r\r5000\r6000\r"}), 19, 15,
       "ERROR! BOUNDS EXCLUDE EVERY DRAW"},
      {"log10 uniform bound 0", seq({kPgDn, kPgDn, kPgDn, "\r\r\r\r\rn\r0\r"})},
      {"porosity constant 1",
       seq({kPgDn, kPgDn, kPgDn, "\r\r\r\r\rn\r\r\rn\r\rn", kUp, kUp, kUp, kUp, kEnter, "1\r"}), 19,
       15, "ERROR! NO DRAW CAN BE A VALUE OF THIS PARAMETER"},
      {"one pair", seq({kPgDn, kPgDn, kPgDn, kSlots1To4, "\r1\r"}), 19, 15,
       "An empirical table takes 2 to 50 pairs!"},
      {"51 pairs", seq({kPgDn, kPgDn, kPgDn, kSlots1To4, "\r51\r"}), 19, 15,
       "An empirical table takes 2 to 50 pairs!"},
      {"101 pathlines", seq({kPgDn, kPgDn, kPgDn, kSlots1To4, kSlots5To7, "\r101\r"}), 19, 25,
       "Maximum of 100 Pathlines Permitted!"},
  };
  for (const Refusal& c : cases) {
    SCOPED_TRACE(c.what);
    // The problem file has a fixed relative name, so a directory per case keeps one case's file
    // away from the next.
    testsupport::TempDir dir;
    std::vector<kit::Key> keys = c.keys;
    // Without this key the message would take the End that follows, and the session would not
    // leave the screen.
    if (c.message != nullptr) keys.push_back({'x', false});  // the key the message waits for
    // End leaves with the refused value still in its field, the moment at which it could slip into
    // the save.
    keys.push_back(kEnd);
    const testsupport::Session r = run_loaded(keys);
    EXPECT_EQ(r.exit.code, 0);
    // For the cases without a message, the beep is the one sign on screen that the value was
    // refused.
    EXPECT_GE(r.beeps, 1);
    if (c.message != nullptr) {
      const testsupport::Shot* s = r.find(c.row, c.col, c.message);
      // The shot is dereferenced next, so a missing message has to stop here; that also ends the
      // test before the remaining cases.
      ASSERT_NE(s, nullptr);
      EXPECT_EQ(s->attr(c.row, c.col), 28);
    }
    // The whole file is compared, so a change to a neighbouring field fails too.
    EXPECT_EQ(read_file("DRELAN.SAV"), kDemo);
  }
}

// The fields take what DRELAN takes: a value at its quantity's bound is saved, one beyond it is
// refused with the bound as the reason, in the screen's own form of input error, and never
// reaches the file.
TEST(PrednRefusals, FieldsHoldDrelansBounds) {
  const std::vector<kit::Key> zone = seq({kPgDn, kPgDn, kPgDn, kSlots1To4, kSlots5To7});
  const struct {
    const char* what;
    std::vector<kit::Key> to_field;
    const char *at, *beyond;
    std::vector<kit::Key> save;  // after the value at the bound
    const char *from, *to;       // the file's change for the value at the bound
    int row, col;
    const char* message;
  } cases[] = {
      {"XMAX", seq({"\r\r\r\r"}), "1e9", "1e10", seq({kEnd}), "    2000.0    -500.0",
       " 1.000E+09    -500.0", 17, 15, "ERROR! STUDY AREA BEYOND 1.0E+09  press any key"},
      {"YMIN", seq({"\r\r\r\r\r"}), "-1e9", "-1e10", seq({kEnd}), "    -500.0     500.0",
       "-1.000E+09     500.0", 17, 15, "ERROR! STUDY AREA BEYOND 1.0E+09  press any key"},
      {"step length", seq({"\r\r\r\r\r\r\r"}), "1e9", "1e10", seq({"n", kEnd}),
       "     500.0      10.0", "     500.0 1.000E+09", 17, 15,
       "ERROR! MAXIMUM STEP LENGTH BEYOND 1.0E+09  press any key"},
      {"well radius, least", seq({kPgDn, "\r\r"}), ".000001", ".0000001", seq({kEnd}),
       "      0.15    180.00", "  0.000001    180.00", 17, 11, "ERROR!! WELL RADIUS BELOW 1.0E-06"},
      {"well radius, largest", seq({kPgDn, "\r\r"}), "1e9", "1e10", seq({kEnd}),
       "      0.15    180.00", " 1.000E+09    180.00", 17, 11,
       "ERROR!! WELL RADIUS BEYOND 1.0E+09"},
      {"flow angle", seq({kPgDn, "\r\r\r"}), "-1000000", "-10000000", seq({kEnd}),
       "    180.00     10.00", "-1000000.0     10.00", 17, 11, "ERROR!! FLOW ANGLE BEYOND 1.0E+06"},
      {"drawdown", seq({kPgDn, "\r\r\r\r"}), ".000001", ".0000001", seq({"n", kEnd}),
       "    180.00     10.00", "    180.00  0.000001", 17, 11,
       "ERROR!! MAXIMUM DRAWDOWN BELOW 1.0E-06"},
      {"travel time", zone, "1e12", "1e13", seq({kEnd}), "    2   3650.00", "    2 1.000E+12", 19,
       25, "ERROR! TRAVEL TIME BEYOND 1.0E+12"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    {
      testsupport::TempDir dir;
      std::vector<kit::Key> keys = c.to_field;
      for (const kit::Key& k : seq({c.at, "\r"})) keys.push_back(k);
      keys.insert(keys.end(), c.save.begin(), c.save.end());
      const testsupport::Session r = run_loaded(keys);
      EXPECT_EQ(r.exit.code, 0);
      EXPECT_EQ(r.beeps, 0);
      std::string expected = kDemo;
      expected.replace(expected.find(c.from), std::string(c.from).size(), c.to);
      EXPECT_EQ(read_file("DRELAN.SAV"), expected);
    }
    testsupport::TempDir dir;
    std::vector<kit::Key> keys = c.to_field;
    for (const kit::Key& k : seq({c.beyond, "\rx", kEnd})) keys.push_back(k);
    const testsupport::Session r = run_loaded(keys);
    EXPECT_EQ(r.exit.code, 0);
    EXPECT_EQ(r.beeps, 1);
    const testsupport::Shot* s = r.find(c.row, c.col, c.message);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->attr(c.row, c.col), 28);
    EXPECT_EQ(read_file("DRELAN.SAV"), kDemo);
  }
}

// What the screens make of the values they take.
TEST(PrednRefusals, AcceptedValuesAreStoredAsTheFileNeedsThem) {
  const struct {
    const char* what;
    std::vector<kit::Key> keys;
    const char* from;
    const char* to;
  } cases[] = {
      {"21 pathlines become 22", seq({kPgDn, kPgDn, kPgDn, kSlots1To4, kSlots5To7, "\r21\rn"}),
       "    2   3650.00   20", "    2   3650.00   22"},
      {"0 pathlines become 20", seq({kPgDn, kPgDn, kPgDn, kSlots1To4, kSlots5To7, "\r0\rn"}), "",
       ""},
      {"a typed 1 is the 1st percentile", seq({kPgDn, kPgDn, "\r\r1\r\r\rn", kEnter, kEnd}),
       "      0.50      0.90", "      0.01      0.90"},
      // A percentile keeps the decimals it was typed with: 0.995 is not the 100th.
      {"97.5 is written as typed", seq({kPgDn, kPgDn, "\r\r\r\r97.5\rn", kEnter, kEnd}),
       "      0.95\n", "     0.975\n"},
      {"99.5 is written as typed", seq({kPgDn, kPgDn, "\r\r99.5\r\r99.9\rn", kEnter, kEnd}),
       "      0.50      0.90      0.95\n", "     0.995      0.90     0.999\n"},
      {"normal to uniform zeroes the mean and deviation",
       seq({kPgDn, kPgDn, kPgDn, kDown, kDown, kDown, kEnter, "\r\rn", kEnter, kEnd}),
       "         1         1    1000.0     100.0", "         1         4       0.0       0.0"},
      {"a table of 2 pairs runs from 0 to 1",
       seq({kPgDn, kPgDn, kPgDn, kSlots1To4, "\r2\r15\r0.3\r25\r0.8\rn", kEnter, kEnd}),
       "         3\n      10.0      0.00\n      20.0      0.50\n      30.0      1.00\n",
       "         2\n      15.0      0.00\n      25.0      1.00\n"},
      {"an empty step length takes its default",
       seq({"\r\r\r\r\r\r\r", kit::keys::kDel, "\rn", kEnd}), "     500.0      10.0",
       "     500.0      20.0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    testsupport::TempDir dir;
    const testsupport::Session r = run_loaded(c.keys);
    EXPECT_EQ(r.exit.code, 0);
    std::string expected = kDemo;
    if (*c.from != '\0') expected.replace(expected.find(c.from), std::string(c.from).size(), c.to);
    EXPECT_EQ(read_file("DRELAN.SAV"), expected);
  }
}

// A type switched and left before its fields were given keeps the old statistics only when
// DRELAN can run them: log10 uniform over a lower bound of 0 would stop DRELAN's run.
TEST(PrednRefusals, ATypeLeftUnfinishedKeepsOnlyWhatDrelanCanRun) {
  testsupport::TempDir dir;
  // The discharge line: type 1 (normal), mean 1000, deviation 100, bounds 500 and 1500. The edit
  // sets the lower bound to 0, which a normal distribution can hold but which has no log10.
  const std::string from = "         1         1    1000.0     100.0     500.0    1500.0";
  std::string sav = kDemo;
  sav.replace(sav.find(from), from.size(),
              "         1         1    1000.0     100.0       0.0    1500.0");
  testsupport::write_file("DRELAN.SAV", sav);
  // Four Downs go from type 1 to type 5, log10 uniform; Enter takes it, and End leaves before a
  // bound is typed. The file must then still say type 1.
  const testsupport::Session r =
      run_predn(seq({kPgDn, kPgDn, kPgDn, kDown, kDown, kDown, kDown, kEnter, kEnd}));
  EXPECT_EQ(r.exit.code, 0);
  EXPECT_EQ(read_file("DRELAN.SAV"), sav);
}

}  // namespace
}  // namespace predn::test
