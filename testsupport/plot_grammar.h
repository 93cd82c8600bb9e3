// A checker of the plot file ZORP.PLT for the engines' tests: one header record; then any
// sequence of label records and curve records; then at most one head-grid block, the last
// thing in the file. Every record is checked against its exact layout, every count against
// the lines that follow it. The parsed contents let a test compare curves and heads.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace testsupport {

enum class GridCountOrder { RowsFirst, ColumnsFirst };

struct PlotCurve {
  std::string label;  // the label record in force ("" before the first one)
  std::vector<std::pair<double, double>> points;
  int line = 0;  // 1-based line of the count record
};

struct PlotHeadGrid {
  int nrows = 0;
  int ncols = 0;
  std::vector<double> dx, dy;
  std::vector<std::vector<double>> rows;  // from the YMIN row, each from the XMIN column
  double hmin = 0, hmax = 0, hsent = 0;
  int ibflag = 0;
};

struct PlotFile {
  double xmin = 0, xmax = 0, ymin = 0, ymax = 0;
  int iunits = 0;
  std::vector<std::string> labels;  // label records in file order
  std::vector<PlotCurve> curves;
  std::optional<PlotHeadGrid> grid;
  std::vector<std::string> problems;  // empty when the file follows the grammar
};

PlotFile parse_plot_file(std::string_view text, GridCountOrder order = GridCountOrder::RowsFirst);

// The problems alone; "line N: ..." each.
std::vector<std::string> check_plot_file(std::string_view text,
                                         GridCountOrder order = GridCountOrder::RowsFirst);

// Whether a line is one of the label records of the engines: well label record A
// (" WELL NUMBER    1"), the five-column form (" WELL NUMBER      1"), the bare free-format
// " WELL NUMBER", the fronts label and the path labels " FORWARD PATHS" / " REVERSE PATHS".
bool is_plot_label(std::string_view line);

}  // namespace testsupport
