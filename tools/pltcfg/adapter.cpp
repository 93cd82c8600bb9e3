#include "tools/pltcfg/adapter.h"

namespace pltcfg {

namespace {
constexpr int kServiceExists = 0x1A;
constexpr int kEgaQuery = 0x10;
constexpr int kSamples = 255;
constexpr int kToggleReads = 32767;
constexpr int kTogglesNeeded = 20;

// True when 255 reads of the status port all have `bits` in bits 4-6 (the reads stop at the
// first that does not).
bool status_bits_steady(VideoProbe& probe, int bits) {
  for (int i = 0; i < kSamples; ++i) {
    if ((probe.status_port() & 0x70) != bits) return false;
  }
  return true;
}

// True when bit 7 of the status port differs from a first read 20 times within the reads.
bool status_bit7_toggles(VideoProbe& probe) {
  const int reference = probe.status_port() & 0x80;
  int changes = 0;
  for (int i = 0; i < kToggleReads; ++i) {
    if ((probe.status_port() & 0x80) != reference && ++changes == kTogglesNeeded) return true;
  }
  return false;
}
}  // namespace

int adapter_type(VideoProbe& probe) {
  if ((probe.display_combination() & 0xFF) == kServiceExists) return kVga;
  if ((probe.ega_information() & 0xFF) != kEgaQuery) return kEga;
  switch ((probe.equipment_word() >> 4) & 3) {
    case 0:
      return kNoAdapter;
    case 1:
    case 2:
      return kCga;
    default:
      break;
  }
  // A monochrome display: the status port tells the Hercules variants apart.
  if (status_bits_steady(probe, 0x50)) return kHerculesStatus50;
  if (status_bits_steady(probe, 0x10)) return kHerculesStatus10;
  return status_bit7_toggles(probe) ? kHerculesBit7 : kNoAdapter;
}

}  // namespace pltcfg
