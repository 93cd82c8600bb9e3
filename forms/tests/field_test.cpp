// The numeric field and the text fields, driven key by key on the headless backend.
#include <gtest/gtest.h>

#include "forms/editor.h"
#include "harness.h"
#include "keys.h"

namespace {

using formtest::Recorder;
using formtest::seq;
namespace keys = kit::keys;

// Top-left cell of the field under test. The expected screen positions below are offsets from it,
// so moving it moves them too.
constexpr int kRow = 10, kCol = 40;
// The value the caller holds before a call. No script types 99, so finding 99 afterwards shows
// that the field left the caller's variable alone.
constexpr float kOld = 99.0f;

// One key script for the numeric field, with the screen text, return value, number and beeps it
// must end with.
struct WinredCase {
  const char* name;
  const char* shown;  // what the screen holds in the field before the call
  bool lclr;
  // `width` sets the right edge of the field and `nch` is passed on its own; the last case sets
  // them apart (12 and 7) and still takes twelve characters. `ichk` picks the sign check: in these
  // cases 0 refuses nothing, 1 refuses -5 and 2 refuses 0 and 0.9E-10.
  int width, nch, ichk;
  forms::OnLeave on_leave;
  std::vector<kit::Key> keys;
  const char* field;  // what the field shows at the end
  bool accepted;
  // What the caller's variable holds after the call, also when the field was not accepted: a
  // refused number under KeepTyped, kOld under KeepOld.
  float value;
  int beeps;
};

using L = forms::OnLeave;

// A digit typed past the right edge replaces the last one: in three columns 1234 becomes 124. With
// `lclr` set the first digit wipes the shown text, but an arrow uses that up, so Right and 3 turn
// 12.50 into 13.50. KeepTyped matters only for a number that Enter had refused: 7 followed by PgUp
// was never entered, and the caller keeps 99.
const WinredCase kWinred[] = {
    {"clear on first digit", "12.50", true, 10, 10, 0, L::KeepTyped, seq({"3", keys::kEnter}),
     "3         ", true, 3.0f, 0},
    {"an arrow keeps the shown value", "12.50", true, 10, 10, 0, L::KeepTyped,
     seq({keys::kRight, "3", keys::kEnter}), "13.50     ", true, 13.5f, 0},
    {"exponent brings its point", "", false, 10, 10, 0, L::KeepTyped, seq({"2e5", keys::kEnter}),
     "2.e5      ", true, 200000.0f, 0},
    {"one point only", "", false, 10, 10, 0, L::KeepTyped, seq({"1..5", keys::kEnter}),
     "1.5       ", true, 1.5f, 0},
    {"backspace over the point allows one", "", false, 10, 10, 0, L::KeepTyped,
     seq({"1.", keys::kBackspace, "2.5", keys::kEnter}), "12.5      ", true, 12.5f, 0},
    {"del clears the field and the point", "", false, 10, 10, 0, L::KeepTyped,
     seq({"1.", keys::kDel, "2.5", keys::kEnter}), "2.5       ", true, 2.5f, 0},
    {"backspace at the start does nothing", "", false, 10, 10, 0, L::KeepTyped,
     seq({keys::kBackspace, "4", keys::kEnter}), "4         ", true, 4.0f, 0},
    {"sign check 2 takes 1.0E-10", "", false, 10, 10, 2, L::KeepTyped,
     seq({"1.0E-10", keys::kEnter}), "1.0E-10   ", true, 1.0e-10f, 0},
    {"sign check 2 refuses 0.9E-10", "", false, 10, 10, 2, L::KeepTyped,
     seq({"0.9E-10", keys::kEnter, keys::kPgDn}), "0.9E-10   ", false, 0.9e-10f, 1},
    {"a refused plain value stays", "", false, 10, 10, 2, L::KeepTyped,
     seq({"0", keys::kEnter, keys::kPgDn}), "0         ", false, 0.0f, 1},
    {"a refused count keeps the old value", "", false, 10, 10, 2, L::KeepOld,
     seq({"0", keys::kEnter, keys::kPgDn}), "0         ", false, kOld, 1},
    {"sign check 1 refuses, then edited", "", false, 10, 10, 1, L::KeepTyped,
     seq({"-5", keys::kEnter, keys::kDel, "5", keys::kEnter}), "5         ", true, 5.0f, 1},
    {"a fourth digit in three columns", "", false, 3, 3, 0, L::KeepTyped,
     seq({"1234", keys::kEnter}), "124", true, 124.0f, 0},
    {"letters and F3 ignored, Ctrl and Alt beep", "", false, 10, 10, 0, L::KeepTyped,
     seq({"1x", formtest::kF3, formtest::kCtrlA, formtest::kAltX, "2", keys::kEnter}), "12        ",
     true, 12.0f, 2},
    {"several exponents read as 0", "", false, 10, 10, 0, L::KeepTyped,
     seq({"1e2e3", keys::kEnter}), "1.e2e3    ", true, 0.0f, 0},
    {"a number beyond a real reads as 0", "", false, 10, 10, 0, L::KeepTyped,
     seq({"9e99", keys::kEnter}), "9.e99     ", true, 0.0f, 0},
    {"navigation leaves the value", "12.50", true, 10, 10, 0, L::KeepTyped, seq({"7", keys::kPgUp}),
     "7         ", false, kOld, 0},
    {"a 12-character read for other widths", "", false, 12, 7, 0, L::KeepTyped,
     seq({"123456789012", keys::kEnter}), "123456789012", true, 123456789012.0f, 0},
};

// Each script has to end with a key that leaves the field. After a refusal the field goes on
// reading, which is why the refused cases carry a PgDn behind their Enter.
TEST(Winred, EditsNumbersKeyByKey) {
  for (const WinredCase& c : kWinred) {
    SCOPED_TRACE(c.name);
    Recorder b;
    for (const kit::Key& k : c.keys) b.push(k);
    float value = kOld;
    bool accepted = false;
    const kit::ProgramExit end = formtest::run(b, [&](forms::Forms& f) {
      // The field works on what the screen already holds, so the caller prints the old text first;
      // winred gets only the position and `lclr`.
      f.kit.locate(kRow, kCol);
      f.kit.prints(c.shown);
      accepted = f.winred(c.lclr, kRow, kCol, kRow, kCol + c.width - 1, 300, c.nch, c.ichk, value,
                          c.on_leave);
    });
    EXPECT_EQ(end.code, 0);
    // The whole width is compared, blanks included, so a digit left over from the shown 12.50
    // would fail the first case.
    EXPECT_EQ(b.text_at(kRow, kCol, c.width), c.field);
    EXPECT_EQ(accepted, c.accepted);
    EXPECT_FLOAT_EQ(value, c.value);
    EXPECT_EQ(b.beeps(), c.beeps);
    // Keys left in the script would mean that the field returned too early, for example by
    // accepting a value it should refuse.
    EXPECT_TRUE(b.script_empty());
  }
}

// Enter on a field left as shown keeps its value to the last bit: the field shows a value its
// fixed form would lose with the decimals it needs, also in a field narrower than its format.
TEST(Winred, EnterOnAShownValueKeepsIt) {
  // Values that their format alone would cut: 0.0108738 with two decimals is 0.01, and 1.01e-6
  // with four is 0.0000. The last two fit their format as they are.
  const struct {
    const char* fmt;
    float value;
    int width;
  } cases[] = {{"(F10.2)", 0.0108738f, 10}, {"(F10.1)", 0.109f, 10}, {"(F10.4)", 1.01e-6f, 10},
               {"(F10.2)", -0.0327f, 10},   {"(F10.2)", 0.0123f, 5}, {"(F10.3)", 2.5e-8f, 10},
               {"(F10.2)", 12.5f, 10},      {"(F10.1)", 1234.5f, 10}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.fmt << " " << c.value << " in " << c.width);
    Recorder b;
    b.push(keys::kEnter);
    // Starts as the true value, so the test fails if the field reads a shortened text back from
    // the screen and stores that.
    float value = c.value;
    formtest::run(b, [&](forms::Forms& f) {
      forms::show_real(f.kit, kRow, kCol, c.fmt, c.value, c.width);
      f.winred(true, kRow, kCol, kRow, kCol + c.width - 1, 300, c.width, 0, value);
    });
    // Exact comparison on purpose: EXPECT_FLOAT_EQ would let a difference of a few last bits pass.
    EXPECT_EQ(value, c.value) << b.text_at(kRow, kCol, c.width);
  }
}

TEST(Winred, TypedCharactersTakeTheFieldAttribute) {
  Recorder b;
  // Right passes over the 1 without typing it, so the 3 lands on the second cell and only that
  // cell is written by the field.
  b.keys({keys::kRight, kit::Key{'3', false}, keys::kEnter});
  float value = 0.0f;
  formtest::run(b, [&](forms::Forms& f) {
    f.kit.locate(kRow, kCol);
    f.kit.prints("12.50");
    f.winred(true, kRow, kCol, kRow, kCol + 9, 300, 10, 0, value);
  });
  EXPECT_EQ(b.attr_at(kRow, kCol), 31);      // shown by the caller, untouched
  EXPECT_EQ(b.attr_at(kRow, kCol + 1), 28);  // typed into the field
}

// Sign check 2 refuses the 0, and PgDn then leaves the field, so the third key read shows the
// cursor as the refusal left it.
TEST(Winred, RefusalBeepsAndPutsTheCursorBackAtTheStart) {
  Recorder b;
  b.keys({kit::Key{'0', false}, keys::kEnter, keys::kPgDn});
  float value = kOld;
  formtest::run(b, [&](forms::Forms& f) {
    f.winred(false, kRow, kCol, kRow, kCol + 9, 300, 10, 2, value);
    EXPECT_TRUE(f.gonext);
  });
  // An assertion that stops the test, since the lines below index the shots by key number.
  ASSERT_EQ(b.shots.size(), 3u);        // at the reads of '0', Enter and PgDn
  EXPECT_EQ(b.shots[1].col, kCol + 1);  // after typing
  EXPECT_EQ(b.shots[2].row, kRow);      // after the refusal
  EXPECT_EQ(b.shots[2].col, kCol);
}

// Home and End share `gomain`; PgUp and PgDn have a flag each. A digit is typed first to show that
// navigation drops text that was not entered.
TEST(Winred, NavigationKeysSetTheirFlag) {
  const struct {
    kit::Key key;
    bool gomain, gonext, goprev;
  } cases[] = {{keys::kPgUp, false, false, true},
               {keys::kPgDn, false, true, false},
               {keys::kHome, true, false, false},
               {keys::kEnd, true, false, false}};
  for (const auto& c : cases) {
    Recorder b;
    b.keys({kit::Key{'5', false}, c.key});
    formtest::run(b, [&](forms::Forms& f) {
      float value = kOld;
      EXPECT_FALSE(f.winred(false, kRow, kCol, kRow, kCol + 9, 300, 10, 0, value));
      EXPECT_EQ(value, kOld);
      EXPECT_EQ(f.gomain, c.gomain);
      EXPECT_EQ(f.gonext, c.gonext);
      EXPECT_EQ(f.goprev, c.goprev);
    });
  }
}

// One script feeds two fields in turn: the first returns its text in `ans`, the second has no
// string argument and writes the run title through the hook.
TEST(Wincrd, ReadsTextAnswersAndTheRunTitle) {
  Recorder b;
  b.keys({kit::Key{'y', false}, keys::kEnter});
  b.push_text("Pumping test 3/B");
  b.push(keys::kEnter);
  // Filled with a mark that nobody types: the 16 characters entered must be followed by 34 blanks,
  // so the field has to rewrite all 50.
  std::string title(50, '#');
  forms::Hooks hooks = formtest::demo_hooks();
  hooks.runttl = &title;
  formtest::run(
      b,
      [&](forms::Forms& f) {
        std::string ans;
        EXPECT_TRUE(f.wincrd(12, 40, 12, 40, 300, 1, 2, ans));
        EXPECT_EQ(ans, "y");
        EXPECT_TRUE(f.entrd);
        EXPECT_TRUE(f.wincrd(4, 25, 4, 73, 300, 50, 1));
      },
      hooks);
  EXPECT_EQ(title, std::string("Pumping test 3/B").append(34, ' '));
  EXPECT_EQ(b.attr_at(4, 25), 31);
}

// The x goes to the menu that Esc opened, not into the field. F2 is the fifth key, hence shot 4,
// and the cursor must be back at column 40 + 2, behind AB.
TEST(Wincrd, EscReturnsTheCursorToWhereItWas) {
  Recorder b;
  b.push_text("AB");
  b.keys({keys::kEsc, kit::Key{'x', false}, keys::kF2, kit::Key{'C', false}, keys::kEnter});
  formtest::run(b, [&](forms::Forms& f) {
    std::string ans;
    f.wincrd(12, 40, 12, 49, 300, 10, 2, ans);
    EXPECT_EQ(ans, "ABC       ");
  });
  // The menu closed on x, the screen came back, F2 did nothing and C followed B.
  EXPECT_EQ(b.text_at(21, 11, 6), "      ");
  EXPECT_TRUE(b.shots[4].cursor_visible);  // at the read of F2
  EXPECT_EQ(b.shots[4].col, 42);
}

// Unlike in the numeric field, an arrow leaves the clear pending: Right and X wipe OLD.DAT and put
// X in the second column. Backspace is no such typing: after two arrows it blanks the L alone and
// the rest of the name stays.
TEST(Wincrdf, ClearsOnFirstCharacterAndFillsTheNameScratch) {
  const struct {
    const char* name;
    std::vector<kit::Key> keys;
    const char* fnmbuf;
  } cases[] = {
      {"typing replaces", seq({"NEW.DAT", keys::kEnter}), "NEW.DAT"},
      {"an arrow does not spend the clear", seq({keys::kRight, "X", keys::kEnter}), " X"},
      {"backspace keeps the rest",
       seq({keys::kRight, keys::kRight, keys::kBackspace, keys::kEnter}), "O D.DAT"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Recorder b;
    for (const kit::Key& k : c.keys) b.push(k);
    formtest::run(b, [&](forms::Forms& f) {
      f.kit.locate(8, 30);
      f.kit.prints("OLD.DAT");
      EXPECT_TRUE(f.wincrdf(true, 8, 30, 8, 59, 300, 30));
      EXPECT_TRUE(f.entrd);
      std::string expect(c.fnmbuf);
      // The name scratch is padded with blanks to the 30 characters of the field.
      expect.resize(30, ' ');
      EXPECT_EQ(f.fnmbuf, expect);
    });
  }
}

}  // namespace

namespace {

// The caller's count starts at 3 and may change only when the field is accepted, whichever way a
// refused number is left.
TEST(WinredCount, ARefusedCountNeverReachesTheCaller) {
  const struct {
    const char* name;
    std::vector<kit::Key> keys;
    bool accepted;
    int count;
    int refusals;
  } cases[] = {
      {"above the table, then PgDn", seq({"60", keys::kEnter, keys::kPgDn}), false, 3, 1},
      {"above the table, then Esc n", seq({"60", keys::kEnter, keys::kEsc, "n"}), false, 3, 1},
      {"refused, then a good one", seq({"60", keys::kEnter, keys::kDel, "7", keys::kEnter}), true,
       7, 1},
      {"rounded half away", seq({"4.5", keys::kEnter}), true, 5, 0},
      {"sign check, then Home", seq({"-1", keys::kEnter, keys::kHome}), false, 3, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Recorder b;
    for (const kit::Key& k : c.keys) b.push(k);
    int count = 3, refusals = 0;
    formtest::run(b, [&](forms::Forms& f) {
      // The callback gets the count already rounded: 4.5 arrives as 5, where rounding half to even
      // would give 4. Sign check 1 comes before it, so -1 is turned down without adding to
      // `refusals`.
      const bool accepted = f.winred_count(false, 11, 53, 11, 55, 300, 3, 1, count, [&](int n) {
        if (n <= 50) return true;
        ++refusals;
        return false;
      });
      EXPECT_EQ(accepted, c.accepted);
    });
    EXPECT_EQ(count, c.count);
    EXPECT_EQ(refusals, c.refusals);
  }
}

}  // namespace
