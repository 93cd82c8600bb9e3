// The screen device: the adapter probe with its warning, the question for a detected adapter,
// and the mode screen.
#include <array>

#include "records/records.h"
#include "screen/screen_text.h"
#include "tools/pltcfg/pltcfg.h"

namespace pltcfg {

namespace {

// Chooses the screen device code. montyp() turns the probe's answer into at most one adapter flag,
// and pikcrt() either accepts that adapter's own code or offers the full mode table. With no
// adapter found, a warning comes first and the table follows directly. Esc on the table's screens
// leaves the stored code unchanged.
struct Mode {
  int row;
  const char* line;
  const char* code;
};

// Key n selects element n - 1, so the order must follow the digits in the lines; the row gaps only
// separate the adapters. The VGA lines share codes with the EGA ones: keys 5 and 7 both store
// EGA4.
constexpr std::array<Mode, 8> kModes{{
    {10, "1 =>    CGA              640 X 200  MONOCHROME", "CGA3\\0"},
    {12, "2 =>    EGA              320 X 200  COLOR", "EGA1\\0"},
    {13, "3 =>    EGA              640 X 200  COLOR", "EGA2\\0"},
    {14, "4 =>    EGA              640 X 350  MONOCHROME", "EGA3\\0"},
    {15, "5 =>    EGA              640 X 350  COLOR", "EGA4\\0"},
    {17, "6 =>    VGA              640 X 480  MONOCHROME", "EGA3\\0"},
    {18, "7 =>    VGA              640 X 480  COLOR", "EGA4\\0"},
    {20, "8 =>    Hercules         720 X 348  MONOCHROME", "HGC1\\0"},
}};

// The adapter's name and its own mode, by the first flag set.
struct Found {
  const char* name;
  const char* code;
};

// Meaningful only after montyp() has returned a type above 0: with no flag set it would also
// answer Hercules.
Found found(const Setup& s) {
  if (s.cga) return {"CGA", "CGA3\\0"};
  if (s.ega) return {"EGA", "EGA4\\0"};
  if (s.vga) return {"VGA", "EGA4\\0"};
  return {"Hercules", "HGC1\\0"};
}

}  // namespace

// Clears all flags first, so a repeated call cannot leave two set. The type is returned as well,
// with 0 for no adapter.
int Setup::montyp() {
  cga = ega = vga = hgc = false;
  const int type = adapter_type(probe);
  switch (type) {
    case kNoAdapter:
      kit.clr();
      kit.locate(10, 1);
      kit.beep();
      kit.console(rec::fmt(
          "(//,10X,'WARNING!'//,10X,'NO GRAPHICS CARD INSTALLED OR COULD NOT DETECT TYPE',/,10X,"
          "'press any key to continue ...')"));
      kit.anykey();
      break;
    case kCga:
      cga = true;
      break;
    case kEga:
      ega = true;
      break;
    case kVga:
      vga = true;
      break;
    // The three Hercules types, 11 to 13, all end here and set the same flag.
    default:
      hgc = true;
      break;
  }
  return type;
}

// AbsentVideoProbe gives type 0, so with it the question is skipped and the run goes from the
// warning to the mode screen.
void Setup::pikcrt() {
  if (montyp() > 0) {
    const Found f = found(*this);
    kit.clr();
    kit.cursor();
    kit::put(kit, {{4, 13, f.name, kit::attr::error},
                   {4, 22, "graphics card detected.  Would you like to ", kit::attr::heading},
                   {5, 22, "change the graphics setting? (Y/N)", kit::attr::heading}});
    kit.setattr(kit::attr::heading);
    kit.beep();
    for (;;) {
      int ch = 0, klass = 0;
      kit.getch(ch, klass);
      if (ch == 'n' || ch == 'N') {
        // Keeping the detected adapter stores its own mode at once, for example EGA4 for a VGA
        // card.
        s.scrdev = code(f.code);
        return;
      }
      if (ch == 'y' || ch == 'Y') break;
      kit.beep();
    }
    kit.setattr(kit::attr::plain);
  }
  kit.clr();
  kit.cursor();
  kit.setattr(kit::attr::heading);
  kit::put(kit, {{2, 29, "MONITOR TYPE SELECTION"},
                 {4, 7, "Results of the ZORP model may be viewed if you have a CGA, EGA, VGA,"},
                 {5, 7, "or Hercules graphics card and compatible monitor.  EGA or VGA graphics"},
                 {6, 7, "are highly recommended."}});
  kit.setattr(kit::attr::plain);
  kit::put(kit, 8, 21, "Press any key to continue, <Esc>=Abort");
  int ch = 0, klass = 0;
  kit.getch(ch, klass);
  if (klass == kit::kClassEsc) return;
  // Row 8 held the key prompt and is needed for the table's heading.
  kit.clrline(8);
  kit::put(kit, {{8, 10, "    MONITOR TYPE"},
                 {9, 10, "   --------------"},
                 {8, 35, "RESOLUTION/COLOR"},
                 {9, 34, "-----------------"}});
  for (const Mode& m : kModes) kit::put(kit, m.row, 10, m.line);
  kit::put(kit, 22, 15, "ENTER GRAPHICS SETTING <Esc=abort>:");
  for (;;) {
    const int choice = menu_key();
    if (choice < 0) return;
    // The upper bound must equal the size of kModes, which is indexed without a further check.
    if (choice >= 1 && choice <= 8) {
      s.scrdev = code(kModes[static_cast<std::size_t>(choice - 1)].code);
      return;
    }
    kit.beep();
  }
}

}  // namespace pltcfg
