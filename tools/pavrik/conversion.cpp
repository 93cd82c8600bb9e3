#include "tools/pavrik/conversion.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engines/loxvin/loxvin_sav.h"
#include "records/records.h"
#include "tools/pavrik/line_index.h"

namespace pavrik {

Nodes nodes_of(const std::vector<float>& xlines, const std::vector<float>& ylines,
               bool block_centred) {
  if (!block_centred) return {xlines, ylines};
  const auto midpoints = [](const std::vector<float>& l) {
    std::vector<float> m;
    for (std::size_t i = 0; i + 1 < l.size(); ++i) m.push_back(l[i] - (l[i] - l[i + 1]) / 2);
    return m;
  };
  return {midpoints(xlines), midpoints(ylines)};
}

float as_real(double v) {
  constexpr float kInfinity = std::numeric_limits<float>::infinity();
  if (std::fabs(v) <= std::numeric_limits<float>::max()) return static_cast<float>(v);
  return v > 0 ? kInfinity : -kInfinity;
}

namespace {

// The nodes without a usable head: none reached them, or LOXVIN would refuse their head.
void find_headless(Assignment& a) {
  for (std::size_t k = 0; k < a.heads.size(); ++k) {
    const bool usable = a.point_of[k] >= 0 && loxvin::sav::grid_head_usable(a.heads[k]);
    if (!usable) a.headless.push_back(static_cast<int>(k) + 1);
  }
}

}  // namespace

// The scan column by column, each over the points in file order, gives every point to the
// first column it lies on and, within a column, lets the later point on a node replace the
// earlier one; the first point on a column but on no row (in that scan order) stops it. The
// same outcome is reached in one pass over the points, with each point's column and row found
// by the line index.
Assignment match_points(const Nodes& nodes, const std::vector<Point>& points) {
  Assignment a;
  const std::size_t nxn = nodes.x.size();
  a.heads.assign(static_cast<std::size_t>(nodes.count()), 0.0);
  a.point_of.assign(a.heads.size(), -1);
  const LineIndex columns(nodes.x), rows(nodes.y);
  int stray_column = -1;
  std::vector<char> replaced(points.size(), 0);
  for (std::size_t k = 0; k < points.size(); ++k) {
    const int i = columns.first(as_real(points[k].x));
    if (i < 0) {
      a.unmatched.push_back(static_cast<int>(k));
      continue;
    }
    const int j = rows.first(as_real(points[k].y));
    if (j < 0) {
      if (stray_column < 0 || i < stray_column) {
        stray_column = i;
        a.stray = static_cast<int>(k);
      }
      continue;
    }
    const std::size_t node = static_cast<std::size_t>(j) * nxn + static_cast<std::size_t>(i);
    if (a.point_of[node] >= 0) replaced[static_cast<std::size_t>(a.point_of[node])] = 1;
    a.point_of[node] = static_cast<int>(k);
    a.heads[node] = points[k].head;
  }
  if (a.stray >= 0) {
    a.stray_column = nodes.x[static_cast<std::size_t>(stray_column)];
    return a;
  }
  for (std::size_t k = 0; k < points.size(); ++k) {
    if (replaced[k]) a.replaced.push_back(static_cast<int>(k));
  }
  find_headless(a);
  return a;
}

bool take_rows(int ncells_x, int ncells_y, const std::vector<Point>& points, Assignment& a) {
  const std::size_t n = static_cast<std::size_t>(ncells_x) * static_cast<std::size_t>(ncells_y);
  if (points.size() < n) return false;
  a = Assignment{};
  a.heads.resize(n);
  a.point_of.resize(n);
  // File row 1 is the top row: node 1 is the first column of the last file row.
  std::size_t node = 0;
  for (int r = ncells_y; r >= 1; --r) {
    for (int i = 1; i <= ncells_x; ++i, ++node) {
      const std::size_t k = static_cast<std::size_t>(r - 1) * ncells_x + (i - 1);
      a.heads[node] = points[k].head;
      a.point_of[node] = static_cast<int>(k);
    }
  }
  find_headless(a);
  return true;
}

std::string heads_text(const Assignment& a) {
  rec::Items pairs;
  pairs.reserve(2 * a.heads.size());
  for (std::size_t k = 0; k < a.heads.size(); ++k)
    pairs.add(static_cast<int>(k) + 1).add(a.heads[k]);
  return rec::format(loxvin::sav::kGridHeads, pairs, rec::RealPolicy::Stored);
}

namespace {

// The lengths of a listed point's line and of a headless node's line, for the room reserved.
constexpr std::size_t kPointLine = 61, kNodeLine = 53, kHeadings = 256;

// Appends the lines of the points listed, written a few hundred at a time (the format starts
// again for each point), so a long list needs no table of all its items at once.
void add_point_lines(std::string& text, const std::vector<Point>& points,
                     const std::vector<int>& listed) {
  constexpr std::size_t kChunk = 256;
  for (std::size_t first = 0; first < listed.size(); first += kChunk) {
    rec::Items items;
    items.reserve(3 * kChunk);
    for (std::size_t n = first; n < std::min(first + kChunk, listed.size()); ++n) {
      const Point& p = points[static_cast<std::size_t>(listed[n])];
      items.add(p.x).add(p.y).add(p.head);
    }
    text += rec::format("('  x = ',F12.3,'   y = ',F12.3,'    head = ',F12.3)", items);
  }
}

}  // namespace

std::string warning_text(const Nodes& nodes, const std::vector<Point>& points,
                         const Assignment& a) {
  std::string text;
  text.reserve(kHeadings + kPointLine * (a.unmatched.size() + a.replaced.size()) +
               kNodeLine * a.headless.size());
  text += rec::fmt(
      "(' LIST OF POINTS IN X,Y,Z FORMAT HEAD FILE THAT COULD NOT'/' BE MATCHED TO GRID NODAL "
      "POINT'/)");
  add_point_lines(text, points, a.unmatched);
  if (!a.replaced.empty()) {
    text += rec::fmt("(/' POINTS ON A NODE THAT A LATER POINT OF THE HEAD FILE ALSO REACHED'/)");
    add_point_lines(text, points, a.replaced);
  }
  if (!a.headless.empty()) {
    text += rec::fmt("(/' GRID NODES WITHOUT A HEAD (NO POINT, OR A HEAD TOO LARGE)'/)");
    const std::size_t nxn = nodes.x.size();
    rec::Items items;
    for (int k : a.headless) {
      const std::size_t i = static_cast<std::size_t>(k - 1) % nxn;
      const std::size_t j = static_cast<std::size_t>(k - 1) / nxn;
      items.add(k).add(nodes.x[i]).add(nodes.y[j]);
    }
    text += rec::format("('  node = ',I5,'   x = ',F12.3,'   y = ',F12.3)", items);
  }
  return text;
}

}  // namespace pavrik
