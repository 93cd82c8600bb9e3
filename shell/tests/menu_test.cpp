// Start-up, the module menu and the checks made before a module's options menu.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/tests/shell_fixture.h"

namespace shelltest {
namespace {

TEST_F(ShellTest, DisclaimerWaitsForAKeyInItsWindow) {
  EXPECT_EQ(run().code, 254);  // the script ends at the disclaimer's key
  EXPECT_EQ(at(2, 32, 16), "** DISCLAIMER **");
  EXPECT_EQ(b.attr_at(2, 32), 31);
  EXPECT_EQ(at(22, 28, 25), "Press Any Key to Continue");
  EXPECT_EQ(static_cast<unsigned char>(b.char_at(0, 19)), 0xC9);  // double-line frame corner
  EXPECT_EQ(static_cast<unsigned char>(b.char_at(23, 62)), 0xBC);
  EXPECT_EQ(at(9, 22, 35), "  a) makes any warranty, express or");
  EXPECT_FALSE(b.cursor_visible());
}

TEST_F(ShellTest, ModuleMenuScreen) {
  keys(" ");
  EXPECT_EQ(run().code, 254);
  EXPECT_EQ(at(2, 23, 37), "  M A I N   M E N U   F O R   T H E  ");
  EXPECT_EQ(at(4, 23, 37), "          Z O R P   C O D E          ");
  const std::vector<std::pair<int, std::string>> names{
      {10, "FENQAL"}, {11, "TUBRA "}, {13, "LOXVIN"}, {14, "DRELAN"}, {15, "EXIT  "}};
  for (const auto& [row, name] : names) EXPECT_EQ(at(row, 18, 6), name) << row;
  EXPECT_EQ(at(10, 15, 47), "   FENQAL  Modified version of the FENQA code  ");
  EXPECT_EQ(at(12, 15, 47), "            (non-interfering) production wells ");
  // The legend with the two arrow characters, in attribute 15.
  EXPECT_EQ(at(19, 17, 1), "[");
  EXPECT_EQ(b.char_at(19, 18), '\x18');
  EXPECT_EQ(b.char_at(19, 19), '\x19');
  EXPECT_EQ(at(19, 20, 40), "] move cursor , <Enter> to select option");
  EXPECT_EQ(b.attr_at(19, 17), 15);
  // The first item is the current one, the others stand in the menu's attribute.
  EXPECT_NE(b.attr_at(10, 18), 31);
  EXPECT_EQ(b.attr_at(11, 18), 31);
}

struct MenuCase {
  std::vector<kit::Key> keys;
  std::string title;  // of the options menu reached; empty for EXIT
};

TEST_F(ShellTest, ModuleMenuKeys) {
  using namespace kit::keys;
  const kit::Key letter_t{'t', false}, letter_x{'X', false}, blank{' ', false};
  const std::vector<MenuCase> cases{
      {{kEnter}, "-- FENQAL OPTION --"},
      {{kDown, kEnter}, "-- TUBRA OPTION --"},
      {{kDown, kDown, kEnter}, "-- LOXVIN OPTION --"},
      {{kEnd, kUp, kEnter}, "-- DRELAN OPTION --"},
      {{kEnd, kHome, kEnter}, "-- FENQAL OPTION --"},
      {{kDown, kDown, kDown, kDown, kEnter}, ""},
      {{kEnd, kEnter}, ""},
      // Letters choose nothing: T is not TUBRA.
      {{letter_t, letter_x, blank, kF1, kEnter}, "-- FENQAL OPTION --"},
  };
  all_children();
  for (const MenuCase& c : cases) {
    b = kit::HeadlessBackend();
    keys(" ");
    for (kit::Key k : c.keys) key(k);
    const kit::ProgramExit r = run();
    if (c.title.empty()) {
      EXPECT_EQ(r.code, 1);
      EXPECT_NE(r.text.find("EXECUTION OF ZORP COMPLETED"), std::string::npos);
    } else {
      EXPECT_EQ(r.code, 254);
      EXPECT_EQ(at(2, 31, c.title.size()), c.title);
    }
  }
  EXPECT_EQ(b.beeps(), 4);  // the last case: t, X, blank and F1 beep
}

TEST_F(ShellTest, ExitSkipsTheChecksAndEndsWithItsText) {
  memory = 0;  // no program files and no memory: EXIT must not care
  disk = 0;
  keys(" ");
  key(kit::keys::kEnd);
  key(kit::keys::kEnter);
  const kit::ProgramExit r = run();
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.text.find("Execution terminated : EXECUTION OF ZORP COMPLETED"), std::string::npos);
  EXPECT_EQ(b.beeps(), 0);
  for (int row = 0; row < kit::kRows; ++row) EXPECT_TRUE(row_blank_from(row, 0)) << row;
}

struct CheckCase {
  int editor_size;  // 0: the file is missing
  int engine_size;
  double memory;
  bool memory_message;
  bool files_message;
};

TEST_F(ShellTest, ProgramFileAndMemoryChecks) {
  const std::vector<CheckCase> cases{
      {200, 300, 300, false, false},  // equal passes
      {200, 300, 299, true, false},
      {300, 200, 8.0e9, false, false},  // more than 32 bits of memory passes
      {0, 300, 300, false, true},       // one file missing: its size does not count
      {0, 0, 0, false, true},           // none: nothing is required
      {200, 0, 100, true, true},        // both checks fail, one after the other
  };
  for (const CheckCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.editor_size << " " << c.engine_size << " " << c.memory);
    std::filesystem::remove(bin / "pretb");
    std::filesystem::remove(bin / "tubra");
    if (c.editor_size) sized_child("pretb", c.editor_size);
    if (c.engine_size) sized_child("tubra", c.engine_size);
    memory = c.memory;
    b = kit::HeadlessBackend();
    choose(2);
    if (c.memory_message && c.files_message) keys(" ");  // past the memory message
    EXPECT_EQ(run().code, 254);
    if (!c.memory_message && !c.files_message) {
      EXPECT_EQ(at(2, 31, 18), "-- TUBRA OPTION --");
      continue;
    }
    EXPECT_EQ(b.beeps(), c.memory_message && c.files_message ? 2 : 1);
    if (c.files_message) {
      EXPECT_EQ(at(20, 20, 37), "ERROR !! EXECUTABLE FILE(S) NOT FOUND");
      EXPECT_EQ(at(22, 8, 67),
                "Files PRETB.EXE and TUBRA.EXE must reside in the current directory!");
      EXPECT_EQ(at(24, 23, 29), " press any key to continue...");
      EXPECT_EQ(b.attr_at(20, 20), 12);
    } else {
      EXPECT_EQ(at(20, 15, 50), "AVAILABLE MEMORY (RAM) INSUFFICIENT TO RUN PROGRAM");
      EXPECT_EQ(at(21, 12, 49), "                  Available memory =>         299");
      EXPECT_EQ(at(22, 12, 49), "Memory required by selected module =>         300");
      EXPECT_EQ(at(23, 12, 49), "       Memory must be increased by =>           1");
      EXPECT_EQ(at(24, 17, 35), "      press any key to continue ...");
    }
  }
}

TEST_F(ShellTest, ProgramFileThatCannotBeExecutedCountsAsMissing) {
  all_children();
  std::filesystem::permissions(bin / "tubra", std::filesystem::perms::owner_read);
  choose(2);
  run();
  EXPECT_EQ(at(20, 20, 37), "ERROR !! EXECUTABLE FILE(S) NOT FOUND");
}

TEST_F(ShellTest, AfterAFailedCheckTheMenuRunsAgainOnACleanScreen) {
  child("prefnq");
  child("fenqal");  // FENQAL can run, TUBRA cannot
  choose(2);
  keys(" ");  // past the file message: the module menu again
  EXPECT_EQ(run().code, 254);
  for (int row = 20; row < kit::kRows; ++row) EXPECT_TRUE(row_blank_from(row, 5)) << row;
  EXPECT_EQ(at(11, 18, 5), "TUBRA");
  EXPECT_EQ(at(19, 21, 12), " move cursor");

  b = kit::HeadlessBackend();
  choose(2);
  keys(" ");
  key(kit::keys::kEnter);  // the first item is the current one again
  EXPECT_EQ(run().code, 254);
  EXPECT_EQ(at(2, 31, 19), "-- FENQAL OPTION --");
}

TEST_F(ShellTest, LowDiskWarningBelowHalfAMillionBytes) {
  all_children();
  for (const double free : {500000.0, 499999.0, 1.0e12, 0.0}) {
    SCOPED_TRACE(free);
    disk = free;
    b = kit::HeadlessBackend();
    choose(2);
    EXPECT_EQ(run().code, 254);
    if (free >= 500000.0) {
      EXPECT_EQ(at(2, 31, 18), "-- TUBRA OPTION --");
      EXPECT_EQ(b.beeps(), 0);
      continue;
    }
    EXPECT_EQ(at(20, 9, 64), "WARNING!! CURRENTLY LESS THAN 500K BYTES OF DISK SPACE AVAILABLE");
    EXPECT_EQ(at(21, 9, 60), "ON CURRENT DRIVE.  YOU MAY NEED TO INCREASE AVAILABLE MEMORY");
    EXPECT_EQ(at(22, 9, 22), "PRIOR TO RUNNING ZORP.");
    EXPECT_EQ(at(24, 25, 29), " press any key to continue...");
  }
  // The warning only warns: a key goes on to the options menu.
  disk = 1000;
  b = kit::HeadlessBackend();
  choose(2);
  keys(" ");
  run();
  EXPECT_EQ(at(2, 31, 18), "-- TUBRA OPTION --");
}

}  // namespace
}  // namespace shelltest
