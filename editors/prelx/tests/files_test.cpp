// LOXVIN.SAV between the editor and the engine: what PRELX writes the engine reads as meant and
// runs; the writer's rules; the reader's faults; a grid-line file in GRID.SAV's form.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "editors/prelx/problem.h"
#include "editors/prelx/tests/session.h"
#include "engines/loxvin/engine.h"
#include "forms/grid_lines.h"
#include "testsupport/testsupport.h"

namespace prelx::test {
namespace {

using testsupport::read_file;
using testsupport::write_file;

loxvin::Problem engine_read(std::string_view text) {
  std::istringstream in{std::string(text)};
  loxvin::Problem p;
  EXPECT_TRUE(loxvin::read_problem(in, p).ok());
  return p;
}

rec::ReadStatus editor_read(std::string_view text, Problem& p) {
  std::istringstream in{std::string(text)};
  return read_problem(in, p).status;
}

// The engine run on the problem file in the current directory.
kit::ProgramExit run_loxvin() {
  kit::HeadlessBackend b;
  return kit::run_program(b, &loxvin_entry);
}

TEST(PrelxFiles, EngineReadsWhatTheSessionsWrote) {
  const loxvin::Problem semi = engine_read(kSemi);
  EXPECT_EQ(semi.isol(), 1);
  EXPECT_EQ(semi.npw, 2);
  EXPECT_EQ(semi.pw(1).iczflg, 1);
  EXPECT_EQ(semi.pw(1).npath, 20);
  EXPECT_EQ(semi.pw(2).iczflg, 0);
  EXPECT_FLOAT_EQ(semi.pw(2).qw, 200.0f);
  EXPECT_FLOAT_EQ(semi.zkx(1), 10.0f);
  EXPECT_FLOAT_EQ(semi.dlmax, 10.0f);
  EXPECT_EQ(semi.nrev, 1);
  EXPECT_FLOAT_EQ(semi.xrev(1), 500.6f);

  const loxvin::Problem num = engine_read(kNumerical);
  EXPECT_EQ(num.isol(), 2);
  EXPECT_EQ(num.nnod, 6);
  EXPECT_EQ(num.nelem, 2);
  EXPECT_EQ(num.numsch, 1);
  EXPECT_FLOAT_EQ(num.xgrid(2), 50.0f);
  EXPECT_FLOAT_EQ(num.ymax, 100.0f);
  EXPECT_EQ(num.hedfil.substr(0, 9), "HEADS.DAT");
  EXPECT_EQ(num.pw(1).npath, 10);
}

TEST(PrelxFiles, EngineRunsTheSavedProblems) {
  for (std::string_view file : {kSemi, kNumerical}) {
    testsupport::TempDir dir;
    write_file("LOXVIN.SAV", file);
    write_file("HEADS.DAT", kHeads);
    const kit::ProgramExit end = run_loxvin();
    EXPECT_EQ(end.code, 0) << end.text;
    EXPECT_NE(read_file("LOXVIN.OUT").find(file.substr(0, 9)), std::string::npos);
    EXPECT_FALSE(read_file("ZORP.PLT").empty());
  }
}

// Problems read and written again come back byte for byte.
TEST(PrelxFiles, ReaderAndWriterAgree) {
  const std::string confined_strip(kStrip), unconfined_heads(kUnconfinedHeads);
  std::string zoned_16 =
      "ZONES                                             \n"
      "    0    0    0    2    1    0    0    0\n"
      "       0.0    1500.0       0.0     100.0\n"
      "   16    2    0\n";
  for (int i = 0; i < 16; ++i) {
    zoned_16 += rec::fmt("(F10.1)", 100.0f * static_cast<float>(i)).substr(0, 10);
    if (i % 8 == 7) zoned_16 += "\n";
  }
  zoned_16 +=
      "       0.0     100.0\n"
      "    2\n"
      "    1\n"
      "       0.0    1500.0       0.0     100.0\n"
      "     200.0     200.0      20.0      0.25\n"
      "    2\n"
      "     500.0    1000.0       0.0      50.0\n"
      "      50.0      25.0       5.0      0.30\n"
      " H.DAT                         \n"
      "   1000.00    100.00\n"
      "    0    1\n"
      "    1     700.0      50.0     100.0\n"
      "    0\n"
      "    0\n";
  const std::string leaky =
      replaced(replaced(kSemi, "    0    1    1    0    0    0    0    0",
                        "    1    1    1    0    0    0    0    0"),
               "  0.001000      0.00    0\n", "  0.001000      0.00    0\n  0.000500      5.00\n");
  for (const std::string& file : {std::string(kSemi), std::string(kNumerical), leaky,
                                  confined_strip, unconfined_heads, zoned_16}) {
    SCOPED_TRACE(file.substr(0, 12));
    Problem p;
    ASSERT_EQ(editor_read(file, p), rec::ReadStatus::Ok);
    EXPECT_EQ(problem_text(p), file);
    engine_read(file);
  }
}

TEST(PrelxFiles, WriterRules) {
  Problem p;
  ASSERT_EQ(editor_read(kSemi, p), rec::ReadStatus::Ok);
  p.ymin = -100;
  p.ymax = 400;
  p.ibcode = 2;
  EXPECT_NE(problem_text(p).find("    100.00     10.00      0.25    500.00\n"), std::string::npos);
  p.ibcode = 7;
  EXPECT_NE(problem_text(p).find("      0.25   1000.00\n"), std::string::npos);

  // A strip left from a confined aquifer is not written for a leaky one.
  p.iaqtyp = 1;
  EXPECT_NE(problem_text(p).find("    1    1    1    0    0    0    0    0\n"), std::string::npos);
  EXPECT_EQ(p.stripw, 0.0f);

  // An unconfined aquifer has no recharge wells, in the file and in the tables.
  Problem u;
  ASSERT_EQ(editor_read(kSemi, u), rec::ReadStatus::Ok);
  u.iaqtyp = 2;
  u.nrw = 3;
  const std::string text = problem_text(u);
  EXPECT_EQ(u.nrw, 0);
  EXPECT_NE(text.find("\n    2    0\n"), std::string::npos);

  // A numerical problem writes neither a head-plot grid nor semi-analytical records.
  Problem n;
  ASSERT_EQ(editor_read(kNumerical, n), rec::ReadStatus::Ok);
  n.ihcalc = 1;
  EXPECT_EQ(problem_text(n), kNumerical);
}

TEST(PrelxFiles, StartPointsInsideWellsAreMovedOff) {
  struct Case {
    const char* name;
    float rw, x, y, moved_x;
  };
  const Case cases[] = {
      {"inside", 0.5f, 500.3f, 500.0f, 500.6f},
      {"just outside", 0.5f, 500.51f, 500.0f, 500.51f},
      {"on the rim", 0.5f, 500.0f, 500.5f, 500.6f},
      {"numerical well without radius, on the well", 0.0f, 500.0f, 500.0f, 500.1f},
      {"west of the centre", 1.0f, 499.0f, 500.0f, 501.1f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Problem p;
    p.npw = 1;
    p.pw(1) = {500.0f, 500.0f, 100.0f, c.rw, 0.0f, 0, 0};
    float x = c.x;
    move_off_wells(p, x, c.y);
    EXPECT_FLOAT_EQ(x, c.moved_x);
  }
  // Moved off a pumping well into a recharge well, then off that one too.
  Problem p;
  p.npw = 1;
  p.nrw = 1;
  p.pw(1) = {500.0f, 500.0f, 100.0f, 1.0f, 0.0f, 0, 0};
  p.rw(1) = {501.5f, 500.0f, 100.0f, 1.0f};
  float x = 500.0f;
  move_off_wells(p, x, 500.0f);
  EXPECT_FLOAT_EQ(x, 502.6f);
}

TEST(PrelxFiles, ReadFaults) {
  // A file that ends inside the well records keeps the wells read so far.
  Problem p;
  const std::string cut(kSemi.substr(0, kSemi.find("    2     300.0")));
  EXPECT_EQ(editor_read(cut, p), rec::ReadStatus::End);
  EXPECT_EQ(p.npw, 2);
  EXPECT_FLOAT_EQ(p.pw(1).xw, 500.0f);

  // A count beyond its table is refused and not kept.
  Problem q;
  EXPECT_EQ(editor_read(replaced(kSemi, "\n    2    0\n", "\n   51    0\n"), q),
            rec::ReadStatus::Error);
  EXPECT_EQ(q.npw, 0);
  Problem g;
  EXPECT_EQ(editor_read(replaced(kNumerical, "    3    2    1", "    1    2    1"), g),
            rec::ReadStatus::Error);
  EXPECT_EQ(g.ncols, 0);

  // Start points typed without a decimal point mean the same to the editor and the engine.
  Problem h;
  const std::string bare =
      replaced(kSemi, "    1     500.6     500.0\n", "    1      5006       500\n");
  ASSERT_EQ(editor_read(bare, h), rec::ReadStatus::Ok);
  EXPECT_EQ(h.xrev(1), engine_read(bare).xrev(1));
  EXPECT_FLOAT_EQ(h.xrev(1), 5006.0f);
  EXPECT_FLOAT_EQ(h.yrev(1), 500.0f);

  // A zero thickness divides nothing.
  Problem z;
  EXPECT_EQ(editor_read(replaced(kSemi, "    100.00     10.00", "    100.00      0.00"), z),
            rec::ReadStatus::Ok);
  EXPECT_EQ(uniform_kx(z), 0.0f);
}

TEST(PrelxFiles, LoadFailureScreens) {
  testsupport::TempDir dir;
  write_file("LOXVIN.SAV", replaced(kSemi, "    1     500.0", "    1     5X0.0"));
  const Session r = run_prelx(seq({" ", kit::keys::kEnd}));
  EXPECT_EQ(r.exit.code, 0);
  const Shot& error = r.shots.front();
  EXPECT_TRUE(error.shows(5, 10, "ERROR DURING READ IN SUBROUTINE LXVINP !!"));
  EXPECT_TRUE(error.shows(7, 10, "loaded a previous problem, was an appropriate input file"));
  EXPECT_EQ(error.attr(5, 10), 12);

  write_file("LOXVIN.SAV", kSemi.substr(0, kSemi.find("    2     300.0")));
  const Session e = run_prelx(seq({" ", "\rCUT\r", kit::keys::kEnd}));
  EXPECT_TRUE(
      e.shots.front().shows(5, 10, "UNEXPECTED END OF FILE ENCOUNTERED IN SUBROUTINE LXVINP !!"));
  // The editor goes on with what was read: saved with a changed title, the second well is
  // written back as zeros.
  EXPECT_NE(read_file("LOXVIN.SAV").find("    2       0.0       0.0       0.0       0.0    0    0"),
            std::string::npos);
}

// A file with a count beyond its table is refused and no such count is kept, also when both
// counts of a record lie beyond (or a field after the count cannot be read): the screens that
// follow are walked without indexing beyond a table.
TEST(PrelxFiles, CountsOfARefusedRecordBeyondTheirTablesAreDropped) {
  testsupport::TempDir dir;
  const struct {
    const char* name;
    std::string file;
  } cases[] = {
      {"grid lines", replaced(kNumerical, "    3    2    1\n", "   60   60    1\n")},
      {"wells", replaced(kSemi, "    2    0\n    1     500.0", "   99   99\n    1     500.0")},
      {"grid lines, numbering unreadable",
       replaced(kNumerical, "    3    2    1\n", "   60    2  abc\n")},
      {"wells, recharge count unreadable",
       replaced(kSemi, "    2    0\n    1     500.0", "   99  abc\n    1     500.0")},
  };
  for (const auto& c : cases) {
    write_file("LOXVIN.SAV", c.file);
    std::vector<kit::Key> keys = seq({" "});
    for (int i = 0; i < 16; ++i) keys.push_back(kit::keys::kPgDn);
    const Session r = run_prelx(keys);
    EXPECT_NE(r.exit.code, 255) << c.name;  // not ended by a table index out of its range
    EXPECT_TRUE(r.shots.front().shows(5, 10, "ERROR DURING READ IN SUBROUTINE LXVINP !!"))
        << c.name;
  }
}

// A numerical problem with a head-plot grid record, as a hand-made file may have: the engine
// reads the record and draws no head-plot grid, and PRELX keeps the grid's own counts and lines,
// saving the problem as it writes every numerical problem.
TEST(PrelxFiles, ANumericalGridOutlastsAHeadPlotRecord) {
  testsupport::TempDir dir;
  write_file("HEADS.DAT", kHeads);
  std::string file = replaced(kNumerical, "    0    0    1    1    1    0    0    0",
                              "    0    0    1    1    1    0    0    1");
  file += "   10   10      0.00      0.00      0.00\n";
  engine_read(file);
  write_file("LOXVIN.SAV", file);
  EXPECT_EQ(run_prelx({kit::keys::kEnd}).exit.code, 0);
  EXPECT_EQ(read_file("LOXVIN.SAV"), kNumerical);
}

// A grid written as the head converter writes GRID.SAV, read through the first data screen.
TEST(PrelxFiles, GridSavReadByTheEditor) {
  testsupport::TempDir dir;
  int ncols = 3, nrows = 2;
  forms::GridLineTable xg, yg;
  xg(1) = 0.0f;
  xg(2) = 0.25f;
  xg(3) = 1234567.0f;
  yg(1) = 0.0f;
  yg(2) = 100.0f;
  float x0 = 0, x1 = 0, y0 = 0, y1 = 0;
  ASSERT_EQ(forms::write_grid_file("GRID.SAV", {ncols, nrows, xg, yg, x0, x1, y0, y1}), 0);
  write_file("HEADS.DAT", kHeads);
  const Session r =
      run_prelx(seq({"2\r", "1\r", "G\r0\rn\ry\rHEADS.DAT\ry\rGRID.SAV\r", "n", kit::keys::kEnd}));
  EXPECT_EQ(r.exit.code, 0);
  const std::string saved = read_file("LOXVIN.SAV");
  EXPECT_NE(saved.find("\n    3    2    0\n       0.0      0.25 1234567.0\n"), std::string::npos);
  Problem p;
  EXPECT_EQ(editor_read(saved, p), rec::ReadStatus::Ok);
  EXPECT_EQ(p.ncols, 3);
  EXPECT_EQ(p.xgrid(2), 0.25f);
  EXPECT_EQ(p.xgrid(3), 1234567.0f);
  EXPECT_EQ(p.xmax, 1234567.0f);
}

}  // namespace
}  // namespace prelx::test
