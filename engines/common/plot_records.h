// The records of the plot file ZORP.PLT and of the head surface file SURF.DAT, shared by every
// engine. Each function writes one record (or one block) exactly as the plotting program reads
// it; the engines decide the sequence.
#pragma once

#include <ostream>
#include <span>
#include <string>
#include <string_view>

namespace plot {

// "(4F10.0,I5)": the study area and the units flag (0 = metres and days, 1 = feet and days).
void write_header(std::ostream& out, double xmin, double xmax, double ymin, double ymax,
                  int iunits);

// Well label record A, "(1X,'WELL NUMBER ',I4)": " WELL NUMBER    1".
void write_well_label(std::ostream& out, int well);

// A label record of free-format text: a blank, then the text (" FORWARD PATHS",
// " REVERSE PATHS", DRELAN's " WELL NUMBER").
void write_text_label(std::ostream& out, std::string_view text);

// A curve record: "(I10)" the point count, then "(8F10.1)" x1, y1, ..., xN, yN in one write
// (four points a line, the last line partial; no points still give one empty line). x and y
// must have the same length.
void write_curve(std::ostream& out, std::span<const float> x, std::span<const float> y);
void write_curve(std::ostream& out, std::span<const double> x, std::span<const double> y);
// The same record from its points as curve_points() formats them, for a caller that writes the
// same points elsewhere too.
std::string curve_points(std::span<const float> x, std::span<const float> y);
void write_curve(std::ostream& out, std::size_t count, std::string_view points);

// The well marker curve: "(I10)" 2, then "(4F10.1)" XW, YW, XW, YW.
void write_well_marker(std::ostream& out, float xw, float yw);

// Order of the two cell counts in the head-grid block: TUBRA and FENQAL write the rows first,
// LOXVIN the columns first.
enum class CountOrder { RowsFirst, ColumnsFirst };

// The head-grid block piece by piece, for engines that write rows as they compute them:
// " GRID & HEADS", "(2I5)" the counts, "(10F8.2)" DX written ncols times, "(10F8.2)" DY
// written nrows times;
void write_head_grid_start(std::ostream& out, int nrows, int ncols, float dx, float dy,
                           CountOrder order = CountOrder::RowsFirst);
// one "(10F8.3)" write per grid row (ncols heads, from the XMIN column), rows from YMIN up;
void write_head_row(std::ostream& out, std::span<const float> heads);
// and last the free-format head-range record HMIN, HMAX, HSENT, IBFLAG.
void write_head_range(std::ostream& out, float hmin, float hmax, float hsent, int ibflag);

// The sentinel (HSENT) of a block whose lowest head is hmin, for the engine's usual offset: a
// number strictly below every head whose node text (F8.3) and range-record text read back as the
// same number. While hmin - offset fits the node field with all three decimals it is the number
// that field shows (hmin - offset itself when it has no more decimals, as the engines have always
// written it). Otherwise (a low or huge hmin, or one so large that subtracting the offset changes
// nothing in a real) it is the nearest number of two significant digits below both hmin - offset
// and every head as the nodes' field shows it, whichever fixed or exponent form the field takes.
float head_sentinel(float hmin, float offset);

// The whole block at once.
struct HeadGrid {
  int nrows = 0;
  int ncols = 0;
  float dx = 0;
  float dy = 0;
  std::span<const float> heads;  // nrows * ncols, row by row from the YMIN row
  float hmin = 0;
  float hmax = 0;
  float hsent = 0;  // stands for nodes without a head
  int ibflag = 0;
  CountOrder order = CountOrder::RowsFirst;
};
void write_head_grid(std::ostream& out, const HeadGrid& grid);

// One SURF.DAT record: free-format X, Y, HEAD.
void write_surf_record(std::ostream& out, float x, float y, float head);

}  // namespace plot
