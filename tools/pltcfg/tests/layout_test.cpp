// Every screen's texts where they stand and in their attributes, from the information screen to
// the oversize window, as a table of runs and the texts some screen of each run shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screen/screen_text.h"
#include "testsupport/testsupport.h"
#include "tools/pltcfg/tests/session.h"

namespace pltcfg::test {
namespace {

using kit::Text;

// Each row drives a complete run and is checked against the screens kept from it. Texts are looked
// up one by one, so the table does not fix which screen comes first, and one row can cover several
// screens. In the row for keys ending in 31, "PORT Specification:" at row 10, column 27 overlaps
// the third resolution line, which starts at column 20 of that row, so the two can only match on
// different screens.
TEST(PltcfgLayout, EveryScreenAsLaidOut) {
  // Rules under the titles, with lengths given as literals. The 21-character "OUTPUT DEVICE
  // OPTIONS" at column 28 has 23 dashes from column 27, one column over at either side. The length
  // does not follow from the title everywhere: the 25-character NEC title has 28 dashes. A changed
  // title therefore needs its rule checked on the screen.
  const std::string dashes23(23, '-'), dashes35(35, '-'), dashes29(29, '-'), dashes31(31, '-'),
      dashes28(28, '-');
  // A text is given as row, column, characters and attribute; leading blanks belong to the
  // characters, so the column is that of the first blank. The keys all begin with space, Esc,
  // space, and the digits after them choose from the menus: 132, Enter, 4 takes device 1, setting
  // 3 with 2 pens, then setting 4. The space after \x1b is a key and also ends the hex escape,
  // which would otherwise take in the digits that follow.
  const struct {
    const char* keys;
    std::vector<Text> texts;
  } cases[] = {
      {" \x1b ",
       {{1, 22, "ZORP MODEL \"HARD COPY\" CONFIGURATION", 10},
        {3, 8, "To obtain a hard copy of ZORP Model capture zone results, you may", 10},
        {4, 8, "use any of the following output devices:", 10},
        {6, 10, "Pen Plotters", 15},
        {7, 12, "Hewlett-Packard and other HPGL-compatibles", 15},
        {8, 12, "Houston Instruments and other DM/PL-compatibles", 15},
        {10, 10, "Laser Printers", 15},
        {11, 12, "HP LaserJet and compatibles (e.g. HP Deskjet)", 15},
        {13, 10, "Dot Matrix Printers", 15},
        {14, 12, "EPSON FX, MX, LQ800, LQ1000, LQ1500, LQ2500 and compatibles", 15},
        {15, 12, "OKIDATA and compatibles", 15},
        {16, 12, "NEC Pinwriter and compatibles", 15},
        {17, 12, "IBM Proprinter and compatibles (same as EPSON)", 15},
        {19, 8, "If you do not have one of these output devices, you may use the", 10},
        {20, 8, "HPGL file option described in section 5.2.3.2 of the documentation.", 10},
        {21, 8, "Note that device-specific parameters such as baud rate should be set", 10},
        {22, 8, "using the DOS \"MODE\" command (e.g. MODE COM1:4800,N,7,2,P).", 10},
        {24, 22, "Press any key to continue, <Esc>=Abort", 10},
        {5, 28, "OUTPUT DEVICE OPTIONS", 10},
        {6, 27, dashes23, 10},
        {8, 18, "1 => Hewlett-Packard (or compatible) plotter", 7},
        {9, 18, "2 => Houston Instruments (or compatible) plotter", 7},
        {10, 18, "3 => HP LaserJet (or compatible) laser printer", 7},
        {11, 18, "4 => EPSON, IBM Proprinter, or compatible printer", 7},
        {12, 18, "5 => OKIDATA (or compatible) printer", 7},
        {13, 18, "6 => NEC Pinwriter (or compatible) printer", 7},
        {15, 23, "Select output device <Esc>=Abort", 7}}},
      {" \x1b 31",
       {{5, 22, "HP LASERJET OUTPUT DEVICE OPTIONS", 10},
        {6, 21, dashes35, 10},
        {8, 20, "1 => 10x8 inch 75 dpi resolution", 7},
        {9, 20, "2 => 10x8 inch 100 dpi resolution", 7},
        {10, 20, "3 => 10x8 inch 150 dpi resolution", 7},
        {11, 20, "4 => 10x8 inch 300 dpi resolution <= currently not available", 7},
        {13, 23, "Select device option <Esc>=Abort", 7},
        {10, 27, "PORT Specification:", 10},
        {12, 30, "1 = LPT PORT 1", 15},
        {13, 30, "2 = LPT PORT 2", 15},
        {14, 30, "3 = PRN", 15}}},
      {" \x1b 4",
       {{5, 27, "EPSON OUTPUT DEVICE OPTIONS", 10},
        {6, 26, dashes29, 10},
        {8, 3, "1 => 10x8 inch single density graphics: 9 pin standard printer", 7},
        {9, 3, "2 => 10x8 inch double density graphics: 9 pin standard printer", 7},
        {10, 3, "3 => 13.6x10 inch single density graphics: 9 pin wide-carriage printer", 7},
        {11, 3, "4 => 13.6x10 inch double density graphics: 9 pin wide-carriage printer", 7},
        {12, 3, "5 => 10x8 inch single density graphics: 24 pin standard plotter", 7},
        {13, 3, "6 => 10x8 inch double density graphics: 24 pin standard plotter", 7},
        {14, 3, "7 => 13.6x10 inch single density graphics: 24 pin wide-carriage printer", 7},
        {15, 3, "8 => 13.6x10 inch double density graphics: 24 pin wide-carriage printer", 7},
        {17, 8, "Notes:  1) Plots may be obtained much faster using the single", 7},
        {18, 8, "           density plotting modes rather than the double density", 7},
        {19, 8, "           modes.", 7},
        {20, 8, "        2) If you specify an incorrect printer type, a plot will", 7},
        {21, 8, "           be generated but it may be scaled incorrectly.", 7},
        {23, 18, "Select device option <Esc>=Abort", 7}}},
      {" \x1b 5",
       {{5, 25, "OKIDATA OUTPUT DEVICE OPTIONS", 10},
        {6, 24, dashes31, 10},
        {8, 21, "1 => 10x8 inch SINGLE DENSITY graphics", 7},
        {9, 21, "2 => 10x8 inch DOUBLE DENSITY graphics", 7},
        {11, 21, "Select device option <Esc>=Abort", 7}}},
      {" \x1b 6",
       {{5, 25, "NEC OUTPUT DEVICE OPTIONS", 10},
        {6, 24, dashes28, 10},
        {8, 3, "1 => 10x8 inch single density graphics", 7},
        {9, 3, "2 => 10x8 inch double density graphics", 7},
        {10, 3, "3 => 13.6x10 inch single density graphics: wide-carriage printer", 7},
        {11, 3, "4 => 13.6x10 inch double density graphics: wide-carriage printer", 7},
        {13, 18, "Select device option <Esc>=Abort", 7}}},
      {" \x1b 11",
       {{8, 10, "         SETTING", 10},
        {9, 10, "  -----------------------", 10},
        {10, 10, "1 => PLOTTER PORT ASSIGNMENT", 7},
        {11, 10, "2 => COLOR OR MONOCHROME PLOT", 7},
        {12, 10, "3 => MAXIMUM NUMBER OF PENS", 7},
        {13, 10, "4 => PEN VELOCITY (inches/sec)", 7},
        {14, 10, "5 => OVERSIZE PLOTTER", 7},
        {15, 10, "     (plotting area > 10x8 inches)", 7},
        {16, 10, "6 => EXIT", 7},
        {8, 46, "CURRENT STATUS", 10},
        {9, 45, "---------------", 10},
        {19, 27, "Enter Selection:", 7},
        {19, 27, "PORT Specification:", 7},
        {20, 30, "1 = COM PORT 1", 7},
        {21, 30, "2 = COM PORT 2", 7},
        {22, 30, "3 = LPT PORT 1", 7},
        {23, 30, "4 = LPT PORT 2", 7}}},
      {" \x1b 132\r4",
       {{19, 12, "Enter the number of pens on your plotter:", 7},
        {19, 27, "   Pen Velocity:", 7},
        {20, 30, "(inches/sec: see plotter manual for valid range)", 7}}},
  };
  for (const auto& c : cases) {
    // A new directory for each row, made before the run: with no PLOTSET.DAT in it the setup
    // starts from the defaults, and nothing an earlier row left can change the screens.
    testsupport::TempDir dir;
    // The keys stop partway through the menus, so the run is broken off there. The exit code is
    // not checked here, only the screens shown up to that point.
    const Session r = run_pltcfg(c.keys);
    for (const Text& t : c.texts) {
      const Shot* shot = r.find(t.row, t.col, t.text);
      // Fatal, because the next checks dereference the pointer. One text not found ends the whole
      // test, and the rows after it are not run.
      ASSERT_NE(shot, nullptr) << c.keys << ": " << t.text;
      // A wrong attribute is not fatal, so the remaining texts are still compared.
      EXPECT_EQ(shot->attr(t.row, t.col), t.attr) << c.keys << ": " << t.text;
      // The last cell as well as the first, to catch an attribute that stops short of the end: 23
      // dashes from column 27 end at 27 + 23 - 1 = 49. The cells between are not compared. An
      // empty text would give the column before its start, so a row needs at least one character.
      EXPECT_EQ(shot->attr(t.row, t.col + static_cast<int>(t.text.size()) - 1), t.attr)
          << c.keys << ": " << t.text;
    }
  }
}

}  // namespace
}  // namespace pltcfg::test
