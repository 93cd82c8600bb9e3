// PAVRIK in a real terminal under tmux: a listing of the crossings of a uniform grid converted,
// with the completion screen left on the terminal after the program ended.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "testsupport/testsupport.h"
#include "testsupport/tmux.h"

namespace pavrik::test {
namespace {

namespace fs = std::filesystem;
using testsupport::Tmux;

// Drives the program through a shell as a user would: each step waits for a text on the screen
// before the next keys go out, so no answer is typed ahead of its prompt. The echoed exit status
// marks the end of the run, and only then are the remaining screen and the output file checked.
TEST(PavrikTerminal, UniformGridConverted) {
  if (!testsupport::have_tmux()) GTEST_SKIP() << "tmux is not installed";
  const fs::path programs = ZORP_PROGRAM_DIR;
  testsupport::TempDir data;
  // The points are out of order and mix blanks with commas; the expected file numbers them by y,
  // then x, so 111 at (0,0) is 1 and 123 at (20,5) is 6.
  testsupport::write_file("HEADS.TXT",
                          "20 5 123\n0,0,111\n10 5 122\n20 0 113\n0 5 121\n10,0,112\n");
  Tmux t(data.path());
  t.type("LANG=C.UTF-8 " + testsupport::shell_quoted((programs / "pavrik").string()) +
         "; echo \"pavrik ended $?\"");
  t.keys("Enter");
  ASSERT_TRUE(t.shows("HEAD FILE TRANSFORMATION OPTIONS")) << t.screen();
  t.type("2");
  ASSERT_TRUE(t.shows("NAME OF HEAD FILE IN X,Y,Z FORMAT:")) << t.screen();
  t.type("HEADS.TXT");
  t.keys("Enter");
  ASSERT_TRUE(t.shows("HEADS IN LOXVIN FORMAT:")) << t.screen();
  t.type("OUT.DAT");
  t.keys("Enter");
  ASSERT_TRUE(t.shows("MODEL (GRID) TYPE SELECTION")) << t.screen();
  t.type("1");
  ASSERT_TRUE(t.shows("-- PAVRIK --")) << t.screen();
  // These answers fit the listing: two y values, three x values, x from 0 to 20 and y from 0 to 5.
  for (const char* v : {"2", "3", "y", "0", "20", "0", "5"}) {
    t.type(v);
    t.keys("Enter");
  }
  ASSERT_TRUE(t.shows("Change Any Values On This Screen (Y/N)?")) << t.screen();
  t.type("n");
  ASSERT_TRUE(t.shows("pavrik ended 0")) << t.screen();
  EXPECT_NE(t.screen().find("NORMAL COMPLETION OF PAVRIK PROGRAM"), std::string::npos)
      << t.screen();
  EXPECT_EQ(testsupport::read_file("OUT.DAT"),
            "    1   111.000    2   112.000    3   113.000    4   121.000    5   122.000\n"
            "    6   123.000\n");
}

}  // namespace
}  // namespace pavrik::test
