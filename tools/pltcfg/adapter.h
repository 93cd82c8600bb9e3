// The graphics-adapter probe. On a PC it asks the video BIOS (read display combination, return
// EGA information), the BIOS equipment word and the monochrome status port 3BAh; the answers
// decide the adapter type. The answers come through VideoProbe, so the decision is a pure
// function of them; on Linux none of these services exist and the probe answers "not found".
#pragma once

namespace pltcfg {

// Adapter types.
enum AdapterType : int {
  kNoAdapter = 0,
  kCga = 1,
  kEga = 2,
  kVga = 3,
  // Hercules monochrome graphics adapters, told apart by the status port and treated alike.
  kHerculesBit7 = 11,      // status bit 7 toggles
  kHerculesStatus10 = 12,  // status bits 4-6 read 10h
  kHerculesStatus50 = 13,  // status bits 4-6 read 50h
};

class VideoProbe {
 public:
  virtual ~VideoProbe() = default;
  // AL after the read-display-combination service (1Ah when the service exists).
  virtual int display_combination() = 0;
  // BL after the return-EGA-information service was called with BL = 10h.
  virtual int ega_information() = 0;
  // The BIOS equipment word.
  virtual int equipment_word() = 0;
  // One read of the monochrome status port.
  virtual int status_port() = 0;
};

// The adapter type the answers describe.
int adapter_type(VideoProbe& probe);

// The probe of a system without PC video services: no service answers and the equipment word
// names no adapter, so the type is "none found".
class AbsentVideoProbe : public VideoProbe {
 public:
  int display_combination() override { return 0; }
  int ega_information() override { return 0x10; }
  int equipment_word() override { return 0; }
  int status_port() override { return 0; }
};

}  // namespace pltcfg
