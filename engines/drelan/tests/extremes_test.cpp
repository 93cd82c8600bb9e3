// Every real field of a small leaky problem at magnitudes no real study has: DRELAN refuses the
// file or carries the value, and no output carries asterisks, NaN or infinities from an overflow.
#include "testsupport/extremes.h"

#include <gtest/gtest.h>

#include "engines/drelan/drelan.h"

namespace {

constexpr const char* kSav = R"(EXTREMES
   -1000.0    1000.0   -1000.0    1000.0      10.0    0    7    2    1
       0.0       0.0      0.50     30.00      5.00
    2    365.00    6
    1
      0.50
         1         1     500.0      50.0       0.0       0.0
         2         2      10.0       2.0       0.0       0.0
         3         0  0.001000  0.000000  0.000000  0.000000
         4         4      0.00      0.00      0.20      0.30
         5         3      20.0       0.0      10.0      30.0
         6         0  0.010000  0.000000  0.000000  0.000000
         7         0       5.0       0.0       0.0       0.0
)";

TEST(DrelanExtremes, NoOutputCarriesAnOverflow) {
  EXPECT_EQ(testsupport::real_fields(kSav).size(), 40u);
  EXPECT_EQ(testsupport::overflows_at_extremes(&drelan_entry, "DRELAN.SAV", kSav),
            std::vector<std::string>{});
}

}  // namespace
