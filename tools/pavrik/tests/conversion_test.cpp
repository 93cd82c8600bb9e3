// The assignment of the model's points to the grid's nodes, the grid head file and WARNING.DAT.
#include "tools/pavrik/conversion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <random>
#include <sstream>

#include "tools/pavrik/tests/plain_scan.h"

namespace pavrik {
namespace {

std::vector<Point> points_of(const std::string& text) {
  std::istringstream in(text);
  std::vector<Point> p;
  int line = 0;
  EXPECT_TRUE(read_points(in, p, line)) << text;
  return p;
}

TEST(PavrikPoints, ListingsAsTheModelsWriteThem) {
  const std::vector<Point> p = points_of(
      "1050.00  1100.00  25.46\r\n1095.0,1345.0,27.58 extra\n\n1250.0\n1380.0 26.5D0\n"
      "  +1.5E+02 -2 3\x1a");
  ASSERT_EQ(p.size(), 4u);
  EXPECT_EQ(p[0].x, 1050.0);
  EXPECT_EQ(p[1].head, 27.58);
  EXPECT_EQ(p[2].y, 1380.0);  // a short record goes on on the next line
  EXPECT_EQ(p[2].head, 26.5);
  EXPECT_EQ(p[3].x, 150.0);
  // A line longer than any buffer a reader would take at once.
  const std::vector<Point> wide = points_of("1" + std::string(200000, ' ') + "2 3\n4 5 6");
  ASSERT_EQ(wide.size(), 2u);
  EXPECT_EQ(wide[0].y, 2.0);
  EXPECT_EQ(wide[1].head, 6.0);
  // Commas with blanks about them separate as blanks do.
  const std::vector<Point> commas = points_of("1 , 2 ,3\n4,\n5 ,6\n");
  ASSERT_EQ(commas.size(), 2u);
  EXPECT_EQ(commas[1].y, 5.0);
  // Not a record of three numbers: a word, a file ending inside a record, no number (NaN, the
  // infinities, beyond a double), an empty field between two commas or before a line's first
  // value (which would shift the rest of the record by one).
  const struct {
    const char* text;
    int line;
  } bad[] = {{"1 2 3\n4 five 6\n", 2}, {"1 2 3\n4 5\n", 2},     {"1 2 3\n4 nan 6\n", 2},
             {"1 2 inf\n", 1},         {"-Infinity 2 3\n", 1},  {"1 2 1e999\n", 1},
             {"1 2 3\n4,,5,6\n", 2},   {"1 2 3\n4, ,5,6\n", 2}, {"1,2\n,3\n", 2}};
  for (const auto& b : bad) {
    std::istringstream in(b.text);
    std::vector<Point> q;
    int line = 0;
    EXPECT_FALSE(read_points(in, q, line)) << b.text;
    EXPECT_EQ(line, b.line) << b.text;
  }
}

// The plain decimals the models write, read in place, give the double from_chars gives, also
// where the digits are too many for a double to hold exactly.
TEST(PavrikPoints, DecimalsAsFromChars) {
  std::vector<std::string> tokens{"9007199254740993",
                                  "9007199254740992.5",
                                  "-0.0",
                                  "0.1234567890123456789",
                                  "1.",
                                  ".5",
                                  "1e-23",
                                  "0.00000000000000000000001",
                                  "123456789012345678.9",
                                  "-4500000.1255"};
  std::mt19937 rng(3);
  for (int k = 0; k < 3000; ++k) {
    std::string digits(std::uniform_int_distribution<std::size_t>(1, 24)(rng), '0');
    for (char& c : digits) c = static_cast<char>('0' + rng() % 10);
    digits.insert(std::uniform_int_distribution<std::size_t>(0, digits.size())(rng), ".");
    tokens.push_back((rng() % 2 ? "-" : "") + digits);
  }
  std::string text;
  for (const std::string& t : tokens) text += t + " 0," + t + "\n";
  const std::vector<Point> p = points_of(text);
  ASSERT_EQ(p.size(), tokens.size());
  for (std::size_t k = 0; k < tokens.size(); ++k) {
    double expected = 0;
    std::from_chars(tokens[k].data(), tokens[k].data() + tokens[k].size(), expected);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(p[k].x), std::bit_cast<std::uint64_t>(expected))
        << tokens[k];
    EXPECT_EQ(std::bit_cast<std::uint64_t>(p[k].head), std::bit_cast<std::uint64_t>(expected));
  }
}

// Heads unique per node: 100 + column + 10 * row, so any permutation shows.
double unique_head(int col, int row) { return 100 + col + 10 * row; }

TEST(PavrikMatch, CrossingsInAnyOrderAndTheFileOfHeads) {
  const Nodes n = nodes_of({0, 10, 20}, {0, 5}, false);
  std::vector<Point> p;
  for (int k : {5, 0, 3, 1, 4, 2}) {
    const int i = k % 3, j = k / 3;
    p.push_back({n.x[i], n.y[j], unique_head(i + 1, j + 1)});
  }
  const Assignment a = match_points(n, p);
  EXPECT_TRUE(a.unmatched.empty());
  EXPECT_TRUE(a.headless.empty());
  EXPECT_EQ(heads_text(a),
            "    1   111.000    2   112.000    3   113.000    4   121.000    5   122.000\n"
            "    6   123.000\n");
  EXPECT_EQ(warning_text(n, p, a),
            " LIST OF POINTS IN X,Y,Z FORMAT HEAD FILE THAT COULD NOT\n"
            " BE MATCHED TO GRID NODAL POINT\n\n");
}

// A point and a line are compared as 32-bit reals: the same digits meet at map coordinates,
// where the real's step is above the tolerance, and small coordinates keep the tolerance.
TEST(PavrikMatch, ToleranceInSinglePrecision) {
  const struct {
    double line, x;
    bool match;
  } cases[] = {
      {0, 0.0009, true},          {0, 0.001, false},           {10, 10.0011, false},
      {10, 10.001, false},        {100, 100.001, true},        {100, 100.0011, false},
      {50000.1, 50000.1, true},   {500000.3, 500000.3, true},  {5000000.3, 5000000.3, true},
      {50000.1, 50000.103, true}, {50000.1, 50000.105, false}, {4500000.125, 4500000.2, true},
  };
  for (const auto& c : cases) {
    const float line = static_cast<float>(c.line);  // as the grid screen holds it
    const Nodes n = nodes_of({line, line + 50}, {0, 5}, false);
    const std::vector<Point> p{
        {c.x, 0, 1}, {c.line + 50, 0, 2}, {c.line, 5, 3}, {c.line + 50, 5, 4}};
    const Assignment a = match_points(n, p);
    EXPECT_EQ(a.unmatched.empty(), c.match) << c.x;
  }
}

TEST(PavrikMatch, WhatDidNotFitIsListed) {
  // Two column lines 0.0015 apart: a point within the tolerance of both is used once.
  const Nodes n = nodes_of({0, 0.0015, 10}, {0, 5}, false);
  const std::vector<Point> p{
      {0.0008, 0, 1},
      {10, 0, 2},
      {0, 5, 3},
      {0.0015, 5, 4},
      {10, 5, 5},
      {10, 5, 6},                     // a second point on node 6: it gives the head
      {123.4567, 456.7891, 12.3456},  // on no column
      {0.0015, 0, 1.0e30},            // an inactive cell's marker: beyond LOXVIN's bound
  };
  const Assignment a = match_points(n, p);
  EXPECT_EQ(a.unmatched, std::vector<int>{6});
  EXPECT_EQ(a.replaced, std::vector<int>{4});
  EXPECT_EQ(a.headless, std::vector<int>{2});
  EXPECT_EQ(a.heads[5], 6.0);
  EXPECT_EQ(warning_text(n, p, a),
            " LIST OF POINTS IN X,Y,Z FORMAT HEAD FILE THAT COULD NOT\n"
            " BE MATCHED TO GRID NODAL POINT\n"
            "\n"
            "  x =      123.457   y =      456.789    head =       12.346\n"
            "\n"
            " POINTS ON A NODE THAT A LATER POINT OF THE HEAD FILE ALSO REACHED\n"
            "\n"
            "  x =       10.000   y =        5.000    head =        5.000\n"
            "\n"
            " GRID NODES WITHOUT A HEAD (NO POINT, OR A HEAD TOO LARGE)\n"
            "\n"
            "  node =     2   x =        0.002   y =        0.000\n");
  // A node that no point reaches has no head of 0.
  const Assignment short_of_one = match_points(n, {p.begin(), p.begin() + 4});
  EXPECT_EQ(short_of_one.headless, (std::vector<int>{2, 6}));
}

// Points at and about the tolerance of every line, and between the lines, in random order: the
// one-pass assignment gives what the plain scan gives, field for field, over lines of every kind
// (close together, repeated, at map coordinates, descending, wider apart than a double spans).
TEST(PavrikMatch, OnePassAsThePlainScan) {
  const struct {
    const char* name;
    std::vector<float> x, y;
  } grids[] = {
      {"uniform", {0, 1000, 2000, 3000, 4000}, {0, 1000, 2000}},
      {"close and repeated", {0, 0.0015, 0.0015, 0.002, 10, 10.0009, 55}, {-5, 0, 0.0005, 7}},
      {"map coordinates", {4500000.125, 4500250.625, 4500251.125, 4510000}, {1234567.75, 1240000}},
      {"descending", {50, 40, 30, 20, 10}, {20, 0, 10}},
      {"whole range", {-3e38f, 0, 3e38f}, {-3e38f, 3e38f}},
      {"one line", {7}, {3}},
  };
  for (const auto& g : grids) {
    for (bool block : {false, true}) {
      const Nodes n = nodes_of(g.x, g.y, block);
      if (n.count() == 0) continue;
      std::mt19937 rng(11);
      std::vector<Point> p;
      const auto around = [&rng](const std::vector<float>& lines) {
        static constexpr double kOffsets[] = {0,     5e-4,  -5e-4,  9.99e-4, -9.99e-4,
                                              1e-3,  -1e-3, 1.1e-3, -1.1e-3, 2e-3,
                                              -2e-3, 0.5,   -0.5,   1e6,     -1e6};
        std::uniform_int_distribution<std::size_t> line(0, lines.size() - 1), off(0, 14);
        const double v = lines[line(rng)] + kOffsets[off(rng)];
        // Two thirds of the points one step of a real away, either side of the tolerance's
        // bound; the 32-bit real of the others is the nearest to the digits.
        const float f = as_real(v);
        switch (std::uniform_int_distribution<int>(0, 2)(rng)) {
          case 0:
            return static_cast<double>(std::nextafter(f, -HUGE_VALF));
          case 1:
            return static_cast<double>(std::nextafter(f, HUGE_VALF));
          default:
            return v;
        }
      };
      for (int k = 0; k < 400; ++k) p.push_back({around(n.x), around(n.y), 0.5 * k});
      // Without the points that would stop the scan, and then with them.
      std::vector<Point> no_stray;
      const auto on_a_row = [&n](const Point& q) {
        return std::any_of(n.y.begin(), n.y.end(),
                           [&q](float y) { return std::fabs(as_real(q.y) - y) < kTolerance; });
      };
      std::copy_if(p.begin(), p.end(), std::back_inserter(no_stray), on_a_row);
      for (const std::vector<Point>* points : {&no_stray, &p}) {
        const Assignment a = match_points(n, *points);
        const Assignment r = test::plain_scan(n, *points);
        const std::string where = std::string(g.name) + (block ? ", block-centred" : "");
        EXPECT_EQ(a.stray, r.stray) << where;
        EXPECT_EQ(a.stray_column, r.stray_column) << where;
        if (r.stray >= 0) continue;
        EXPECT_EQ(a.point_of, r.point_of) << where;
        EXPECT_EQ(a.heads, r.heads) << where;
        EXPECT_EQ(a.unmatched, r.unmatched) << where;
        EXPECT_EQ(a.replaced, r.replaced) << where;
        EXPECT_EQ(a.headless, r.headless) << where;
      }
    }
  }
}

TEST(PavrikMatch, BlockCentresAndAStrayPoint) {
  const Nodes n = nodes_of({0, 10, 30}, {0, 20, 50}, true);
  EXPECT_EQ(n.x, (std::vector<float>{5, 20}));
  EXPECT_EQ(n.y, (std::vector<float>{10, 35}));
  const std::vector<Point> p{{20, 35, 4.5}, {5, 10, 1.5}, {20, 10, 2.5}, {5, 35, 3.5}, {0, 0, 9}};
  const Assignment a = match_points(n, p);
  EXPECT_EQ(heads_text(a), "    1     1.500    2     2.500    3     3.500    4     4.500\n");
  EXPECT_EQ(a.unmatched, std::vector<int>{4});  // a crossing of the lines is no node here
  const Assignment stray = match_points(n, {{5, 10, 1}, {20, 11, 2}});
  EXPECT_EQ(stray.stray, 1);
  EXPECT_EQ(stray.stray_column, 20);
}

TEST(PavrikRows, ThePostprocessorsRowsFromTheTop) {
  // 4 column lines and 3 row lines: two file rows of three cells, the top row first.
  const std::vector<Point> p{{5, 15, 10}, {15, 15, 11}, {25, 15, 12},
                             {5, 5, 20},  {15, 5, 21},  {25, 5, 22}};
  Assignment a;
  ASSERT_TRUE(take_rows(3, 2, p, a));
  EXPECT_EQ(heads_text(a),
            "    1    20.000    2    21.000    3    22.000    4    10.000    5    11.000\n"
            "    6    12.000\n");
  EXPECT_FALSE(take_rows(3, 3, p, a));
}

}  // namespace
}  // namespace pavrik
