// Whole PLTCFG runs: the record written for every device family and port, runs that keep what
// was stored, and the screens on the way.
#include <gtest/gtest.h>

#include <filesystem>

#include "testsupport/testsupport.h"
#include "tools/pltcfg/tests/session.h"

namespace pltcfg::test {
namespace {

using testsupport::read_file;
using testsupport::write_file;

constexpr const char* kDefault =
    "EGA4\\0   HPGL1\\0  COM1:\\0        10.0       8.0    0    0    0    1    1\n";
// Without PC video services: the warning's key, the mode screen's key, then the mode prompt.
constexpr const char* kToModes = "  ";

std::string record_after(std::string_view keys) {
  const Session r = run_pltcfg(keys);
  EXPECT_EQ(r.exit.code, 0) << keys;
  return read_file("PLOTSET.DAT");
}

TEST(PltcfgRecords, EveryFamilyAndPortOnAFirstRun) {
  const struct {
    std::string keys;
    const char* record;
  } cases[] = {
      {" \x1b\x1b", kDefault},
      {"  \x1b\x1b", kDefault},
      {"  2\x1b", "EGA1\\0   HPGL1\\0  COM1:\\0        10.0       8.0    0    0    0    1    1\n"},
      {"  8 \x1b", "HGC1\\0   HPGL1\\0  COM1:\\0        10.0       8.0    0    0    0    1    1\n"},
      {" \x1b 331\r",
       "EGA4\\0   HPLJ3\\0  LPT1:\\0        10.0       8.0    0    0    0    1    1\n"},
      // The unavailable option and a port out of range beep and ask again.
      {" \x1b 3419\r3\r",
       "EGA4\\0   HPLJ1\\0  PRN:\\0         10.0       8.0    0    0    0    1    1\n"},
      {" \x1b 431\r",
       "EGA4\\0   EPSW1\\0  LPT1:\\0        13.6      10.0    0    1    0    1    1\n"},
      {" \x1b 442\r",
       "EGA4\\0   EPSW2\\0  LPT2:\\0        13.6      10.0    0    1    0    1    1\n"},
      {" \x1b 462\r",
       "EGA4\\0   EPSLQ2\\0 LPT2:\\0        10.0       8.0    0    0    0    1    1\n"},
      {" \x1b 481\r",
       "EGA4\\0   EPSLQW2\\0LPT1:\\0        13.6      10.0    0    1    0    1    1\n"},
      {" \x1b 523\r",
       "EGA4\\0   OKI2\\0   PRN:\\0         10.0       8.0    0    0    0    1    1\n"},
      {" \x1b 631\r",
       "EGA4\\0   NECPWW1\\0LPT1:\\0        13.6      10.0    0    1    0    1    1\n"},
      {" \x1b 1236\r6",
       "EGA4\\0   HPGL1\\0  COM1:\\0        10.0       8.0    0    0    1    6    1\n"},
      {" \x1b 11"
       "3\r6",
       "EGA4\\0   HPGL1\\0  LPT1:\\0        10.0       8.0    0    0    0    1    1\n"},
      {" \x1b 21"
       "2\r"
       "412\r"
       "520\r15\r1\rn6",
       "EGA4\\0   DMPL1\\0  COM2:\\0        20.0      15.0    1    1    0    1   12\n"},
      {" \x1b 2"
       "14\r6",
       "EGA4\\0   DMPL1\\0  LPT2:\\0        10.0       8.0    0    0    0    1    1\n"},
  };
  for (const auto& c : cases) {
    testsupport::TempDir dir;
    EXPECT_EQ(record_after(c.keys), c.record) << c.keys;
  }
}

TEST(PltcfgRecords, EveryPrinterOptionStoresItsCode) {
  const struct {
    const char* family_option;
    const char* hcdev;
    bool wide;
  } cases[] = {
      {"31", "HPLJ1\\0  ", false}, {"32", "HPLJ2\\0  ", false}, {"33", "HPLJ3\\0  ", false},
      {"41", "EPS1\\0   ", false}, {"42", "EPS2\\0   ", false}, {"43", "EPSW1\\0  ", true},
      {"44", "EPSW2\\0  ", true},  {"45", "EPSLQ1\\0 ", false}, {"46", "EPSLQ2\\0 ", false},
      {"47", "EPSLQW1\\0", true},  {"48", "EPSLQW2\\0", true},  {"51", "OKI1\\0   ", false},
      {"52", "OKI2\\0   ", false}, {"61", "NECPW1\\0 ", false}, {"62", "NECPW2\\0 ", false},
      {"63", "NECPWW1\\0", true},  {"64", "NECPWW2\\0", true},
  };
  for (const auto& c : cases) {
    testsupport::TempDir dir;
    const std::string record = record_after(std::string(" \x1b ") + c.family_option + "1\r");
    EXPECT_EQ(record.substr(9, 18), std::string(c.hcdev) + "LPT1:\\0  ") << c.family_option;
    EXPECT_EQ(record.substr(27, 30),
              c.wide ? "      13.6      10.0    0    1" : "      10.0       8.0    0    0")
        << c.family_option;
  }
}

TEST(PltcfgRecords, PenPlotterSettingsInteract) {
  const struct {
    const char* keys;
    const char* tail;  // columns 48-72
  } cases[] = {
      // Colour on, then four pens; colour off sets one pen.
      {" \x1b 12"
       "34\r6",
       "    0    0    1    4    1\n"},
      {" \x1b 12"
       "34\r26",
       "    0    0    0    1    1\n"},
      // One pen switches colour off; pens 0 and velocity 0 beep and are asked again.
      {" \x1b 12"
       "30\r1\r40\r3\r6",
       "    0    0    0    1    3\n"},
      // Oversize off after on: the lengths return to 10 x 8, the origin stays.
      {" \x1b 15"
       "0\r14\r9\r2\r1\ry"
       "14\r9\r1\rn"
       "56",
       "    1    0    0    1    1\n"},
  };
  for (const auto& c : cases) {
    testsupport::TempDir dir;
    const std::string record = record_after(c.keys);
    ASSERT_EQ(record.size(), 73u) << c.keys;
    EXPECT_EQ(record.substr(47), c.tail) << c.keys;
    EXPECT_EQ(record.substr(27, 20), "      10.0       8.0") << c.keys;
  }
}

TEST(PltcfgRecords, StoredSettingsAreKept) {
  testsupport::TempDir dir;
  const std::string stored =
      "HGC1\\0   EPSW1\\0  LPT2:\\0        13.6      10.0    1    1    1    3    5\n";
  write_file("PLOTSET.DAT", stored);
  EXPECT_EQ(record_after(" \x1b\x1b"), stored);
  // Only the screen device changes.
  EXPECT_EQ(record_after("  5\x1b"),
            "EGA4\\0   EPSW1\\0  LPT2:\\0        13.6      10.0    1    1    1    3    5\n");
  // A standard printer after a wide one keeps the wide size and the plotter settings.
  EXPECT_EQ(record_after(" \x1b 413\r"),
            "EGA4\\0   EPS1\\0   PRN:\\0         13.6      10.0    1    1    1    3    5\n");
  // A record with CR LF and a hand-typed length is read, and written back with one decimal.
  write_file("PLOTSET.DAT",
             "CGA3\\0   HPGL1\\0  COM2:\\0       12.25       9.0    0    0    1    2    3\r\n");
  EXPECT_EQ(record_after(" \x1b\x1b"),
            "CGA3\\0   HPGL1\\0  COM2:\\0        12.3       9.0    0    0    1    2    3\n");
}

TEST(PltcfgRecords, NoWayOutLosesTheStoredSettings) {
  testsupport::TempDir dir;
  const std::string stored =
      "HGC1\\0   EPSW1\\0  LPT2:\\0        13.6      10.0    1    1    1    3    5\n";
  write_file("PLOTSET.DAT", stored);
  // Ctrl-Break on the mode screen, on the plotter menu and in the oversize field.
  for (const char* keys : {"  ", " \x1b 1", " \x1b 155"}) {
    const Session r = run_pltcfg(keys);
    EXPECT_EQ(r.exit.code, 254) << keys;
    EXPECT_EQ(read_file("PLOTSET.DAT"), stored) << keys;
  }
  int entries = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(".")) ++entries;
  EXPECT_EQ(entries, 1);
  // A record that cannot be read gives the defaults, and is replaced only at the end.
  write_file("PLOTSET.DAT", "EGA4\\0   HPGL1\\0  COM1:\\0        ten\n");
  EXPECT_EQ(run_pltcfg(" \x1b").exit.code, 254);
  EXPECT_EQ(read_file("PLOTSET.DAT"), "EGA4\\0   HPGL1\\0  COM1:\\0        ten\n");
  EXPECT_EQ(record_after(" \x1b\x1b"), kDefault);
  // So is a record cut short, or one of blanks only: their fields would be written back as
  // blank codes and zero lengths, pens and velocity.
  for (const char* damaged : {"EGA1\\0   HPLJ1\\0  LPT1:\\0        13.6      10.0    1\n", " \n"}) {
    write_file("PLOTSET.DAT", damaged);
    EXPECT_EQ(record_after(" \x1b\x1b"), kDefault) << damaged;
  }
  // A write that fails (here the name is taken by a folder) ends the run as a failure of the
  // run time and leaves what was there, without a temporary file beside it.
  std::filesystem::remove("PLOTSET.DAT");
  std::filesystem::create_directory("PLOTSET.DAT");
  write_file("PLOTSET.DAT/keep", "x");
  EXPECT_EQ(run_pltcfg(" \x1b\x1b").exit.code, 255);
  EXPECT_EQ(read_file("PLOTSET.DAT/keep"), "x");
  entries = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(".")) ++entries;
  EXPECT_EQ(entries, 1);
  std::filesystem::remove_all("PLOTSET.DAT");
  // An empty file is no settings.
  write_file("PLOTSET.DAT", "");
  EXPECT_EQ(record_after("  3\x1b"),
            "EGA2\\0   HPGL1\\0  COM1:\\0        10.0       8.0    0    0    0    1    1\n");
}

}  // namespace
}  // namespace pltcfg::test
