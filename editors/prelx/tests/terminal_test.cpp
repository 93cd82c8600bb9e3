// PRELX in a real terminal under tmux: a new problem typed in an empty folder and saved, then
// LOXVIN run on it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "testsupport/testsupport.h"
#include "testsupport/tmux.h"

namespace prelx::test {
namespace {

namespace fs = std::filesystem;

// Quoted because the result is typed into a shell, where a space in the build path would otherwise
// split it into two words.
std::string program(const char* name) {
  return testsupport::shell_quoted((fs::path(ZORP_PROGRAM_DIR) / name).string());
}

// Waits for the prompt before typing, so that the N is not taken by a data field. A failed wait
// leaves just this helper; the test itself goes on to its next assertion.
void no_change(testsupport::Tmux& t) {
  ASSERT_TRUE(t.shows("Change Any Values On This Screen (Y/N)?"));
  t.type("n");
}

TEST(PrelxTerminal, TypeSaveAndRunLoxvin) {
  if (!testsupport::have_tmux()) GTEST_SKIP() << "tmux is not installed";
  testsupport::TempDir dir;
  testsupport::Tmux t(dir.path());
  // The shell prints the exit status after the name. The typed line itself holds "PRELX-$?", so
  // the later wait for "PRELX-0" can match only the printed result.
  t.type(program("prelx") + "; echo PRELX-$?");
  t.keys("Enter");
  ASSERT_TRUE(t.shows("L O X V I N   O P T I O N S"));
  t.fields({"1"});
  ASSERT_TRUE(t.shows("-- LOXVIN --"));
  t.fields({"TMUX RUN", "0", "0", "0"});
  no_change(t);
  ASSERT_TRUE(t.shows("** STUDY AREA BOUNDARIES AND STEP LENGTH **"));
  t.fields({"0", "1000", "0", "1000", ""});
  no_change(t);
  ASSERT_TRUE(t.shows("** NUMBER OF WELLS AND AQUIFER PARAMETERS **"));
  t.fields({"1", "0", "100", "10", ".25", ".001", "0"});
  no_change(t);
  ASSERT_TRUE(t.shows("** TIME AND BOUNDARY PARAMETERS **"));
  t.fields({"3650", "365", "0"});
  no_change(t);
  ASSERT_TRUE(t.shows("** PUMPING WELL PARAMETERS **"));
  // The entries follow inpwell's order: x, y, discharge, radius, capture-zone flag, pathlines. The
  // last is asked because the flag is 1.
  t.fields({"500", "500", "1000", ".5", "1", ""});
  no_change(t);
  ASSERT_TRUE(t.shows("Number of Forward Pathlines:"));
  t.fields({"1", "100", "100"});
  no_change(t);
  ASSERT_TRUE(t.shows("Number of Reverse Pathlines:"));
  t.fields({"0"});
  no_change(t);
  ASSERT_TRUE(t.shows("PRELX-0"));
  EXPECT_NE(testsupport::read_file(dir.path() / "LOXVIN.SAV").find("    1     100.0     100.0\n"),
            std::string::npos);

  // Started from the same shell, so LOXVIN runs in the folder where PRELX has just saved its file.
  t.type(program("loxvin") + "; echo LOXVIN-$?");
  t.keys("Enter");
  ASSERT_TRUE(t.shows("LOXVIN-0", 60));
  EXPECT_NE(testsupport::read_file(dir.path() / "LOXVIN.OUT").find("TMUX RUN"), std::string::npos);
  EXPECT_FALSE(testsupport::read_file(dir.path() / "ZORP.PLT").empty());
}

}  // namespace
}  // namespace prelx::test
