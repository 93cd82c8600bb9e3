// The cell model through the kit's own operations: screen output, windows, images, the string
// store and menus, checked on the cells the headless backend was last shown.
#include <gtest/gtest.h>

#include <string>

#include "screen/headless.h"
#include "screen/kit.h"
#include "screen/screen_text.h"

namespace {

using kit::Kit;

class KitTest : public ::testing::Test {
 protected:
  kit::HeadlessBackend backend;
  Kit kit{backend};

  std::string row(int r) { return kit.row_text(r); }
  std::string cells(int r, int c, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += kit.char_at(r, c + i);
    return s;
  }
};

TEST_F(KitTest, PrintsWrapsAtColumn79AndScrollsTheWholeScreen) {
  kit.setattr(31);
  kit.locate(24, 78);
  kit.prints("ABCD   ");  // trailing blanks are dropped
  // A and B fill row 24; the third character passes the bottom and scrolls everything.
  EXPECT_EQ(cells(23, 78, 2), "AB");
  EXPECT_EQ(row(24), "CD");
  EXPECT_EQ(kit.attr_at(24, 0), 31);
  int r, c;
  kit.cursor_position(r, c);
  EXPECT_EQ(r, 24);
  EXPECT_EQ(c, 2);
}

TEST_F(KitTest, PrintsWritesControlCharactersAsGlyphsButConsoleActsOnThem) {
  kit.locate(0, 0);
  kit.prints("a\nb");
  EXPECT_EQ(cells(0, 0, 3), "a\nb");
  kit.locate(5, 10);
  kit.setattr(12);
  kit.console("one\ntwo\rT");
  EXPECT_EQ(cells(5, 10, 3), "one");
  EXPECT_EQ(row(6), "Two");
  EXPECT_EQ(kit.attr_at(6, 0), 12);
  kit.locate(24, 0);
  kit.console("last\n");
  EXPECT_EQ(row(23), "last");
  EXPECT_EQ(row(24), "");
}

TEST_F(KitTest, LocateTakesRowAndColumnModuloTheScreen) {
  struct Case {
    int row, col, want_row, want_col;
  };
  for (Case t :
       {Case{25, 80, 0, 0}, Case{26, 81, 1, 1}, Case{-1, -1, 24, 79}, Case{3, 159, 3, 79}}) {
    kit.locate(t.row, t.col);
    int r, c;
    kit.cursor_position(r, c);
    EXPECT_EQ(r, t.want_row) << t.row;
    EXPECT_EQ(c, t.want_col) << t.col;
  }
}

TEST_F(KitTest, ClearsUseTheCurrentAttributeAndClipToTheScreen) {
  kit.setattr(79);
  kit.clrrect(20, 5, 24, 80);  // callers pass column 80 for "to the right edge"
  EXPECT_EQ(kit.attr_at(24, 79), 79);
  EXPECT_EQ(kit.attr_at(19, 79), 7);
  EXPECT_EQ(kit.attr_at(20, 4), 7);
  kit.locate(3, 4);
  kit.clr();
  int r, c;
  kit.cursor_position(r, c);
  EXPECT_EQ(r, 3);  // CLR leaves the cursor
  EXPECT_EQ(c, 4);
}

// PRINTW in a 3 x 4 inner area at each combination of the wrap and scroll flags.
TEST_F(KitTest, PrintwAtTheRightEdgeAndBelowTheBottom) {
  struct Case {
    const char* name;
    int flags;
    const char* text;
    std::string rows[3];
    int beeps, row, col;
  };
  const Case cases[] = {
      // Without wrap the cursor stays on the last column: the next character overwrites it.
      {"no wrap", 0, "ABCDEF", {"ABCF", "", ""}, 0, 0, 3},
      {"wrap", kit::kWrap, "ABCDEFG", {"ABCD", "EFG", ""}, 0, 1, 3},
      // Wrapping past the bottom of a window that does not scroll beeps and keeps the cursor.
      {"wrap, no scroll", kit::kWrap, "ABCDEFGHIJKLMN", {"ABCD", "EFGH", "IJKN"}, 3, 2, 3},
      {"wrap and scroll",
       kit::kWrap | kit::kScroll,
       "ABCDEFGHIJKLMN",
       {"EFGH", "IJKL", "MN"},
       0,
       2,
       2},
      // CR to the left column, LF to the next row (same column), TAB as a blank.
      {"controls", 0, "AB\r\nC\tD", {"AB", "C D", ""}, 0, 1, 3},
      {"lf below bottom", 0, "A\n\n\nB", {"A", "", " B"}, 1, 2, 2},
      {"lf scrolls", kit::kScroll, "A\n\n\nB", {"", "", " B"}, 0, 2, 2},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.name);
    kit::HeadlessBackend b;
    Kit k(b);
    k.defwind(300, 10, 20, 14, 25, kit::kFramed | t.flags, 31);
    k.printw(300, t.text);
    for (int r = 0; r < 3; ++r) {
      std::string shown;
      for (int c = 0; c < 4; ++c) shown += k.char_at(11 + r, 21 + c);
      EXPECT_EQ(std::string(kit::trim_right(shown)), t.rows[r]) << "row " << r;
    }
    EXPECT_EQ(b.beeps(), t.beeps);
    int r, c;
    k.getposw(300, r, c);
    EXPECT_EQ(r, t.row);
    EXPECT_EQ(c, t.col);
    k.cursor_position(r, c);  // the screen cursor follows the window
    EXPECT_EQ(r, 11 + t.row);
    EXPECT_EQ(c, 21 + t.col);
    EXPECT_EQ(k.attr_at(13, 22), t.rows[2].size() > 1 ? 31 : 7);
  }
}

TEST_F(KitTest, PrintwDropsTrailingBlanksUnlessTheTextIsOneCharacter) {
  kit.defwind(300, 0, 0, 0, 9, 0, 28);
  kit.printw(300, "12  ");
  int r, c;
  kit.getposw(300, r, c);
  EXPECT_EQ(c, 2);
  kit.printw(300, " ");
  kit.getposw(300, r, c);
  EXPECT_EQ(c, 3);
  EXPECT_EQ(kit.attr_at(0, 2), 28);
}

TEST_F(KitTest, UndefinedWindowSetsStatus201AndChangesNothing) {
  kit.printw(555, "X");
  EXPECT_EQ(kit.iserror(), kit::kNoWindow);
  EXPECT_EQ(row(0), "");
  kit.seterr(0);
  kit.clrw(555);
  EXPECT_EQ(kit.iserror(), kit::kNoWindow);
  EXPECT_TRUE(kit.windstrg(555, 1, 5).empty());
  kit.defwind(300, 0, 0, 0, 4, 0, 31);
  kit.seterr(0);
  kit.locatew(300, 0, 5);
  EXPECT_EQ(kit.iserror(), kit::kOutsideWindow);
}

TEST_F(KitTest, MovcurwMovesOnlyForEditingKeysAndWrapsInTheInnerArea) {
  // Inner area 2 rows x 20 columns.
  kit.defwind(300, 5, 10, 8, 31, kit::kFramed, 31);
  struct Step {
    kit::Key key;
    int row, col;
  };
  const Step steps[] = {
      {kit::keys::kLeft, 0, 19},    {kit::keys::kRight, 0, 0},     {kit::keys::kUp, 1, 0},
      {kit::keys::kDown, 0, 0},     {kit::keys::kTab, 0, 8},       {kit::keys::kTab, 0, 16},
      {kit::keys::kTab, 0, 0},      {kit::keys::kShiftTab, 0, 16}, {kit::keys::kShiftTab, 0, 8},
      {kit::Key{'x', false}, 0, 8}, {kit::keys::kPgDn, 0, 8},
  };
  for (const Step& s : steps) {
    backend.push(s.key);
    int ch, klass;
    kit.getch(ch, klass);
    kit.movcurw(300);
    int r, c;
    kit.getposw(300, r, c);
    EXPECT_EQ(r, s.row) << s.key.code;
    EXPECT_EQ(c, s.col) << s.key.code;
  }
}

TEST_F(KitTest, WindstrgCutsOrPadsEachRowAndStopsAtTheWindowHeight) {
  kit.defwind(300, 2, 2, 3, 6, 0, 31);
  kit.printw(300, "ABCDE");
  kit.locatew(300, 1, 0);
  kit.printw(300, "x");
  auto rows = kit.windstrg(300, 5, 7);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0], "ABCDE  ");
  EXPECT_EQ(rows[1], "x      ");
  rows = kit.windstrg(300, 1, 3);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0], "ABC");
}

TEST_F(KitTest, ClrwBlanksTheInnerAreaAndLeavesFrameAndCursor) {
  kit.defwind(300, 0, 0, 2, 5, kit::kFramed, 31);
  kit::ScreenImage buf{};
  kit.scndma(buf);
  kit.windbuf(buf);
  kit.clrb(300);
  kit.scnrest(buf);
  kit.printw(300, "ab");
  kit.clrw(300);
  EXPECT_EQ(row(1), "\xB3    \xB3");
  int r, c;
  kit.getposw(300, r, c);
  EXPECT_EQ(c, 2);
}

TEST_F(KitTest, ClrbDrawsSingleAndDoubleFramesAndBldbWritesInside) {
  kit::ScreenImage buf{};
  kit.scndma(buf);
  kit.windbuf(buf);
  kit.defwind(301, 13, 8, 15, 13, kit::kFramed, 79);
  kit.defwind(109, 2, 19, 4, 23, kit::kFramed | kit::kDoubleLine, 31);
  kit.clrb(301);
  kit.clrb(109);
  kit.bldb(301, 0, 1, "Name  ", 0);
  kit.bldb(109, 0, 0, "XYZW", 15);  // cut at the inner right edge, never over the frame
  EXPECT_EQ(row(13), "");           // composed off screen: nothing shows yet
  kit.scnrest(buf);
  EXPECT_EQ(cells(13, 8, 6), "\xDA\xC4\xC4\xC4\xC4\xBF");
  EXPECT_EQ(cells(14, 8, 6), "\xB3 Nam\xB3");
  EXPECT_EQ(cells(15, 8, 6), "\xC0\xC4\xC4\xC4\xC4\xD9");
  EXPECT_EQ(cells(2, 19, 5), "\xC9\xCD\xCD\xCD\xBB");
  EXPECT_EQ(cells(3, 19, 5), "\xBAXYZ\xBA");
  EXPECT_EQ(cells(4, 19, 5), "\xC8\xCD\xCD\xCD\xBC");
  EXPECT_EQ(kit.attr_at(14, 10), 79);  // attribute 0 is the window's
  EXPECT_EQ(kit.attr_at(3, 20), 15);
  EXPECT_EQ(kit.attr_at(2, 19), 31);
}

// A text with its own attribute is written in it and leaves the current one; a composed window
// shows its texts in the window's attribute unless a text names its own.
TEST_F(KitTest, ScreenTextsKeepTheirOwnAttributeOrTakeTheCurrentOne) {
  kit.setattr(kit::attr::form);
  kit::put(kit, {{3, 4, "plain"}, {4, 4, "own", kit::attr::highlight}, {5, 4, "after"}});
  EXPECT_EQ(kit.attr_at(3, 4), kit::attr::form);
  EXPECT_EQ(kit.attr_at(4, 4), kit::attr::highlight);
  EXPECT_EQ(kit.attr_at(5, 4), kit::attr::form);
  EXPECT_EQ(kit.attr(), kit::attr::form);

  kit::ScreenImage buf{};
  kit.defwind(7, 10, 10, 14, 40, kit::kFramed, kit::attr::menu);
  kit::compose_window(kit, buf, 7, {{0, 1, "menu"}, {1, 1, "title", kit::attr::summary}});
  EXPECT_EQ(row(11).substr(10), "\xB3 menu" + std::string(24, ' ') + "\xB3");
  EXPECT_EQ(kit.attr_at(11, 12), kit::attr::menu);
  EXPECT_EQ(kit.attr_at(12, 12), kit::attr::summary);
  EXPECT_EQ(row(3), "    plain");  // the rest of the screen as it was
}

TEST_F(KitTest, ScreenImageRoundTripKeepsCellsAndCursor) {
  kit.setattr(28);
  kit.locate(7, 9);
  kit.prints("saved");
  kit::ScreenImage image{};
  kit.scndma(image);
  EXPECT_EQ(image[7 * 160 + 9 * 2], 's');
  EXPECT_EQ(image[7 * 160 + 9 * 2 + 1], 28);
  EXPECT_EQ(image[4000], 7);
  EXPECT_EQ(image[4001], 14);
  kit.setattr(7);
  kit.clr();
  kit.locate(0, 0);
  kit.scnrest(image);
  EXPECT_EQ(row(7), "         saved");
  EXPECT_EQ(kit.attr_at(7, 9), 28);
  int r, c;
  kit.cursor_position(r, c);
  EXPECT_EQ(r, 7);
  EXPECT_EQ(c, 14);
}

TEST_F(KitTest, StringStoreFreesOnResaveAndReportsUnknownHandles) {
  kit::ScreenImage a{}, b{}, back{};
  a.fill(1);
  b.fill(2);
  int handle = 0;
  kit.strgsave(a, handle);
  int first = handle;
  kit.strgsave(b, handle);  // the same variable: the old image is freed first
  EXPECT_NE(handle, first);
  kit.strgload(first, back);
  EXPECT_EQ(kit.iserror(), kit::kNoHandle);
  kit.seterr(0);
  kit.strgload(handle, back);
  EXPECT_EQ(kit.iserror(), 0);
  EXPECT_EQ(back, b);
  kit.strgfree(handle);
  kit.strgfree(handle);
  EXPECT_EQ(kit.iserror(), kit::kNoHandle);
}

TEST_F(KitTest, RunmenuMovesWithWrapAndReturnsTheChosenItem) {
  auto build = [&] {
    kit.domenu("FENQAL", 10, 18, 1, ' ');
    kit.domenu("TUBRA ", 11, 18, 2, ' ');
    kit.domenu("EXIT  ", 15, 18, 5, ' ');
  };
  struct Case {
    std::vector<kit::Key> keys;
    int value;
    int beeps;
  };
  const Case cases[] = {
      {{kit::keys::kEnter}, 1, 0},
      {{kit::keys::kDown, kit::keys::kEnter}, 2, 0},
      {{kit::keys::kUp, kit::keys::kEnter}, 5, 0},  // wraps to the last item
      {{kit::keys::kEnd, kit::keys::kDown, kit::keys::kEnter}, 1, 0},
      {{kit::keys::kEnd, kit::keys::kHome, kit::keys::kEnter}, 1, 0},
      // Letters choose nothing with options 0; they and other keys beep.
      {{kit::Key{'t', false}, kit::keys::kF1, kit::keys::kEsc, kit::keys::kEnter}, 1, 3},
  };
  for (const Case& t : cases) {
    build();
    for (kit::Key k : t.keys) backend.push(k);
    int before = backend.beeps();
    int value = 0;
    std::string label;
    kit.runmenu(value, label, 31, 0);
    EXPECT_EQ(value, t.value);
    EXPECT_EQ(backend.beeps() - before, t.beeps);
  }
  // The current item shows the colours exchanged; the list is used up by the run.
  build();
  backend.push(kit::keys::kDown);
  backend.push(kit::keys::kEnter);
  int value = 0;
  std::string label;
  kit.runmenu(value, label, 31, 0);
  EXPECT_EQ(label, "TUBRA ");
  EXPECT_EQ(kit.attr_at(11, 18), 0x71);
  EXPECT_EQ(kit.attr_at(10, 18), 31);
  kit.runmenu(value, label, 31, 0);
  EXPECT_EQ(kit.iserror(), kit::kEmptyMenu);
}

TEST(KitText, ChkintSetchrCtoa) {
  EXPECT_EQ(kit::chkint("12  "), "12.  ");
  EXPECT_EQ(kit::chkint("1.5"), "1.5");
  EXPECT_EQ(kit::chkint("   "), "   ");
  std::string s;
  kit::setchr(s, 24, 25);
  EXPECT_EQ(s, "\x18\x19");
  std::uint8_t bytes[6] = {'-', '-', '-', '-', '-', '-'};
  kit::ctoa("abcdef", bytes, 3);
  EXPECT_EQ(std::string(bytes, bytes + 6), "---abc");
}

}  // namespace
