// The grid-line file: its reader with the two programs' checks and error screens, and its writer.
#include <fstream>
#include <optional>
#include <string>

#include "forms/grid_lines.h"
#include "records/atomic_file.h"
#include "records/records.h"
#include "screen/screen_text.h"

namespace forms {

namespace {

// How a read of the file ended: accepted, refused by a check (its code), a value that is not a
// number, or the end of the file before the last value.
enum class Outcome { Accepted, Refused, ReadError, End };

// The defaults mean accepted, so a check routine that reaches its end returns {}. The code is set
// here only for Refused; read_grid_file supplies the one for ReadError.
struct Result {
  Outcome outcome = Outcome::Accepted;
  int code = 0;
};

// The file read into scratch tables: the program's grid changes only when it was accepted.
struct Scratch {
  // Filled value by value while reading, so after a refusal it can hold half a list; only commit()
  // carries it to the program's grid.
  int ncols = 0, nrows = 0;
  GridLineTable xgrid{}, ygrid{};
};

// One value per record, as list-directed reads take them (the rest of the line is not read,
// blank lines are passed over).
class ValueReader {
 public:
  explicit ValueReader(std::istream& in) : reader_(in) {}
  template <class T>
  std::optional<Result> read(T& value) {
    // An empty optional means the value was read and the caller goes on; otherwise it holds the
    // Result the caller returns at once.
    switch (reader_.free(value)) {
      case rec::ReadStatus::Ok:
        return std::nullopt;
      case rec::ReadStatus::Error:
        return Result{Outcome::ReadError, 0};
      case rec::ReadStatus::End:
        return Result{Outcome::End, 0};
    }
    return Result{Outcome::ReadError, 0};
  }

 private:
  rec::Reader reader_;
};

constexpr Result refused(int code) { return {Outcome::Refused, code}; }

// The editor's rules: the counts within 2..55 and each list strictly ascending.
struct EditorCodes {
  // Codes for a count of 0 or less, a count above 55, a count of exactly 1, and a line out of
  // order.
  int count_low, count_high, count_one, order;
};
constexpr EditorCodes kEditorColumns{1, 2, 8, 3};
constexpr EditorCodes kEditorRows{4, 5, 9, 6};

// Reads one count and then that many lines, stopping at the first fault. The three count checks
// come before the loop because the count becomes the index limit of a 55-line table. For columns a
// count of 0 gives code 1, 56 gives code 2 and 1 gives code 8.
Result read_editor_axis(ValueReader& in, const EditorCodes& codes, int& count,
                        GridLineTable& lines) {
  if (auto r = in.read(count)) return *r;
  if (count <= 0) return refused(codes.count_low);
  if (count > kMaxGridLines) return refused(codes.count_high);
  if (count < kMinGridLines) return refused(codes.count_one);
  for (int i = 1; i <= count; ++i) {
    if (auto r = in.read(lines(i))) return *r;
    if (i > 1 && lines(i) <= lines(i - 1)) return refused(codes.order);
  }
  return {};
}

// Both directions go through the same reader, so the row count is taken from the record after the
// last column line. Rows are not read when the columns fail, and only the first fault is reported.
Result read_editor_file(ValueReader& in, Scratch& s) {
  const Result x = read_editor_axis(in, kEditorColumns, s.ncols, s.xgrid);
  if (x.outcome != Outcome::Accepted) return x;
  return read_editor_axis(in, kEditorRows, s.nrows, s.ygrid);
}

// The converter's rules: the counts and the extent typed on its grid screen, exactly, and each
// list strictly ascending.
struct ConverterCodes {
  int count, below, above, first, last, order;
};
constexpr ConverterCodes kConverterColumns{2, 4, 5, 6, 7, 12};
constexpr ConverterCodes kConverterRows{3, 8, 9, 10, 11, 13};

Result read_converter_axis(ValueReader& in, const ConverterCodes& codes, int expected, float lo,
                           float hi, GridLineTable& lines) {
  int count = 0;
  if (auto r = in.read(count)) return *r;
  // The range test holds even when the typed count matches, so the loop cannot index outside the
  // table.
  if (count != expected || count < 1 || count > kMaxGridLines) return refused(codes.count);
  for (int i = 1; i <= count; ++i) {
    if (auto r = in.read(lines(i))) return *r;
    if (lines(i) < lo) return refused(codes.below);
    if (lines(i) > hi) return refused(codes.above);
    if (i > 1 && lines(i) <= lines(i - 1)) return refused(codes.order);
  }
  // Compared exactly, without the 1.0E-6 allowance that typed lines get. These tests wait until
  // the whole list is read, so a range or order fault further down is reported first.
  if (lines(1) != lo) return refused(codes.first);
  if (lines(count) != hi) return refused(codes.last);
  return {};
}

Result read_converter_file(ValueReader& in, const GridRefs& grid, Scratch& s) {
  // The axis reader hands back no count; it accepts only a count equal to the typed one, so the
  // typed counts are what commit() needs.
  s.ncols = grid.ncols;
  s.nrows = grid.nrows;
  const Result x =
      read_converter_axis(in, kConverterColumns, grid.ncols, grid.xmin, grid.xmax, s.xgrid);
  if (x.outcome != Outcome::Accepted) return x;
  return read_converter_axis(in, kConverterRows, grid.nrows, grid.ymin, grid.ymax, s.ygrid);
}

// The first reason `bounds` gives for one direction's lines and their extent, or empty.
std::string axis_refusal(int count, const GridLineTable& lines, const GridBounds& bounds) {
  for (int i = 1; i <= count; ++i) {
    std::string why = bounds_refusal(i, count, lines, bounds);
    if (!why.empty()) return why;
  }
  return {};
}

std::string file_refusal(const Scratch& s, const GridBounds& bounds) {
  const std::string why = axis_refusal(s.ncols, s.xgrid, bounds);
  return why.empty() ? axis_refusal(s.nrows, s.ygrid, bounds) : why;
}

struct CodeText {
  // Null for a code without a text; error_screen then shows just its heading and the prompt.
  const char* line1;
  const char* line2;  // at (8, 10), or null
};

constexpr const char* kOutOfOrder = "  coordinates must be in ascending order!";

CodeText editor_text(int code) {
  switch (code) {
    case 1:
      return {"Number of grid-line columns less than or equal to zero", nullptr};
    case 2:
      return {"Number of grid-line columns greater than 55 (max allowable=55)", nullptr};
    case 3:
      return {"Grid-line column coordinate out of sequence-", kOutOfOrder};
    case 4:
      return {"Number of grid-line rows less than or equal to zero", nullptr};
    case 5:
      return {"Number of grid-line rows greater than 55 (max allowable=55)", nullptr};
    case 6:
      return {"Grid-line row coordinate out of sequence-", kOutOfOrder};
    case 7:
      return {"Error reading grid file- check file contents", nullptr};
    case 8:
      return {"Number of grid-line columns less than 2 (min allowable=2)", nullptr};
    case 9:
      return {"Number of grid-line rows less than 2 (min allowable=2)", nullptr};
    default:
      return {nullptr, nullptr};
  }
}

CodeText converter_text(int code) {
  static const char* const kLines[] = {
      "                                            ",  // a read error: the heading tells it
      "Number of columns specified in grid file incorrect",
      "Number of rows specified in grid file incorrect",
      "Gridline row coordinate less than than XMIN",
      "Gridline row coordinate greater than XMAX",
      "First gridline column coordinate not equal to XMIN",
      "Last gridline column coordinate not equal to XMAX",
      "Gridline row coordinate less than than YMIN",
      "Gridline row coordinate greater than YMAX",
      "First gridline row coordinate not equal to YMIN",
      "Last gridline row coordinate not equal to YMAX",
  };
  // Codes 12 and 13 borrow the editor's two-line texts for 3 and 6. They must be picked out before
  // the range test, which would give them no text; codes 1 to 11 index the table at code - 1.
  if (code == 12) return editor_text(3);
  if (code == 13) return editor_text(6);
  if (code < 1 || code > 11) return {nullptr, nullptr};
  return {kLines[code - 1], nullptr};
}

// The screen of a refused file: the code's text, or the reason the program's bounds gave.
void error_screen(Forms& f, const GridPolicy& policy, int code, const std::string& reason) {
  const CodeText t = !reason.empty()  ? CodeText{reason.c_str(), nullptr}
                     : policy.bounded ? converter_text(code)
                                      : editor_text(code);
  f.kit.cursor();
  if (!policy.bounded) f.kit.beep();
  f.kit.setattr(kit::attr::error);
  f.kit.clr();
  f.kit.locate(5, 10);
  f.kit.prints("ERROR READING GRID INPUT FILE !!");
  if (t.line1 != nullptr) {
    f.kit.locate(7, 10);
    f.kit.prints(t.line1);
  }
  if (t.line2 != nullptr) {
    f.kit.locate(8, 10);
    f.kit.prints(t.line2);
  }
  f.kit.locate(policy.bounded ? 9 : 10, 10);
  f.kit.prints("press any key to continue...");
  f.kit.anykey();
  f.kit.setattr(policy.attr_after_error);
  f.kit.curson();
}

void end_of_file_screen(Forms& f, const GridPolicy& policy) {
  f.kit.cursor();
  f.kit.setattr(kit::attr::error);
  f.kit.clr();
  f.kit.locate(5, 8);
  f.kit.prints("UNEXPECTED END OF FILE ENCOUNTERED WHILE READING GRID-LINE COORDINATES !!");
  f.kit.locate(6, 8);
  f.kit.prints("Closely check file that contains grid-line coordinates.");
  f.kit.locate(8, 10);
  f.kit.prints("press any key to continue...");
  f.kit.anykey();
  f.kit.setattr(policy.attr_after_error);
  f.kit.curson();
}

// The members of GridRefs are references, so these assignments reach the program's own fields
// although grid is const. Needs an accepted Scratch: its counts are at least 1, and the lines
// ascend, which makes the first and last of them the extent.
void commit(const Scratch& s, const GridRefs& grid) {
  grid.ncols = s.ncols;
  grid.nrows = s.nrows;
  grid.xgrid = s.xgrid;
  grid.ygrid = s.ygrid;
  grid.xmin = s.xgrid(1);
  grid.xmax = s.xgrid(s.ncols);
  grid.ymin = s.ygrid(1);
  grid.ymax = s.ygrid(s.nrows);
}

}  // namespace

int read_grid_file(Forms& f, std::string_view name, const GridRefs& grid, const GridPolicy& policy,
                   const GridBounds& bounds) {
  Scratch s;
  Result r{Outcome::ReadError, 0};
  // A name that cannot be opened (blank, missing) reads as a file that cannot be read.
  std::ifstream file{std::string(kit::trim_right(name)), std::ios::binary};
  if (file) {
    ValueReader in(file);
    r = policy.bounded ? read_converter_file(in, grid, s) : read_editor_file(in, s);
  }
  std::string beyond;
  if (r.outcome == Outcome::Accepted) {
    beyond = file_refusal(s, bounds);
    if (beyond.empty()) {
      commit(s, grid);
      return 0;
    }
    r = refused(kGridBeyondBounds);
  }
  const int read_code = policy.bounded ? 1 : 7;
  SavedScreen saved(f);
  if (r.outcome == Outcome::End) {
    end_of_file_screen(f, policy);
  } else {
    if (r.outcome == Outcome::ReadError) r.code = read_code;
    error_screen(f, policy, r.code, beyond);
  }
  saved.restore();
  return r.outcome == Outcome::End ? read_code : r.code;
}

// Columns come before rows, the order in which the reader expects them. A count of 3 is written
// right-aligned in five columns, as four blanks and the digit.
std::string grid_file_text(const GridRefs& grid) {
  std::string text = rec::fmt("(I5)", grid.ncols);
  for (float x : grid.xgrid.range(1, grid.ncols)) text += rec::FreeRecord().real(x).str();
  text += rec::fmt("(I5)", grid.nrows);
  for (float y : grid.ygrid.range(1, grid.nrows)) text += rec::FreeRecord().real(y).str();
  return text;
}

// Trailing blanks of a padded name are cut just as read_grid_file cuts them, so the same name text
// leads both to the same file.
int write_grid_file(std::string_view name, const GridRefs& grid) {
  return rec::write_atomically(kit::trim_right(name), grid_file_text(grid));
}

}  // namespace forms
