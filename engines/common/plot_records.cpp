/*
 * Writes the records of a plot file to a stream: a header, labels, curves, and a head grid with
 * its range. Curves are a count followed by their points as text, which can be formatted apart
 * from the writing. A head grid goes out as its start, its rows from first to last and then its
 * range, and write_head_grid does these steps in that order. The sentinel for the range is worked
 * out separately, so that it still lies below the heads once they have been rounded to text.
 */
#include "engines/common/plot_records.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "records/records.h"

namespace plot {
namespace {

template <class T>
std::string points(std::span<const T> x, std::span<const T> y) {
  // The text is built before the count is written, so unequal spans throw with nothing added to
  // the stream.
  if (x.size() != y.size()) throw std::invalid_argument("curve with unequal x and y counts");
  std::vector<T> xy;
  xy.reserve(2 * x.size());
  for (std::size_t i = 0; i < x.size(); ++i) {
    xy.push_back(x[i]);
    xy.push_back(y[i]);
  }
  // Eight numbers to a line, which makes four x and y pairs.
  return rec::fmt("(8F10.1)", xy);
}

template <class T>
void curve(std::ostream& out, std::span<const T> x, std::span<const T> y) {
  write_curve(out, x.size(), points(x, y));
}

// The largest number of two significant digits that is at most v, and the next one below it.
double two_digits_at_most(double v) {
  // Zero has no logarithm to take a unit from.
  if (v == 0) return 0;
  // The unit is the place of the second digit. For 973.5 it is 10, giving 970; for -973.5 the
  // floor goes away from zero to -980, still at most v.
  const double unit = std::pow(10.0, std::floor(std::log10(std::fabs(v))) - 1);
  return std::floor(v / unit) * unit;
}
double two_digits_below(double v) {
  // One unit down from a value already cut to two digits, such as 970 to 960.
  const double unit = std::pow(10.0, std::floor(std::log10(std::fabs(v))) - 1);
  return two_digits_at_most(v - unit);
}

}  // namespace

float head_sentinel(float hmin, float offset) {
  const float usual = hmin - offset;
  // F8.3 leaves four columns before the point, so a number that fits has its point at index 4.
  const std::string node = rec::fmt("(F8.3)", usual);
  // The nodes show three decimals; the range record would show every digit the real needs
  // (-973.5341 against -973.534), so the sentinel is the number the node's text reads back.
  if (node.size() > 4 && node[4] == '.' && node.find('E') == std::string::npos)
    return std::strtof(node.c_str(), nullptr);
  // Every head h >= hmin shows at least two significant digits, so it reads back at or above
  // the two-digit floor of hmin; the sentinel lies below that floor.
  const double floor_hmin = two_digits_at_most(hmin);
  // With hmin 12345 and offset 1, both floors are 12000. The sentinel would then equal a head
  // shown with two digits, so it moves down to 11000.
  double s = two_digits_at_most(static_cast<double>(hmin) - offset);
  if (!(s < floor_hmin)) s = two_digits_below(floor_hmin);
  // The limit keeps the value within the range of a float.
  return static_cast<float>(std::max(s, -3.3e38));
}

void write_header(std::ostream& out, double xmin, double xmax, double ymin, double ymax,
                  int iunits) {
  out << rec::fmt("(4F10.0,I5)", xmin, xmax, ymin, ymax, iunits);
}

void write_well_label(std::ostream& out, int well) {
  out << rec::fmt("(1X,'WELL NUMBER ',I4)", well);
}

void write_text_label(std::ostream& out, std::string_view text) {
  out << rec::FreeRecord().text(text).str();
}

std::string curve_points(std::span<const float> x, std::span<const float> y) {
  return points(x, y);
}

// The count must match the number of pairs in the text, as nothing here checks it.
void write_curve(std::ostream& out, std::size_t count, std::string_view points) {
  out << rec::fmt("(I10)", count) << points;
}

void write_curve(std::ostream& out, std::span<const float> x, std::span<const float> y) {
  curve(out, x, y);
}

void write_curve(std::ostream& out, std::span<const double> x, std::span<const double> y) {
  curve(out, x, y);
}

void write_well_marker(std::ostream& out, float xw, float yw) {
  // A curve of two equal points, in the same layout as other curves.
  out << rec::fmt("(I10)", 2) << rec::fmt("(4F10.1)", xw, yw, xw, yw);
}

void write_head_grid_start(std::ostream& out, int nrows, int ncols, float dx, float dy,
                           CountOrder order) {
  out << rec::FreeRecord().text("GRID & HEADS").str();
  // The order swaps only the two counts; the column spacings still come before the row spacings.
  if (order == CountOrder::RowsFirst) {
    out << rec::fmt("(2I5)", nrows, ncols);
  } else {
    out << rec::fmt("(2I5)", ncols, nrows);
  }
  // One spacing for each column. A negative count is taken as zero, since as a size it would
  // become huge.
  out << rec::fmt("(10F8.2)", std::vector<float>(static_cast<std::size_t>(std::max(ncols, 0)), dx));
  out << rec::fmt("(10F8.2)", std::vector<float>(static_cast<std::size_t>(std::max(nrows, 0)), dy));
}

void write_head_row(std::ostream& out, std::span<const float> heads) {
  out << rec::fmt("(10F8.3)", heads);
}

void write_head_range(std::ostream& out, float hmin, float hmax, float hsent, int ibflag) {
  out << rec::FreeRecord().real(hmin).real(hmax).real(hsent).integer(ibflag).str();
}

void write_head_grid(std::ostream& out, const HeadGrid& g) {
  const std::size_t rows = static_cast<std::size_t>(std::max(g.nrows, 0));
  const std::size_t cols = static_cast<std::size_t>(std::max(g.ncols, 0));
  // Checked before the first record, so a wrong count leaves the stream untouched.
  if (g.heads.size() != rows * cols)
    throw std::invalid_argument("head grid with a head count other than rows times columns");
  write_head_grid_start(out, g.nrows, g.ncols, g.dx, g.dy, g.order);
  // The heads lie row by row, so row r starts at r * cols.
  for (std::size_t r = 0; r < rows; ++r) write_head_row(out, g.heads.subspan(r * cols, cols));
  write_head_range(out, g.hmin, g.hmax, g.hsent, g.ibflag);
}

void write_surf_record(std::ostream& out, float x, float y, float head) {
  out << rec::FreeRecord().real(x).real(y).real(head).str();
}

}  // namespace plot
