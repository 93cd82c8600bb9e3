// The DOS services on Linux: file names, the safe copy and its statuses, starting programs
// without a shell, and the built-in directory listing.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "screen/headless.h"
#include "screen/kit.h"
#include "testsupport/testsupport.h"

namespace {

namespace fs = std::filesystem;
using testsupport::read_file;
using testsupport::write_file;

// Checks the DOS-style services of the kit against a real file system. The tests create files
// under relative names in the temporary directory, call a service, and judge it by the status from
// iserror(), the files on disk or the screen cells. The program starts run a child that logs what
// it was given to CHILD.LOG, which the test then compares. The headless backend takes the place of
// the terminal: scripted keys go in through it and shown screens are read back from it. It must
// stay declared before the kit, which is constructed on it.
class DosTest : public ::testing::Test {
 protected:
  testsupport::TempDir dir;
  kit::HeadlessBackend backend;
  kit::Kit kit{backend};

  int copy(const std::string& from, const std::string& to) {
    // Presets a status that no test expects, so a 0 read back below was set by the copy and is not
    // left over from an earlier call.
    kit.seterr(-1);
    kit.copy(from, to);
    return kit.iserror();
  }
};

TEST_F(DosTest, NamesEndAtTheFirstBlank) {
  write_file("TUBRA.SAV", "12345");
  EXPECT_TRUE(kit.fexist("TUBRA.SAV   "));
  EXPECT_TRUE(kit.fexist("TUBRA.SAV and more"));
  EXPECT_FALSE(kit.fexist("TUBRA"));
  EXPECT_FALSE(kit.fexist(""));
  EXPECT_FALSE(kit.fexist("."));  // a directory is not a file
  EXPECT_EQ(kit.filsiz("TUBRA.SAV  "), 5.0);
  EXPECT_EQ(kit.filsiz("MISSING.EXE"), 0.0);
  kit.erase("TUBRA.SAV x");
  EXPECT_FALSE(fs::exists("TUBRA.SAV"));
  kit.erase("TUBRA.SAV");  // a missing file is no error
  EXPECT_EQ(kit.iserror(), 0);
}

TEST_F(DosTest, CopyCopiesBytesAndKeepsTheDate) {
  // The length counts 6 + 2 + 6 + 1 + 1 = 16 bytes. The mix of CR LF, a bare LF and a final 0x1A,
  // the DOS end-of-text mark, shows up any translation or early stop in the copy.
  write_file("TUBRA.SAV", std::string("line 1\r\nline 2\n\x1a", 16));
  // A time far in the past: a target stamped with the moment of copying could not match it.
  struct timespec times[2] = {{1000000000, 0}, {1000000000, 0}};
  ASSERT_EQ(utimensat(AT_FDCWD, "TUBRA.SAV", times, 0), 0);
  // At 28 bytes the old target is longer than the 16-byte source, so a tail left from it would
  // fail the comparison.
  write_file("OLD.SAV", "old contents that are longer");
  EXPECT_EQ(copy("TUBRA.SAV", "OLD.SAV"), 0);
  EXPECT_EQ(read_file("OLD.SAV"), read_file("TUBRA.SAV"));
  struct stat st {};
  ASSERT_EQ(stat("OLD.SAV", &st), 0);
  EXPECT_EQ(st.st_mtime, 1000000000);
  EXPECT_EQ(copy("TUBRA.SAV          ", "NEW.SAV  junk"), 0);
  EXPECT_EQ(read_file("NEW.SAV"), read_file("TUBRA.SAV"));
  // Nothing but the two files is left behind.
  EXPECT_EQ(std::distance(fs::directory_iterator("."), fs::directory_iterator()), 3);
}

TEST_F(DosTest, CopyRefusesWhatIsNotARegularFileOrIsTheTargetItself) {
  write_file("TUBRA.SAV", "problem");
  write_file("KEEP.SAV", "keep");
  // Nobody ever writes to this pipe, so a copy that opened it for reading in the ordinary blocking
  // way would hang the test instead of returning 5.
  ASSERT_EQ(mkfifo("PIPE", 0600), 0);
  ASSERT_EQ(link("TUBRA.SAV", "HARD.SAV"), 0);
  ASSERT_EQ(symlink("TUBRA.SAV", "SOFT.SAV"), 0);
  fs::create_directory("DIR");
  {
    std::FILE* big = std::fopen("BIG.SAV", "w");
    ASSERT_NE(big, nullptr);
    ASSERT_EQ(ftruncate(fileno(big), 65LL * 1024 * 1024), 0);  // sparse: no real space used
    std::fclose(big);
  }
  struct Case {
    const char* from;
    const char* to;
    int status;
  };
  // Status 2 is a missing source, 3 a missing target directory, 5 a source or target of the wrong
  // kind or a source that is too big, and 211 a source and target that are one file. The 211 rows
  // reach that file by the same name, a hard link and a symbolic link on either side, so comparing
  // names is not enough.
  const Case cases[] = {
      {"MISSING.SAV", "KEEP.SAV", 2}, {"PIPE", "KEEP.SAV", 5},
      {"/dev/zero", "KEEP.SAV", 5},   {"DIR", "KEEP.SAV", 5},
      {"BIG.SAV", "KEEP.SAV", 5},     {"TUBRA.SAV", "TUBRA.SAV", 211},
      {"TUBRA.SAV", "HARD.SAV", 211}, {"TUBRA.SAV", "SOFT.SAV", 211},
      {"SOFT.SAV", "TUBRA.SAV", 211}, {"KEEP.SAV", "DIR", 5},
      {"KEEP.SAV", "NODIR/X.SAV", 3},
  };
  for (const Case& t : cases) {
    EXPECT_EQ(copy(t.from, t.to), t.status) << t.from << " -> " << t.to;
    // Read again after every row, because a copy that truncated its target before checking would
    // already have emptied one of these files.
    EXPECT_EQ(read_file("KEEP.SAV"), "keep");
    EXPECT_EQ(read_file("TUBRA.SAV"), "problem");
  }
}

TEST_F(DosTest, CopyOntoASymbolicLinkWritesTheFileItNames) {
  // Live or dangling, relative or absolute, through a chain of links: the file at the end is
  // written (created when missing) and every link stays.
  write_file("TUBRA.SAV", "new");
  fs::create_directory("KEPT");
  write_file("KEPT/COPY.SAV", "old");
  const fs::path absent = fs::absolute("KEPT/ABSENT.SAV");
  ASSERT_EQ(symlink("KEPT/COPY.SAV", "LIVE.SAV"), 0);
  // A relative link is resolved from the directory holding the link, so this one names
  // KEPT/NEW.SAV and not NEW.SAV in the working directory.
  ASSERT_EQ(symlink("NEW.SAV", "KEPT/DANGLING.SAV"), 0);
  ASSERT_EQ(symlink("KEPT/DANGLING.SAV", "CHAIN.SAV"), 0);
  ASSERT_EQ(symlink(absent.c_str(), "ABS.SAV"), 0);
  const struct {
    const char* link;
    const char* written;
  } cases[] = {{"LIVE.SAV", "KEPT/COPY.SAV"},
               {"KEPT/DANGLING.SAV", "KEPT/NEW.SAV"},
               {"CHAIN.SAV", "KEPT/NEW.SAV"},
               {"ABS.SAV", "KEPT/ABSENT.SAV"}};
  for (const auto& c : cases) {
    // Two rows write this file; removing it makes the end of the chain missing again for the
    // second. For the other rows removing a missing file does nothing.
    fs::remove("KEPT/NEW.SAV");
    EXPECT_EQ(copy("TUBRA.SAV", c.link), 0) << c.link;
    EXPECT_TRUE(fs::is_symlink(c.link)) << c.link;
    EXPECT_EQ(read_file(c.written), "new") << c.link;
  }
  // The loop checks only the link that was passed in; this one was also the middle of the chain.
  EXPECT_TRUE(fs::is_symlink("KEPT/DANGLING.SAV"));
  // A loop of links names no file: nothing is written.
  ASSERT_EQ(symlink("LOOP2.SAV", "LOOP1.SAV"), 0);
  ASSERT_EQ(symlink("LOOP1.SAV", "LOOP2.SAV"), 0);
  EXPECT_NE(copy("TUBRA.SAV", "LOOP1.SAV"), 0);
  EXPECT_TRUE(fs::is_symlink("LOOP1.SAV"));
}

TEST_F(DosTest, CopyThatCannotWriteItAllLeavesTheTargetWhole) {
  write_file("TUBRA.SAV", std::string(200000, 'x'));
  write_file("KEEP.SAV", "keep");
  // A file size limit makes the write come short, as a full disk does.
  struct rlimit old {};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
  // The default action of SIGXFSZ ends the process; with it ignored, the write past the limit
  // fails with an error the copy can report.
  auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = old;
  // Only the soft limit drops, to half of the 200000 bytes, so it can be raised again without
  // privileges.
  small.rlim_cur = 100000;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  int status = copy("TUBRA.SAV", "KEEP.SAV");
  // Limit and handler belong to the whole process, so both are put back before any check is made.
  setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, old_handler);
  EXPECT_EQ(status, kit::kDiskFull);
  EXPECT_EQ(read_file("KEEP.SAV"), "keep");
  // Just the source and the target: no partly written file may stay behind.
  EXPECT_EQ(std::distance(fs::directory_iterator("."), fs::directory_iterator()), 2);
}

TEST_F(DosTest, ExecStartsTheProgramFileWithItsTailAndDefaultSignals) {
  fs::path child_dir = dir.path() / "bin";
  fs::create_directory(child_dir);
  // The file is stored as "pretb" but started as "PRETB.EXE  ": the name is cut at the blank,
  // loses its extension and is put in lower case before it is looked up in the program directory.
  fs::copy_file(SCREEN_FAKE_CHILD, child_dir / "pretb");
  kit.set_program_directory(child_dir);
  auto old_handler = std::signal(SIGINT, [](int) {});
  kit.exec("PRETB.EXE  ", " PRETB\r");
  std::signal(SIGINT, old_handler);
  // The child returns 7, yet the status is 0: it tells whether the program started, not how it
  // ended.
  EXPECT_EQ(kit.iserror(), 0);
  EXPECT_EQ(backend.suspends(), 1);
  EXPECT_EQ(read_file("CHILD.LOG"), "argv[0]=" + (child_dir / "pretb").string() +
                                        "\nargv[1]=PRETB\ncwd=" + dir.path().string() +
                                        "\nsigint=default\n");
  kit.exec("VUMO.EXE", " VUMO\r");
  EXPECT_EQ(kit.iserror(), kit::kFileNotFound);
  write_file(child_dir / "tubra", "not a program");
  kit.exec("TUBRA.EXE", " TUBRA\r");
  EXPECT_EQ(kit.iserror(), kit::kNotProgram);
  // Seen from the program directory this path leads to the existing pretb, so the refusal comes
  // from the form of the name and not from a missing file.
  kit.exec("../bin/pretb", "");  // only names of the program directory
  EXPECT_EQ(kit.iserror(), kit::kFileNotFound);
}

TEST_F(DosTest, ShellIsTheAbsoluteShellOfTheEnvironment) {
  const char* saved = std::getenv("SHELL");
  // Copied because setenv may invalidate the pointer from getenv; afterwards "saved" only tells
  // whether the variable was set.
  std::string old = saved ? saved : "";
  setenv("SHELL", SCREEN_FAKE_CHILD, 1);
  kit.run_shell();
  EXPECT_EQ(kit.iserror(), 0);
  // rfind with position 0 tests for a prefix. "cwd=" straight after argv[0] shows that the shell
  // got no arguments.
  EXPECT_EQ(read_file("CHILD.LOG").rfind(std::string("argv[0]=") + SCREEN_FAKE_CHILD + "\ncwd=", 0),
            0u);
  setenv("SHELL", "sh -c 'touch X'", 1);  // never searched for, never split
  EXPECT_EQ(kit.comspec(), "/bin/sh");
  if (saved) {
    setenv("SHELL", old.c_str(), 1);
  } else {
    unsetenv("SHELL");
  }
}

TEST_F(DosTest, ListingTakesTheTextAsAPathOnly) {
  for (const char* typed : {"$(touch X)", "; touch X", "-rf", "`touch X`", "*"}) {
    kit.clr();
    kit.locate(0, 0);
    kit.list_directory(typed);
    EXPECT_NE(kit.screen_text().find("File not found"), std::string::npos) << typed;
  }
  // X would exist if any of the typed texts had reached a shell.
  EXPECT_FALSE(fs::exists("X"));
  EXPECT_EQ(std::distance(fs::directory_iterator("."), fs::directory_iterator()), 0);
}

TEST_F(DosTest, ListingIsSortedAndPaged) {
  // Created from F130 down to F101, so creation order cannot pass for sorted order; three digits
  // throughout make text order equal number order.
  for (int i = 30; i >= 1; --i)
    write_file(std::string("F").append(std::to_string(100 + i)).append(".SAV"), "abc");
  fs::create_directory("SUB");
  backend.push_text(" ");  // the one key the page prompt waits for
  kit.locate(0, 0);
  kit.list_directory("");
  EXPECT_TRUE(backend.script_empty());
  // Page one: a blank line, the heading, a blank line and 20 names, then the prompt.
  EXPECT_NE(backend.screen_text().find("Press any key to continue . . ."), std::string::npos);
  const std::string heading = " Directory of " + fs::current_path().string();
  // The backend still holds the screen shown at the prompt, while the kit's cells have gone on to
  // the end of the listing. Page one is therefore checked on the backend, and F129, F130 and the
  // totals on the kit.
  EXPECT_EQ(backend.row_text(1), heading);
  EXPECT_NE(backend.row_text(3).find("F101.SAV"), std::string::npos);
  EXPECT_NE(backend.row_text(3).find("3"), std::string::npos);
  std::string all = kit.screen_text();
  EXPECT_LT(all.find("F129.SAV"), all.find("F130.SAV"));
  EXPECT_NE(all.find("<DIR>"), std::string::npos);
  // SUB is listed but not counted: 31 entries, 30 files.
  EXPECT_NE(all.find("30 File(s)"), std::string::npos);
  kit.clr();
  kit.locate(0, 0);
  // The question mark stands for one character, so F101 to F109 match and F110 does not.
  kit.list_directory("F10?.SAV");  // a pattern in the last component, as DIR takes it
  EXPECT_NE(kit.screen_text().find("9 File(s)"), std::string::npos) << kit.screen_text();
  EXPECT_EQ(kit.row_text(1), heading);  // the directory, not the pattern
  EXPECT_EQ(kit.screen_text().find("F110.SAV"), std::string::npos);
  kit.clr();
  kit.locate(0, 0);
  kit.list_directory("F105.SAV   ");
  EXPECT_NE(kit.row_text(3).find("F105.SAV"), std::string::npos);
  EXPECT_EQ(kit.row_text(1), heading);
  EXPECT_NE(kit.screen_text().find("1 File(s)"), std::string::npos);
}

TEST_F(DosTest, CtrlCAtAPagePromptEndsTheListingAlone) {
  for (int i = 1; i <= 30; ++i) write_file("F" + std::to_string(100 + i) + ".SAV", "abc");
  // The order matters: the break answers the page prompt, and "x" must still be there for anykey()
  // afterwards.
  backend.push_break();
  backend.push_text("x");
  kit.locate(0, 0);
  kit.list_directory("");  // returns instead of ending the program
  // Page one ends with the 20th name, F120, so F125 could only come from a second page.
  EXPECT_EQ(kit.screen_text().find("F125.SAV"), std::string::npos);  // no second page
  int row = 0, col = 0;
  kit.cursor_position(row, col);
  EXPECT_EQ(col, 0);  // on a fresh line, as after the last page
  kit.anykey();       // the program reads on
  EXPECT_TRUE(backend.script_empty());
}

TEST_F(DosTest, ProbesReplaceMemoryAndDiskQueries) {
  EXPECT_GT(kit.memavl(), 0.0);
  EXPECT_GT(kit.dskspc(" "), 0.0);
  // Once set, a probe's value is returned in place of the system's own figure, which gives tests
  // and callers fixed numbers.
  kit.memory_probe = [] { return 123456.0; };
  kit.disk_probe = [] { return 499999.0; };
  EXPECT_EQ(kit.memavl(), 123456.0);
  EXPECT_EQ(kit.dskspc(" "), 499999.0);
}

}  // namespace
