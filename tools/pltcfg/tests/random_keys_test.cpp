// Random key streams through whole runs: every run ends (normally or by Ctrl-Break when the keys
// run out), and PLOTSET.DAT is always whole: the record that was there, or a new record of codes,
// ports and values the screens can set.
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "testsupport/testsupport.h"
#include "tools/pltcfg/settings.h"
#include "tools/pltcfg/tests/session.h"

namespace pltcfg::test {
namespace {

using testsupport::read_file;

// Answers of a VGA, so the detected adapter's question is on the road too.
struct VgaProbe : VideoProbe {
  int display_combination() override { return 0x1A; }
  int ega_information() override { return 0x10; }
  int equipment_word() override { return 0; }
  int status_port() override { return 0; }
};

// Keys the screens act on, most often the digits and the keys that end a field.
std::vector<kit::Key> random_keys(std::mt19937& rng) {
  static const std::string plain = "0123456789012345678901234567 \r\r\r\x1b\x1byYnNS\b-.+ea/";
  static const kit::Key special[] = {kit::keys::kDel, kit::keys::kLeft, kit::keys::kHome};
  std::uniform_int_distribution<int> length(0, 90), pick(0, static_cast<int>(plain.size()) + 2);
  std::vector<kit::Key> keys;
  for (int n = length(rng); n > 0; --n) {
    const int i = pick(rng);
    if (i < static_cast<int>(plain.size())) {
      keys.push_back({static_cast<unsigned char>(plain[static_cast<std::size_t>(i)]), false});
    } else {
      keys.push_back(special[i - static_cast<int>(plain.size())]);
    }
  }
  return keys;
}

// A record the screens can produce from the defaults or from `stored`'s settings.
void expect_sound(const std::string& record) {
  ASSERT_EQ(record.size(), 73u) << record;
  std::istringstream in(record);
  Settings s;
  ASSERT_TRUE(read_record(in, s)) << record;
  EXPECT_EQ(record_text(s), record);
  static const std::set<std::string> screens = {"CGA3\\0", "EGA1\\0", "EGA2\\0",
                                                "EGA3\\0", "EGA4\\0", "HGC1\\0"};
  static const std::set<std::string> devices = {
      "HPGL1\\0", "DMPL1\\0",  "HPLJ1\\0",  "HPLJ2\\0",   "HPLJ3\\0",   "EPS1\\0",    "EPS2\\0",
      "EPSW1\\0", "EPSW2\\0",  "EPSLQ1\\0", "EPSLQ2\\0",  "EPSLQW1\\0", "EPSLQW2\\0", "OKI1\\0",
      "OKI2\\0",  "NECPW1\\0", "NECPW2\\0", "NECPWW1\\0", "NECPWW2\\0"};
  static const std::set<std::string> ports = {"COM1:\\0", "COM2:\\0", "LPT1:\\0", "LPT2:\\0",
                                              "PRN:\\0"};
  const auto bare = [](const std::string& c) { return c.substr(0, c.find_last_not_of(' ') + 1); };
  EXPECT_TRUE(screens.count(bare(s.scrdev))) << record;
  EXPECT_TRUE(devices.count(bare(s.hcdev))) << record;
  EXPECT_TRUE(ports.count(bare(s.port))) << record;
  EXPECT_GT(s.pltxln, 0.0f) << record;
  EXPECT_GT(s.pltyln, 0.0f) << record;
  EXPECT_TRUE(s.iorig == 0 || s.iorig == 1) << record;
  EXPECT_TRUE(s.iover == 0 || s.iover == 1) << record;
  EXPECT_TRUE(s.icolor == 0 || s.icolor == 1) << record;
  EXPECT_GE(s.npens, 1) << record;
  EXPECT_GE(s.ivel, 1) << record;
}

TEST(PltcfgRandomKeys, EveryRunEndsAndTheSettingsStayWhole) {
  const std::string stored =
      "HGC1\\0   EPSW1\\0  LPT2:\\0        13.6      10.0    1    1    1    3    5\n";
  std::mt19937 rng(20261227);
  int written = 0;
  for (int run = 0; run < 300; ++run) {
    testsupport::TempDir dir;
    const bool had_file = run % 2 == 0;
    if (had_file) testsupport::write_file("PLOTSET.DAT", stored);
    VgaProbe vga;
    const std::vector<kit::Key> keys = random_keys(rng);
    const Session r = run_pltcfg(keys, run % 3 == 0 ? &vga : nullptr);
    ASSERT_TRUE(r.exit.code == 0 || r.exit.code == 254) << "run " << run;
    if (r.exit.code == 254) {
      // Broken off: what was there stays, and nothing is left beside it.
      if (had_file) {
        EXPECT_EQ(read_file("PLOTSET.DAT"), stored) << "run " << run;
      } else {
        EXPECT_FALSE(std::filesystem::exists("PLOTSET.DAT")) << "run " << run;
      }
    } else {
      ++written;
      expect_sound(read_file("PLOTSET.DAT"));
    }
    int entries = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(".")) ++entries;
    EXPECT_EQ(entries, had_file || r.exit.code == 0 ? 1 : 0) << "run " << run;
  }
  // The streams reach the end of a run often enough to check what it writes.
  EXPECT_GT(written, 50) << written;
}

}  // namespace
}  // namespace pltcfg::test
