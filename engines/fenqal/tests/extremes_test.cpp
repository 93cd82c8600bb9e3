// Every real field of a small problem at magnitudes no real study has: FENQAL refuses the file
// or carries the value, and no output carries asterisks, NaN or infinities from an overflow.
#include "testsupport/extremes.h"

#include <gtest/gtest.h>

int fenqal_entry(kit::Kit& kit);

namespace {

// Front mode: an injection well, a forward start point and a pumping well, two front times and
// the head grid.
constexpr const char* kSav = R"(EXTREMES
    1    1      0.00      0.00              1    1    0    F    1
    100.00     10.00      0.25  0.001000     20.00      0.00
INJ1             0.0       0.0     500.0      0.50      0.00      0.00 6 1 0
AMBIENT       -300.0     200.0       0.0      0.50      0.00      0.00 0 0 0
PMP1           500.0     100.0     300.0      0.50      0.00      0.00 6 1 0
    2         100.00    365.00
   1000.00      5.00    0    0
   -1000.0    1000.0   -1000.0    1000.0
    4    4      0.00      0.00    100.00
)";

// The time limit (record 9) is left out: it enters no product that could overflow, and at
// 1E+38 the streamlines near a stagnation point are traced for seconds.
TEST(FenqalExtremes, NoOutputCarriesAnOverflow) {
  std::vector<testsupport::RealField> fields = testsupport::real_fields(kSav);
  ASSERT_EQ(fields.size(), 37u);
  std::erase_if(fields, [](testsupport::RealField f) { return f.line == 7 && f.col == 0; });
  ASSERT_EQ(fields.size(), 36u);
  EXPECT_EQ(testsupport::overflows_at_extremes(&fenqal_entry, "FENQAL.SAV", kSav, fields),
            std::vector<std::string>{});
}

}  // namespace
