// PLTCFG in a real terminal under tmux: no adapter is found, a mode and a laser printer are
// chosen, and the record is written; the terminal is the user's again at the end.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "testsupport/testsupport.h"
#include "testsupport/tmux.h"

namespace pltcfg::test {
namespace {

namespace fs = std::filesystem;
using testsupport::Tmux;

TEST(PltcfgTerminal, ModeAndLaserPrinterChosen) {
  if (!testsupport::have_tmux()) GTEST_SKIP() << "tmux is not installed";
  const fs::path programs = ZORP_PROGRAM_DIR;
  testsupport::TempDir data;
  Tmux t(data.path());
  t.type("LANG=C.UTF-8 " + testsupport::shell_quoted((programs / "pltcfg").string()) +
         "; echo \"pltcfg ended $?\"");
  t.keys("Enter");
  ASSERT_TRUE(t.shows("NO GRAPHICS CARD INSTALLED OR COULD NOT DETECT TYPE")) << t.screen();
  t.keys("Space");
  ASSERT_TRUE(t.shows("MONITOR TYPE SELECTION")) << t.screen();
  t.keys("Space");
  ASSERT_TRUE(t.shows("ENTER GRAPHICS SETTING <Esc=abort>:")) << t.screen();
  t.type("7");
  ASSERT_TRUE(t.shows("ZORP MODEL \"HARD COPY\" CONFIGURATION")) << t.screen();
  t.keys("Space");
  ASSERT_TRUE(t.shows("Select output device <Esc>=Abort")) << t.screen();
  t.type("3");
  ASSERT_TRUE(t.shows("HP LASERJET OUTPUT DEVICE OPTIONS")) << t.screen();
  t.type("2");
  ASSERT_TRUE(t.shows("PORT Specification:")) << t.screen();
  t.type("2");
  t.keys("Enter");
  ASSERT_TRUE(t.shows("pltcfg ended 0")) << t.screen();
  EXPECT_EQ(testsupport::read_file("PLOTSET.DAT"),
            "EGA4\\0   HPLJ2\\0  LPT2:\\0        10.0       8.0    0    0    0    1    1\n");
}

}  // namespace
}  // namespace pltcfg::test
