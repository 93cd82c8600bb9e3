// Values the screens refuse: each refusal shows its message (or only beeps), and a refused
// value never reaches the file, whichever key leaves the field afterwards.
#include <gtest/gtest.h>

#include <algorithm>

#include "editors/pretb/tests/session.h"
#include "testsupport/testsupport.h"

namespace pretb::test {
namespace {

using kit::keys::kEnd;
using kit::keys::kPgDn;
using testsupport::read_file;
using testsupport::write_file;

// The keys carry both the refused value and the way out of the field. The row, column and message
// go together, as the loop reads the position only when there is a message. A case with neither a
// message nor a replacement must beep, while one with only a replacement is an accepted value,
// kept here to mark the edge of the range.
struct Case {
  const char* name;
  std::vector<kit::Key> keys;  // from the reload of kHybrid
  int row = 0, col = 0;
  const char* message = nullptr;  // none: the refusal only beeps
  // What the saved file has in place of the loaded one; empty: the file is unchanged.
  const char* from = "";
  const char* to = "";
};

TEST(PretbRefusals, RefusedValuesNeverReachTheFile) {
  // Two PgDn pass the general data and the head grid, which comes first because kHybrid has its
  // grid flag set. Without that grid the same keys would end one screen further on.
  const kit::Key kToWell[] = {kPgDn, kPgDn};
  const auto on_well = [&](std::initializer_list<KeyOrText> rest) {
    std::vector<kit::Key> keys(std::begin(kToWell), std::end(kToWell));
    for (kit::Key k : seq(rest)) keys.push_back(k);
    return keys;
  };
  // Four PgDn pass the general data, the head grid, the aquifer screen and the boundary screen, so
  // the keys of the case start in the zone type field.
  const auto on_zone = [&](std::initializer_list<KeyOrText> rest) {
    std::vector<kit::Key> keys = {kPgDn, kPgDn, kPgDn, kPgDn};
    for (kit::Key k : seq(rest)) keys.push_back(k);
    return keys;
  };
  // Each "\r" before a value keeps one loaded field, so "\r\r51\r" passes the title and the units
  // and types 51 as the well count. The " " after a value answers the wait of a message; beeping
  // cases have no such key. The cases around 1.0E+09 first widen the study area to 1e10, as the
  // problem boundary would otherwise refuse the well first. Their files therefore show the new
  // bounds even where the well itself is refused.
  const std::vector<Case> cases = {
      {"51 wells", seq({"\r\r51\r", " ", kEnd}), 12, 8,
       "Maximum of 50 pumping wells permitted!  press any key..."},
      {"negative wells", seq({"\r\r-1\r", kEnd})},
      {"xmax = xmin", seq({"\r\r\r500\r500\r", " ", kEnd}), 17, 15,
       "ERROR! XMAX MUST BE GREATER THAN XMIN  press any key"},
      {"ymax < ymin", seq({"\r\r\r\r\r3000\r100\r", " ", kEnd}), 17, 15,
       "ERROR! YMAX MUST BE GREATER THAN YMIN  press any key"},
      {"well beyond xmax", on_well({"2000.1\r", " ", kEnd}), 20, 8,
       "ERROR! X-COORDINATE OF WELL OUTSIDE PROBLEM BOUNDARY press any key"},
      {"well below ymin", on_well({"\r-1\r", " ", kEnd}), 20, 8,
       "ERROR! Y-COORDINATE OF WELL OUTSIDE PROBLEM BOUNDARY press any key"},
      {"well on xmax", on_well({"2000\r", kEnd}), 0, 0, nullptr, "    1000.0    1000.0",
       "    2000.0    1000.0"},
      // TUBRA carries a well's position to 1.0E+09, whatever the study area.
      {"well at 1.0E+09", seq({"\r\r\r-1e10\r1e10\r", kPgDn, kPgDn, "1e9\r", kEnd}), 0, 0, nullptr,
       "       0.0    2000.0       0.0    2000.0      20.0    0    1\n    1\n    1000.0",
       "-1.000E+10 1.000E+10       0.0    2000.0      20.0    0    1\n    1\n 1.000E+09"},
      {"well beyond 1.0E+09", seq({"\r\r\r-1e10\r1e10\r", kPgDn, kPgDn, "1e10\r", " ", kEnd}), 20,
       8, "ERROR! X-COORDINATE OF WELL BEYOND 1.0E+09 press any key", "       0.0    2000.0",
       "-1.000E+10 1.000E+10"},
      {"well at -1.0E+09", seq({"\r\r\r\r\r-1e10\r1e10\r", kPgDn, kPgDn, "\r-1e9\r", kEnd}), 0, 0,
       nullptr, "       0.0    2000.0      20.0    0    1\n    1\n    1000.0    1000.0",
       "-1.000E+10 1.000E+10      20.0    0    1\n    1\n    1000.0-1.000E+09"},
      {"well beyond -1.0E+09",
       seq({"\r\r\r\r\r-1e10\r1e10\r", kPgDn, kPgDn, "\r-1e10\r", " ", kEnd}), 20, 8,
       "ERROR! Y-COORDINATE OF WELL BEYOND 1.0E+09 press any key", "       0.0    2000.0      20.0",
       "-1.000E+10 1.000E+10      20.0"},
      {"porosity 1.0", on_well({"\r\r\r\r\r\r1.0\r", " ", kEnd}), 20, 20,
       "Porosity must be less than 1.0!"},
      {"porosity 0.0098", on_well({"\r\r\r\r\r\r.0098\r", " ", kEnd}), 20, 20,
       "Porosity must be greater than or equal to 0.01!"},
      // 0.0099 passes; "0.01" would read back 1 % off, so the file keeps two more decimals.
      {"porosity 0.0099", on_well({"\r\r\r\r\r\r.0099\r", kEnd}), 0, 0, nullptr,
       "      0.20     10.00", "    0.0099     10.00"},
      {"zero discharge", on_well({"\r\r0\r", kPgDn, kEnd})},
      {"zero transmissivity", on_well({"\r\r\r0\r", kEnd})},
      {"zero thickness", on_well({"\r\r\r\r\r\r\r0\r", kPgDn, kEnd})},
      {"negative gradient", on_well({"\r\r\r\r-0.01\r", kEnd})},
      {"zone type 3", on_zone({"3\r", kEnd})},
      {"101 pathlines", on_zone({"\r\r101\r", " ", kEnd}), 18, 25,
       "Maximum of 100 Pathlines Permitted!"},
      {"zero travel time", on_zone({"\r0\r", kEnd})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testsupport::TempDir dir;
    write_file("TUBRA.SAV", kHybrid);
    const Session r = run_pretb(c.keys);
    EXPECT_EQ(r.exit.code, 0);
    // The whole file is compared, so a refused value that leaked into any other record would fail
    // the case too.
    EXPECT_EQ(read_file("TUBRA.SAV"), replaced(kHybrid, c.from, c.to));
    if (c.message != nullptr) {
      const Shot* shot = r.find(c.row, c.col, c.message);
      // A failed ASSERT leaves the whole test, not just this case, which keeps the null shot from
      // being read below.
      ASSERT_NE(shot, nullptr);
      EXPECT_EQ(shot->attr(c.row, c.col), 28);
    } else if (*c.from == '\0') {
      // Accepted values such as 2000 on xmax do not come here, because they name a replacement.
      EXPECT_GT(r.beeps, 0);
    }
  }
}

// Each porosity is typed, the screen is left and entered again, and Enter is pressed on what the
// field then shows. Had the field shown a rounded value, that second Enter would store it and the
// file would differ.
TEST(PretbRefusals, APorosityShownInItsFieldIsTakenAgain) {
  // The five-column field shows what it can read back; Enter on it keeps the value.
  const struct {
    const char* typed;
    // Five columns wide: .0099 drops its leading zero to fit, while 0.25 is padded with a blank.
    const char* shown;
    // The same value in the ten columns of the file's record.
    const char* stored;
  } cases[] = {{".0099", ".0099", "    0.0099"},
               {".123", "0.123", "     0.123"},
               {"0.015", "0.015", "     0.015"},
               {".175", "0.175", "     0.175"},
               {".25", "0.25 ", "      0.25"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    testsupport::TempDir dir;
    write_file("TUBRA.SAV", kHybrid);
    // Six Enters reach the porosity, the seventh field of the well. After PgUp and PgDn, eight
    // Enters take all the fields as shown, "n" declines further changes and End saves.
    const Session r = run_pretb(seq({kPgDn, kPgDn, "\r\r\r\r\r\r", c.typed, "\r", kit::keys::kPgUp,
                                     kPgDn, "\r\r\r\r\r\r\r\r", "n", kEnd}));
    EXPECT_EQ(r.exit.code, 0);
    // Both porosity refusals start with these words at this place, so one search rules out the
    // lower and the upper limit on either pass.
    EXPECT_EQ(r.find(20, 20, "Porosity must be"), nullptr);
    // The well's screen again, after the screen that PgUp went to.
    const auto on_well = [](const Shot& shot) {
      return shot.shows(17, 14, "Aquifer Porosity (dimensionless):");
    };
    // Three searches in a row find the second visit: the first shot of the well, the first one
    // after it without the well, and the next one with it again. If the screen was never left, the
    // last two give the end and the assertion below fails.
    const auto first = std::find_if(r.shots.begin(), r.shots.end(), on_well);
    const auto away = std::find_if_not(first, r.shots.end(), on_well);
    const auto again = std::find_if(away, r.shots.end(), on_well);
    ASSERT_NE(again, r.shots.end());
    EXPECT_TRUE(again->shows(17, 48, c.shown)) << again->at(17, 48, 10);
    EXPECT_EQ(read_file("TUBRA.SAV"),
              replaced(kHybrid, "      0.20     10.00", std::string(c.stored) + "     10.00"));
  }
}

TEST(PretbRefusals, ZoneTypesThatNeedAnAmbientFlow) {
  testsupport::TempDir dir;
  // The gradient becomes zero and the loaded type 2, the one type that is allowed without a
  // gradient, so the file can come back unchanged.
  const std::string flat =
      replaced(replaced(kHybrid, "  0.005000", "  0.000000"), "    1   3650.00", "    2   3650.00");
  write_file("TUBRA.SAV", flat);
  // Steady-state and hybrid are refused without a gradient; time-related stays.
  const Session r = run_pretb(seq({kPgDn, kPgDn, kPgDn, kPgDn, "0\r", " ", "1\r", " ", kEnd}));
  EXPECT_EQ(r.exit.code, 0);
  EXPECT_EQ(read_file("TUBRA.SAV"), flat);
  const Shot* shot = r.find(9, 42, "Can not use the steady-state");
  ASSERT_NE(shot, nullptr);
  EXPECT_TRUE(shot->shows(10, 42, "or hybrid capture zone options"));
  EXPECT_TRUE(shot->shows(11, 42, "when gradient is zero!"));
  EXPECT_TRUE(shot->shows(13, 42, "press any key to continue..."));
  // One beep for each refused type, 0 and then 1.
  EXPECT_EQ(r.beeps, 2);
}

// The loaded 2.0E+08 days is above the 1.0E8 that travel_time shows, so it puts zero in the field
// and restores the stored time when End leaves it. Enter on the type comes first, since the time
// field follows it. In the expected record, "    2" is the type and "200000000." fills the ten
// columns of the time.
TEST(PretbRefusals, TravelTimeBeyondTheFieldShowsEmptyAndIsKept) {
  testsupport::TempDir dir;
  write_file("TUBRA.SAV", replaced(kHybrid, "    1   3650.00", "    2 2.000E+08"));
  const Session r = run_pretb(seq({kPgDn, kPgDn, kPgDn, kPgDn, "\r", kEnd}));
  EXPECT_EQ(r.exit.code, 0);
  // Written back in the same width without its decimals.
  EXPECT_EQ(read_file("TUBRA.SAV"), replaced(kHybrid, "    1   3650.00", "    2200000000."));
  EXPECT_TRUE(r.shots.back().shows(14, 30, "Travel Time (days):  " + std::string(10, ' ')));
}

// A gradient of 0.15 is above 0.1 but is accepted with a caution only. Enter on the angle and a
// new porosity follow, and the last shot must still show the caution.
TEST(PretbRefusals, GradientCautionStays) {
  testsupport::TempDir dir;
  write_file("TUBRA.SAV", kHybrid);
  const Session r = run_pretb(seq({kPgDn, kPgDn, "\r\r\r\r0.15\r\r.0099\r", kEnd}));
  EXPECT_EQ(r.exit.code, 0);
  const Shot& last = r.shots.back();
  EXPECT_TRUE(last.shows(19, 18, "=>"));
  EXPECT_EQ(last.attr(19, 18), 156);
  EXPECT_TRUE(last.shows(19, 21, "CAUTION: gradient is generally less than 0.1"));
  EXPECT_EQ(last.attr(19, 21), 28);
}

}  // namespace
}  // namespace pretb::test
