// Every real field of a small problem at magnitudes no real study has: TUBRA refuses the file or
// carries the value, and no output carries asterisks, NaN or infinities from an overflow.
#include "testsupport/extremes.h"

#include <gtest/gtest.h>

#include "engines/tubra/tubra.h"

namespace {

constexpr const char* kSav = R"(EXTREMES
   -1000.0    1000.0   -1000.0    1000.0      10.0    0    1
    2
       0.0       0.0     500.0     100.0  0.001000      0.00      0.25     10.00
    0      0.00      0.00
    2    365.00    6    1
     300.0     200.0    1000.0     200.0  0.002000     45.00      0.20     20.00
    1    100.00     30.00
    1    365.00    0    0
    5    5     0.000     0.000   100.000
)";

TEST(TubraExtremes, NoOutputCarriesAnOverflow) {
  EXPECT_EQ(testsupport::real_fields(kSav).size(), 30u);
  EXPECT_EQ(testsupport::overflows_at_extremes(&tubra_entry, "TUBRA.SAV", kSav),
            std::vector<std::string>{});
}

}  // namespace
