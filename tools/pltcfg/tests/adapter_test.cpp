// The adapter decision: every answer the probe can give.
#include "tools/pltcfg/adapter.h"

#include <gtest/gtest.h>

#include <functional>

namespace pltcfg {
namespace {

// A probe whose status port answers by the number of the read (0-based).
struct FakeProbe : VideoProbe {
  int al = 0, bl = 0x10, equipment = 0;
  std::function<int(int)> port = [](int) { return 0; };
  int reads = 0;
  int display_combination() override { return al; }
  int ega_information() override { return bl; }
  int equipment_word() override { return equipment; }
  int status_port() override { return port(reads++); }
};

TEST(Adapter, DecisionTable) {
  const auto mono = 3 << 4;
  const struct {
    const char* name;
    int al, bl, equipment;
    std::function<int(int)> port;
    int type;
  } cases[] = {
      {"display combination service", 0x1A, 0x03, mono, nullptr, kVga},
      {"AL other than 1Ah", 0x12, 0x10, 0, nullptr, kNoAdapter},
      {"EGA information changed", 0x00, 0x03, mono, nullptr, kEga},
      {"no video in the equipment word", 0x00, 0x10, 0x0F, nullptr, kNoAdapter},
      {"colour 40 columns", 0x00, 0x10, 1 << 4, nullptr, kCga},
      {"colour 80 columns", 0x00, 0x10, 2 << 4, nullptr, kCga},
      {"status bits 50h", 0x00, 0x10, mono, [](int) { return 0xD0; }, kHerculesStatus50},
      // The first pass stops at its first mismatch; the second reads 10h throughout.
      {"status bits 10h", 0x00, 0x10, mono, [](int i) { return i == 0 ? 0x50 : 0x10; },
       kHerculesStatus10},
      {"bit 7 toggles", 0x00, 0x10, mono, [](int i) { return (i / 100) % 2 ? 0x80 : 0x00; },
       kHerculesBit7},
      // Nineteen changes of bit 7 are not enough.
      {"bit 7 changes 19 times", 0x00, 0x10, mono,
       [](int i) { return i >= 3 && i < 22 ? 0x80 : 0x00; }, kNoAdapter},
      {"bit 7 steady", 0x00, 0x10, mono, [](int) { return 0x00; }, kNoAdapter},
  };
  for (const auto& c : cases) {
    FakeProbe p;
    p.al = c.al;
    p.bl = c.bl;
    p.equipment = c.equipment;
    if (c.port) p.port = c.port;
    EXPECT_EQ(adapter_type(p), c.type) << c.name;
  }
  AbsentVideoProbe absent;
  EXPECT_EQ(adapter_type(absent), kNoAdapter);
}

}  // namespace
}  // namespace pltcfg
