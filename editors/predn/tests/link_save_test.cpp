// PREDN's save onto a DRELAN.SAV that is a symbolic link: the file the link names gets the
// problem, and the link stays.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "editors/predn/tests/fixtures.h"
#include "testsupport/session.h"
#include "testsupport/testsupport.h"

namespace predn::test {
namespace {

namespace fs = std::filesystem;
using kit::keys::kEnd;
using kit::keys::kPgDn;
using testsupport::read_file;
using testsupport::seq;
using testsupport::write_file;

TEST(PrednLinkSave, SaveOntoALinkWritesTheFileItNames) {
  testsupport::TempDir dir;
  fs::create_directory("PROBLEMS");
  write_file("PROBLEMS/LEAKY.SAV", kDemo);
  fs::create_symlink("PROBLEMS/LEAKY.SAV", "DRELAN.SAV");
  // The loaded problem with its run count changed to 4, saved by End.
  const testsupport::Session r = run_predn(seq({kPgDn, kPgDn, "4\r", kEnd}));
  EXPECT_EQ(r.exit.code, 0);
  EXPECT_TRUE(fs::is_symlink("DRELAN.SAV"));
  EXPECT_EQ(fs::read_symlink("DRELAN.SAV"), "PROBLEMS/LEAKY.SAV");
  const std::string saved = read_file("PROBLEMS/LEAKY.SAV");
  EXPECT_NE(saved.find("    0    7    4    1\n"), std::string::npos) << saved;
  // No temporary file is left: the link and the folder here, the file alone in the folder.
  EXPECT_EQ(std::distance(fs::directory_iterator("."), fs::directory_iterator()), 2);
  EXPECT_EQ(std::distance(fs::directory_iterator("PROBLEMS"), fs::directory_iterator()), 1);
}

}  // namespace
}  // namespace predn::test
