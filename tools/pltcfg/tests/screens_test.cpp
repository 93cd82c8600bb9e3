// The screens of a run: the warning and mode screen without PC video services, the question for
// a detected adapter, the hard-copy screens and the plotter menu.
#include <gtest/gtest.h>

#include "testsupport/testsupport.h"
#include "tools/pltcfg/tests/session.h"

namespace pltcfg::test {
namespace {

using testsupport::read_file;

// A probe that reports one adapter type through its first answers.
struct Detected : VideoProbe {
  // The defaults alone name neither a VGA nor an EGA: in the cases below VGA comes from al 0x1A,
  // EGA from bl 0x03, and CGA or Hercules from equipment alone, 0x20 or 0x30.
  int al = 0, bl = 0x10, equipment = 0;
  int display_combination() override { return al; }
  int ega_information() override { return bl; }
  int equipment_word() override { return equipment; }
  int status_port() override { return 0xD0; }
};

TEST(PltcfgScreens, NoAdapterFoundLeadsToTheModeScreen) {
  // The run and read_file both use the relative name PLOTSET.DAT, so the directory must exist
  // before the run and outlive the last read.
  testsupport::TempDir dir;
  // 9 and 0 beep at the mode prompt; 6 stores the code of 4.
  const Session r = run_pltcfg("  906\x1b");
  EXPECT_EQ(r.exit.code, 0);
  EXPECT_EQ(r.beeps, 3);  // the warning's own beep, then 9 and 0
  // Shots are indexed in the order the run showed them: the first blank key leaves the warning,
  // the second the heading screen, and the third shot has the mode table.
  const Shot& warning = r.shots.at(0);
  EXPECT_EQ(warning.at(12, 10, 8), "WARNING!");
  EXPECT_EQ(warning.at(14, 10, 51), "NO GRAPHICS CARD INSTALLED OR COULD NOT DETECT TYPE");
  EXPECT_EQ(warning.at(15, 10, 29), "press any key to continue ...");
  const Shot& modes = r.shots.at(1);
  EXPECT_EQ(modes.at(2, 29, 22), "MONITOR TYPE SELECTION");
  EXPECT_EQ(modes.attr(2, 29), 10);
  EXPECT_EQ(modes.at(8, 21, 38), "Press any key to continue, <Esc>=Abort");
  EXPECT_EQ(modes.attr(8, 21), 7);
  const Shot& table = r.shots.at(2);
  EXPECT_EQ(table.at(8, 10, 16), "    MONITOR TYPE");
  EXPECT_EQ(table.at(8, 35, 16), "RESOLUTION/COLOR");
  EXPECT_EQ(table.at(10, 10, 46), "1 =>    CGA              640 X 200  MONOCHROME");
  EXPECT_EQ(table.at(20, 10, 46), "8 =>    Hercules         720 X 348  MONOCHROME");
  EXPECT_EQ(table.at(22, 15, 35), "ENTER GRAPHICS SETTING <Esc=abort>:");
  // The \\0 is a backslash and a digit in the file, not a NUL, so the code field is 4 + 2
  // characters and 3 blanks, nine columns.
  EXPECT_EQ(read_file("PLOTSET.DAT").substr(0, 9), "EGA3\\0   ");
  // The run ends on a cleared screen.
  EXPECT_EQ(r.last_screen, std::string(25, '\n'));
}

TEST(PltcfgScreens, DetectedAdapterIsOfferedFirst) {
  // With an adapter found there is no warning to dismiss, so the first key goes to the question: x
  // does not answer it, N goes on to the hard-copy screen, where Esc ends the run, and Y opens the
  // mode screen first.
  const struct {
    int al, bl, equipment;
    const char* name;
    const char* keys;
    const char* code;
  } cases[] = {
      {0x1A, 0x10, 0, "VGA", "xN\x1b", "EGA4\\0   "},  // a VGA stores the EGA colour mode
      {0x00, 0x03, 0, "EGA", "n\x1b", "EGA4\\0   "},
      {0x00, 0x10, 2 << 4, "CGA", "n\x1b", "CGA3\\0   "},
      {0x00, 0x10, 3 << 4, "Hercules", "n\x1b", "HGC1\\0   "},
      {0x1A, 0x10, 0, "VGA", "Y 2\x1b", "EGA1\\0   "},
      {0x1A, 0x10, 0, "VGA", "y\x1b\x1b", "EGA4\\0   "},  // Esc keeps the stored code
  };
  for (const auto& c : cases) {
    testsupport::TempDir dir;
    // The stored EGA4 lets the CGA3 and HGC1 rows show that answering N still replaces the code
    // with the detected adapter's.
    testsupport::write_file(
        "PLOTSET.DAT",
        "EGA4\\0   HPGL1\\0  COM1:\\0        10.0       8.0    0    0    0    1    1\n");
    Detected probe;
    probe.al = c.al;
    probe.bl = c.bl;
    probe.equipment = c.equipment;
    const Session r = run_pltcfg(c.keys, &probe);
    EXPECT_EQ(r.exit.code, 0) << c.keys;
    const Shot& asked = r.shots.at(0);
    EXPECT_EQ(asked.at(4, 13, 8).substr(0, std::string(c.name).size()), c.name);
    EXPECT_EQ(asked.attr(4, 13), 12);
    EXPECT_EQ(asked.at(4, 22, 43), "graphics card detected.  Would you like to ");
    EXPECT_EQ(asked.at(5, 22, 34), "change the graphics setting? (Y/N)");
    EXPECT_EQ(read_file("PLOTSET.DAT").substr(0, 9), c.code) << c.keys;
  }
}

TEST(PltcfgScreens, HardCopyScreens) {
  testsupport::TempDir dir;
  // Blank leaves the warning, Esc the mode screen, blank the information screen; 4 picks Epson.
  // The blank after \x1b also ends the hex escape, which would otherwise take in the 4 and 9.
  const Session r = run_pltcfg(" \x1b 49\x1b");
  EXPECT_EQ(r.exit.code, 0);
  const Shot* info = r.find(1, 22, "ZORP MODEL \"HARD COPY\" CONFIGURATION");
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->at(22, 8, 59), "using the DOS \"MODE\" command (e.g. MODE COM1:4800,N,7,2,P).");
  EXPECT_EQ(info->attr(7, 12), 15);
  const Shot* families = r.find(5, 28, "OUTPUT DEVICE OPTIONS");
  ASSERT_NE(families, nullptr);
  // Reading 24 columns pins the end of the rule: 23 dashes from column 27 reach one column past
  // the 21-column heading on either side.
  EXPECT_EQ(families->at(6, 27, 24), std::string(23, '-') + " ");
  EXPECT_EQ(families->at(13, 18, 42), "6 => NEC Pinwriter (or compatible) printer");
  EXPECT_EQ(families->at(15, 23, 32), "Select output device <Esc>=Abort");
  const Shot* epson = r.find(5, 27, "EPSON OUTPUT DEVICE OPTIONS");
  ASSERT_NE(epson, nullptr);
  EXPECT_EQ(epson->at(15, 3, 20), "8 => 13.6x10 inch do");
  EXPECT_EQ(epson->at(21, 8, 50), "           be generated but it may be scaled incor");
  EXPECT_EQ(epson->at(23, 18, 32), "Select device option <Esc>=Abort");
  // Esc on the options keeps the device; 9 beeped before it.
  EXPECT_EQ(read_file("PLOTSET.DAT").substr(9, 9), "HPGL1\\0  ");
  EXPECT_EQ(r.beeps, 2);
}

TEST(PltcfgScreens, PlotterMenuAndOversizeWindow) {
  testsupport::TempDir dir;
  const Session r = run_pltcfg(
      " \x1b 1"
      "5"
      "13\r"
      "9\r"
      "0\r"
      "n"
      "6");
  EXPECT_EQ(r.exit.code, 0);
  // This is the menu as first drawn, before the oversize answers, hence the "No" in its last
  // status row; the redrawn menu is taken from the end of the shots.
  const Shot* menu = r.find(19, 27, "Enter Selection:");
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->at(8, 46, 14), "CURRENT STATUS");
  EXPECT_EQ(menu->at(16, 10, 9), "6 => EXIT");
  const char* const status[] = {"     COM1", "     MONO", "        1", "        1", "       No"};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(menu->at(10 + i, 47, 9), status[i]);
  const Shot* window = r.find(18, 15, "- OVERSIZE PLOTTER SETTINGS -");
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->at(20, 10, 48), "Maximum plotting length in x-direction (inches):");
  EXPECT_EQ(window->at(23, 10, 47), "                (0=center, 1=lower left corner)");
  EXPECT_EQ(window->attr(20, 10), 15);
  EXPECT_EQ(window->attr(18, 7), 10);  // the frame
  const Shot* prompt = r.find(19, 30, "Change any values? (Y/N)");
  ASSERT_NE(prompt, nullptr);
  EXPECT_EQ(prompt->attr(19, 30), 12);
  // After N the menu is back with the new status.
  const Shot& last = r.shots.back();
  EXPECT_EQ(last.at(14, 47, 9), "      Yes");
  // The window's "Maximum plotting length" began here, so ten blanks show that it was wiped.
  EXPECT_EQ(last.at(20, 10, 10), std::string(10, ' '));
  // Two lengths of ten columns and two numbers of five: the 13 and 9 typed, origin 0, then 1 for
  // oversize.
  EXPECT_EQ(read_file("PLOTSET.DAT").substr(27, 30), "      13.0       9.0    0    1");
}

}  // namespace
}  // namespace pltcfg::test
