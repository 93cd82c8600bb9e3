// The head conversion itself, apart from the screens: the model's points read from the input
// head file, assigned to the nodes of the grid, the grid head file and WARNING.DAT.
//
// Nodes are numbered along x, rows from the YMIN row upward: node K of column I and row J is
// K = (J - 1) * NXN + I. Coordinates are compared in double precision, so that map coordinates
// of a million and more still match within the 0.001 tolerance.
#pragma once

#include <istream>
#include <string>
#include <vector>

namespace pavrik {

// One record of the input head file.
struct Point {
  double x = 0, y = 0;
  double head = 0;
};

// Reads every record of x, y, head (separated by blanks or commas; a short record goes on on
// the next line; what follows the third number on a line is not read). False on a record that
// is not three numbers, with `line` the number of the line where it failed.
bool read_points(std::istream& in, std::vector<Point>& points, int& line);

// The nodes of the grid: their x along the columns, their y along the rows.
struct Nodes {
  std::vector<double> x, y;
  int count() const { return static_cast<int>(x.size() * y.size()); }
};
// The grid-line crossings, or (block-centred) the midpoints of the cells between them.
Nodes nodes_of(const std::vector<double>& xlines, const std::vector<double>& ylines,
               bool block_centred);

// What the assignment gave: a head per node (or none), and the points that did not fit.
struct Assignment {
  std::vector<double> heads;   // per node K - 1
  std::vector<int> point_of;   // the point (0-based) that gave node K - 1 its head, or -1
  std::vector<int> unmatched;  // points on no node, in file order
  std::vector<int> replaced;   // points whose head a later point on the same node replaced
  std::vector<int> headless;   // nodes (K) that no point reached, or whose head cannot be
                               // written (beyond the range of a real)
  // A point on a grid column but on no grid row stops the assignment: its index and the
  // column's x.
  int stray = -1;
  double stray_column = 0;
};

inline constexpr double kTolerance = 0.001;

// Option 2: each point matched by its coordinates, column by column in the points' order; a
// point already used is not matched again; the later of two points on one node gives its head.
Assignment match_points(const Nodes& nodes, const std::vector<Point>& points);
// Option 1: the first rows x columns records in the model's order, rows from the top down.
// False when the file holds fewer records.
bool take_rows(int ncells_x, int ncells_y, const std::vector<Point>& points, Assignment& a);

// The grid head file: node number and head, "(5(I5,F10.3))".
std::string heads_text(const Assignment& a);
// WARNING.DAT: the header, the unmatched points, then (when there are any) the replaced points
// and the nodes without a head.
std::string warning_text(const Nodes& nodes, const std::vector<Point>& points, const Assignment& a);

}  // namespace pavrik
