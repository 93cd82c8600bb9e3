// The numerical grid: numbering, the grid head file in both numberings, the cell-face
// velocities and their continuity, the exit times of a cell step, the element search and the
// cut of a checked step at the edge.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <random>

#include "engines/loxvin/tests/fixtures.h"
#include "engines/loxvin/tests/small_files.h"

namespace loxvin::test {
namespace {

ProblemInput grid_input(int ncols, int nrows, float xmax, float ymax, int ihdata = 1) {
  ProblemInput s;
  s.ihdata = ihdata;
  s.xmin = 0;
  s.ymin = 0;
  s.xmax = xmax;
  s.ymax = ymax;
  s.ncols = ncols;
  s.nrows = nrows;
  s.tmax = 1e6f;
  return s;
}

// Heads numbered along x with the point's number as its head, so that a head tells where it
// came from in the file.
std::string numbered_heads(int n) {
  rec::Items pairs;
  for (int k = 1; k <= n; ++k) pairs.add(k).add(static_cast<float>(k));
  return rec::format("(5(I5,F10.3))", pairs);
}

TEST(LoxvinGrid, NumberingAlongYAndTheSwitchFromAlongX) {
  testsupport::TempDir dir;
  ProblemInput s = grid_input(3, 2, 20, 10);
  s.numsch = 1;
  Bench b(s, numbered_heads(6));
  const Grid& g = *b.run->g;
  EXPECT_EQ(b.run->p.nelem, 2);
  EXPECT_EQ(g.ynod(2), 10);  // node 2 is column 1, row 2
  EXPECT_EQ(g.xnod(3), 10);
  const int el1[] = {1, 3, 4, 2}, el2[] = {3, 5, 6, 4};
  for (int c = 1; c <= 4; ++c) {
    EXPECT_EQ(g.nodel(1, c), el1[c - 1]);
    EXPECT_EQ(g.nodel(2, c), el2[c - 1]);
  }
  EXPECT_EQ(g.hnode(5), 3);  // the file's third head: column 3, row 1
  EXPECT_EQ(g.hnode(3), 2);
  EXPECT_EQ(g.hnode(2), 4);  // the file's fourth: column 1, row 2
  // Numbered along y, the file's order is the grid's own.
  s.numsch = 0;
  Bench by(s, numbered_heads(6));
  for (int n = 1; n <= 6; ++n) EXPECT_EQ(by.run->g->hnode(n), n);
  // Heads at block centres are renumbered the same way over the cells.
  ProblemInput c = grid_input(4, 3, 30, 20, 2);
  c.numsch = 1;
  Bench bc(c, numbered_heads(6));
  EXPECT_EQ(bc.run->g->hcen(2), 4);  // cell column 1, row 2 is the file's fourth
  EXPECT_EQ(bc.run->g->hcen(3), 2);
}

TEST(LoxvinGrid, HeadFileReading) {
  testsupport::TempDir dir;
  ProblemInput s = grid_input(3, 2, 20, 10);
  Bench b(s);
  auto read = [&](const std::string& text) {
    std::istringstream in(text);
    return read_heads(in, *b.run);
  };
  // The refusals say what they met, and where.
  auto refused = [&](const std::string& text, rec::ReadStatus status, const std::string& reason) {
    const rec::ReadOutcome r = read(text);
    EXPECT_EQ(r.status, status) << reason;
    EXPECT_EQ(r.reason, reason);
  };
  const std::string six = numbered_heads(6);
  EXPECT_TRUE(read(six + "  junk after the last pair\n").ok());
  refused(numbered_heads(5), rec::ReadStatus::End, "THE FILE ENDS AFTER 5 OF 6 HEADS");
  std::string partial = six.substr(0, six.find('\n') + 1) + six.substr(six.find('\n') + 1, 5);
  // The sixth pair has no head field.
  refused(partial + "\n", rec::ReadStatus::End, "THE FILE ENDS AFTER 5 OF 6 HEADS");
  std::string letter = six;
  letter.replace(letter.find("3.000"), 5, "3.0x0");
  refused(letter, rec::ReadStatus::Error, "LINE 1: HEAD 3 IS NOT A NUMBER");
  std::string node = six;
  node.replace(node.find("    6"), 5, "   6x");
  refused(node, rec::ReadStatus::Error, "LINE 2: NODE NUMBER OF HEAD 6 IS NOT A NUMBER");
  // Heads at the bound are taken; beyond it, a model's marker for inactive cells among them,
  // they are refused by their place in the file.
  const struct {
    const char* field;
    bool taken;
  } bounds[] = {{" 1.000E+08", true},  {"-1.000E+08", true},  {"100000010.", false},
                {" 1.000E+30", false}, {"-1.000E+30", false}, {"  1.0E+300", false}};
  for (const auto& c : bounds) {
    std::string text = six;
    text.replace(text.find("     3.000"), 10, c.field);
    if (c.taken) {
      EXPECT_TRUE(read(text).ok()) << c.field;
    } else {
      refused(text, rec::ReadStatus::Error, "LINE 1: HEAD 3 IS TOO LARGE");
    }
  }
  std::string implied = six;
  implied.replace(implied.find("     1.000"), 10, "       987");
  ASSERT_TRUE(read(implied).ok());
  EXPECT_FLOAT_EQ(b.run->g->hnode(1), 0.987f);
}

// The converter writes the grid head file by its format text and the engine takes it apart by
// its slot widths: both are one layout.
TEST(LoxvinGrid, HeadFileSlotsAreThoseOfItsFormat) {
  const std::string line = rec::fmt(sav::kGridHeads, 12345, 1.5, 2, -0.25, 3, 9.0, 4, 8.0, 5, 7.0);
  constexpr std::size_t kSlot = sav::kGridNodeWidth + sav::kGridHeadWidth;
  ASSERT_EQ(line.size(), sav::kGridPairsPerLine * kSlot + 1);
  EXPECT_EQ(line.substr(0, sav::kGridNodeWidth), "12345");
  EXPECT_EQ(line.substr(sav::kGridNodeWidth, sav::kGridHeadWidth), "     1.500");
  EXPECT_EQ(line.substr(kSlot + sav::kGridNodeWidth, sav::kGridHeadWidth), "    -0.250");
}

// A whole run on a grid head file with an inactive cell's marker ends on the ERROR screen that
// names the head, before any pathline is traced.
TEST(LoxvinGrid, HeadBeyondTheBoundEndsTheRun) {
  testsupport::TempDir dir;
  testsupport::write_file("LOXVIN.SAV", kGridSav);
  std::string heads = kGridHeads;
  heads.replace(heads.find("     9.800"), 10, " 1.000E+30");
  testsupport::write_file("H.DAT", heads);
  RecordingBackend b;
  b.push_text("x");
  const kit::ProgramExit end = kit::run_program(b, &loxvin_entry);
  EXPECT_EQ(end.code, 0);
  EXPECT_EQ(b.row_text(5).substr(10), "ERROR READING HYDRAULIC HEAD VALUES !!");
  EXPECT_EQ(b.row_text(11), std::string(10, ' ') + "LINE 1: HEAD 3 IS TOO LARGE");
  EXPECT_FALSE(std::filesystem::exists("ZORP.PLT"));
}

TEST(LoxvinCellVelocity, FacesOfSimpleFields) {
  testsupport::TempDir dir;
  const std::vector<float> xs = lines(0, 100, 6), ys = lines(0, 50, 3);
  ProblemInput s = grid_input(6, 3, 100, 50);
  // Uniform heads: no flow, pattern 2 and no gradient both ways.
  Bench flat(s, heads_text(xs, ys, [](double, double) { return 10.0; }));
  for (int e = 1; e <= 10; ++e) {
    const CellVelocity& c = flat.run->g->cell(e);
    EXPECT_EQ(c.vx1, 0);
    EXPECT_EQ(c.vy2, 0);
    EXPECT_EQ(c.ipatx, 2);
    EXPECT_EQ(c.ipaty, 2);
    EXPECT_EQ(c.linx, 0);
    EXPECT_EQ(c.liny, 0);
  }
  // A ridge at x = 50 and a trough at x = 50: divergent (3) and convergent (4) cells there.
  Bench ridge(s, heads_text(xs, ys, [](double x, double) { return 10 - std::fabs(x - 50) / 100; }));
  Bench trough(s,
               heads_text(xs, ys, [](double x, double) { return 10 + std::fabs(x - 50) / 100; }));
  const Grid& gr = *ridge.run->g;
  // Cell column 3 spans x = 40..60: its centre head is below its left and right neighbours'.
  const int mid = 2 * 2 + 1;
  EXPECT_EQ(gr.cell(mid).ipatx, 3);
  EXPECT_EQ(trough.run->g->cell(mid).ipatx, 4);
  // Reversed, divergent and convergent change places and the velocities change sign.
  const float v1 = gr.cell(mid).vx1;
  vrevrs(*ridge);
  EXPECT_EQ(gr.cell(mid).ipatx, 4);
  EXPECT_EQ(gr.cell(mid).vx1, -v1);
  // Nodal heads: the mean velocity of a uniform gradient, and the interpolation through it.
  Bench slope(s, heads_text(xs, ys, [](double x, double) { return 10 - 0.001 * x; }));
  const CellVelocity& c = slope.run->g->cell(1);
  EXPECT_NEAR(c.vxm, 0.04, 1e-5);
  EXPECT_NEAR(c.vx1, 0.04, 1e-5);  // the left edge takes its two nodal heads
  loxvin::Run& r = *slope;
  r.t.dxel = 20;
  r.t.dyel = 25;
  float vx, vy;
  vintq(r, 10, 12.5f, 1, vx, vy);
  EXPECT_FLOAT_EQ(vx, c.vxm);
  vintq(r, 0, 12.5f, 1, vx, vy);
  EXPECT_FLOAT_EQ(vx, c.vx1);
}

// One row of three 100 m cells with heads at their centres: the middle cell's faces carry
// k·(head difference)/100 with k = K/n = 40, and take the pattern code and linear flag of the
// pair; reversed, the pattern of the opposite flow.
TEST(LoxvinCellVelocity, PatternsAndLinearFlags) {
  testsupport::TempDir dir;
  struct Faces {
    const char* what;
    double h1, h2, h3;
    float vx1, vx2;
    int ipatx, linx, reversed;
  };
  const std::vector<Faces> cases = {
      {"nearly uniform towards +x", 100, 92.5, 84.995, 3, 3.002f, 2, 0, 1},
      {"towards -x", 80, 85, 92.5, -2, -3, 1, 1, 2},
      {"divergent", 102.5, 105, 100, -1, 2, 3, 1, 4},
      {"convergent", 100, 100, 112.5, 0, -5, 4, 1, 3},
  };
  for (const Faces& c : cases) {
    ProblemInput s = grid_input(4, 2, 300, 100, 2);
    rec::Items pairs;
    pairs.add(1).add(c.h1).add(2).add(c.h2).add(3).add(c.h3);
    Bench b(s, rec::format("(5(I5,F10.3))", pairs));
    const CellVelocity& m = b.run->g->cell(2);
    EXPECT_NEAR(m.vx1, c.vx1, 2e-4) << c.what;
    EXPECT_NEAR(m.vx2, c.vx2, 2e-4) << c.what;
    EXPECT_EQ(m.ipatx, c.ipatx) << c.what;
    EXPECT_EQ(m.linx, c.linx) << c.what;
    EXPECT_NEAR(m.ax, (c.vx2 - c.vx1) / 100, 2e-6) << c.what;  // kept when not linear
    vrevrs(*b);
    EXPECT_EQ(m.ipatx, c.reversed) << c.what;
    EXPECT_NEAR(m.vx1, -c.vx1, 2e-4) << c.what;
    EXPECT_EQ(m.linx, c.linx) << c.what;
  }
}

TEST(LoxvinCellVelocity, BlockCentredEdgesAndImpermeableZones) {
  testsupport::TempDir dir;
  ProblemInput s = grid_input(5, 3, 40, 20, 2);
  s.iuaqfr = 0;
  // The right half has no conductivity: no flow through the face between the halves.
  s.zones = {{0, 40, 0, 20, 100, 100, 10, 0.25f}, {20, 40, 0, 20, 0, 0, 10, 0.25f}};
  const std::vector<float> cx = centres(lines(0, 40, 5)), cy = centres(lines(0, 20, 3));
  Bench b(s, heads_text(cx, cy, [](double x, double y) { return 10 - 0.01 * x + 0.002 * y; }));
  const Grid& g = *b.run->g;
  EXPECT_NE(g.cell(1).vx1, 0);
  EXPECT_FLOAT_EQ(g.cell(1).vx1, g.cell(1).vx2);  // first column: its left face repeats its right
  EXPECT_EQ(g.cell(3).vx2, 0);                    // column 2 into the impermeable column 3
  EXPECT_EQ(g.cell(5).vx1, 0);
}

// The face coefficient is the same expression from both sides, so the velocity on a face is one
// value whichever element it is computed for.
TEST(LoxvinCellVelocity, FaceVelocitiesAreContinuous) {
  testsupport::TempDir dir;
  std::mt19937 gen(7);
  std::uniform_real_distribution<float> u(0, 1);
  for (int ihdata : {1, 2})
    for (int iugrid : {1, 0}) {
      ProblemInput s = grid_input(9, 7, 800, 600, ihdata);
      s.iugrid = iugrid;
      if (iugrid == 0) {
        s.xgrid = {0, 30, 100, 150, 300, 420, 500, 700, 800};
        s.ygrid = {0, 50, 60, 200, 350, 500, 600};
      }
      s.iuaqfr = 0;
      s.zones.clear();
      for (int z = 0; z < 6; ++z) {
        const float x0 = 800 * u(gen), y0 = 600 * u(gen);
        s.zones.push_back({x0, x0 + 300, y0, y0 + 250, 1 + 500 * u(gen), 1 + 500 * u(gen),
                           5 + 20 * u(gen), 0.1f + 0.3f * u(gen)});
      }
      const int n = ihdata == 1 ? 63 : 48;
      rec::Items pairs;
      for (int k = 1; k <= n; ++k) pairs.add(k).add(10 + 5 * u(gen));
      Bench b(s, rec::format("(5(I5,F10.3))", pairs));
      const Grid& g = *b.run->g;
      const int nry = 6;
      for (int e = 1; e <= b.run->p.nelem; ++e) {
        const CellVelocity& c = g.cell(e);
        if (e + nry <= b.run->p.nelem) {
          EXPECT_NEAR(c.vx2, g.cell(e + nry).vx1, 1e-5 * (1 + std::fabs(c.vx2))) << e;
        }
        if (e % nry != 0) {
          EXPECT_NEAR(c.vy2, g.cell(e + 1).vy1, 1e-5 * (1 + std::fabs(c.vy2))) << e;
        }
      }
    }
}

// A 3 x 3 cell grid of 10 m cells whose centre cell gets the face velocities of each case.
struct CellCase {
  const char* what;
  float vx1, vx2, vy1, vy2;
  float x, y, tlim;
  float dtx, dty;   // expected exit times
  float xe, ye;     // expected exit point
  int next, istop;  // element the particle goes on in (5 = the centre cell itself)
};

TEST(LoxvinCellStep, ExitTimesAndHandOver) {
  testsupport::TempDir dir;
  ProblemInput s = grid_input(4, 4, 30, 30, 2);
  const float never = 1.0e20f;
  const std::vector<CellCase> cases = {
      {"uniform 2 in x", 2, 2, 0, 0, 10, 15, 1e6, 5, never, 20, 15, 8, 0},
      {"linear 1 to 3 in x", 1, 3, 0, 0, 10, 15, 1e6, std::log(3.0f) / 0.2f, never, 20, 15, 8, 0},
      {"time limit inside", 2, 2, 0, 0, 10, 15, 2, 5, never, 14, 15, 5, 1},
      {"sink", 1, -1, 1, -1, 12, 13, 1e6, never, never, 15, 15, 5, 1},
      {"corner", 2.5f, 2.5f, 2.499f, 2.499f, 10, 10, 1e6, 4, 10 / 2.499f, 20, 19.996f, 9, 0},
  };
  for (const CellCase& c : cases) {
    Bench b(s, numbered_heads(9));
    loxvin::Run& r = *b;
    for (int e = 1; e <= 9; ++e) {  // a steady field around the case's centre cell
      CellVelocity& v = r.g->cell(e);
      v = CellVelocity{c.vx2, c.vx2, c.vy2, c.vy2, 0, 0, 0, 0, 2, 2, 0, 0};
    }
    CellVelocity& v = r.g->cell(5);
    v.vx1 = c.vx1, v.vx2 = c.vx2, v.vy1 = c.vy1, v.vy2 = c.vy2;
    v.ax = (c.vx2 - c.vx1) / 10, v.ay = (c.vy2 - c.vy1) / 10;
    v.linx = std::fabs(c.vx2 - c.vx1) > 0.01f, v.liny = std::fabs(c.vy2 - c.vy1) > 0.01f;
    v.ipatx = c.vx1 >= 0 && c.vx2 < 0 ? 4 : 2;
    v.ipaty = c.vy1 >= 0 && c.vy2 < 0 ? 4 : 2;
    float dtx, dty, dte, a, bb;
    dtcomp(r, 5, c.x, c.y, dtx, dty, dte, a, bb);
    EXPECT_NEAR(dtx, c.dtx, 1e-3 * c.dtx) << c.what;
    EXPECT_NEAR(dty, c.dty, 1e-3 * c.dty) << c.what;
    float xe, ye, telap = 0;
    int ieln = 0, istop = 0;
    ptram(r, c.x, c.y, xe, ye, 5, 2, ieln, c.tlim, telap, istop, 3);
    EXPECT_NEAR(xe, c.xe, 1e-3) << c.what;
    EXPECT_NEAR(ye, c.ye, 1e-3) << c.what;
    EXPECT_EQ(ieln, c.next) << c.what;
    EXPECT_EQ(istop, c.istop) << c.what;
    EXPECT_LE(telap, c.tlim) << c.what;
  }
}

TEST(LoxvinCellStep, EdgeOfTheStudyAreaStopsTheParticle) {
  testsupport::TempDir dir;
  ProblemInput s = grid_input(4, 4, 30, 30, 2);
  const std::vector<float> cx = centres(lines(0, 30, 4));
  Bench b(s, heads_text(cx, cx, [](double x, double) { return 10 - 0.001 * x; }));
  loxvin::Run& r = *b;
  float xe, ye, telap = 0;
  int ieln = 0, istop = 0;
  ptram(r, 25, 15, xe, ye, 8, 2, ieln, 1e6, telap, istop, 3);
  EXPECT_FLOAT_EQ(xe, 30);
  EXPECT_EQ(ieln, 8);
  EXPECT_EQ(istop, 1);
}

// A point beyond the face its cell's flow leaves through: the exit time would be negative; the
// report says so and the time counts as zero.
TEST(LoxvinCellStep, NegativeExitTimeIsReported) {
  testsupport::TempDir dir;
  ProblemInput s = grid_input(4, 4, 30, 30, 2);
  const std::vector<float> cx = centres(lines(0, 30, 4));
  Bench b(s, heads_text(cx, cx, [](double x, double) { return 10 - 0.001 * x; }));
  loxvin::Run& r = *b;
  r.out.close();
  r.out.open("LOXVIN.OUT");
  float dtx, dty, dte, a, c;
  dtcomp(r, 5, 25, 15, dtx, dty, dte, a, c);
  r.out.close();
  EXPECT_EQ(dtx, 0);
  const std::string out = testsupport::read_file("LOXVIN.OUT");
  EXPECT_NE(out.find("          WARNING\n          NEGATIVE VALUE OF DTX DTX =  -0.125"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("IELST =    5  IPATX(IELST) =    2"), std::string::npos) << out;
}

// A point that no search can place ends the run: the block in the report and a screen that says
// the run did not complete.
TEST(LoxvinElementSearch, UnplaceablePointEndsTheRunWithAScreen) {
  testsupport::TempDir dir;
  ProblemInput s = grid_input(3, 3, 0, 0);
  s.iugrid = 0;
  s.xgrid = {0, 10, 20};
  s.ygrid = {0, 10, 20};
  Bench b(s, numbered_heads(9));
  loxvin::Run& r = *b;
  r.out.close();
  r.out.open("LOXVIN.OUT");
  b.backend.push_text(" ");
  seed_search(r);
  r.t.icol = 1;  // a search state that no grid line can correct
  r.t.xlast = 15;
  r.t.xbl = r.t.xbr = -1;
  EXPECT_THROW(pliden(r, 0, 5), kit::ProgramExit);
  EXPECT_NE(b.kit.row_text(5).find("A PATHLINE POINT LIES IN NO GRID ELEMENT"), std::string::npos);
  const std::string out = testsupport::read_file("LOXVIN.OUT");
  EXPECT_NE(out.find("*** PROGRAM TERMINATED IN PLIDEN BECAUSE OF FAILURE TO LOCATE CORRECT VALUE "
                     "OF IELNO"),
            std::string::npos)
      << out;
}

TEST(LoxvinElementSearch, GridLinesAndTheMoveDirection) {
  testsupport::TempDir dir;
  ProblemInput s = grid_input(8, 3, 0, 0);
  s.iugrid = 0;
  s.xgrid = {0, 10, 25, 40, 60, 65, 90, 100};
  s.ygrid = {0, 5, 30};
  Bench b(s, numbered_heads(24));
  loxvin::Run& r = *b;
  seed_search(r);
  r.t.xlast = 50;
  r.t.icol = 5;
  r.t.xbl = r.t.xbr = -1;  // a box that holds nothing, so that the search runs
  pliden(r, 60, 10);       // on XGRID(5), moving right: the element to its right
  EXPECT_EQ(r.t.icol, 6);
  r.t.xlast = 70;
  r.t.xbl = r.t.xbr = -1;
  pliden(r, 60, 10);  // moving left: the element to its left
  EXPECT_EQ(r.t.icol, 5);
  EXPECT_EQ(r.t.ielno, (5 - 2) * 2 + 2);
}

TEST(LoxvinCheckedStep, EdgeCutAppliesTheFirstSideOnly) {
  testsupport::TempDir dir;
  ProblemInput s;
  s.xmin = s.ymin = 0;
  s.xmax = s.ymax = 100;
  Bench b(s);
  loxvin::Run& r = *b;
  r.tlim = 1e6;
  r.t.telap = 0;
  r.t.xp(1) = 90;
  r.t.yp(1) = 96;
  r.t.xc = 110;  // beyond both XMAX and YMAX
  r.t.yc = 106;
  r.t.dt = 10;
  hltchk(r, 2);
  EXPECT_TRUE(r.t.ihalt);
  EXPECT_FLOAT_EQ(r.t.xp(2), 100);
  EXPECT_FLOAT_EQ(r.t.yp(2), 101);  // halfway along the step, past YMAX: only XMAX applies
  EXPECT_FLOAT_EQ(r.t.telap, 5);
}

}  // namespace
}  // namespace loxvin::test
