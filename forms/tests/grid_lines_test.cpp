// The grid-line screens, the grid-line file reader of both programs and the GRID.SAV writer.
#include "forms/grid_lines.h"

#include <gtest/gtest.h>

#include "harness.h"
#include "keys.h"
#include "testsupport/testsupport.h"

namespace {

using formtest::Recorder;
using formtest::seq;
using testsupport::read_file;
using testsupport::write_file;
namespace keys = kit::keys;

// Storage for one grid: line counts, 1-based line tables and the extent.
struct Grid {
  int ncols = 0, nrows = 0;
  forms::GridLineTable x{}, y{};
  float xmin = 0, xmax = 0, ymin = 0, ymax = 0;
  // Hands out references to the members, so a reader's changes land in this object, which must
  // outlive the result.
  forms::GridRefs refs() { return {ncols, nrows, x, y, xmin, xmax, ymin, ymax}; }
};

Grid grid_of(std::initializer_list<float> xs, std::initializer_list<float> ys) {
  Grid g;
  for (float v : xs) g.x(++g.ncols) = v;
  for (float v : ys) g.y(++g.nrows) = v;
  g.xmin = g.x(1);
  g.xmax = g.x(g.ncols);
  g.ymin = g.y(1);
  g.ymax = g.y(g.nrows);
  return g;
}

// Bounds as an engine might put them: lines within 1000 in magnitude, an extent 1 wide or more.
const forms::GridBounds kBounds{
    [](float v) { return v > 1000 || v < -1000 ? "GRID BEYOND 1000" : ""; },
    [](float lo, float hi) { return hi - lo < 1 ? "STUDY AREA WIDTH BELOW 1" : ""; }};

// Result of one file read. The code starts at -1, which none of the cases expects, and the screen
// stays empty when no key was read.
struct FileRun {
  int code = -1;
  std::vector<std::string> screen;  // the screen at the first key read (the error screen)
};

// Reads GRID.IN from the current directory into `g`. The single blank in the script answers the
// "press any key" of an error screen; a read that succeeds asks for no key and leaves no shot, so
// callers look at the screen only after a refusal.
FileRun read_with(const forms::GridPolicy& policy, Grid& g, const forms::GridBounds& bounds = {}) {
  Recorder b;
  b.push_text(" ");
  FileRun r;
  formtest::run(b, [&](forms::Forms& f) {
    r.code = forms::read_grid_file(f, "GRID.IN", g.refs(), policy, bounds);
  });
  // Shots are taken when a key is read, so the first one holds the error screen while it still
  // waits.
  if (!b.shots.empty()) {
    for (int row = 0; row < 25; ++row) r.screen.push_back(b.shots[0].at(row, 0, 80));
  }
  return r;
}

// What the writer puts out must read back to the same floats, since both readers' results are
// compared with EXPECT_EQ and not within a tolerance.
TEST(GridFile, GridSavRoundTripsExactlyThroughBothReaders) {
  testsupport::TempDir dir;
  // Lines that a seven-digit writer would move: 1234567.8 is 1234567.75 as a float.
  Grid g = grid_of({0.0f, 0.05f, 125.5f, 123456.7f, 1234567.8f, 2.5e6f}, {-10.0f, 0.0f, 1.0e-3f});
  ASSERT_EQ(forms::write_grid_file("GRID.SAV", g.refs()), 0);
  // Counts take 5 columns and coordinates 17, one to a record, columns before rows. 1234567.8
  // needs eight digits to survive and comes out as 1.2345678E+06.
  EXPECT_EQ(read_file("GRID.SAV"),
            "    6\n"
            "          0.0E+00\n"
            "          5.0E-02\n"
            "            125.5\n"
            "         123456.7\n"
            "    1.2345678E+06\n"
            "          2.5E+06\n"
            "    3\n"
            "            -10.0\n"
            "          0.0E+00\n"
            "          1.0E-03\n");
  std::filesystem::rename("GRID.SAV", "GRID.IN");

  // Starts empty: the editor's policy takes the counts and the extent from the file.
  Grid editor;
  EXPECT_EQ(read_with(forms::kEditorGrid, editor).code, 0);
  ASSERT_EQ(editor.ncols, 6);
  ASSERT_EQ(editor.nrows, 3);
  for (int i = 1; i <= 6; ++i) EXPECT_EQ(editor.x(i), g.x(i)) << i;
  for (int j = 1; j <= 3; ++j) EXPECT_EQ(editor.y(j), g.y(j)) << j;
  EXPECT_EQ(editor.xmin, 0.0f);
  EXPECT_EQ(editor.xmax, 2.5e6f);
  EXPECT_EQ(editor.ymin, -10.0f);
  EXPECT_EQ(editor.ymax, 1.0e-3f);

  // The converter checks the file against the counts and extent typed again.
  Grid converter;
  // The converter's policy compares instead of taking over, so counts and extent are set
  // beforehand. `xmin` needs no line, as its default 0 is already the first column.
  converter.ncols = 6;
  converter.nrows = 3;
  converter.xmax = 2.5e6f;
  converter.ymin = -10.0f;
  converter.ymax = 1.0e-3f;
  EXPECT_EQ(read_with(forms::kConverterGrid, converter).code, 0);
  for (int i = 1; i <= 6; ++i) EXPECT_EQ(converter.x(i), g.x(i)) << i;
}

TEST(GridFile, WriteReplacesTheOldFileOrKeepsIt) {
  testsupport::TempDir dir;
  Grid g = grid_of({0, 10}, {0, 5});
  write_file("GRID.SAV", "old\n");
  ASSERT_EQ(forms::write_grid_file("GRID.SAV", g.refs()), 0);
  EXPECT_EQ(read_file("GRID.SAV").substr(0, 6), "    2\n");
  // A target that cannot be replaced: the write fails and leaves no temporary file behind.
  std::filesystem::create_directory("DIR.SAV");
  // With a file inside, the directory cannot be removed the way an empty one could, so it stays in
  // the way of the new file.
  write_file("DIR.SAV/keep", "x");
  EXPECT_NE(forms::write_grid_file("DIR.SAV", g.refs()), 0);
  int entries = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(".")) ++entries;
  // GRID.SAV and DIR.SAV. The iterator does not go into DIR.SAV, so a third entry could only be a
  // leftover temporary file.
  EXPECT_EQ(entries, 2);
}

// A file refused late has already given good columns: "2, 0, 10, 0" fails at the row count, and
// the grid must still have its 3 old columns. The reader therefore may store nothing until the
// whole file has passed.
TEST(GridFile, EditorRefusalsLeaveTheGridAsItWas) {
  const struct {
    const char* file;
    int code;
    // A null pointer marks the early end of the file, which shares code 7 with an unreadable
    // record but shows a screen of its own.
    const char* line7;  // the text at (7, 10), or the end-of-file heading at (5, 8)
    const char* line8;
  } cases[] = {
      {"0\n", 1, "Number of grid-line columns less than or equal to zero", ""},
      {"-1\n", 1, "Number of grid-line columns less than or equal to zero", ""},
      {"56\n", 2, "Number of grid-line columns greater than 55 (max allowable=55)", ""},
      {"1\n5.0\n", 8, "Number of grid-line columns less than 2 (min allowable=2)", ""},
      {"4\n0\n10\n20\n20\n", 3, "Grid-line column coordinate out of sequence-",
       "  coordinates must be in ascending order!"},
      {"2\n0\n10\n0\n", 4, "Number of grid-line rows less than or equal to zero", ""},
      {"2\n0\n10\n56\n", 5, "Number of grid-line rows greater than 55 (max allowable=55)", ""},
      {"2\n0\n10\n3\n5\n4\n6\n", 6, "Grid-line row coordinate out of sequence-",
       "  coordinates must be in ascending order!"},
      {"2\n0\nabc\n", 7, "Error reading grid file- check file contents", ""},
      {"2.\n0\n10\n", 7, "Error reading grid file- check file contents", ""},
      {"2\n0\n10\n", 7, nullptr, nullptr},  // ends after the x values
  };
  for (const auto& c : cases) {
    testsupport::TempDir dir;
    write_file("GRID.IN", c.file);
    Grid g = grid_of({1, 2, 3}, {4, 5});
    // No bounds are given here, so the refusals come from the policy's own checks.
    const FileRun r = read_with(forms::kEditorGrid, g);
    EXPECT_EQ(r.code, c.code) << c.file;
    ASSERT_FALSE(r.screen.empty());
    if (c.line7 != nullptr) {
      EXPECT_EQ(r.screen[5].substr(10, 32), "ERROR READING GRID INPUT FILE !!");
      EXPECT_EQ(r.screen[7].substr(10, std::string(c.line7).size()), c.line7) << c.file;
      EXPECT_EQ(r.screen[8].substr(10, std::string(c.line8).size()), c.line8) << c.file;
      EXPECT_EQ(r.screen[10].substr(10, 28), "press any key to continue...");
    } else {
      EXPECT_EQ(r.screen[5].substr(8, 30), "UNEXPECTED END OF FILE ENCOUNT");
      EXPECT_EQ(r.screen[8].substr(10, 28), "press any key to continue...");
    }
    // Counts, lines and extent as they were.
    EXPECT_EQ(g.ncols, 3);
    EXPECT_EQ(g.nrows, 2);
    EXPECT_EQ(g.x(2), 2.0f);
    EXPECT_EQ(g.xmin, 1.0f);
    EXPECT_EQ(g.xmax, 3.0f);
  }
}

TEST(GridFile, EditorReadsTheFirstNumberOfEachRecord) {
  testsupport::TempDir dir;
  // What follows the first number is ignored, be it text, a second number or one after a comma,
  // and the blank record is skipped: the columns are 100 and 300, not 100 and 200. Reading stops
  // after the second row, so the last record does no harm.
  write_file("GRID.IN", "2  columns\n100.0 200.0\n\n300.0,7\n2\n-5\n5 extra\nnot read\n");
  Grid g;
  EXPECT_EQ(read_with(forms::kEditorGrid, g).code, 0);
  EXPECT_EQ(g.x(1), 100.0f);
  EXPECT_EQ(g.x(2), 300.0f);
  EXPECT_EQ(g.xmax, 300.0f);
  EXPECT_EQ(g.ymin, -5.0f);
  EXPECT_EQ(g.ymax, 5.0f);
}

// The limits themselves pass: -1000 and 1000 are taken, 1000.1 is not. In the rows 0 and 0.99 each
// line is within bounds and only their distance is refused, which takes both ends to know.
TEST(GridFile, BoundsRefuseLinesAndExtentWithTheirReason) {
  const struct {
    const char* file;
    int code;
    const char* line7;
  } cases[] = {
      {"2\n-1000\n1000\n2\n0\n1\n", 0, nullptr},
      {"2\n-1000\n1000.1\n2\n0\n1\n", forms::kGridBeyondBounds, "GRID BEYOND 1000"},
      {"2\n0\n10\n2\n-1001\n0\n", forms::kGridBeyondBounds, "GRID BEYOND 1000"},
      {"2\n0\n10\n2\n0\n0.99\n", forms::kGridBeyondBounds, "STUDY AREA WIDTH BELOW 1"},
      // The policy's own checks come first.
      {"2\n0\n0\n", 3, "Grid-line column coordinate out of sequence-"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    testsupport::TempDir dir;
    write_file("GRID.IN", c.file);
    Grid g = grid_of({1, 2, 3}, {4, 5});
    const FileRun r = read_with(forms::kEditorGrid, g, kBounds);
    EXPECT_EQ(r.code, c.code);
    // An accepted file replaces the grid, giving 2 columns from -1000; a refused one leaves the 3
    // columns from 1.
    EXPECT_EQ(g.ncols, c.code == 0 ? 2 : 3);
    EXPECT_EQ(g.xmin, c.code == 0 ? -1000.0f : 1.0f);
    if (c.code == 0) continue;
    ASSERT_FALSE(r.screen.empty());
    EXPECT_EQ(r.screen[5].substr(10, 32), "ERROR READING GRID INPUT FILE !!");
    // The extra blank checks that nothing follows the reason on its row.
    EXPECT_EQ(r.screen[7].substr(10, std::string(c.line7).size() + 1), c.line7 + std::string(" "));
    EXPECT_EQ(r.screen[10].substr(10, 28), "press any key to continue...");
  }
}

// The converter numbers its refusals differently from the editor: 3 is a wrong row count here and
// a column out of order there. "3, -1" stops at the line below XMIN although the file ends right
// after it, so each line is held against the extent as it is read. Order is checked before the
// ends: rows 5 and 5 give 13, although the first is not YMIN either.
TEST(GridFile, ConverterChecksCountsExtentAndOrder) {
  // Typed: 3 columns over 0..20, 2 rows over 0..5.
  const struct {
    const char* file;
    int code;
    const char* line7;
  } cases[] = {
      {"3\n0\n10\n20\n2\n0\n5\n", 0, nullptr},
      {"x\n", 1, "                                            "},
      {"4\n", 2, "Number of columns specified in grid file incorrect"},
      {"3\n-1\n", 4, "Gridline row coordinate less than than XMIN"},
      {"3\n0\n21\n", 5, "Gridline row coordinate greater than XMAX"},
      {"3\n0.000001\n10\n20\n", 6, "First gridline column coordinate not equal to XMIN"},
      {"3\n0\n10\n19.99\n", 7, "Last gridline column coordinate not equal to XMAX"},
      {"3\n0\n10\n10\n", 12, "Grid-line column coordinate out of sequence-"},
      {"3\n0\n10\n20\n3\n", 3, "Number of rows specified in grid file incorrect"},
      {"3\n0\n10\n20\n2\n-1\n", 8, "Gridline row coordinate less than than YMIN"},
      {"3\n0\n10\n20\n2\n0\n6\n", 9, "Gridline row coordinate greater than YMAX"},
      {"3\n0\n10\n20\n2\n1\n5\n", 10, "First gridline row coordinate not equal to YMIN"},
      {"3\n0\n10\n20\n2\n0\n4\n", 11, "Last gridline row coordinate not equal to YMAX"},
      {"3\n0\n10\n20\n2\n5\n5\n", 13, "Grid-line row coordinate out of sequence-"},
      {"3\n0\n10\n20\n", 1, nullptr},  // ends after the x values: the end-of-file screen
  };
  for (const auto& c : cases) {
    testsupport::TempDir dir;
    write_file("GRID.IN", c.file);
    // The typed grid differs from a good file only in its middle column, 7 against 10, so that
    // line tells whether the file's lines were stored.
    Grid g = grid_of({0, 7, 20}, {0, 5});
    const FileRun r = read_with(forms::kConverterGrid, g);
    EXPECT_EQ(r.code, c.code) << c.file;
    EXPECT_EQ(g.x(2), c.code == 0 ? 10.0f : 7.0f) << c.file;
    if (c.code == 0) continue;
    ASSERT_FALSE(r.screen.empty());
    if (c.line7 != nullptr) {
      EXPECT_EQ(r.screen[5].substr(10, 32), "ERROR READING GRID INPUT FILE !!");
      EXPECT_EQ(r.screen[7].substr(10, std::string(c.line7).size()), c.line7) << c.file;
      // Two rows below the reason, where the editor's screen has it three rows below.
      EXPECT_EQ(r.screen[9].substr(10, 28), "press any key to continue...");
    } else {
      EXPECT_EQ(r.screen[6].substr(8, 55),
                "Closely check file that contains grid-line coordinates.");
    }
  }
  // A missing file is a file that cannot be read.
  testsupport::TempDir dir;
  Grid g = grid_of({0, 10, 20}, {0, 5});
  EXPECT_EQ(read_with(forms::kConverterGrid, g).code, 1);
}

TEST(GridLines, RefusalsInTheirOrder) {
  using forms::GridAxis;
  const struct {
    GridAxis axis;
    std::vector<float> lines;
    int i;
    bool bounded;
    // The refusal's text, one entry for each screen row; an empty list means that the line is
    // accepted.
    std::vector<std::string> message;
    forms::GridBounds bounds = {};
  } cases[] = {
      {GridAxis::Columns, {-1}, 1, true, {"<less than XMIN"}},
      {GridAxis::Rows, {0, 101}, 2, true, {"<larger than ", " YMAX"}},
      {GridAxis::Columns, {0, 50, 40}, 3, true, {"<must be larger", " than previous", " value "}},
      // The last line too must lie above the one before it.
      {GridAxis::Columns, {0, 100, 100}, 3, true, {"<must be larger", " than previous", " value "}},
      {GridAxis::Columns,
       {0, 100, 100},
       3,
       false,
       {"<must be larger", " than previous", " value "}},
      {GridAxis::Columns, {0.0000005f, 50, 100}, 1, true, {}},
      {GridAxis::Columns, {0.000002f, 50, 100}, 1, true, {"<must be equal", " to XMIN"}},
      {GridAxis::Rows, {0, 50, 99}, 3, true, {"<must be equal", " to YMAX"}},
      // Without an extent typed first, only the order counts.
      {GridAxis::Columns, {-500, 50, 9000}, 1, false, {}},
      {GridAxis::Columns, {-500, 50, 9000}, 3, false, {}},
      // The bounds' reasons, cut to the message column, after the policy's checks; the extent
      // is checked on the last line only.
      {GridAxis::Columns, {-1001, 50, 100}, 1, false, {"<GRID BEYOND", " 1000"}, kBounds},
      {GridAxis::Columns, {0, 0.5f, 0.9f}, 2, false, {}, kBounds},
      {GridAxis::Rows, {0, 0.5f, 0.9f}, 3, false, {"<STUDY AREA", " WIDTH BELOW 1"}, kBounds},
      {GridAxis::Columns, {0, 50, 1001}, 3, true, {"<larger than ", " XMAX"}, kBounds},
      {GridAxis::Columns,
       {0, 50, 50},
       3,
       false,
       {"<must be larger", " than previous", " value "},
       kBounds},
  };
  for (const auto& c : cases) {
    forms::GridLineTable t{};
    // The list counts from 0 and the table from 1.
    for (std::size_t k = 0; k < c.lines.size(); ++k) t(static_cast<int>(k) + 1) = c.lines[k];
    EXPECT_EQ(forms::line_refusal(c.axis, c.i, static_cast<int>(c.lines.size()), t, 0, 100,
                                  c.bounded, c.bounds),
              c.message)
        << c.i;
  }
}

// The echo is padded to ten characters and keeps the decimals a value needs, as with 1050.25. Zero
// is shown as a blank field, and a blank field entered counts as 0, so it too survives Enter.
TEST(GridLines, ExactEchoKeepsTheValueOnEnter) {
  EXPECT_EQ(forms::exact_echo(100.0f), "100.0     ");
  EXPECT_EQ(forms::exact_echo(1050.25f), "1050.25   ");
  EXPECT_EQ(forms::exact_echo(0.0f), "          ");
  EXPECT_EQ(forms::exact_echo(-2.5f), "-2.5      ");
}

// One run of the grid-line screen. `lo` and `hi` go in as the old or typed extent and are read
// again afterwards; the recorder is kept so that a test can look at the shots once the form has
// ended.
struct ScreenRun {
  bool complete = false;
  float lo = 0, hi = 0;
  forms::GridLineTable lines{};
  Recorder b;
};

// Plays the keys on the screen for `count` lines. The caller sets `s.lo` and `s.hi` first, as a
// policy may check the lines against them.
void run_screen(ScreenRun& s, const std::vector<kit::Key>& keys, int count,
                const forms::GridPolicy& policy, forms::GridAxis axis = forms::GridAxis::Columns) {
  for (const kit::Key& k : keys) s.b.push(k);
  formtest::run(s.b, [&](forms::Forms& f) {
    s.complete = forms::grid_line_screen(f, axis, count, s.lines, s.lo, s.hi, policy, false);
  });
}

TEST(GridLineScreen, EditorTakesAscendingLinesAndTheirExtent) {
  ScreenRun s;
  s.lo = 999;  // an old extent: it does not bound the lines
  s.hi = 1000;
  // The third line equal to the second is refused; after the key it is typed again.
  run_screen(s, seq({"-50\r", "20\r", "20\r", " ", "35\r", "n"}), 3, forms::kEditorGrid);
  EXPECT_TRUE(s.complete);
  EXPECT_EQ(s.lines(3), 35.0f);
  // The editor's policy takes the extent from the first and last line, -50 and 35, in place of 999
  // and 1000.
  EXPECT_EQ(s.lo, -50.0f);
  EXPECT_EQ(s.hi, 35.0f);
  const formtest::Shot& first = s.b.shots.at(0);
  EXPECT_EQ(first.at(3, 24, 28), "COLUMN GRID-LINE COORDINATES");
  EXPECT_EQ(first.at(5, 19, 30), "x-coordinate of grid line   1:");
  // The first three entries take 4 + 3 + 3 keys, so shot 10 is the wait after the refusal. Shot
  // 11, the first key of the new entry, must find the message gone.
  const formtest::Shot& refused = s.b.shots.at(10);
  EXPECT_EQ(refused.at(7, 60, 15), "<must be larger");
  EXPECT_EQ(refused.at(8, 60, 14), " than previous");
  EXPECT_EQ(refused.at(9, 60, 7), " value ");
  EXPECT_EQ(refused.at(10, 60, 15), "press anykey...");
  EXPECT_EQ(s.b.shots.at(11).at(7, 60, 15), std::string(15, ' '));
  EXPECT_EQ(s.b.beeps(), 1);
}

TEST(GridLineScreen, ConverterChecksTheTypedExtentAndScrollsFromLine15) {
  ScreenRun s;
  s.lo = 0;
  s.hi = 150;
  // 0.000002 is too far from an YMIN of 0. The blank dismisses the message, Del empties the field
  // and Enter takes it as it stands.
  std::vector<kit::Key> keys = seq({"0.000002\r", " ", keys::kDel, "\r"});
  // Line 1 is now blank, i.e. 0; lines 2 to 16 go up by ten.
  for (int i = 2; i <= 16; ++i) {
    for (const kit::Key& k : seq({std::to_string(10 * (i - 1)) + "\r"})) keys.push_back(k);
  }
  keys.push_back({'n', false});
  run_screen(s, keys, 16, forms::kConverterGrid, forms::GridAxis::Rows);
  EXPECT_TRUE(s.complete);
  EXPECT_EQ(s.lines(16), 150.0f);
  const formtest::Shot& refused = s.b.shots.at(9);
  EXPECT_EQ(refused.at(5, 60, 14), "<must be equal");
  EXPECT_EQ(refused.at(6, 60, 8), " to YMIN");
  // The 15th line is written on row 19 after the list moved up; the 16th likewise, and the
  // title has gone with the first move.
  const formtest::Shot& last = s.b.shots.back();
  EXPECT_EQ(last.at(19, 19, 30), "y-coordinate of grid line  16:");
  EXPECT_EQ(last.at(18, 19, 30), "y-coordinate of grid line  15:");
  EXPECT_EQ(last.at(3, 19, 30), "y-coordinate of grid line   1:");
}

TEST(GridLineScreen, NavigationLeavesTheListIncomplete) {
  ScreenRun s;
  s.lo = 0;
  s.hi = 100;
  // 50 after 60 is refused, the blank dismisses the message and PgDn leaves with the third line
  // still open.
  run_screen(s, seq({"0\r", "60\r", "50\r", " ", keys::kPgDn}), 3, forms::kConverterGrid);
  EXPECT_FALSE(s.complete);
  EXPECT_EQ(s.lo, 0.0f);  // the converter's extent stays as typed
  EXPECT_EQ(s.hi, 100.0f);
  // With no third line that is above 60 and equal to 100, the list as it was left must fail the
  // whole-list check too.
  EXPECT_FALSE(forms::grid_lines_valid(3, s.lines, s.lo, s.hi, true));
}

// The keys enter rows, columns and `numsch` in that order. 55 and 2 are the limits and pass; 56
// and 1 do not, and 0.4 gets the same message as 1. After a refusal left by navigation the old 7
// and 9 must still be there. In the last case a 2 entered for `numsch` is followed by a 1, and 1
// is what the caller gets.
TEST(Nugrid, CountsReachTheTableOnlyWhenInRange) {
  const struct {
    std::vector<kit::Key> keys;
    int nrows, ncols, numsch;
    const char* message;  // at (8, 52) on the screen after the refusal
  } cases[] = {
      {seq({"55\r", "2\r", "1\r", "n"}), 55, 2, 1, nullptr},
      {seq({"56\r", keys::kPgDn}), 7, 9, 0, "<=must be 55 or less"},
      {seq({"1\r", keys::kPgUp}), 7, 9, 0, "<=must be 2 or more "},
      {seq({"0.4\r", keys::kHome}), 7, 9, 0, "<=must be 2 or more "},
      {seq({"3\r", "4\r", "2\r", "1\r", "n"}), 3, 4, 1, nullptr},
  };
  for (const auto& c : cases) {
    Recorder b;
    for (const kit::Key& k : c.keys) b.push(k);
    int nrows = 7, ncols = 9, numsch = 0;
    formtest::run(b, [&](forms::Forms& f) { forms::nugrid(f, nrows, ncols, numsch, true); });
    EXPECT_EQ(nrows, c.nrows);
    EXPECT_EQ(ncols, c.ncols);
    EXPECT_EQ(numsch, c.numsch);
    const formtest::Shot& first = b.shots.at(0);
    EXPECT_EQ(first.at(5, 20, 38), "** NONUNIFORM GRID INPUT PARAMETERS **");
    // The stored row count is on the screen before the first key is read.
    EXPECT_EQ(first.at(8, 50, 1), "7");
    if (c.message != nullptr) {
      // The last shot belongs to the navigation key, read while the message still stands beside
      // the count.
      EXPECT_EQ(b.shots.back().at(8, 52, 20), c.message);
    }
  }
}

}  // namespace
