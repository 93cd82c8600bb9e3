// The head conversion itself, apart from the screens: the model's points read from the input
// head file, assigned to the nodes of the grid, the grid head file and WARNING.DAT.
//
// Nodes are numbered along x, rows from the YMIN row upward: node K of column I and row J is
// K = (J - 1) * NXN + I. A point and a line are compared as the 32-bit reals that hold the grid
// lines, so a point typed with the digits of a line lies on it at map coordinates too.
#pragma once

#include <istream>
#include <string>
#include <vector>

namespace pavrik {

// One record of the input head file, with the digits it was written with.
struct Point {
  double x = 0, y = 0;
  double head = 0;
};

// Reads every record of x, y, head (separated by blanks or commas; a short record goes on on
// the next line; what follows the third number on a line is not read). False on a record that
// is not three finite numbers, or that has an empty field between two commas (which would shift
// the rest of the line by one value), with `line` the number of the line where it failed.
bool read_points(std::istream& in, std::vector<Point>& points, int& line);

// The nodes of the grid: their x along the columns, their y along the rows.
struct Nodes {
  std::vector<float> x, y;
  int count() const { return static_cast<int>(x.size() * y.size()); }
};
// The grid-line crossings, or (block-centred) the midpoints of the cells between them.
Nodes nodes_of(const std::vector<float>& xlines, const std::vector<float>& ylines,
               bool block_centred);

// What the assignment gave: a head per node (or none), and the points that did not fit.
struct Assignment {
  std::vector<double> heads;   // per node K - 1
  std::vector<int> point_of;   // the point (0-based) that gave node K - 1 its head, or -1
  std::vector<int> unmatched;  // points on no node, in file order
  std::vector<int> replaced;   // points whose head a later point on the same node replaced
  std::vector<int> headless;   // nodes (K) that no point reached, or whose head LOXVIN would
                               // refuse (beyond its bound)
  // A point on a grid column but on no grid row stops the assignment: its index and the
  // column's x.
  int stray = -1;
  float stray_column = 0;
};

inline constexpr float kTolerance = 0.001f;

// A coordinate as the 32-bit real it is compared as; infinite beyond the range of a real.
float as_real(double v);

// Option 2: each point matched by its coordinates, column by column in the points' order; a
// point already used is not matched again; the later of two points on one node gives its head.
Assignment match_points(const Nodes& nodes, const std::vector<Point>& points);
// Option 1: the first rows x columns records in the model's order, rows from the top down.
// False when the file holds fewer records.
bool take_rows(int ncells_x, int ncells_y, const std::vector<Point>& points, Assignment& a);

// The grid head file: node number and head, five pairs a line, written as the files the package
// reads back are, so that small heads keep their digits.
std::string heads_text(const Assignment& a);
// WARNING.DAT: the header, the unmatched points, then (when there are any) the replaced points
// and the nodes without a head.
std::string warning_text(const Nodes& nodes, const std::vector<Point>& points, const Assignment& a);

}  // namespace pavrik
