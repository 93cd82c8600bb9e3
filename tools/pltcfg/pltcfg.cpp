// The main flow: the settings read (or the defaults), the screen device, the hard-copy device,
// and the settings written back.
#include "tools/pltcfg/pltcfg.h"

#include <fstream>

#include "forms/forms.h"
#include "records/atomic_file.h"

namespace pltcfg {

namespace {

// The settings of PLOTSET.DAT, or the defaults (with newflg) when there is no usable record.
// The file stays on disk: it is replaced only when the new settings have been written.
void load(Setup& setup) {
  kit::Kit& kit = setup.kit;
  const bool exists = kit.fexist(kSettingsFile);
  const int size = exists ? forms::nint(kit.filsiz(kSettingsFile)) : 0;
  setup.newflg = true;
  if (size <= 0) return;
  std::ifstream in(kSettingsFile, std::ios::binary);
  Settings read;
  if (in && read_record(in, read)) {
    setup.s = read;
    setup.newflg = false;
  }
}

}  // namespace

int run(kit::Kit& kit, VideoProbe& probe) {
  kit.spininit();
  Setup setup(kit, probe);
  load(setup);
  setup.pikcrt();
  setup.pikhc();
  const int err = rec::write_atomically(kSettingsFile, record_text(setup.s));
  if (err != 0) kit.runtime_error("PLTCFG", err);
  kit.clr();
  kit.spinexit();
  kit.stop();
}

}  // namespace pltcfg

int pltcfg_entry(kit::Kit& kit) {
  pltcfg::AbsentVideoProbe probe;
  return pltcfg::run(kit, probe);
}
