// The control menu that Esc opens in a field: each letter, the quit screen, missing help, and the
// saved screens of nested fields.
#include <gtest/gtest.h>

#include <cstdlib>

#include "harness.h"
#include "keys.h"
#include "testsupport/testsupport.h"

namespace {

using formtest::Recorder;
using formtest::seq;
namespace keys = kit::keys;

// The field is one row of ten columns, 40 to 49, because the tests pass kCol + 9 as its last
// column.
constexpr int kRow = 10, kCol = 40;
constexpr const char* kBar = "(H)ELP   (M)AIN   (N)EXT   (P)REVIOUS   (S)UMMARY   (Q)UIT";

// A form field holding "5" whose Esc opens the menu; the keys after Esc follow.
struct MenuCase {
  const char* name;
  // In a recorder script '5' is key 0 and Esc is key 1, so these keys start at index 2. The first
  // is read by the menu, the rest by whatever the menu leads to.
  std::vector<kit::Key> after_esc;
  bool accepted;  // the field went on and Enter ended it
  // The three ways out set one flag each, and entrd is set with whichever of them was chosen.
  bool gomain, gonext, goprev, entrd;
  bool menu_left_up;  // the screen behind the menu was not restored
  // The menu letter is key 2, so 3 is the key the pop-up itself waits for.
  int pop_up_shot;    // the key read at which a pop-up is on screen, or -1
  // The row also decides the column checked: 3 means column 3, any other row column 8.
  int pop_up_row;
  const char* pop_up_text;
  int pop_up_attr;
};

// A key that closes the menu is used up by it. In the digit case "7" does not reach the field, so
// the value stays 5 and not 57, and in the Enter case a second Enter is needed to end the field.
// The m, N and p cases have no Enter because leaving ends the field at once. The letters appear in
// both cases since the menu takes either.
const MenuCase kLetters[] = {
    {"another letter closes", seq({"x", keys::kEnter}), true, false, false, false, false, false, -1,
     0, "", 0},
    {"Enter closes", seq({keys::kEnter, keys::kEnter}), true, false, false, false, false, false, -1,
     0, "", 0},
    {"a digit closes", seq({"7", keys::kEnter}), true, false, false, false, false, false, -1, 0, "",
     0},
    {"Esc closes", seq({keys::kEsc, keys::kEnter}), true, false, false, false, false, false, -1, 0,
     "", 0},
    {"m leaves for the main menu", seq({"m"}), false, true, false, false, true, true, -1, 0, "", 0},
    {"N goes to the next screen", seq({"N"}), false, false, true, false, true, true, -1, 0, "", 0},
    {"p goes to the previous screen", seq({"p"}), false, false, false, true, true, true, -1, 0, "",
     0},
    {"h shows the screen's help", seq({"h", "z", keys::kEnter}), true, false, false, false, false,
     false, 3, 3, "HELP PAGE 1", 15},
    {"s shows the summary", seq({"S", "z", keys::kEnter}), true, false, false, false, false, false,
     3, 3, "SUMMARY", 31},
    {"q then Esc comes back", seq({"q", keys::kEsc, keys::kEnter}), true, false, false, false,
     false, false, 3, 8, "<Esc=return to LOXVIN preprocessor, any other key to abort>", 12},
};

TEST(ControlMenu, EachKeyDoesWhatTheMenuSays) {
  for (const MenuCase& c : kLetters) {
    SCOPED_TRACE(c.name);
    Recorder b;
    b.keys({kit::Key{'5', false}, keys::kEsc});
    for (const kit::Key& k : c.after_esc) b.push(k);
    formtest::run(b, [&](forms::Forms& f) {
      // A help number other than 0 is needed for the "h" case; with 0 the menu treats the help as
      // missing.
      f.hlpnum = 1;
      float value = 0.0f;
      EXPECT_EQ(f.winred(false, kRow, kCol, kRow, kCol + 9, 300, 10, 0, value), c.accepted);
      // Leaving through the menu drops the typed 5: the caller's variable still holds its starting
      // 0.
      EXPECT_EQ(value, c.accepted ? 5.0f : 0.0f);
      EXPECT_EQ(f.gomain, c.gomain);
      EXPECT_EQ(f.gonext, c.gonext);
      EXPECT_EQ(f.goprev, c.goprev);
      EXPECT_EQ(f.entrd, c.entrd);
    });
    // A key left in the script would mean that the menu or the field ended sooner than the case
    // says.
    EXPECT_TRUE(b.script_empty());
    // The menu as it was shown at the first key it read.
    const formtest::Shot& menu = b.shots.at(2);
    // The bar is 58 characters long, so this compares columns 11 to 68 of row 21.
    EXPECT_EQ(menu.at(21, 11, 58), kBar);
    EXPECT_EQ(menu.cells[21][11].attr, 79);
    EXPECT_FALSE(menu.cursor_visible);
    if (c.pop_up_shot >= 0) {
      const formtest::Shot& pop = b.shots.at(static_cast<std::size_t>(c.pop_up_shot));
      const std::string text(c.pop_up_text);
      const int col = c.pop_up_row == 3 ? 3 : 8;
      EXPECT_EQ(pop.at(c.pop_up_row, col, static_cast<int>(text.size())), text);
      EXPECT_EQ(pop.cells[c.pop_up_row][col].attr, c.pop_up_attr);
    }
    // Left up, the menu bar stays for the next screen to draw over; else the form is back whole.
    EXPECT_EQ(b.text_at(21, 11, 6), c.menu_left_up ? "(H)ELP" : "      ");
    EXPECT_EQ(b.text_at(formtest::kLabelRow, formtest::kLabelCol, 5), "Value");
    EXPECT_EQ(b.text_at(kRow, kCol, 1), "5");
    EXPECT_TRUE(b.cursor_visible());
  }
}

// With help number 0 the two menus part ways on "h". The toolkit's beeps and stays open, so its
// script needs an extra "x" to close it before Enter can end the field. The variant's closes at
// once, and the next key, Enter, already belongs to the field.
TEST(ControlMenu, HelpWhereThereIsNoneBeepsOrClosesByTheProgramsMenu) {
  const struct {
    const char* name;
    forms::MenuSpec menu;
    std::vector<kit::Key> after_esc;
    int beeps;
    bool menu_up_after_h;
  } cases[] = {
      {"the toolkit beeps and keeps the menu", forms::toolkit_menu("LOXVIN"),
       seq({"h", "x", keys::kEnter}), 1, true},
      {"the variant set closes silently", forms::variant_menu("FENQAL"), seq({"h", keys::kEnter}),
       0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Recorder b;
    b.keys({kit::Key{'5', false}, keys::kEsc});
    for (const kit::Key& k : c.after_esc) b.push(k);
    forms::Hooks hooks = formtest::demo_hooks();
    hooks.menu = c.menu;
    bool helped = false;
    // This hook replaces the demo one to prove that help is not called at all when there is none.
    hooks.help = [&](int) { helped = true; };
    formtest::run(
        b,
        [&](forms::Forms& f) {
          f.hlpnum = 0;
          float value = 0.0f;
          EXPECT_TRUE(f.winred(false, kRow, kCol, kRow, kCol + 9, 300, 10, 0, value));
          EXPECT_EQ(value, 5.0f);
        },
        hooks);
    EXPECT_FALSE(helped);
    EXPECT_EQ(b.beeps(), c.beeps);
    // Shot 3 is taken at the key after "h": the bar is still up if the menu is reading it, and
    // gone if the field is.
    EXPECT_EQ(b.shots.at(3).at(21, 11, 6) == "(H)ELP", c.menu_up_after_h);
  }
}

// The menu is called directly here, without a field, so its letter is key 0 and shot 0 shows the
// bar. With main_and_summary off, "m" and "s" count as any other letter: the menu closes, sets no
// flag and does not call the summary.
TEST(ControlMenu, AMenuWithoutMainAndSummaryClosesOnThoseLetters) {
  for (const char* letter : {"m", "s"}) {
    Recorder b;
    b.push_text(letter);
    forms::Hooks hooks = formtest::demo_hooks();
    // The bar text and the switch below are separate settings; a menu without the two choices
    // needs both changed.
    hooks.menu.bar = "    (H)ELP      (N)EXT      (P)REVIOUS      (Q)UIT";
    hooks.menu.main_and_summary = false;
    bool summarised = false;
    hooks.summary = [&] { summarised = true; };
    formtest::run(
        b,
        [&](forms::Forms& f) {
          f.conmen();
          EXPECT_FALSE(f.gomain);
          EXPECT_FALSE(f.entrd);
        },
        hooks);
    EXPECT_FALSE(summarised);
    EXPECT_EQ(b.shots.at(0).at(21, 11, 10), "    (H)ELP");
  }
}

// Key 2 opens the quit screen and key 3, "x", confirms, being any key but Esc. The exit unwinds
// out of winred, so the write after it does not run and the old file contents survive. The run
// hands the exit back with code 0.
TEST(ControlMenu, QuitConfirmedEndsWithoutTheSave) {
  testsupport::TempDir dir;
  testsupport::write_file("TUBRA.SAV", "old problem\n");
  Recorder b;
  b.keys({kit::Key{'5', false}, keys::kEsc, kit::Key{'Q', false}, kit::Key{'x', false}});
  forms::Hooks hooks = formtest::demo_hooks();
  // The name given here is the one the quit screen shows in rows 5 and 8.
  hooks.menu = forms::variant_menu("TUBRA");
  const kit::ProgramExit end = formtest::run(
      b,
      [&](forms::Forms& f) {
        float value = 0.0f;
        f.winred(false, kRow, kCol, kRow, kCol + 9, 300, 10, 0, value);
        testsupport::write_file("TUBRA.SAV", "saved\n");  // the save path, never reached
      },
      hooks);
  EXPECT_EQ(end.code, 0);
  EXPECT_EQ(testsupport::read_file("TUBRA.SAV"), "old problem\n");
  const struct {
    int row;
    const char* text;
  } lines[] = {{5, "EXECUTION OF TUBRA PREPROCESSOR HALTED -"},
               {7, "REVISIONS (IF ANY) TO CURRENT DATA SET WILL NOT BE SAVED"},
               {8, "<Esc=return to TUBRA preprocessor, any other key to abort>"}};
  for (const auto& l : lines) {
    // The whole row is compared, so nothing else may stand beside the message.
    EXPECT_EQ(b.row_text(l.row), std::string(8, ' ') + l.text);
    EXPECT_EQ(b.attr_at(l.row, 8), 12);
  }
  EXPECT_EQ(b.attr_at(0, 0), 12);  // the whole screen cleared red
}

// The summary hook sets attribute 15. After it the toolkit's menu puts 31 in force, while with the
// variant's menu the attribute is 15, the same as the hook's.
TEST(ControlMenu, AttributeAfterTheSummaryFollowsTheProgramsMenu) {
  const struct {
    forms::MenuSpec menu;
    int attr;
  } cases[] = {{forms::toolkit_menu("LOXVIN"), 31}, {forms::variant_menu("FENQAL"), 15}};
  for (const auto& c : cases) {
    Recorder b;
    b.push(kit::Key{'s', false});
    forms::Hooks hooks = formtest::demo_hooks();
    hooks.menu = c.menu;
    int attr_after = -1;
    formtest::run(
        b,
        [&](forms::Forms& f) {
          // The hook is set inside the run because it needs the form object, which exists only
          // there.
          f.hooks.summary = [&f] { f.kit.setattr(15); };
          f.conmen();
          attr_after = f.kit.attr();
        },
        hooks);
    EXPECT_EQ(attr_after, c.attr);
  }
}

// Counting from 0, the script is 5, Esc, S, Esc, x, F1, 3, Enter, Enter. Keys 3 to 7 belong to the
// summary's field and key 8 to the form's, so two saved screens are open at once while the inner
// menu is up. Each must be restored to its own level.
TEST(ControlMenu, PopUpsInsideANestedFieldKeepTheOuterScreen) {
  testsupport::TempDir dir;
  testsupport::write_file("fake-shell", "#!/bin/sh\necho ran >> SHELL.RAN\n");
  // The script must be executable, or F1 could not start it as the shell.
  std::filesystem::permissions("fake-shell", std::filesystem::perms::owner_all);
  const std::string shell = (dir.path() / "fake-shell").string();
  setenv("SHELL", shell.c_str(), 1);

  Recorder b;
  // The form's field: 5, Esc, S opens the summary, whose own field takes Esc x (its menu opened
  // and closed), F1 (a shell and back) and 3 Enter. The summary ends, then the form's field
  // takes Enter.
  b.keys({kit::Key{'5', false}, keys::kEsc, kit::Key{'S', false}, keys::kEsc, kit::Key{'x', false},
          keys::kF1, kit::Key{'3', false}, keys::kEnter, keys::kEnter});
  float inner = 0.0f, outer = 0.0f;
  formtest::run(b, [&](forms::Forms& f) {
    f.hooks.summary = [&f, &inner] {
      f.kit.setattr(79);
      f.kit.clr();
      f.kit.locate(3, 3);
      f.kit.prints("SUMMARY");
      f.winred(false, 18, 49, 18, 51, 301, 3, 0, inner);
    };
    EXPECT_TRUE(f.winred(false, kRow, kCol, kRow, kCol + 9, 300, 10, 0, outer));
  });
  unsetenv("SHELL");
  EXPECT_EQ(inner, 3.0f);
  EXPECT_EQ(outer, 5.0f);
  // The script appends a line on each run, so a single "ran" shows that F1 started the shell
  // exactly once.
  EXPECT_EQ(testsupport::read_file("SHELL.RAN"), "ran\n");
  // The summary's screen came back around its menu and its shell ...
  EXPECT_EQ(b.shots.at(5).at(3, 3, 7), "SUMMARY");
  // Shot 5 is taken when F1 is read, after the inner menu closed, and shot 6 when "3" is read,
  // after the shell returned.
  EXPECT_EQ(b.shots.at(6).at(3, 3, 7), "SUMMARY");
  // ... and the form came back around the outer menu.
  EXPECT_EQ(b.row_text(3).find("SUMMARY"), std::string::npos);
  EXPECT_EQ(b.text_at(formtest::kLabelRow, formtest::kLabelCol, 5), "Value");
  EXPECT_EQ(b.text_at(kRow, kCol, 1), "5");
  // The cell has the field's own attribute back, not the 79 that the summary cleared the screen
  // with.
  EXPECT_EQ(b.attr_at(kRow, kCol), 28);
}

TEST(ControlMenu, AFieldInsideTheMenuWithTheSameWindowIdLeavesTheOuterFieldInPlace) {
  // The summary reads a well number in window 301, which is also the outer field's window.
  for (const bool numeric : {true, false}) {
    SCOPED_TRACE(numeric ? "numeric field" : "text field");
    Recorder b;
    // The 7 comes after the inner field has ended. It must join the 5 in the outer field and give
    // 57; if window 301 were still at the inner position, it would land in row 18.
    b.keys({kit::Key{'5', false}, keys::kEsc, kit::Key{'s', false}, kit::Key{'3', false},
            keys::kEnter, kit::Key{'7', false}, keys::kEnter});
    float inner = 0.0f, outer = 0.0f;
    std::string text;
    formtest::run(b, [&](forms::Forms& f) {
      f.hooks.summary = [&f, &inner] { f.winred(false, 18, 49, 18, 51, 301, 3, 0, inner); };
      if (numeric) {
        EXPECT_TRUE(f.winred(false, kRow, kCol, kRow, kCol + 9, 301, 10, 0, outer));
      } else {
        EXPECT_TRUE(f.wincrd(kRow, kCol, kRow, kCol + 9, 301, 10, 2, text));
      }
    });
    EXPECT_EQ(inner, 3.0f);
    EXPECT_EQ(b.text_at(kRow, kCol, 3), "57 ");
    // The 3 typed into the inner field went away with the menu's screen.
    EXPECT_EQ(b.text_at(18, 49, 3), "   ");
    if (numeric) {
      EXPECT_EQ(outer, 57.0f);
    } else {
      // The text field returns its full width: two digits and eight blanks make ten characters.
      EXPECT_EQ(text, "57        ");
    }
  }
}

}  // namespace
