// The whole road from a model's listing to LOXVIN: heads unique per node reach the right nodes
// for both model types, a planar head field gives LOXVIN the straight pathline and travel time
// of uniform flow, and GRID.SAV is read back by the LOXVIN editor's reader.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "engines/loxvin/tests/fixtures.h"
#include "forms/grid_lines.h"
#include "tools/pavrik/conversion.h"
#include "tools/pavrik/tests/session.h"

namespace pavrik::test {
namespace {

using testsupport::read_file;
using testsupport::write_file;

std::vector<kit::Key> operator+(std::vector<kit::Key> a, const std::vector<kit::Key>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The grid: column lines 0, 10, 30, 60 and row lines 0, 20, 50, typed on the line screens.
const std::vector<float> kX{0, 10, 30, 60}, kY{0, 20, 50};

std::vector<kit::Key> typed_grid() {
  return key_script(
      {"3\r4\rn\r0\r60\r0\r50\rn\r", "n", "0\r10\r30\r60\r", "n", "0\r20\r50\r", "n"});
}

double unique_head(int col, int row) { return 100 + col + 10 * row; }

// A listing of the nodes (crossings or cell centres) with unique heads, shuffled.
std::string listing(const std::vector<float>& xs, const std::vector<float>& ys) {
  std::vector<std::string> lines;
  for (std::size_t j = 0; j < ys.size(); ++j)
    for (std::size_t i = 0; i < xs.size(); ++i)
      lines.push_back(rec::fmt("(3F12.3)", xs[i], ys[j],
                               unique_head(static_cast<int>(i) + 1, static_cast<int>(j) + 1)));
  std::mt19937 rng(7);
  std::shuffle(lines.begin(), lines.end(), rng);
  std::string text;
  for (const std::string& l : lines) text += l;
  return text;
}

loxvin::test::ProblemInput loxvin_grid(int ihdata, int numsch) {
  loxvin::test::ProblemInput s;
  s.ihdata = ihdata;
  s.iugrid = 0;
  s.numsch = numsch;
  s.ncols = static_cast<int>(kX.size());
  s.nrows = static_cast<int>(kY.size());
  s.xgrid = kX;
  s.ygrid = kY;
  s.xmin = 0;
  s.xmax = 60;
  s.ymin = 0;
  s.ymax = 50;
  return s;
}

TEST(PavrikToLoxvin, EveryHeadReachesItsNode) {
  for (int imodtp : {1, 2}) {
    testsupport::TempDir dir;
    const std::vector<float> xs = imodtp == 1 ? kX : loxvin::test::centres(kX);
    const std::vector<float> ys = imodtp == 1 ? kY : loxvin::test::centres(kY);
    write_file("MODEL.TXT", listing(xs, ys));
    const Session r = run_pavrik(to_grid(2, "MODEL.TXT", "HEADS.DAT", imodtp) + typed_grid());
    ASSERT_EQ(r.exit.code, 0) << imodtp;
    ASSERT_NE(r.last_screen.find("NORMAL COMPLETION"), std::string::npos) << imodtp;
    const int ncols = static_cast<int>(xs.size()), nrows = static_cast<int>(ys.size());
    // Read with the converter's numbering along x, every head is where it belongs; read along
    // y, the heads are taken in another order (which the test would catch).
    for (int numsch : {1, 0}) {
      loxvin::test::Bench b(loxvin_grid(imodtp, numsch), read_file("HEADS.DAT"));
      int misplaced = 0;
      for (int j = 1; j <= ncols; ++j) {
        for (int i = 1; i <= nrows; ++i) {
          const int k = (j - 1) * nrows + i;
          const float h = imodtp == 1 ? (*b).g->hnode(k) : (*b).g->hcen(k);
          if (h != static_cast<float>(unique_head(j, i))) ++misplaced;
        }
      }
      EXPECT_EQ(misplaced == 0, numsch == 1) << imodtp << " " << numsch;
    }
  }
}

TEST(PavrikToLoxvin, PlanarHeadsGiveTheStraightPathline) {
  // h = 50 - 0.001 x on an 11 x 11 uniform grid over 0..1000: K = T / b = 10 m/d, so the
  // seepage velocity is K i / n = 10 * 0.001 / 0.25 = 0.04 m/d along +x for heads at the nodes
  // and at the cell centres alike.
  for (int imodtp : {1, 2}) {
    testsupport::TempDir dir;
    const std::vector<float> grid = loxvin::test::lines(0, 1000, 11);
    const std::vector<float> at = imodtp == 1 ? grid : loxvin::test::centres(grid);
    std::string text;
    for (float y : at)
      for (float x : at) text += rec::fmt("(3F12.3)", x, y, 50 - 0.001 * x);
    write_file("MODEL.TXT", text);
    const Session r = run_pavrik(to_grid(2, "MODEL.TXT", "HEADS.DAT", imodtp) +
                                 key_script({"11\r11\ry\r0\r1000\r0\r1000\r", "n"}));
    ASSERT_EQ(r.exit.code, 0) << imodtp;
    loxvin::test::ProblemInput s;
    s.ihdata = imodtp;
    s.ncols = s.nrows = 11;
    s.xmin = s.ymin = 0;
    s.xmax = s.ymax = 1000;
    loxvin::test::Bench b(s, read_file("HEADS.DAT"));
    loxvin::Run& run = *b;
    run.t.idir = 1;
    run.t.xs = 100;
    run.t.ys = 500;
    run.tlim = 5000;
    int np = 0, limit = 0;
    loxvin::ptrack(run, 1, np, limit);
    ASSERT_GT(np, 1) << imodtp;
    EXPECT_NEAR(run.t.xp(np), 300, 0.05) << imodtp;  // 0.04 m/d for 5000 days
    for (int i = 1; i <= np; ++i) EXPECT_NEAR(run.t.yp(i), 500, 1e-3) << imodtp;
    EXPECT_FLOAT_EQ(run.t.telap, 5000) << imodtp;
  }
}

TEST(PavrikToLoxvin, HeadsTooLargeForTheirFieldKeepTheirDigits) {
  // Map-datum heads beyond F10.3 are written with fewer decimals, and LOXVIN reads them back.
  const std::vector<double> heads{1234567.891, -123456.789, 54.3216, 99999999.0};
  Nodes n = nodes_of({0, 10}, {0, 5}, false);
  std::vector<Point> p;
  for (std::size_t k = 0; k < heads.size(); ++k) p.push_back({n.x[k % 2], n.y[k / 2], heads[k]});
  const std::string text = heads_text(match_points(n, p));
  EXPECT_EQ(text, "    11234567.89    2-123456.79    3    54.322    499999999.0\n");
  testsupport::TempDir dir;
  loxvin::test::ProblemInput s;
  s.ihdata = 1;
  s.ncols = s.nrows = 2;
  s.xmin = s.ymin = 0;
  s.xmax = 10;
  s.ymax = 5;
  loxvin::test::Bench b(s, text);
  EXPECT_EQ((*b).g->hnode(1), 1234567.89f);  // node 1 is column 1, row 1 in both numberings
  EXPECT_EQ((*b).g->hnode(4), 99999999.0f);
}

TEST(PavrikToLoxvin, GridSavIsReadByTheEditorsReader) {
  testsupport::TempDir dir;
  write_file("MODEL.TXT", listing(kX, kY));
  ASSERT_EQ(run_pavrik(to_grid(2, "MODEL.TXT", "HEADS.DAT", 1) + typed_grid()).exit.code, 0);
  int ncols = 0, nrows = 0, code = -1;
  forms::GridLineTable x{}, y{};
  float xmin = 0, xmax = 0, ymin = 0, ymax = 0;
  kit::HeadlessBackend backend;
  static std::function<void(kit::Kit&)> body;
  body = [&](kit::Kit& k) {
    forms::Forms f(k, forms::Hooks{});
    code = forms::read_grid_file(f, "GRID.SAV", {ncols, nrows, x, y, xmin, xmax, ymin, ymax},
                                 forms::kEditorGrid);
  };
  kit::run_program(backend, [](kit::Kit& k) {
    body(k);
    return 0;
  });
  EXPECT_EQ(code, 0);
  ASSERT_EQ(ncols, 4);
  ASSERT_EQ(nrows, 3);
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(x(i), kX[static_cast<std::size_t>(i - 1)]);
  EXPECT_EQ(ymax, 50.0f);
}

}  // namespace
}  // namespace pavrik::test
