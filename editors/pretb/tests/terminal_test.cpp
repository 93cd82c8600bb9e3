// PRETB in a real terminal under tmux: a small problem typed in an empty folder and saved, then
// TUBRA run on it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "testsupport/testsupport.h"
#include "testsupport/tmux.h"

namespace pretb::test {
namespace {

namespace fs = std::filesystem;
using testsupport::Tmux;

// Quoted because the path is typed into a shell, where a blank in it would split the command.
std::string program(const char* name) {
  return testsupport::shell_quoted((fs::path(ZORP_PROGRAM_DIR) / name).string());
}

TEST(PretbTerminal, TypeSaveAndRunTubra) {
  if (!testsupport::have_tmux()) GTEST_SKIP() << "tmux is not installed";
  testsupport::TempDir dir;
  Tmux t(dir.path());
  // The typed line itself holds "PRETB-$?", so waiting for "PRETB-0" can match only the echoed
  // exit status, after the program has ended.
  t.type(program("pretb") + "; echo PRETB-$?");
  t.keys("Enter");
  ASSERT_TRUE(t.shows("-- TUBRA --"));
  // The empty eighth entry takes the default step of 20.0. The final 0 turns the head grid off, so
  // the aquifer screen comes next and the file ends without a grid record.
  t.fields({"TMUX RUN", "0", "1", "0", "2000", "0", "2000", "", "0"});
  ASSERT_TRUE(t.shows("Change Any Values On This Screen (Y/N)?"));
  t.type("n");
  ASSERT_TRUE(t.shows("AQUIFER PROPERTIES AND LOCATION FOR WELL # 1"));
  t.fields({"1000", "1000", "500", "100", "0.005", "0", "0.2", "10"});
  t.type("n");
  ASSERT_TRUE(t.shows("BOUNDARY CONDITION INPUT FOR WELL # 1"));
  t.fields({"0"});
  t.type("n");
  ASSERT_TRUE(t.shows("CAPTURE-ZONE TYPE OPTION FOR WELL # 1"));
  // Zero pathlines become 20 for a time-related zone, as the saved record shows, and the final 1
  // sets the plot flag.
  t.fields({"2", "3650", "0", "1"});
  t.type("n");
  ASSERT_TRUE(t.shows("PRETB-0"));
  EXPECT_EQ(testsupport::read_file("TUBRA.SAV"),
            "TMUX RUN                                          \n"
            "       0.0    2000.0       0.0    2000.0      20.0    0    0\n"
            "    1\n"
            "    1000.0    1000.0     500.0     100.0  0.005000      0.00      0.20     10.00\n"
            "    0      0.00      0.00\n"
            "    2   3650.00   20    1\n");

  t.type("clear; " + program("tubra") + "; echo TUBRA-$?");
  t.keys("Enter");
  ASSERT_TRUE(t.shows("TUBRA-0", 60));
  // The title typed in the editor must turn up in TUBRA's output, which shows that it read the
  // saved file.
  EXPECT_NE(testsupport::read_file("TUBRA.OUT").find("TMUX RUN"), std::string::npos);
  EXPECT_GT(fs::file_size("ZORP.PLT"), 0u);
}

}  // namespace
}  // namespace pretb::test
