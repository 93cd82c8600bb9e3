// The head converter: turns the heads of a groundwater flow model (an x, y, head listing) into
// the grid head file of LOXVIN's numerical option. The user picks the kind of listing, names
// the input and output files, the model's grid type and the grid; the converter assigns the
// heads to the grid's nodes, writes the grid head file and lists in WARNING.DAT every point and
// node that did not fit.
#pragma once

#include <string>

#include "forms/forms.h"
#include "forms/grid_lines.h"
#include "screen/kit.h"
#include "tools/pavrik/conversion.h"

namespace pavrik {

inline constexpr int kNameLength = 25;
inline constexpr const char* kGridSave = "GRID.SAV";
inline constexpr const char* kWarningFile = "WARNING.DAT";

// How a conversion ended.
enum class Outcome {
  Complete,     // every node has a head and every point was used: the completion screen
  Warned,       // the output was written, some points fit no node: the warning screen
  NotWritten,   // a node has no head: nothing written but WARNING.DAT
  BackToGrid,   // a point on a grid column but on no grid row
  BackToNames,  // the input file cannot be read as a listing
};

// The state of one run.
struct Converter {
  explicit Converter(kit::Kit& k);
  kit::Kit& kit;
  forms::Forms forms;

  int iopt =
      0;  // 1: a POSTMOD listing of the block centres, row by row; 2: x, y, head in any order
  int imodtp = 0;  // 1: nodes on the grid-line crossings; 2: nodes at the cell centres
  std::string infil = std::string(kNameLength, ' ');
  std::string outfil = std::string(kNameLength, ' ');
  std::string grdfil = std::string(kNameLength, ' ');

  // The grid: counts of grid lines, spacing and source of the lines, the extent and the lines.
  int nrows = 0, ncols = 0;
  int iunif = 0, igrfil = 0;
  float deltax = 0, deltay = 0;
  float xmin = 0, xmax = 0, ymin = 0, ymax = 0;
  forms::GridLineTable xgrid{}, ygrid{};
  bool grdent = false;  // lines were typed: the line screens show them
  // The lines as the converter matches them.
  std::vector<float> xlines, ylines;

  forms::GridRefs grid() { return {ncols, nrows, xgrid, ygrid, xmin, xmax, ymin, ymax}; }

  int run();
  // The screens, in the order the run visits them.
  void findopt();
  void filred();
  void modtype();
  void grids();
  // The grid screen; `show_values` shows what it holds also on a first visit.
  bool grdpar(bool show_values);
  // The line screens and GRID.SAV; false when the user stepped back to the grid screen.
  bool typed_lines();
  Outcome convert();
  void closout();
  // The help pages of help numbers 1 to 4.
  void help(int hlpnum);

  // A text field for a file name (the input or output head file).
  bool name_field(int row, int col, std::string& name);
  // A Y/N field at (row, 57): true when it ended with Enter, false by navigation.
  bool yes_no(int row, int& flag);
};

// True when the names name the same file, however they are written ("./GRID.SAV", a path to it,
// a link to it).
bool same_file(std::string_view a, std::string_view b);
// True when the converter can write a file under `name`: it names no folder, and its folder
// exists and may be written in.
bool writable(std::string_view name);

}  // namespace pavrik

int pavrik_entry(kit::Kit& kit);
