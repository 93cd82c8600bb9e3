// Whole-file writes: the new text replaces the file through a temporary file beside it, and a
// symbolic link is followed to the file it names, which is written (created when missing) while
// the link stays.
#include "records/atomic_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <string>

#include "testsupport/testsupport.h"

namespace {

namespace fs = std::filesystem;
using testsupport::read_file;
using testsupport::write_file;

std::ptrdiff_t entries(const fs::path& dir) {
  return std::distance(fs::directory_iterator(dir), fs::directory_iterator());
}

TEST(AtomicFile, ReplacesAFileAndLeavesNothingBeside) {
  testsupport::TempDir dir;
  write_file("TUBRA.SAV", "old\n");
  EXPECT_EQ(rec::write_atomically("TUBRA.SAV", "new\n"), 0);
  EXPECT_EQ(read_file("TUBRA.SAV"), "new\n");
  EXPECT_EQ(rec::write_atomically("NEW.SAV", "created\n"), 0);
  EXPECT_EQ(read_file("NEW.SAV"), "created\n");
  EXPECT_EQ(entries("."), 2);
  // A name taken by a folder cannot be replaced: the write fails and leaves no temporary file.
  fs::create_directory("DIR.SAV");
  write_file("DIR.SAV/keep", "x");
  EXPECT_NE(rec::write_atomically("DIR.SAV", "new\n"), 0);
  EXPECT_EQ(entries("."), 3);
  EXPECT_EQ(entries("DIR.SAV"), 1);
}

TEST(AtomicFile, WriteOntoALinkWritesTheFileItNamesAndKeepsTheLink) {
  // Live or dangling, relative (from the link's own folder) or absolute, through a chain of two
  // links in different folders: the file at the end gets the text, beside it no temporary file
  // is left, and every link stays a link naming what it named.
  testsupport::TempDir dir;
  fs::create_directories("HERE");
  fs::create_directories("KEPT");
  write_file("KEPT/COPY.SAV", "old\n");
  fs::create_symlink("../KEPT/COPY.SAV", "HERE/LIVE.SAV");
  fs::create_symlink(fs::absolute("KEPT/ABSENT.SAV"), "HERE/ABS.SAV");
  fs::create_symlink("NEW.SAV", "KEPT/DANGLING.SAV");
  fs::create_symlink("../KEPT/DANGLING.SAV", "HERE/CHAIN.SAV");
  const struct {
    const char* link;
    const char* written;
    std::ptrdiff_t kept;  // the files in KEPT after the write
  } cases[] = {{"HERE/LIVE.SAV", "KEPT/COPY.SAV", 2},
               {"HERE/ABS.SAV", "KEPT/ABSENT.SAV", 3},
               {"KEPT/DANGLING.SAV", "KEPT/NEW.SAV", 3},
               {"HERE/CHAIN.SAV", "KEPT/NEW.SAV", 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.link);
    fs::remove("KEPT/NEW.SAV");
    fs::remove("KEPT/ABSENT.SAV");
    const std::string text = std::string("written through ") + c.link + "\n";
    ASSERT_EQ(rec::write_atomically(c.link, text), 0);
    EXPECT_EQ(read_file(c.written), text);
    EXPECT_EQ(entries("HERE"), 3);
    EXPECT_EQ(entries("KEPT"), c.kept);
    for (const char* link : {"HERE/LIVE.SAV", "HERE/ABS.SAV", "HERE/CHAIN.SAV"})
      EXPECT_TRUE(fs::is_symlink(link)) << link;
    EXPECT_EQ(fs::read_symlink("KEPT/DANGLING.SAV"), "NEW.SAV");
    EXPECT_EQ(fs::read_symlink("HERE/CHAIN.SAV"), "../KEPT/DANGLING.SAV");
  }
  EXPECT_EQ(read_file("KEPT/COPY.SAV"), "written through HERE/LIVE.SAV\n");
}

TEST(AtomicFile, ALoopOfLinksIsNotWritten) {
  testsupport::TempDir dir;
  fs::create_symlink("LOOP2.SAV", "LOOP1.SAV");
  fs::create_symlink("LOOP1.SAV", "LOOP2.SAV");
  EXPECT_NE(rec::write_atomically("LOOP1.SAV", "new\n"), 0);
  EXPECT_TRUE(fs::is_symlink("LOOP1.SAV"));
  EXPECT_TRUE(fs::is_symlink("LOOP2.SAV"));
  EXPECT_EQ(entries("."), 2);
}

}  // namespace
