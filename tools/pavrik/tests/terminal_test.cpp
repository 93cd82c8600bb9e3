// PAVRIK in a real terminal under tmux: a listing of the crossings of a uniform grid converted,
// with the completion screen left on the terminal after the program ended; Ctrl-C at the
// warning screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "testsupport/testsupport.h"
#include "testsupport/tmux.h"

namespace pavrik::test {
namespace {

namespace fs = std::filesystem;
using testsupport::Tmux;

constexpr const char* kCrossings = "20 5 123\n0,0,111\n10 5 122\n20 0 113\n0 5 121\n10,0,112\n";

// Starts PAVRIK in the pane and takes it through the names (an unwritable output name refused
// first) and a uniform grid of 2 rows and 3 columns to the question that ends the grid screen.
void to_conversion(Tmux& t) {
  const fs::path programs = ZORP_PROGRAM_DIR;
  t.type("LANG=C.UTF-8 " + testsupport::shell_quoted((programs / "pavrik").string()) +
         "; echo \"pavrik ended $?\"");
  t.keys("Enter");
  ASSERT_TRUE(t.shows("HEAD FILE TRANSFORMATION OPTIONS")) << t.screen();
  t.type("2");
  ASSERT_TRUE(t.shows("NAME OF HEAD FILE IN X,Y,Z FORMAT:")) << t.screen();
  t.type("HEADS.TXT");
  t.keys("Enter");
  ASSERT_TRUE(t.shows("HEADS IN LOXVIN FORMAT:")) << t.screen();
  t.type("nodir/x.dat");
  t.keys("Enter");
  ASSERT_TRUE(t.shows("CANNOT WRITE FILE!  press any key...")) << t.screen();
  t.keys("Space");
  ASSERT_TRUE(t.hides("CANNOT WRITE FILE!")) << t.screen();
  t.keys("DC");
  t.type("OUT.DAT");
  t.keys("Enter");
  ASSERT_TRUE(t.shows("MODEL (GRID) TYPE SELECTION")) << t.screen();
  t.type("1");
  ASSERT_TRUE(t.shows("-- PAVRIK --")) << t.screen();
  for (const char* v : {"2", "3", "y", "0", "20", "0", "5"}) {
    t.type(v);
    t.keys("Enter");
  }
  ASSERT_TRUE(t.shows("Change Any Values On This Screen (Y/N)?")) << t.screen();
}

TEST(PavrikTerminal, UniformGridConverted) {
  if (!testsupport::have_tmux()) GTEST_SKIP() << "tmux is not installed";
  testsupport::TempDir data;
  testsupport::write_file("HEADS.TXT", kCrossings);
  Tmux t(data.path());
  to_conversion(t);
  if (HasFatalFailure()) return;
  t.type("n");
  ASSERT_TRUE(t.shows("pavrik ended 0")) << t.screen();
  EXPECT_NE(t.screen().find("NORMAL COMPLETION OF PAVRIK PROGRAM"), std::string::npos)
      << t.screen();
  EXPECT_EQ(testsupport::read_file("OUT.DAT"),
            "    1   111.000    2   112.000    3   113.000    4   121.000    5   122.000\n"
            "    6   123.000\n");
}

// Ctrl-C while the warning screen waits: the run ends without the output it warned about.
TEST(PavrikTerminal, CtrlCAtTheWarningWritesNoOutput) {
  if (!testsupport::have_tmux()) GTEST_SKIP() << "tmux is not installed";
  testsupport::TempDir data;
  testsupport::write_file("HEADS.TXT", std::string(kCrossings) + "123.4567 456.7891 12.3456\n");
  Tmux t(data.path());
  to_conversion(t);
  if (HasFatalFailure()) return;
  t.type("n");
  ASSERT_TRUE(t.shows("! WARNING !")) << t.screen();
  EXPECT_FALSE(fs::exists("OUT.DAT"));
  t.keys("C-c");
  ASSERT_TRUE(t.shows("pavrik ended")) << t.screen();
  EXPECT_FALSE(fs::exists("OUT.DAT"));
  EXPECT_NE(testsupport::read_file("WARNING.DAT").find("  x =      123.457"), std::string::npos);
}

}  // namespace
}  // namespace pavrik::test
