// The DOS shell of F1 and the directory listing of F2, with a stand-in for the interpreter.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "harness.h"
#include "keys.h"
#include "testsupport/testsupport.h"

namespace {

using formtest::Recorder;
using formtest::seq;
namespace keys = kit::keys;
namespace fs = std::filesystem;

// A current directory with a stand-in interpreter in $SHELL that notes each start.
class DosTest : public ::testing::Test {
 protected:
  // The script appends a line to SHELL.RAN at each start, so the file's content tells how often
  // the interpreter ran, and its absence that it never did.
  void SetUp() override {
    testsupport::write_file("fake-shell", "#!/bin/sh\necho ran >> SHELL.RAN\n");
    // The script needs the owner's execute bit to be started as a program.
    fs::permissions("fake-shell", fs::perms::owner_all);
    setenv("SHELL", (dir_.path() / "fake-shell").c_str(), 1);
  }
  // The environment belongs to the whole process, so SHELL would otherwise stay set for the tests
  // that follow.
  void TearDown() override { unsetenv("SHELL"); }
  testsupport::TempDir dir_;
};

// Two shots match when each cell agrees in character and attribute and the cursor agrees in place
// and visibility; a restored text with a wrong colour or a hidden cursor therefore fails.
bool same_screen(const formtest::Shot& a, const formtest::Shot& b) {
  for (int r = 0; r < kit::kRows; ++r)
    for (int c = 0; c < kit::kCols; ++c)
      if (a.cells[r][c].ch != b.cells[r][c].ch || a.cells[r][c].attr != b.cells[r][c].attr)
        return false;
  return a.row == b.row && a.col == b.col && a.cursor_visible == b.cursor_visible;
}

// Each case types 1, F1, 2 and Enter. The final 12 shows that the character typed before the shell
// survived it and that the cursor came back behind it.
TEST_F(DosTest, F1InEveryFieldGivesTheScreenBackExactly) {
  using Field = std::function<void(forms::Forms&)>;
  const struct {
    const char* name;
    Field field;
  } cases[] = {
      {"numeric",
       [](forms::Forms& f) {
         float v = 0.0f;
         f.winred(false, 10, 40, 10, 49, 300, 10, 0, v);
         EXPECT_EQ(v, 12.0f);
       }},
      {"text", [](forms::Forms& f) { f.wincrd(10, 40, 10, 49, 300, 10, 2); }},
      {"file name", [](forms::Forms& f) { f.wincrdf(false, 10, 40, 10, 69, 300, 30); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The script appends, so a line left by the previous case would make this one read "ran"
    // twice.
    fs::remove("SHELL.RAN");
    Recorder b;
    b.keys({kit::Key{'1', false}, keys::kF1, kit::Key{'2', false}, keys::kEnter});
    formtest::run(b, c.field);
    EXPECT_EQ(testsupport::read_file("SHELL.RAN"), "ran\n");
    ASSERT_EQ(b.suspended.size(), 1u);
    const formtest::Shot& notice = b.suspended[0];
    EXPECT_EQ(notice.at(2, 5, 43), "DOS Shell: type EXIT to return to ZORP code");
    EXPECT_EQ(notice.cells[2][5].attr, 7);
    // The form's label must be gone while the shell has the screen: its five columns are blank in
    // the notice.
    EXPECT_EQ(notice.at(formtest::kLabelRow, formtest::kLabelCol, 5), "     ");
    EXPECT_EQ(b.beeps(), 1);
    EXPECT_TRUE(same_screen(b.shots.at(1), b.shots.at(2)));  // at F1 and after it
    EXPECT_EQ(b.text_at(10, 40, 2), "12");
  }
}

// With SHELL naming a file that does not exist, F1 must leave the field usable: the Enter after it
// still ends the field with the 1 typed before.
TEST_F(DosTest, AnInterpreterThatCannotStartGivesTheFormBack) {
  setenv("SHELL", (dir_.path() / "no-such-shell").c_str(), 1);
  Recorder b;
  b.keys({kit::Key{'1', false}, keys::kF1, keys::kEnter});
  float v = 0.0f;
  const kit::ProgramExit end =
      formtest::run(b, [&](forms::Forms& f) { f.winred(false, 10, 40, 10, 49, 300, 10, 0, v); });
  EXPECT_EQ(end.code, 0);
  EXPECT_EQ(v, 1.0f);
  EXPECT_TRUE(same_screen(b.shots.at(1), b.shots.at(2)));
}

// F2 in a file-name field showing OLD.DAT, then `keys`; the field then takes Enter.
struct Listing {
  // Holds what the checks need after the run, as the Forms object is reached only inside the
  // callback.
  Recorder b;
  std::string fnmbuf_after_f2;
  std::string fnmbuf;
};

// Shots are numbered by key, so F2 is shot 0, the keys in `after_f2` follow from 1, and the
// closing Enter is the last.
void list_with(Listing& l, std::initializer_list<formtest::KeyOrText> after_f2) {
  l.b.push(keys::kF2);
  for (const kit::Key& k : seq(after_f2)) l.b.push(k);
  l.b.push(keys::kEnter);
  formtest::run(l.b, [&](forms::Forms& f) {
    f.kit.locate(10, 40);
    f.kit.prints("OLD.DAT");
    // Esc in the path window must end only that window; if it reached the field as a menu key,
    // this hook would fail the test.
    f.hooks.conmen = [] { FAIL() << "no menu expected"; };
    f.wincrdf(false, 10, 40, 10, 69, 300, 30);
    l.fnmbuf = f.fnmbuf;
  });
}

TEST_F(DosTest, F2ThenEscListsNothing) {
  Listing l;
  list_with(l, {keys::kEsc});
  EXPECT_TRUE(same_screen(l.b.shots.at(0), l.b.shots.at(2)));
  // The field is 30 characters wide: the 7 of OLD.DAT and 23 blanks.
  EXPECT_EQ(l.fnmbuf, std::string("OLD.DAT").append(23, ' '));
  // The path window as it was shown.
  const formtest::Shot& asked = l.b.shots.at(1);
  EXPECT_EQ(asked.at(11, 9, 20), "Pathname <Esc=abort>");
  EXPECT_EQ(asked.cells[11][9].attr, 79);
  EXPECT_EQ(asked.cells[10][7].attr, 79);  // the frame
  EXPECT_EQ(asked.row, 11);
  // The prompt's 20 characters fill columns 9 to 28, so the path is typed from column 30, after
  // one blank.
  EXPECT_EQ(asked.col, 30);
}

TEST_F(DosTest, F2WithAPathListsItAndKeepsTheField) {
  fs::create_directory("sub");
  testsupport::write_file("sub/MARKER.DAT", "12345");
  Listing l;
  list_with(l, {"sub", keys::kEnter, "z"});
  ASSERT_EQ(l.b.shots.size(), 7u);  // F2, s, u, b, Enter, the key after the listing, Enter
  // Shot 5 was taken while the listing waited for its key, z; shot 6 is the field again, waiting
  // for Enter.
  const formtest::Shot& listed = l.b.shots.at(5);
  EXPECT_NE(listed.text.find("MARKER.DAT"), std::string::npos);
  EXPECT_NE(listed.text.find("\n Strike a key when ready . . .\n"), std::string::npos);
  EXPECT_EQ(listed.cells[0][0].attr, 7);
  EXPECT_TRUE(same_screen(l.b.shots.at(0), l.b.shots.at(6)));
  EXPECT_EQ(l.fnmbuf, std::string("OLD.DAT").append(23, ' '));  // the field, not the path
  EXPECT_TRUE(l.b.suspended.empty());                           // no program was started
}

// Each path holds shell syntax or looks like an option. It must be looked up as a plain name,
// which gives "File not found", creates no X, leaves KEEP.DAT in place and starts no interpreter.
TEST_F(DosTest, TypedPathIsOnlyEverAPath) {
  testsupport::write_file("KEEP.DAT", "keep");
  const char* paths[] = {"; touch X", "$(touch X)", "`touch X`",   "a|touch X",
                         "> X",       "-rf",        "* && touch X"};
  for (const char* path : paths) {
    SCOPED_TRACE(path);
    Listing l;
    list_with(l, {std::string_view(path), keys::kEnter, "z"});
    EXPECT_FALSE(fs::exists("X"));
    EXPECT_TRUE(fs::exists("KEEP.DAT"));
    EXPECT_FALSE(fs::exists("SHELL.RAN"));
    // The paths differ in length, so the listing's shot is counted from the end: the last one is
    // the closing Enter, the one before it the z. For the 9 characters of "; touch X" there are 13
    // shots and the listing is shot 11.
    EXPECT_NE(l.b.shots.at(l.b.shots.size() - 2).text.find("File not found"), std::string::npos);
  }
}

}  // namespace
