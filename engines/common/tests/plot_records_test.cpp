/*
 * Checks the plot and surface records in two ways: against their exact text, column by column, and
 * by passing the written text to the plot-file checker of testsupport. The sentinel test goes
 * further and reads the numbers back out of the fields, since what counts there is the value a
 * reader sees. The last test turns to the checker itself and feeds it well-formed and broken
 * files.
 */
#include "engines/common/plot_records.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "testsupport/plot_grammar.h"

namespace {

TEST(PlotRecords, HeaderLabelsAndCurves) {
  std::ostringstream out;
  plot::write_header(out, -1000.0f, 500.0f, -500.0f, 500.0f, 0);
  plot::write_well_label(out, 1);
  plot::write_well_marker(out, 0.0f, 0.0f);
  // The values probe the F10.1 field: 0.04 rounds to 0.0, -0.06 to -0.1 and the tie -3.25 away
  // from zero to -3.3. 1.0e9 would need twelve characters in fixed form, so it appears as
  // 1.000E+09. Five points also force a partial second line.
  std::vector<float> x{1.0f, 2.5f, -3.25f, 4.0f, 1.0e9f};
  std::vector<float> y{-1.0f, 0.04f, 100.0f, -0.06f, 5.0f};
  plot::write_curve(out, x, y);
  plot::write_text_label(out, "REVERSE PATHS");
  // A curve without points still takes two lines, the count 0 and an empty one.
  plot::write_curve(out, std::vector<double>{}, std::vector<double>{});
  EXPECT_EQ(out.str(),
            "    -1000.      500.     -500.      500.    0\n"
            " WELL NUMBER    1\n"
            "         2\n"
            "       0.0       0.0       0.0       0.0\n"
            "         5\n"
            "       1.0      -1.0       2.5       0.0      -3.3     100.0       4.0      -0.1\n"
            " 1.000E+09       5.0\n"
            " REVERSE PATHS\n"
            "         0\n"
            "\n");
  testsupport::PlotFile f = testsupport::parse_plot_file(out.str());
  // The streamed front() is evaluated only when the expectation fails, that is when the list has
  // an element.
  EXPECT_TRUE(f.problems.empty()) << f.problems.front();
  ASSERT_EQ(f.curves.size(), 3u);
  // The marker is curve 0 and the traced curve is curve 1. The one well label written before the
  // marker holds for both.
  EXPECT_EQ(f.curves[1].label, " WELL NUMBER    1");
  EXPECT_EQ(f.curves[1].points[4], std::make_pair(1.0e9, 5.0));
  EXPECT_TRUE(f.curves[2].points.empty());
  // Five x values against one y: the lengths must match, or write_curve throws.
  EXPECT_THROW(plot::write_curve(out, x, std::vector<float>{1.0f}), std::invalid_argument);
}

// A grid of 12 columns: each row and the DX list take two lines (10 and 2).
TEST(PlotRecords, HeadGridBlockAndSurface) {
  const int rows = 2, cols = 12;
  std::vector<float> heads(rows * cols);
  // The heads fall by 0.5 per node from 100.0 to 100 - 0.5 * 23 = 88.5, which is why hmin is 88.5
  // and stands in the last column of the second row.
  for (int i = 0; i < rows * cols; ++i) heads[i] = 100.0f - 0.5f * static_cast<float>(i);
  std::ostringstream out;
  plot::write_header(out, 0.0f, 1200.0f, 0.0f, 100.0f, 1);
  plot::HeadGrid g;
  g.nrows = rows;
  g.ncols = cols;
  g.dx = 100.0f;
  g.dy = 50.0f;
  g.heads = heads;
  g.hmin = 88.5f;
  g.hmax = 100.0f;
  g.hsent = 88.5f - 999.0f;
  g.ibflag = 1;
  // g.heads is a span over this vector, so a change made after the assignment still reaches the
  // block. The value -910.500 fills all eight columns and therefore touches the number before it
  // in the expected text.
  heads[5] = g.hsent;  // a node without a head
  plot::write_head_grid(out, g);
  const std::string text = out.str();
  EXPECT_EQ(text.substr(text.find(" GRID")),
            " GRID & HEADS\n"
            "    2   12\n"
            "  100.00  100.00  100.00  100.00  100.00  100.00  100.00  100.00  100.00  100.00\n"
            "  100.00  100.00\n"
            "   50.00   50.00\n"
            " 100.000  99.500  99.000  98.500  98.000-910.500  97.000  96.500  96.000  95.500\n"
            "  95.000  94.500\n"
            "  94.000  93.500  93.000  92.500  92.000  91.500  91.000  90.500  90.000  89.500\n"
            "  89.000  88.500\n"
            "             88.5           100.0          -910.5          1\n");
  testsupport::PlotFile f = testsupport::parse_plot_file(text);
  EXPECT_TRUE(f.problems.empty()) << f.problems.front();
  ASSERT_TRUE(f.grid);
  EXPECT_EQ(f.grid->rows.at(1).at(11), 88.5);
  // LOXVIN writes the columns first; the checker reads it with that order.
  std::ostringstream lx;
  plot::write_header(lx, 0.0f, 1200.0f, 0.0f, 100.0f, 0);
  g.order = plot::CountOrder::ColumnsFirst;
  plot::write_head_grid(lx, g);
  EXPECT_NE(lx.str().find("\n   12    2\n"), std::string::npos);
  EXPECT_TRUE(
      testsupport::check_plot_file(lx.str(), testsupport::GridCountOrder::ColumnsFirst).empty());
  // Read with the default order, the same text must be reported as broken, because the counts 12
  // and 2 then no longer match the lines that follow.
  EXPECT_FALSE(testsupport::check_plot_file(lx.str()).empty());

  std::ostringstream surf;
  // The free-format record picks its form by magnitude: 0.05 comes out as 5.0E-02, while -950.0
  // and 99.9079 stay in fixed form.
  plot::write_surf_record(surf, -950.0f, 0.05f, 99.9079f);
  EXPECT_EQ(surf.str(), "           -950.0         5.0E-02         99.9079\n");
}

// The checker finds what breaks the grammar.
// The sentinel read back from a written block: the node without a head (the second of the one
// row) and the range record carry the same number, strictly below the head written beside it.
// Where hmin - offset fits the node field the sentinel is what that field shows, to its three
// decimals: hmin - offset itself when it has no more (the texts the engines have always written).
TEST(PlotRecords, HeadSentinelReadsBackAsOneNumberBelowEveryHead) {
  struct Case {
    float hmin, offset;
    const char* node;  // the node's text where hmin - offset fits it; else a two-digit number
  };
  // The node field has eight columns. -0.999 - 999 = -999.999 just fills it, while -2.199 - 999 =
  // -1001.199 would need nine, so no text is expected there. At -3.7e20 neighbouring floats lie
  // about 3.5e13 apart, and subtracting 99.99 changes nothing.
  const Case cases[] = {
      {99.9079f, 999.0f, "-899.092"},   {25.4659f, 999.0f, "-973.534"},
      {5000.466f, 999.0f, "4001.466"},  {25.4659f, 99.99f, " -74.524"},
      {5000.466f, 99.99f, "4900.476"},  {25.4659f, 999.99f, "-974.524"},
      {5000.466f, 999.99f, "4000.476"}, {0.0f, 999.0f, "-999.000"},
      {-0.999f, 999.0f, "-999.999"},    {5000.0f, 999.99f, "4000.010"},
      {-5.5f, 99.99f, "-105.490"},      {-2.199f, 999.0f, nullptr},
      {-1008.16223f, 999.0f, nullptr},  {12345.6f, 999.99f, nullptr},
      {-950.0f, 99.99f, nullptr},       {1.0e10f, 999.0f, nullptr},
      {-1.0e10f, 999.0f, nullptr},      {1.23456e10f, 999.0f, nullptr},
      {-3.7e20f, 99.99f, nullptr},
  };
  for (const Case& c : cases) {
    const float hsent = plot::head_sentinel(c.hmin, c.offset);
    std::ostringstream out;
    const std::vector<float> heads{c.hmin, hsent};
    plot::HeadGrid g{1, 2, 10.0f, 10.0f, heads, c.hmin, c.hmin, hsent, 0};
    plot::write_head_grid(out, g);
    std::istringstream in(out.str());
    std::string line, row, range;
    for (int k = 1; std::getline(in, line); ++k) {
      if (k == 5) row = line;
      if (k == 6) range = line;
    }
    ASSERT_EQ(row.size(), 16u) << c.hmin << ": " << row;
    if (c.node) {
      EXPECT_EQ(row.substr(8), c.node) << c.hmin << " - " << c.offset;
    }
    // The fields are cut by column because two full ones stand without a blank between them.
    const float head_read = std::stof(row.substr(0, 8));
    const float node_read = std::stof(row.substr(8, 8));
    std::istringstream fields(range);
    std::string hmin_text, hmax_text, hsent_text;
    fields >> hmin_text >> hmax_text >> hsent_text;
    EXPECT_EQ(node_read, std::stof(hsent_text)) << c.hmin << ": " << row << " / " << range;
    EXPECT_EQ(node_read, hsent) << c.hmin << ": " << row;
    // The comparison uses the head as read back, since its field may show it rounded below hmin;
    // the next check covers the exact hmin.
    EXPECT_LT(node_read, head_read) << c.hmin << ": " << row;
    EXPECT_LT(hsent, c.hmin) << c.hmin;
  }
}

TEST(PlotGrammar, FindsBrokenFiles) {
  const std::string header = "    -1000.      500.     -500.      500.    0\n";
  const std::string curve = "         2\n       0.0       0.0       0.0       0.0\n";
  std::ostringstream range;
  // The range record comes from the writer itself, so the one-node grid below ends in the text the
  // engines produce.
  plot::write_head_range(range, 100.0f, 100.0f, -899.0f, 0);
  const std::string grid =
      " GRID & HEADS\n    1    1\n  100.00\n  100.00\n 100.000\n" + range.str();
  struct C {
    std::string text;
    bool ok;
  };
  // The second file shows what is allowed: label variants, two labels in a row, and a grid block
  // at the end. The others each break one rule, such as a count of 3 followed by two points, or
  // 0.00 where the field has one decimal.
  for (const C& c : {
           C{header, true},
           C{header + " WELL NUMBER\n" + curve + " WELL NUMBER         --- FRONTS\n" + curve +
                 " WELL NUMBER      3\n FORWARD PATHS\n" + grid,
             true},
           C{"", false},                                                 // no header
           C{"    -1000.      500.     -500.      500.0   0\n", false},  // F10.0 without point
           C{header + "         3\n       0.0       0.0       0.0       0.0\n", false},  // count
           C{header + "         2\n       0.0       0.0       0.0\n", false},  // short line
           C{header + "         2\n       0.0       0.0       0.0      0.00\n", false},
           C{header + " WELL NUMBER 1\n", false},
           C{header + grid + curve, false},  // records after the block
           C{header + grid + grid, false},
           C{header + " GRID & HEADS\n    1    2\n  100.00\n  100.00\n", false},
           C{header.substr(0, header.size() - 1), false},  // no final line end
       }) {
    auto problems = testsupport::check_plot_file(c.text);
    // A broken file that is wrongly accepted fails here with an empty list, so front() is guarded.
    EXPECT_EQ(problems.empty(), c.ok) << c.text << (problems.empty() ? "" : problems.front());
  }
}

}  // namespace
