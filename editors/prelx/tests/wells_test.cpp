// The well screens of an unconfined aquifer (radius of influence, drawdown caution), the strip
// aquifer picture, and the zones of a zoned aquifer.
#include <gtest/gtest.h>

#include "editors/prelx/tests/session.h"
#include "testsupport/testsupport.h"

namespace prelx::test {
namespace {

using kit::keys::kEnd;
using kit::keys::kPgDn;
using testsupport::read_file;
using testsupport::write_file;

std::vector<kit::Key> after(int pgdn, std::initializer_list<testsupport::KeyOrText> rest) {
  std::vector<kit::Key> keys(static_cast<std::size_t>(pgdn), kPgDn);
  for (kit::Key k : seq(rest)) keys.push_back(k);
  return keys;
}

// kSemi as an unconfined aquifer with areal recharge 0.0011 and one pumping well of 100.
std::string unconfined(std::string_view recharge) {
  std::string s = replaced(kSemi, "    0    1    1    0    0    0    0    0",
                           "    2    1    1    0    0    0    0    0");
  s = replaced(s, "    2    0\n", "    1    0\n");
  s = replaced(s, "    1     500.0     500.0    1000.0", "    1     500.0     500.0     100.0");
  s = replaced(s, "    2     300.0     700.0     200.0       0.5    0    0       0.0\n", "");
  return replaced(s, "  0.001000      0.00    0\n",
                  "  0.001000      0.00    0\n" + std::string(recharge));
}

TEST(PrelxWells, RadiusOfInfluence) {
  struct Case {
    const char* name;
    std::string recharge;
    std::vector<kit::Key> keys;
    int row, col;
    const char* message;
    const char* rinf;  // the radius written
  };
  // R0 = SQRT(100 / 3.1416 / 0.0011) = 170.11.
  const Case cases[] = {
      {"larger than R0: refused, the stored whole part shown and taken on Enter",
       "  0.001100     10.00\n", after(5, {"\r\r\r\r200\r", " ", "\r\r\r", "n", kEnd}), 13, 7,
       "R may not be larger than", "     170.0"},
      {"not given: R0", "  0.001100     10.00\n", after(5, {"\r\r\r\r\r\r\r", "n", kEnd}), 0, 0, "",
       "     170.1"},
      {"not given without recharge: refused", "  0.000000     10.00\n",
       after(5, {"\r\r\r\r\r", " ", "300\r\r\r", "n", kEnd}), 13, 8,
       "Must input R when zero areal recharge is specified!  press any key", "     300.0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testsupport::TempDir dir;
    write_file("LOXVIN.SAV", unconfined(c.recharge));
    const Session r = run_prelx(c.keys);
    EXPECT_EQ(r.exit.code, 0);
    if (*c.message != '\0') {
      const Shot* refused = r.find(c.row, c.col, c.message);
      ASSERT_NE(refused, nullptr);
    }
    EXPECT_NE(read_file("LOXVIN.SAV").find("       0.5    1   20" + std::string(c.rinf)),
              std::string::npos)
        << read_file("LOXVIN.SAV");
  }
  // After the refusal the field shows the value stored, so that Enter takes it.
  testsupport::TempDir dir;
  write_file("LOXVIN.SAV", unconfined("  0.001100     10.00\n"));
  const Session r = run_prelx(after(5, {"\r\r\r\r200\r", " ", kEnd}));
  const Shot& back = r.shots.back();
  EXPECT_TRUE(back.shows(12, 50, "170."));
  EXPECT_TRUE(back.shows(12, 11, " Radius of Influence of the Well (m):"));
}

TEST(PrelxWells, DrawdownCautionLetsTheValuesStand) {
  testsupport::TempDir dir;
  // A rate of 2000 with no recharge and R 300 dewaters the well: the caution, then the values
  // stand.
  std::string file =
      replaced(unconfined("  0.000000     10.00\n"), "     100.0       0.5    1   20       0.0",
               "    2000.0       0.5    1   20     300.0");
  write_file("LOXVIN.SAV", file);
  const Session r = run_prelx(after(5, {"\r\r\r\r\r", " ", "\r\r", "n", kEnd}));
  EXPECT_EQ(r.exit.code, 0);
  EXPECT_NE(r.find(11, 9, "WARNING! Approximate drawdown at well bore > aquifer thickness!"),
            nullptr);
  EXPECT_EQ(read_file("LOXVIN.SAV"), file);
}

TEST(PrelxWells, StripAquifer) {
  testsupport::TempDir dir;
  write_file("LOXVIN.SAV", kSemi);
  // Boundary type 3 and strip option 7 (barrier on the left, stream on the right): the strip
  // width is the study area's width.
  const Session r = run_prelx(after(4, {"\r\r3\r", "7\r", "n", kEnd}));
  EXPECT_EQ(r.exit.code, 0);
  const Shot* picture = r.find(24, 34, "Enter strip aquifer option [1-8]:");
  ASSERT_NE(picture, nullptr);
  EXPECT_TRUE(picture->shows(22, 7, "KEY"));
  EXPECT_EQ(picture->attr(22, 7), 12);
  EXPECT_TRUE(picture->shows(10, 40, "   (5)               (7)"));
  EXPECT_EQ(picture->attr(10, 43), 10);
  const std::string saved = read_file("LOXVIN.SAV");
  EXPECT_NE(saved.find("    0    1    1    0    0    0    7    0\n"), std::string::npos);
  EXPECT_NE(saved.find("      0.25   1000.00\n"), std::string::npos);
  // The strip is refused for a leaky aquifer.
  testsupport::TempDir leaky;
  write_file("LOXVIN.SAV", replaced(replaced(kSemi, "    0    1    1    0    0    0    0    0",
                                             "    1    1    1    0    0    0    0    0"),
                                    "  0.001000      0.00    0\n",
                                    "  0.001000      0.00    0\n  0.000500      5.00\n"));
  const Session l = run_prelx(after(4, {"\r\r3\r0\r", "n", kEnd}));
  EXPECT_EQ(l.exit.code, 0);
  EXPECT_EQ(l.beeps, 1);
  EXPECT_NE(l.find(14, 47, "<= not available for semi-"), nullptr);
}

TEST(PrelxWells, ZoneCornersWithinTheStudyArea) {
  testsupport::TempDir dir;
  std::string s = replaced(kNumerical, "    0    0    1    1    1    0    0    0",
                           "    0    0    0    1    1    0    0    0");
  s = replaced(s, "    100.00     10.00      0.25      0.00\n",
               "    1\n    1\n       0.0     100.0       0.0     100.0\n"
               "     100.0     100.0      10.0      0.25\n");
  write_file("LOXVIN.SAV", s);
  write_file("HEADS.DAT", kHeads);
  // Two zones: the second's left side below XMIN is refused; its properties give KX 200/20.
  const Session r = run_prelx(after(7, {"2\r", "n", "\r\r\r\r", "n", "\r\r\r\r", "n", "-1\r", " ",
                                        "10\r90\r10\r90\r", "n", "200\r100\r20\r.3\r", "n", kEnd}));
  EXPECT_EQ(r.exit.code, 0);
  const Shot* banner = r.find(8, 14, " For the Rectangle Representing Zone Number");
  ASSERT_NE(banner, nullptr);
  EXPECT_EQ(banner->attr(8, 14), 95);
  EXPECT_NE(r.find(19, 20, "ERROR!! X-COORDINATE OF ZONE LESS THAN XMIN"), nullptr);
  EXPECT_NE(read_file("LOXVIN.SAV")
                .find("    2\n      10.0      90.0      10.0      90.0\n"
                      "     200.0     100.0      20.0      0.30\n"),
            std::string::npos)
      << read_file("LOXVIN.SAV");
}

}  // namespace
}  // namespace prelx::test
