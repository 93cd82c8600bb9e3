// Every real field of small problems at magnitudes no real study has: LOXVIN refuses the file or
// carries the value, and no output carries asterisks, NaN or infinities from an overflow.
#include "testsupport/extremes.h"

#include <gtest/gtest.h>

#include "engines/loxvin/engine.h"

namespace {

// Semi-analytical, leaky: a pumping well with its capture zone, a recharge well, both start
// points and the head grid.
constexpr const char* kLeaky = R"(EXTREMES
    1    1    1    0    0    0    0    1
       0.0     100.0       0.0     100.0
       2.0
    100.00     10.00      0.25      0.00
    365.00    100.00
    1    1
    1      50.0      50.0     100.0       0.5    1    6     500.0
    1      20.0      20.0      50.0       0.5
  0.001000     30.00    0
  0.010000      5.00
    1
    1      10.0      80.0
    1
    1      90.0      10.0
    3    3      0.00      0.00     10.00
)";

// Unconfined, with recharge.
constexpr const char* kUnconfined = R"(EXTREMES
    2    1    1    0    0    0    0    1
       0.0     100.0       0.0     100.0
       2.0
    100.00     10.00      0.25      0.00
    365.00    100.00
    1    0
    1      50.0      50.0     100.0       0.5    1    6     500.0
  0.001000     30.00    0
  0.000100     20.00
    1
    1      10.0      80.0
    1
    1      90.0      10.0
    3    3      0.00      0.00     10.00
)";

// Numerical, two material zones, heads at the nodes of a 3 x 2 grid.
constexpr const char* kGrid =
    "SMALL GRID\n"
    "    0    0    0    1    1    0    0    0\n"
    "       0.0      20.0       0.0      10.0\n"
    "    3    2    1\n"
    "       0.0      10.0      20.0\n"
    "       0.0      10.0\n"
    "    2\n"
    "    1\n"
    "       0.0      10.0       0.0      10.0\n"
    "     100.0     100.0      10.0      0.25\n"
    "    2\n"
    "      10.0      20.0       0.0      10.0\n"
    "     200.0     200.0      10.0      0.25\n"
    " H.DAT                         \n"
    "    100.00    100.00\n"
    "    1    0\n"
    "    1      19.0       1.0     100.0    1    4\n"
    "    1\n"
    "    1       1.0       5.0\n"
    "    0\n";
constexpr const char* kHeads =
    "    1    10.000    2     9.900    3     9.800    4    10.000    5     9.900\n"
    "    6     9.800\n";

TEST(LoxvinExtremes, NoOutputCarriesAnOverflow) {
  for (const char* sav : {kLeaky, kUnconfined}) {
    EXPECT_EQ(testsupport::overflows_at_extremes(&loxvin_entry, "LOXVIN.SAV", sav),
              std::vector<std::string>{});
  }
  EXPECT_EQ(testsupport::real_fields(kGrid).size(), 32u);
  EXPECT_EQ(
      testsupport::overflows_at_extremes(&loxvin_entry, "LOXVIN.SAV", kGrid, {{"H.DAT", kHeads}}),
      std::vector<std::string>{});
}

}  // namespace
