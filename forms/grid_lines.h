// The grid lines of a non-uniform rectangular grid, shared by the LOXVIN editor and the head
// converter: the count screen, the two line screens, the grid-line file reader with its error
// screens, and the writer of GRID.SAV.
//
// A grid-line file holds, each value at the start of a record of its own (whatever follows it on
// the line is not read): the number of column lines, one x per record, the number of row lines,
// one y per record. GRID.SAV is one: the counts written "(I5)", each line a free-format real
// that reads back to the same float.
//
// What differs between the two programs is a GridPolicy:
// - kEditorGrid (the LOXVIN editor): help number 3; typed lines need only ascend strictly (the
//   last one included) and the extent is taken from the outer lines whenever a line screen
//   returns; a file gives the counts, the lines and the extent.
// - kConverterGrid (the head converter): help number 4; the extent is typed first (its grid
//   screen) and every typed line must also lie in it, the first and last within 1.0E-6 of its
//   ends; the extent is taken from the outer lines once every line was accepted. A file must
//   hold the counts and the extent already typed, exactly, and ascend strictly.
// Beyond its policy a program may hand over GridBounds, what its engine refuses of a grid: a
// typed line is then refused with the engine's reason as its message, and so is a file.
//
// How to use them:
// - Keep the grid in the program's state object and hand it over as a GridRefs (references to
//   the program's own counts, tables and extent).
// - nugrid(): the editor's count screen (rows, columns, node numbering). A count is stored only
//   after its range check (2 to 55): a refused count left by navigation keeps its old value.
// - grid_line_screen(): INXGRD (GridAxis::Columns) or INYGRD (GridAxis::Rows). Returns true when
//   every line was accepted (the screen reached its change-values prompt); false when a
//   navigation flag ended it: then the lines may hold a refused or partial list, and
//   grid_lines_valid() tells whether they can be used.
// - read_grid_file(): reads a named file, shows its fault on the program's error screens and
//   returns the code (0 = accepted). A file that fails leaves the counts, lines and extent as
//   they were; the grid changes only when the whole file was accepted.
// - write_grid_file(): writes a grid-line file through a temporary file renamed over the old
//   one, so a failed write keeps the old file whole.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "forms/forms.h"
#include "records/table.h"

namespace forms {

inline constexpr int kMaxGridLines = 55;
inline constexpr int kMinGridLines = 2;
using GridLineTable = rec::Table<float, kMaxGridLines>;

// The program's grid, by reference: counts of column lines (x) and row lines (y), the lines in
// ascending order, and the extent.
struct GridRefs {
  int& ncols;
  int& nrows;
  GridLineTable& xgrid;
  GridLineTable& ygrid;
  float& xmin;
  float& xmax;
  float& ymin;
  float& ymax;
};

struct GridPolicy {
  int help_number;
  // Lines are checked against an extent typed before them; a file must match the typed counts
  // and extent.
  bool bounded;
  // The attribute the file's error screens leave current.
  int attr_after_error;
};
inline constexpr GridPolicy kEditorGrid{3, false, 31};
inline constexpr GridPolicy kConverterGrid{4, true, 7};

enum class GridAxis { Columns, Rows };

// What a program's engine refuses of a grid direction, as the reason it refuses with (empty when
// it takes it): one line, and the extent from the first line to the last. Unset checks nothing.
struct GridBounds {
  std::function<std::string(float line)> line;
  std::function<std::string(float lo, float hi)> extent;
};

// The count screen: rows, columns and node numbering (0 along y, 1 along x). `shown` is the
// program's own reason to show the current values (a loaded problem, lines read from a file).
void nugrid(Forms& f, int& nrows, int& ncols, int& numsch, bool shown);

// A grid-line count field of a screen, columns 50-52 of `row`: 2 to 55 lines; a refusal notes
// its reason at (row, note_col), where it stays until the screen is drawn again. False when
// navigation ended it (the count then keeps its old value).
bool grid_count_field(Forms& f, bool lclr, int row, int note_col, int& count);
// The node numbering field, column 50 of `row`: 0 (along y) or 1 (along x).
bool numbering_field(Forms& f, bool lclr, int row, int& numsch);

// The line screen of one direction over lines(1..count), checked against [lo, hi] when the
// policy is bounded, and by `bounds` (the extent on the last line). `shown` as for nugrid (the
// converter passes "lines typed before").
bool grid_line_screen(Forms& f, GridAxis axis, int count, GridLineTable& lines, float& lo,
                      float& hi, const GridPolicy& policy, bool shown,
                      const GridBounds& bounds = {});

// The reason `bounds` gives for line i of count, or empty: the line itself, then on the last line
// the extent of the whole list.
std::string bounds_refusal(int i, int count, const GridLineTable& lines, const GridBounds& bounds);

// The message lines of the first check that line i of count fails, or none when it passes. A
// reason of `bounds` comes after the policy's checks, cut into lines that fit the message
// column ("<GRID BEYOND", " 1.0E+09").
std::vector<std::string> line_refusal(GridAxis axis, int i, int count, const GridLineTable& lines,
                                      float lo, float hi, bool bounded,
                                      const GridBounds& bounds = {});

// True when lines(1..count) are a usable grid direction: 2 to 55 lines, strictly ascending,
// (bounded) within [lo, hi] with the outer lines within 1.0E-6 of its ends, and within `bounds`.
bool grid_lines_valid(int count, const GridLineTable& lines, float lo, float hi, bool bounded,
                      const GridBounds& bounds = {});

// The 10-character field text of a line or an extent: the "(F10.1)" echo when Enter on it reads
// back the same value, else the shortest text that does, so an unchanged field keeps its value.
std::string exact_echo(float value);

// Reads the grid-line file `name` into `grid` by the policy, showing any fault on screen.
// Codes of the editor: 1 columns <= 0 ... 7 read error or end of file, 8 and 9 fewer than two
// column or row lines. Codes of the converter: 1 read error or end of file, 2 to 11 the
// mismatches of counts and extent, 12 and 13 column or row lines out of order. Either:
// kGridBeyondBounds for a file that passed those but not `bounds` (the x lines and their extent
// first), its error screen showing the reason.
inline constexpr int kGridBeyondBounds = 14;
int read_grid_file(Forms& f, std::string_view name, const GridRefs& grid, const GridPolicy& policy,
                   const GridBounds& bounds = {});

// The text of a grid-line file of the grid's counts and lines.
std::string grid_file_text(const GridRefs& grid);
// Writes it to `name` atomically; 0 or the errno of the failure.
int write_grid_file(std::string_view name, const GridRefs& grid);

}  // namespace forms
