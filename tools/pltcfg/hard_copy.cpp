// The hard-copy device: the information screen, the device families, each printer family's
// options and the printer port.
#include <span>
#include <vector>

#include "forms/forms.h"
#include "screen/screen_text.h"
#include "tools/pltcfg/pltcfg.h"

namespace pltcfg {

namespace {

// Leads the user from an information screen to a device family, then to that family's options and
// port, and stores the answers in the run's settings. pikhc() picks the family number and hands it
// to specs(), which sends the pen plotters (1 and 2) to plotset() and the printers (3 to 6)
// through a table-driven options screen to pselect(). The printer screens differ only in their
// Family data, so one drawing routine and one key loop serve them all. Esc in the menus returns
// early, and run() still writes the settings as they then stand.
struct Option {
  const char* line;
  const char* code;  // null: offered but not available (beeps)
  bool wide;         // a 13.6 x 10 inch wide-carriage option
};

// A printer family's options screen.
struct Family {
  kit::Text heading;
  // The rule under the heading starts one column before it: the LaserJet heading has 33 characters
  // from column 22, its rule 35 from column 21, so it sticks out by one on each side.
  kit::Text dashes;
  int option_row, option_col;
  // The position in the list is the key that selects the option: key 1 takes element 0. The digit
  // inside the line's text must agree with it, and since menu_key() reads a single digit, 9
  // options are the limit.
  std::vector<Option> options;
  std::vector<const char*> notes;  // from row 17, column 8
  kit::Text prompt;
};

// Expects 3 to 6, the printer numbers of the families screen; anything else yields the NEC table.
// The tables are function statics, built on the first call and alive until the program ends, so
// callers may keep the reference.
const Family& family(int idev) {
  static const Family laserjet{
      {5, 22, "HP LASERJET OUTPUT DEVICE OPTIONS"},
      {6, 21, std::string(35, '-')},
      8,
      20,
      {{"1 => 10x8 inch 75 dpi resolution", "HPLJ1\\0", false},
       {"2 => 10x8 inch 100 dpi resolution", "HPLJ2\\0", false},
       {"3 => 10x8 inch 150 dpi resolution", "HPLJ3\\0", false},
       {"4 => 10x8 inch 300 dpi resolution <= currently not available", nullptr, false}},
      {},
      {13, 23, "Select device option <Esc>=Abort"}};
  // The fullest screen: eight options fill rows 8 to 15 and five notes rows 17 to 21, which puts
  // the prompt on row 23. Rows are fixed numbers, so an added option or note can run into what
  // stands below it.
  static const Family epson{
      {5, 27, "EPSON OUTPUT DEVICE OPTIONS"},
      {6, 26, std::string(29, '-')},
      8,
      3,
      {{"1 => 10x8 inch single density graphics: 9 pin standard printer", "EPS1\\0", false},
       {"2 => 10x8 inch double density graphics: 9 pin standard printer", "EPS2\\0", false},
       {"3 => 13.6x10 inch single density graphics: 9 pin wide-carriage printer", "EPSW1\\0", true},
       {"4 => 13.6x10 inch double density graphics: 9 pin wide-carriage printer", "EPSW2\\0", true},
       {"5 => 10x8 inch single density graphics: 24 pin standard plotter", "EPSLQ1\\0", false},
       {"6 => 10x8 inch double density graphics: 24 pin standard plotter", "EPSLQ2\\0", false},
       {"7 => 13.6x10 inch single density graphics: 24 pin wide-carriage printer", "EPSLQW1\\0",
        true},
       {"8 => 13.6x10 inch double density graphics: 24 pin wide-carriage printer", "EPSLQW2\\0",
        true}},
      {"Notes:  1) Plots may be obtained much faster using the single",
       "           density plotting modes rather than the double density", "           modes.",
       "        2) If you specify an incorrect printer type, a plot will",
       "           be generated but it may be scaled incorrectly."},
      {23, 18, "Select device option <Esc>=Abort"}};
  static const Family okidata{{5, 25, "OKIDATA OUTPUT DEVICE OPTIONS"},
                              {6, 24, std::string(31, '-')},
                              8,
                              21,
                              {{"1 => 10x8 inch SINGLE DENSITY graphics", "OKI1\\0", false},
                               {"2 => 10x8 inch DOUBLE DENSITY graphics", "OKI2\\0", false}},
                              {},
                              {11, 21, "Select device option <Esc>=Abort"}};
  static const Family nec{
      {5, 25, "NEC OUTPUT DEVICE OPTIONS"},
      {6, 24, std::string(28, '-')},
      8,
      3,
      {{"1 => 10x8 inch single density graphics", "NECPW1\\0", false},
       {"2 => 10x8 inch double density graphics", "NECPW2\\0", false},
       {"3 => 13.6x10 inch single density graphics: wide-carriage printer", "NECPWW1\\0", true},
       {"4 => 13.6x10 inch double density graphics: wide-carriage printer", "NECPWW2\\0", true}},
      {},
      {13, 18, "Select device option <Esc>=Abort"}};
  switch (idev) {
    case 3:
      return laserjet;
    case 4:
      return epson;
    case 5:
      return okidata;
    default:
      return nec;
  }
}

// Draws over whatever is on the screen without clearing it; pikhc() clears before it calls
// specs(). The heading attribute is set for the first two texts and put back to plain before the
// options.
void show_family(kit::Kit& kit, const Family& f) {
  kit.setattr(kit::attr::heading);
  kit::put(kit, {f.heading, f.dashes});
  kit.setattr(kit::attr::plain);
  int row = f.option_row;
  for (const Option& o : f.options) kit::put(kit, row++, f.option_col, o.line);
  // Notes start at a fixed row, not after the last option, so more than nine options from row 8
  // would reach them.
  row = 17;
  for (const char* note : f.notes) kit::put(kit, row++, 8, note);
  kit::put(kit, {f.prompt});
}

// Only draws; the key that the last line asks for is read by pikhc().
void information_screen(kit::Kit& kit) {
  kit.clr();
  kit.cursor();
  constexpr int kH = kit::attr::heading, kE = kit::attr::emphasis;
  kit::put(kit,
           {{1, 22, "ZORP MODEL \"HARD COPY\" CONFIGURATION", kH},
            {3, 8, "To obtain a hard copy of ZORP Model capture zone results, you may", kH},
            {4, 8, "use any of the following output devices:", kH},
            {6, 10, "Pen Plotters", kE},
            {7, 12, "Hewlett-Packard and other HPGL-compatibles", kE},
            {8, 12, "Houston Instruments and other DM/PL-compatibles", kE},
            {10, 10, "Laser Printers", kE},
            {11, 12, "HP LaserJet and compatibles (e.g. HP Deskjet)", kE},
            {13, 10, "Dot Matrix Printers", kE},
            {14, 12, "EPSON FX, MX, LQ800, LQ1000, LQ1500, LQ2500 and compatibles", kE},
            {15, 12, "OKIDATA and compatibles", kE},
            {16, 12, "NEC Pinwriter and compatibles", kE},
            {17, 12, "IBM Proprinter and compatibles (same as EPSON)", kE},
            {19, 8, "If you do not have one of these output devices, you may use the", kH},
            {20, 8, "HPGL file option described in section 5.2.3.2 of the documentation.", kH},
            {21, 8, "Note that device-specific parameters such as baud rate should be set", kH},
            {22, 8, "using the DOS \"MODE\" command (e.g. MODE COM1:4800,N,7,2,P).", kH},
            {24, 22, "Press any key to continue, <Esc>=Abort", kH}});
  kit.setattr(kit::attr::plain);
}

void families_screen(kit::Kit& kit) {
  kit.clr();
  kit::put(kit, {{5, 28, "OUTPUT DEVICE OPTIONS", kit::attr::heading},
                 {6, 27, std::string(23, '-'), kit::attr::heading}});
  kit.setattr(kit::attr::plain);
  kit::put(kit, {{8, 18, "1 => Hewlett-Packard (or compatible) plotter"},
                 {9, 18, "2 => Houston Instruments (or compatible) plotter"},
                 {10, 18, "3 => HP LaserJet (or compatible) laser printer"},
                 {11, 18, "4 => EPSON, IBM Proprinter, or compatible printer"},
                 {12, 18, "5 => OKIDATA (or compatible) printer"},
                 {13, 18, "6 => NEC Pinwriter (or compatible) printer"},
                 {15, 23, "Select output device <Esc>=Abort"}});
}

}  // namespace

// Esc on either screen returns with the hard-copy settings untouched, because specs() is the first
// step that changes them.
void Setup::pikhc() {
  information_screen(kit);
  int ch = 0, klass = 0;
  kit.getch(ch, klass);
  if (klass == kit::kClassEsc) return;
  families_screen(kit);
  for (;;) {
    const int idev = menu_key();
    // Esc comes back as -1 and has to be tested before the range; other non-digit keys come back
    // as 0 and end in the beep.
    if (idev < 0) return;
    if (idev >= 1 && idev <= 6) {
      kit.clr();
      specs(idev);
      return;
    }
    kit.beep();
  }
}

// Fills in the device code and, by family, leaves the rest to plotset() or pselect(). The defaults
// are applied before the choice, because a wide-carriage option writes its own plot size and
// oversize flag over them.
void Setup::specs(int idev) {
  // With a usable PLOTSET.DAT this block is skipped and the user's earlier plotter values stay as
  // the starting point. Without one, plotters start on COM1 and printers on LPT1.
  if (newflg) {
    const Settings d;
    s.pltxln = d.pltxln;
    s.pltyln = d.pltyln;
    s.iorig = s.iover = s.icolor = 0;
    s.npens = s.ivel = 1;
    s.port = code(idev <= 2 ? "COM1:\\0" : "LPT1:\\0");
  }
  if (idev <= 2) {
    // The doubled backslash makes the literal end in two ordinary characters, a backslash and a
    // zero, not in a terminating null; the other device and port codes are written the same way.
    s.hcdev = code(idev == 1 ? "HPGL1\\0" : "DMPL1\\0");
    plotset();
    return;
  }
  const Family& f = family(idev);
  show_family(kit, f);
  for (;;) {
    const int choice = menu_key();
    if (choice < 0) return;
    // Must be known before the table is indexed: key 0 or an unrelated key gives choice 0, and
    // choice - 1 would become a huge index. The || below stops at !offered, so the element is read
    // only for a valid choice.
    const bool offered = choice >= 1 && choice <= static_cast<int>(f.options.size());
    // LaserJet option 4 is listed but has a null code, so it beeps like an invalid key and the
    // loop waits for another.
    if (!offered || f.options[static_cast<std::size_t>(choice - 1)].code == nullptr) {
      kit.beep();
      continue;
    }
    const Option& o = f.options[static_cast<std::size_t>(choice - 1)];
    s.hcdev = code(o.code);
    // Wide carriage means a plot of 13.6 x 10 inches, which counts as oversize; the other options
    // leave size and flag alone.
    if (o.wide) {
      s.pltxln = 13.6f;
      s.pltyln = 10.0f;
      s.iover = 1;
    }
    pselect();
    return;
  }
}

// Asks for a printer port until 1, 2 or 3 is entered. There is no way out by Esc, since winred()
// returns only on Enter.
void Setup::pselect() {
  kit.clr();
  kit::put(kit, {{10, 27, "PORT Specification:", kit::attr::heading},
                 {12, 30, "1 = LPT PORT 1", kit::attr::emphasis},
                 {13, 30, "2 = LPT PORT 2", kit::attr::emphasis},
                 {14, 30, "3 = PRN", kit::attr::emphasis}});
  static const char* const kPorts[] = {"LPT1:\\0", "LPT2:\\0", "PRN:\\0"};
  for (;;) {
    // The one-character field at column 48 follows the prompt, which ends in column 45. A text
    // that is not a number reads as 0 and is refused.
    const int n = forms::nint(winred(10, 48, 10, 48, kFieldWindow, 1));
    if (n >= 1 && n <= 3) {
      s.port = code(kPorts[n - 1]);
      break;
    }
    kit.clrw(kFieldWindow);
    kit.beep();
  }
  kit.setattr(kit::attr::plain);
  kit.clr();
}

}  // namespace pltcfg
