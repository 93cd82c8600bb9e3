// Whole PAVRIK runs: the three ways to a grid, the files written, what did not fit, the
// refusals that keep a run from a conversion it cannot make, quitting and the help.
#include <gtest/gtest.h>

#include <filesystem>

#include "tools/pavrik/pavrik.h"
#include "tools/pavrik/tests/session.h"

namespace pavrik::test {
namespace {

using kit::keys::kEsc;
using kit::keys::kPgDn;
using kit::keys::kPgUp;
using testsupport::read_file;
using testsupport::write_file;

constexpr const char* kHeader =
    " LIST OF POINTS IN X,Y,Z FORMAT HEAD FILE THAT COULD NOT\n"
    " BE MATCHED TO GRID NODAL POINT\n\n";

// The 3 x 2 crossings of x 0, 10, 20 and y 0, 5, shuffled, blanks and commas mixed.
constexpr const char* kCrossings = "20 5 123\n0,0,111\n10 5 122\n20 0 113\n0 5 121\n10,0,112\n";
constexpr const char* kCrossingHeads =
    "    1   111.000    2   112.000    3   113.000    4   121.000    5   122.000\n"
    "    6   123.000\n";

// The grid screen for a uniform grid of 2 rows and 3 columns over x 0..20, y 0..5.
std::vector<kit::Key> uniform_3x2() { return key_script({"2\r3\ry\r0\r20\r0\r5\r", "n"}); }

std::vector<kit::Key> operator+(std::vector<kit::Key> a, const std::vector<kit::Key>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST(PavrikSession, UniformGridOfCrossings) {
  testsupport::TempDir dir;
  write_file("HEADS.TXT", kCrossings);
  const Session r = run_pavrik(to_grid(2, "HEADS.TXT", "OUT.DAT", 1) + uniform_3x2());
  EXPECT_EQ(r.exit.code, 0);
  EXPECT_EQ(read_file("OUT.DAT"), kCrossingHeads);
  EXPECT_EQ(read_file("WARNING.DAT"), kHeader);
  EXPECT_FALSE(std::filesystem::exists("GRID.SAV"));
  ASSERT_NE(r.find(8, 25, "HEAD FILE TRANSFORMATION OPTIONS"), nullptr);
  ASSERT_NE(r.find(7, 3, "      NAME OF HEAD FILE IN X,Y,Z FORMAT:"), nullptr);
  ASSERT_NE(r.find(8, 25, "MODEL (GRID) TYPE SELECTION"), nullptr);
  const Shot* grid = r.find(4, 6, "FINITE ELEMENT OR MESH-CENTERED FINITE DIFFERENCE GRID");
  ASSERT_NE(grid, nullptr);
  EXPECT_TRUE(grid->shows(2, 35, "-- PAVRIK --"));
  EXPECT_EQ(grid->attr(2, 35), 28);
  EXPECT_NE(r.last_screen.find("NORMAL COMPLETION OF PAVRIK PROGRAM"), std::string::npos);
  EXPECT_NE(r.last_screen.find("=> The hydraulic head values in the file OUT.DAT"),
            std::string::npos);
}

TEST(PavrikSession, TypedBlockCentredGridIsSavedAndReadBack) {
  testsupport::TempDir dir;
  write_file("MID.TXT", "20 35 4.5\n5 10 1.5\n20 10 2.5\n5 35 3.5\n");
  const std::vector<kit::Key> typed =
      key_script({"3\r3\rn\r0\r30\r0\r50\rn\r", "n", "0\r10\r30\r", "n", "0\r20\r50\r", "n"});
  const Session r = run_pavrik(to_grid(2, "MID.TXT", "OUT.DAT", 2) + typed);
  EXPECT_EQ(r.exit.code, 0);
  EXPECT_EQ(read_file("OUT.DAT"), "    1     1.500    2     2.500    3     3.500    4     4.500\n");
  const std::string grid_sav = read_file("GRID.SAV");
  EXPECT_EQ(grid_sav,
            "    3\n          0.0E+00\n             10.0\n             30.0\n"
            "    3\n          0.0E+00\n             20.0\n             50.0\n");
  ASSERT_NE(r.find(3, 24, "COLUMN GRID-LINE COORDINATES"), nullptr);
  EXPECT_NE(r.last_screen.find("   finite difference grid is contained in the file"),
            std::string::npos);
  EXPECT_NE(r.last_screen.find("             GRID.SAV"), std::string::npos);

  // The same grid from the file just written, under another name.
  std::filesystem::rename("GRID.SAV", "MY.GRD");
  const Session again = run_pavrik(to_grid(2, "MID.TXT", "OUT2.DAT", 2) +
                                   key_script({"3\r3\rn\r0\r30\r0\r50\ry\rMY.GRD\r", "n"}));
  EXPECT_EQ(again.exit.code, 0);
  EXPECT_EQ(read_file("OUT2.DAT"), read_file("OUT.DAT"));
  EXPECT_NE(again.last_screen.find("MY.GRD"), std::string::npos);
}

TEST(PavrikSession, PostprocessorRows) {
  testsupport::TempDir dir;
  write_file("POST.TXT", "5 15 10\n15 15 11\n25 15 12\n5 5 20\n15 5 21\n25 5 22\n");
  const Session r = run_pavrik(to_grid(1, "POST.TXT", "OUT.DAT", 0) +
                               key_script({"3\r4\ry\r0\r30\r0\r20\r", "n"}));
  EXPECT_EQ(r.exit.code, 0);
  EXPECT_EQ(read_file("OUT.DAT"),
            "    1    20.000    2    21.000    3    22.000    4    10.000    5    11.000\n"
            "    6    12.000\n");
  EXPECT_FALSE(std::filesystem::exists("WARNING.DAT"));
  ASSERT_NE(r.find(4, 12, "BLOCK-CENTERED FINITE DIFFERENCE GRID SPECIFICATION"), nullptr);
}

TEST(PavrikSession, WhatDidNotFitIsReported) {
  testsupport::TempDir dir;
  // One point on no column: listed, the heads still written, no completion screen.
  write_file("HEADS.TXT", std::string(kCrossings) + "123.4567 456.7891 12.3456\n");
  Session r = run_pavrik(to_grid(2, "HEADS.TXT", "OUT.DAT", 1) + uniform_3x2() + key_script({" "}));
  EXPECT_EQ(r.exit.code, 0);
  EXPECT_EQ(read_file("OUT.DAT"), kCrossingHeads);
  EXPECT_EQ(read_file("WARNING.DAT"), std::string(kHeader) +
                                          "  x =      123.457   y =      456.789    head =       "
                                          "12.346\n");
  const Shot* warned = r.find(9, 27, "! WARNING !");
  ASSERT_NE(warned, nullptr);
  EXPECT_TRUE(warned->shows(11, 8, "Could not match  1 point(s) found in head file HEADS.TXT"));
  EXPECT_EQ(r.last_screen, std::string(25, '\n'));

  // A node no point reaches: nothing written over the old output, the nodes listed.
  write_file("OUT.DAT", "old\n");
  write_file("HEADS.TXT", "20 5 123\n0,0,111\n10 5 122\n20 0 113\n0 5 121\n0 0 999\n");
  r = run_pavrik(key_script({"2HEADS.TXT\rOUT.DAT\ry1"}) + uniform_3x2() + key_script({" "}));
  EXPECT_EQ(r.exit.code, 0);
  EXPECT_EQ(read_file("OUT.DAT"), "old\n");
  EXPECT_NE(read_file("WARNING.DAT").find("  node =     2   x =       10.000   y =        0.000"),
            std::string::npos);
  const Shot* headless = r.find(11, 8, "No head could be assigned to");
  ASSERT_NE(headless, nullptr);
  EXPECT_TRUE(headless->shows(11, 37, "    1"));
  EXPECT_EQ(r.last_screen, std::string(25, '\n'));
}

TEST(PavrikSession, StrayPointSendsBackToTheGridScreen) {
  testsupport::TempDir dir;
  write_file("HEADS.TXT", "0 0 1\n10 0 2\n20 0 3\n0 5 4\n10 7 5\n20 5 6\n");
  // After the error the grid screen shows the values entered; Esc, Q and a key end the run.
  const Session r = run_pavrik(to_grid(2, "HEADS.TXT", "OUT.DAT", 1) + uniform_3x2() +
                               key_script({" ", kEsc, "q", "x"}));
  EXPECT_EQ(r.exit.code, 0);
  const Shot* error = r.find(10, 8, "ERROR ENCOUNTERED WHILE PROCESSING HEAD FILE");
  ASSERT_NE(error, nullptr);
  EXPECT_TRUE(error->shows(13, 8, "y-coordinate of y =       7.00"));
  EXPECT_TRUE(error->shows(14, 8, "Corresponding x-coordinate is x =      10.00"));
  const Shot& back = *(error + 1);
  EXPECT_TRUE(back.shows(6, 57, "2 "));
  EXPECT_TRUE(back.shows(13, 57, "20.0"));
  EXPECT_FALSE(std::filesystem::exists("OUT.DAT"));
  EXPECT_FALSE(std::filesystem::exists("WARNING.DAT"));
  EXPECT_NE(r.last_screen.find("EXECUTION OF PAVRIK PROGRAM HALTED -"), std::string::npos);
}

TEST(PavrikSession, RefusalsKeepTheRunFromABadConversion) {
  testsupport::TempDir dir;
  write_file("HEADS.TXT", kCrossings);
  write_file("EMPTY.TXT", "");
  write_file("OLD.DAT", "old\n");
  const std::vector<kit::Key> keys =
      key_script({kEsc,
                  "p",  // the option menu cannot be left before a choice
                  "2",
                  kPgDn,  // nor the file-name screen without an input file
                  "NONE.TXT\r",
                  " ",  // FILE NOT FOUND
                  "EMPTY.TXT\r",
                  " ",  // FILE EMPTY
                  kit::keys::kDel,
                  "HEADS.TXT\r",
                  kPgDn,  // nor without an output name
                  "\r",   // a blank output name beeps
                  "GRID.SAV\r",
                  " ",  // names the converter writes itself
                  kit::keys::kDel,
                  "WARNING.DAT\r",
                  " ",
                  kit::keys::kDel,
                  "OLD.DAT\r",
                  "x",
                  "n",  // an existing file, not replaced
                  kit::keys::kDel,
                  "OUT.DAT\r",
                  "1",
                  kPgDn,  // the grid screen cannot be left without a grid
                  "2\r3\ry\r0\r20\r0\r5\r",
                  "n"});
  const Session r = run_pavrik(keys);
  EXPECT_EQ(r.exit.code, 0);
  EXPECT_EQ(read_file("OUT.DAT"), kCrossingHeads);
  EXPECT_EQ(read_file("OLD.DAT"), "old\n");
  EXPECT_NE(r.find(8, 44, "FILE NOT FOUND!  press any key..."), nullptr);
  EXPECT_NE(r.find(8, 44, "FILE EMPTY!  press any key..."), nullptr);
  EXPECT_NE(r.find(12, 15, "NAME OF A FILE PAVRIK ALSO USES!  press any key..."), nullptr);
  EXPECT_NE(r.find(12, 15, "Overwrite existing file (Y/N)?"), nullptr);
  // Esc-P, PgDn, PgDn, Enter on a blank name, x at the question and PgDn on the grid screen;
  // the refusals with a message beep as well.
  EXPECT_EQ(r.beeps, 11);
  EXPECT_NE(r.last_screen.find("NORMAL COMPLETION OF PAVRIK PROGRAM"), std::string::npos);
}

// Grid lines at map coordinates with decimals meet the points typed with the same digits,
// whether the lines are typed as a uniform grid's extent or read from a grid-line file.
TEST(PavrikSession, MapCoordinatesMeetTheirLines) {
  const struct {
    const char* x0;
    const char* x1;
    bool from_file;
  } cases[] = {{"50000.1", "50100.1", false},
               {"500000.3", "5000000.3", false},
               {"500000.3", "5000000.3", true}};
  for (const auto& c : cases) {
    testsupport::TempDir dir;
    const std::string x0 = c.x0, x1 = c.x1;
    write_file("IN.DAT", x0 + " 0 1\n" + x1 + " 0 2\n" + x0 + " 100 3\n" + x1 + " 100 4\n");
    write_file("G.GRD", "2\n" + x0 + "\n" + x1 + "\n2\n0\n100\n");
    const std::string grid = "2\r2\r" + std::string(c.from_file ? "n" : "y") + "\r" + x0 + "\r" +
                             x1 + "\r0\r100\r" + (c.from_file ? "y\rG.GRD\r" : "");
    const Session r = run_pavrik(key_script({"2IN.DAT\rOUT.DAT\r1", grid, "n"}));
    EXPECT_EQ(r.exit.code, 0) << x1;
    EXPECT_EQ(read_file("OUT.DAT"),
              "    1     1.000    2     2.000    3     3.000    4     4.000\n")
        << x1 << (c.from_file ? " from the file" : "");
    EXPECT_EQ(read_file("WARNING.DAT"), kHeader) << x1;
  }
}

// Heads no engine can use (a model's marker for inactive cells) are listed with the nodes
// without a head, and nothing is written, for both kinds of listing.
TEST(PavrikSession, InactiveCellMarkersAreNotWritten) {
  testsupport::TempDir dir;
  write_file("OUT.DAT", "old\n");
  write_file("HEADS.TXT", testsupport::replaced(kCrossings, "10 5 122", "10 5 1.0E+30"));
  Session r =
      run_pavrik(key_script({"2HEADS.TXT\rOUT.DAT\ry1"}) + uniform_3x2() + key_script({" "}));
  EXPECT_EQ(r.exit.code, 0);
  EXPECT_EQ(read_file("OUT.DAT"), "old\n");
  EXPECT_EQ(read_file("WARNING.DAT"),
            std::string(kHeader) +
                "\n GRID NODES WITHOUT A HEAD (NO POINT, OR A HEAD TOO LARGE)\n\n"
                "  node =     5   x =       10.000   y =        5.000\n");
  ASSERT_NE(r.find(11, 8, "No head could be assigned to"), nullptr);

  write_file("POST.TXT", "5 15 10\n15 15 -1.0E+30\n25 15 12\n5 5 20\n15 5 21\n25 5 22\n");
  r = run_pavrik(key_script({"1POST.TXT\rOUT.DAT\ry", "3\r4\ry\r0\r30\r0\r20\r", "n", " "}));
  EXPECT_EQ(r.exit.code, 0);
  EXPECT_EQ(read_file("OUT.DAT"), "old\n");
  EXPECT_NE(read_file("WARNING.DAT").find("  node =     5   x =       15.000   y =       15.000"),
            std::string::npos);
}

TEST(PavrikSession, SmallHeadsKeepTheirDigits) {
  testsupport::TempDir dir;
  write_file("HEADS.TXT",
             testsupport::replaced(testsupport::replaced(kCrossings, "0,0,111", "0,0,0.0123"),
                                   "10,0,112", "10,0,1E-5"));
  const Session r = run_pavrik(to_grid(2, "HEADS.TXT", "OUT.DAT", 1) + uniform_3x2());
  EXPECT_EQ(r.exit.code, 0);
  EXPECT_EQ(read_file("OUT.DAT"),
            "    1    0.0123    2   0.00001    3   113.000    4   121.000    5   122.000\n"
            "    6   123.000\n");
}

// The warning screen's key comes before the output is written: a run stopped there leaves no
// output and keeps an old one.
TEST(PavrikSession, RunStoppedAtTheWarningWritesNoOutput) {
  testsupport::TempDir dir;
  write_file("HEADS.TXT", std::string(kCrossings) + "123.4567 456.7891 12.3456\n");
  Session r = run_pavrik(to_grid(2, "HEADS.TXT", "OUT.DAT", 1) + uniform_3x2());
  ASSERT_NE(r.find(9, 27, "! WARNING !"), nullptr);
  EXPECT_FALSE(std::filesystem::exists("OUT.DAT"));
  write_file("OUT.DAT", "old\n");
  r = run_pavrik(key_script({"2HEADS.TXT\rOUT.DAT\ry1"}) + uniform_3x2());
  ASSERT_NE(r.find(9, 27, "! WARNING !"), nullptr);
  EXPECT_EQ(read_file("OUT.DAT"), "old\n");
}

// Listings with a value that is no number, or an empty field, end on the error screen with the
// file's name and the line, and send the run back to the file names.
TEST(PavrikSession, BadLinesOfAListing) {
  const struct {
    const char* text;
    const char* line;
  } cases[] = {{"0 0 111\n10 NaN 112\n", "line       2"},
               {"0 0 inf\n", "line       1"},
               {"0 0 111\n10,,0,112\n20 0 113\n", "line       2"}};
  for (const auto& c : cases) {
    testsupport::TempDir dir;
    write_file("BAD.TXT", c.text);
    const Session r = run_pavrik(to_grid(2, "BAD.TXT", "OUT.DAT", 1) + uniform_3x2() +
                                 key_script({" ", kEsc, "q", "x"}));
    EXPECT_EQ(r.exit.code, 0) << c.text;
    const Shot* error = r.find(5, 8, "ERROR READING HEAD FILE !!");
    ASSERT_NE(error, nullptr) << c.text;
    EXPECT_TRUE(error->shows(7, 8, "BAD.TXT")) << c.text;
    EXPECT_TRUE(error->shows(8, 8, c.line)) << c.text;
    EXPECT_TRUE((error + 1)->shows(7, 44, "BAD.TXT")) << c.text;
    EXPECT_FALSE(std::filesystem::exists("OUT.DAT")) << c.text;
  }
}

// Output names that name a file the converter also writes, written another way, and names it
// cannot write under, are refused on the file-name screen; PgDn cannot pass them either.
TEST(PavrikSession, OutputNamesRefusedAsFiles) {
  testsupport::TempDir dir;
  write_file("HEADS.TXT", kCrossings);
  write_file("GRID.SAV", "kept\n");
  std::filesystem::create_directory("SUB");
  std::filesystem::create_directory_symlink(".", "HERE");
  // Links to files not there yet: the warning list of this first run, a file in no folder.
  std::filesystem::create_symlink("WARNING.DAT", "TO_WARN");
  std::filesystem::create_symlink("nodir/x.dat", "TO_NODIR");
  std::vector<kit::Key> keys = key_script({"2HEADS.TXT\r"});
  for (const char* name :
       {"./GRID.SAV", "SUB/../GRID.SAV", "./WARNING.DAT", "HERE/WARNING.DAT", "TO_WARN"})
    keys = keys + key_script({name, "\r", " ", kit::keys::kDel});
  for (const char* name : {".", "SUB", "nodir/x.dat", "TO_NODIR"})
    keys = keys + key_script({name, "\r", " ", kPgDn, kit::keys::kDel});
  const Session r = run_pavrik(keys + key_script({"OUT.DAT\r1"}) + uniform_3x2());
  EXPECT_EQ(r.exit.code, 0);
  EXPECT_EQ(read_file("OUT.DAT"), kCrossingHeads);
  EXPECT_EQ(read_file("GRID.SAV"), "kept\n");
  EXPECT_EQ(read_file("WARNING.DAT"), kHeader);
  EXPECT_NE(r.find(12, 15, "NAME OF A FILE PAVRIK ALSO USES!  press any key..."), nullptr);
  const Shot* unwritable = r.find(11, 44, "CANNOT WRITE FILE!  press any key...");
  ASSERT_NE(unwritable, nullptr);
  EXPECT_EQ(unwritable->attr(11, 44), 12);
  // Each refusal beeps, and so does each PgDn past an unwritable name.
  EXPECT_EQ(r.beeps, 13);
  // A path from the root names the file as its own name does.
  EXPECT_TRUE(same_file((std::filesystem::current_path() / "GRID.SAV").string(), "GRID.SAV"));
  EXPECT_FALSE(same_file("SUB/GRID.SAV", "GRID.SAV"));
}

// PgDn refused on the grid-line file's name: the grid screen comes again with its values.
TEST(PavrikSession, RefusedStepShowsTheGridValues) {
  testsupport::TempDir dir;
  write_file("HEADS.TXT", kCrossings);
  const std::vector<kit::Key> keys =
      to_grid(2, "HEADS.TXT", "OUT.DAT", 1) + key_script({"2\r3\rn\r0\r20\r0\r5\ry\r", kPgDn});
  const Session r = run_pavrik(keys + key_script({kEsc, "q", "x"}));
  ASSERT_GT(r.shots.size(), keys.size());
  const Shot& again = r.shots[keys.size()];  // the screen the key after PgDn was read on
  EXPECT_TRUE(again.shows(6, 57, "2 "));
  EXPECT_TRUE(again.shows(7, 57, "3 "));
  EXPECT_TRUE(again.shows(10, 57, "N"));
  EXPECT_TRUE(again.shows(13, 57, "20.0"));
  EXPECT_TRUE(again.shows(15, 57, "5.0"));
}

TEST(PavrikSession, StepsBackKeepTheValues) {
  testsupport::TempDir dir;
  write_file("HEADS.TXT", kCrossings);
  // PgUp on the model type goes back to the names, which are shown and taken with Enter;
  // PgUp on the grid screen goes back to the model type.
  const Session r =
      run_pavrik(key_script({"2HEADS.TXT\rOUT.DAT\r", kPgUp, "\r\r1", kPgUp, "1"}) + uniform_3x2());
  EXPECT_EQ(r.exit.code, 0);
  EXPECT_EQ(read_file("OUT.DAT"), kCrossingHeads);
}

TEST(PavrikSession, OptionMenuLeftOnlyOnceAnOptionWasChosen) {
  testsupport::TempDir dir;
  // At the first start Esc, P beeps and keeps the menu; after a step back from the names it
  // ends the run, leaving the screen as it was.
  const Session r = run_pavrik(key_script({kEsc, "p", "2", kPgUp, kEsc, "p"}));
  EXPECT_EQ(r.exit.code, 0);
  EXPECT_EQ(r.beeps, 1);
  EXPECT_NE(r.last_screen.find("HEAD FILE TRANSFORMATION OPTIONS"), std::string::npos);
  EXPECT_NE(r.last_screen.find("(H)ELP      (N)EXT      (P)REVIOUS      (Q)UIT"),
            std::string::npos);
}

TEST(PavrikSession, HelpPagesOfTheGridScreen) {
  testsupport::TempDir dir;
  write_file("HEADS.TXT", kCrossings);
  // Help on the rows field: page 1, page 2, Esc; the field again, then the grid.
  const Session r = run_pavrik(to_grid(2, "HEADS.TXT", "OUT.DAT", 1) +
                               key_script({kEsc, "h", " ", kEsc}) + uniform_3x2());
  EXPECT_EQ(r.exit.code, 0);
  const Shot* page1 = r.find(4, 6, "Number of Grid-Line Rows:");
  ASSERT_NE(page1, nullptr);
  EXPECT_TRUE(page1->shows(2, 33, "PAVRIK  HELP"));
  EXPECT_TRUE(page1->shows(22, 8, "        Press any key to continue HELP <ESC=abort>"));
  ASSERT_NE(r.find(4, 6, "Definition of Gridline Coordinates:"), nullptr);
  EXPECT_EQ(r.find(4, 6, "Minimum and Maximum X- and Y-Coordinates:"), nullptr);
  EXPECT_EQ(read_file("OUT.DAT"), kCrossingHeads);
}

}  // namespace
}  // namespace pavrik::test
