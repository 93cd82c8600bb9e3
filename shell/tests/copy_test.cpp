// Saving and loading problem files, the text field they are typed in, and the listing.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <vector>

#include "shell/tests/shell_fixture.h"

namespace shelltest {
namespace {

constexpr std::string_view kProblem = "TUBRA TEST RUN\n    1    0\n";

class CopyTest : public ShellTest {
 protected:
  CopyTest() {
    all_children();
    testsupport::write_file(data.path() / "TUBRA.SAV", kProblem);
  }
  // The TUBRA options menu, then S or L and a name.
  void save(std::string_view name) { dialog("s", name); }
  void load(std::string_view name) { dialog("l", name); }
  void dialog(std::string_view option, std::string_view name) {
    choose(2);
    keys(option);
    keys(name);
    key(kit::keys::kEnter);
  }
  std::string problem() const { return testsupport::read_file(data.path() / "TUBRA.SAV"); }
  bool editor_started() const { return !starts().empty(); }
};

TEST_F(CopyTest, SaveDialogAndCopy) {
  choose(2);
  keys("s");
  keys("a.sa");
  EXPECT_EQ(run().code, 254);
  EXPECT_EQ(at(14, 10, 21), "File Name <Esc=abort>");
  EXPECT_EQ(b.attr_at(14, 10), 79);
  EXPECT_EQ(at(14, 33, 5), "a.sa ");  // typed into the field at column 33
  EXPECT_EQ(b.attr_at(14, 33), 31);
  EXPECT_EQ(static_cast<unsigned char>(b.char_at(13, 8)), 0xDA);  // single-line frame
  EXPECT_EQ(static_cast<unsigned char>(b.char_at(15, 73)), 0xD9);

  b = kit::HeadlessBackend();
  save("a.sav");
  EXPECT_EQ(run().code, 254);
  EXPECT_EQ(testsupport::read_file(data.path() / "a.sav"), kProblem);
  struct stat source {
  }, copy{};
  ASSERT_EQ(::stat("TUBRA.SAV", &source), 0);
  ASSERT_EQ(::stat("a.sav", &copy), 0);
  EXPECT_EQ(source.st_mtim.tv_sec, copy.st_mtim.tv_sec);  // the copy keeps the date and time
  EXPECT_EQ(at(4, 29, 13), "(N)ew Problem");              // the menu again
  EXPECT_FALSE(editor_started());
}

TEST_F(CopyTest, OverwriteQuestionTakesOnlyYesOrNo) {
  testsupport::write_file(data.path() / "a.sav", "mine\n");
  save("a.sav");
  EXPECT_EQ(run().code, 254);
  EXPECT_EQ(at(14, 12, 30), "Overwrite existing file? (Y/N)");

  // Keys that used to mean yes now beep; digits, Enter and Esc are ignored; n keeps the file.
  b = kit::HeadlessBackend();
  save("a.sav");
  keys("xj5 ");
  key(kit::keys::kEnter);
  key(kit::keys::kEsc);
  keys("n");
  EXPECT_EQ(run().code, 254);
  EXPECT_EQ(b.beeps(), 3);
  EXPECT_EQ(testsupport::read_file(data.path() / "a.sav"), "mine\n");
  EXPECT_EQ(at(4, 29, 13), "(N)ew Problem");

  b = kit::HeadlessBackend();
  save("a.sav");
  keys("Y");
  run();
  EXPECT_EQ(testsupport::read_file(data.path() / "a.sav"), kProblem);
}

struct Hostile {
  std::string name;     // as typed
  std::string message;  // expected on the dialog row, empty when the copy succeeds
  bool asks_overwrite = false;
};

void make_hostile_files(const fs::path& dir) {
  ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0644), 0);
  fs::create_directory(dir / "folder");
  fs::create_hard_link(dir / "TUBRA.SAV", dir / "hard.sav");
  fs::create_symlink("TUBRA.SAV", dir / "soft.sav");
  // Far above any problem file; sparse, so it costs no disk.
  testsupport::write_file(dir / "huge.sav", "");
  ASSERT_EQ(::truncate((dir / "huge.sav").c_str(), 200L << 20), 0);
}

const std::string kSelf = "Can not copy file onto itself!  press any key...";
const std::string kDenied = "Access denied (regular files only)!";
const std::string kMissing = "FILE DOES NOT EXIST!  press any key...";

TEST_F(CopyTest, LoadRefusesWhatIsNotAnotherRegularProblemFile) {
  make_hostile_files(data.path());
  const std::vector<Hostile> cases{
      {"fifo", kDenied},
      {"/dev/zero", kDenied},
      {"folder", kMissing},  // a directory is no file
      {"huge.sav", kDenied},
      {"TUBRA.SAV", kSelf},
      {"./TUBRA.SAV", kSelf},
      {"hard.sav", kSelf},
      {"soft.sav", kSelf},
      {"; touch X", kMissing},  // cut at its first blank: ";" does not exist
      {"$(touch X)", kMissing},
      {"my run.sav", kMissing},  // "my" does not exist
      {"", kMissing},
  };
  for (const Hostile& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(log);
    b = kit::HeadlessBackend();
    load(c.name);
    const auto begun = std::chrono::steady_clock::now();
    EXPECT_EQ(run().code, 254);
    EXPECT_LT(std::chrono::steady_clock::now() - begun, std::chrono::seconds(10));
    EXPECT_NE(b.row_text(14).find(c.message), std::string::npos) << b.row_text(14);
    EXPECT_NE(b.row_text(14).find("press any key..."), std::string::npos) << b.row_text(14);
    EXPECT_EQ(static_cast<unsigned char>(b.char_at(14, 73)), 0xB3) << b.row_text(14);
    EXPECT_EQ(problem(), kProblem);
    EXPECT_FALSE(editor_started());
    EXPECT_FALSE(fs::exists(data.path() / "X"));
    EXPECT_EQ(fs::status(data.path() / "fifo").type(), fs::file_type::fifo);
  }
}

TEST_F(CopyTest, SaveRefusesTargetsThatAreNotRegularFilesAndItself) {
  make_hostile_files(data.path());
  const std::vector<Hostile> cases{
      {"fifo", kDenied, true},
      {"folder", kDenied},
      {"TUBRA.SAV", kSelf, true},
      {"./TUBRA.SAV", kSelf, true},
      {"hard.sav", kSelf, true},
      {"soft.sav", kSelf, true},
      {"nofolder/a.sav", "nothing was copied!"},
      {"", "nothing was copied!"},
  };
  for (const Hostile& c : cases) {
    SCOPED_TRACE(c.name);
    b = kit::HeadlessBackend();
    save(c.name);
    if (c.asks_overwrite) keys("y");
    EXPECT_EQ(run().code, 254);
    EXPECT_NE(b.row_text(14).find(c.message), std::string::npos) << b.row_text(14);
    // The message and its key prompt fit inside the dialog's frame.
    EXPECT_NE(b.row_text(14).find("press any key..."), std::string::npos) << b.row_text(14);
    EXPECT_EQ(static_cast<unsigned char>(b.char_at(14, 73)), 0xB3) << b.row_text(14);
    EXPECT_EQ(problem(), kProblem);
    EXPECT_EQ(fs::status(data.path() / "fifo").type(), fs::file_type::fifo);
    EXPECT_TRUE(fs::is_directory(data.path() / "folder"));
    EXPECT_TRUE(fs::is_symlink(data.path() / "soft.sav"));
  }
}

TEST_F(CopyTest, SaveOntoALinkWritesTheFileItNamesAndKeepsTheLink) {
  testsupport::write_file(data.path() / "other.sav", "mine\n");
  fs::create_symlink("other.sav", data.path() / "live.sav");
  fs::create_symlink("absent.sav", data.path() / "dangling.sav");
  const struct {
    const char* link;
    const char* file;
    bool asks_overwrite;
  } cases[] = {{"live.sav", "other.sav", true}, {"dangling.sav", "absent.sav", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.link);
    b = kit::HeadlessBackend();
    save(c.link);
    EXPECT_EQ(run().code, 254);
    EXPECT_EQ(b.row_text(14).find("Overwrite") != std::string::npos, c.asks_overwrite);
    if (c.asks_overwrite) {
      b = kit::HeadlessBackend();
      save(c.link);
      keys("y");
      EXPECT_EQ(run().code, 254);
    }
    EXPECT_TRUE(fs::is_symlink(data.path() / c.link));
    EXPECT_EQ(testsupport::read_file(data.path() / c.file), kProblem);
    EXPECT_EQ(at(4, 29, 13), "(N)ew Problem");
  }
}

TEST_F(CopyTest, SaveWithoutAProblemSaysSo) {
  fs::remove(data.path() / "TUBRA.SAV");
  save("a.sav");
  run();
  EXPECT_NE(b.row_text(14).find("File not found; nothing was copied!"), std::string::npos);
  EXPECT_FALSE(fs::exists(data.path() / "a.sav"));
}

TEST_F(CopyTest, SaveIntoAMissingFolderSaysThePathWasNotFound) {
  save("nofolder/a.sav");
  run();
  EXPECT_NE(b.row_text(14).find("Target path not found; nothing was copied!  press any key..."),
            std::string::npos)
      << b.row_text(14);
  EXPECT_FALSE(fs::exists(data.path() / "nofolder"));
}

TEST_F(CopyTest, TypedNamesAreUsedUpToTheirFirstBlank) {
  // Nothing typed is ever handed to a command interpreter; a name is only a name.
  for (const std::string name : {"my run.sav", "; touch X", "$(touch X)"}) {
    b = kit::HeadlessBackend();
    save(name);
    run();
  }
  EXPECT_EQ(testsupport::read_file(data.path() / "my"), kProblem);
  EXPECT_EQ(testsupport::read_file(data.path() / ";"), kProblem);
  EXPECT_EQ(testsupport::read_file(data.path() / "$(touch"), kProblem);
  EXPECT_FALSE(fs::exists(data.path() / "X"));
  EXPECT_FALSE(fs::exists(data.path() / "my run.sav"));
}

TEST_F(CopyTest, LoadReplacesTheProblemAndStartsTheEditorOnlyAfterACopy) {
  testsupport::write_file(data.path() / "good.sav", "GOOD PROBLEM\n");
  load("good.sav");
  EXPECT_EQ(run().code, 254);
  EXPECT_EQ(problem(), "GOOD PROBLEM\n");
  EXPECT_EQ(starts(),
            std::vector<std::string>{(bin / "pretb").string() + " PRETB|" + data.path().string()});
}

TEST_F(CopyTest, LoadAsksAgainForAMissingNameAndStillStartsTheEditor) {
  testsupport::write_file(data.path() / "good.sav", "GOOD PROBLEM\n");
  load("zz");
  EXPECT_EQ(run().code, 254);
  EXPECT_EQ(at(14, 13, 38), kMissing);
  EXPECT_EQ(b.beeps(), 1);

  b = kit::HeadlessBackend();
  load("zz");
  keys(" ");  // the name is asked again
  EXPECT_EQ(run().code, 254);
  EXPECT_EQ(at(14, 10, 22), "Input File <Esc=abort>");
  EXPECT_EQ(at(14, 33, 40), std::string(40, ' '));  // the field is empty again

  b = kit::HeadlessBackend();
  load("zz");
  keys(" ");
  keys("good.sav\r");
  run();
  EXPECT_EQ(problem(), "GOOD PROBLEM\n");
  EXPECT_EQ(starts().size(), 1u);  // the editor starts after a successful retry
}

TEST_F(CopyTest, EscInTheFieldDropsTheAction) {
  choose(2);
  keys("l");
  keys("good");
  key(kit::keys::kEsc);  // the options menu is shown again
  EXPECT_EQ(run().code, 254);
  EXPECT_EQ(at(4, 29, 13), "(N)ew Problem");
  EXPECT_FALSE(editor_started());
}

TEST_F(CopyTest, TextFieldEditingKeys) {
  // Backspace in the first column does nothing; Del empties the field; Left moves back; keys
  // that are no printable ASCII character stay out of the name; a 41st character overwrites
  // the last column.
  choose(2);
  keys("s");
  key(kit::keys::kBackspace);
  keys("wrong");
  key(kit::keys::kDel);
  keys("b.sx");
  key(kit::Key{0x85, true});   // an extended key of no use here
  key(kit::Key{0x82, false});  // a character beyond ASCII
  key(kit::keys::kBackspace);
  keys("bv");
  key(kit::keys::kLeft);
  key(kit::keys::kLeft);
  keys("a");
  key(kit::keys::kEnter);
  run();
  EXPECT_TRUE(fs::exists(data.path() / "b.sav")) << b.screen_text();

  b = kit::HeadlessBackend();
  choose(2);
  keys("s");
  keys(std::string(39, 'q') + "rs");
  key(kit::keys::kEnter);
  run();
  EXPECT_TRUE(fs::exists(data.path() / (std::string(39, 'q') + "s")));
}

TEST_F(CopyTest, ListingNeverRunsTheTypedText) {
  const std::vector<std::string> before = listing();
  for (const std::string path :
       {"$(touch X)", "-rf", "; touch X", "`touch X`", "| touch X", "&& touch X", "> TUBRA.SAV"}) {
    SCOPED_TRACE(path);
    b = kit::HeadlessBackend();
    choose(2);
    keys("d");
    keys(path);
    key(kit::keys::kEnter);
    EXPECT_EQ(run().code, 254);
    EXPECT_NE(b.screen_text().find("Strike a key when ready . . ."), std::string::npos)
        << b.screen_text();
  }
  EXPECT_EQ(listing(), before);
  EXPECT_EQ(problem(), kProblem);
  EXPECT_FALSE(editor_started());
}

TEST_F(CopyTest, ListingShowsADirectory) {
  choose(2);
  keys("D");
  EXPECT_EQ(run().code, 254);
  EXPECT_EQ(at(14, 10, 20), "Pathname <Esc=abort>");

  b = kit::HeadlessBackend();
  choose(2);
  keys("d\r");  // an empty path lists the current directory
  EXPECT_EQ(run().code, 254);
  EXPECT_NE(b.screen_text().find("TUBRA.SAV"), std::string::npos) << b.screen_text();
  EXPECT_EQ(b.attr_at(0, 0), 7);
}

TEST_F(CopyTest, CtrlCInTheListingEndsTheListingAlone) {
  for (int i = 1; i <= 30; ++i) {
    testsupport::write_file(data.path() / ("F" + std::to_string(100 + i) + ".SAV"), "x");
  }
  choose(2);
  keys("d\r");
  b.push_break();              // at the first page prompt
  keys(" ");                   // the shell's own prompt after the listing
  EXPECT_EQ(run().code, 254);  // the end of the script, back in the options menu
  EXPECT_EQ(at(4, 29, 13), "(N)ew Problem");
}

}  // namespace
}  // namespace shelltest
