// The change-values prompt, CLEAR, the window tables and the head-plot grid screen.
#include <gtest/gtest.h>

#include "harness.h"
#include "keys.h"

namespace {

using formtest::Recorder;
using formtest::seq;
namespace keys = kit::keys;

// The prompt beeps at each key but the last, so the count is the script's length less one: seven
// keys in the first case give six beeps. Esc and F1 are refused too and open neither menu nor
// shell here. The answer comes back in upper case whichever case was typed.
TEST(Chang, TakesOnlyYesOrNo) {
  const struct {
    std::vector<kit::Key> keys;
    char ans;
  } cases[] = {
      {seq({"a", keys::kEnter, keys::kEsc, keys::kF1, keys::kPgDn, "7", "y"}), 'Y'},
      {seq({"x", "N"}), 'N'},
      {seq({"Y"}), 'Y'},
  };
  for (const auto& c : cases) {
    Recorder b;
    for (const kit::Key& k : c.keys) b.push(k);
    // Zero is neither answer, so a result that was not set would fail the comparison.
    char ans = 0;
    formtest::run(b, [&](forms::Forms& f) { ans = f.chang(); });
    EXPECT_EQ(ans, c.ans);
    EXPECT_EQ(b.beeps(), static_cast<int>(c.keys.size()) - 1);
    const formtest::Shot& asked = b.shots.at(0);
    EXPECT_EQ(asked.at(21, 21, 39), "Change Any Values On This Screen (Y/N)?");
    EXPECT_EQ(asked.cells[21][21].attr, 79);
    EXPECT_EQ(asked.cells[20][17].attr, 79);  // the frame of window 106
    EXPECT_FALSE(asked.cursor_visible);
    EXPECT_TRUE(b.cursor_visible());
    EXPECT_EQ(b.text_at(21, 21, 6), "Change");  // the prompt stays
  }
}

// A yes restores the screen behind the prompt and returns true, which asks for another round of
// editing. A no returns false and leaves the prompt up, unless the caller asks for the restore on
// no as well.
TEST(ChangeValues, RestoresTheScreenOnYes) {
  const struct {
    const char* key;
    bool restore_on_no;
    bool again;
    bool prompt_left;
  } cases[] = {{"y", false, true, false}, {"n", false, false, true}, {"n", true, false, false}};
  for (const auto& c : cases) {
    Recorder b;
    b.push_text(c.key);
    formtest::run(b,
                  [&](forms::Forms& f) { EXPECT_EQ(f.change_values(c.restore_on_no), c.again); });
    EXPECT_EQ(b.text_at(21, 21, 6) == "Change", c.prompt_left);
    EXPECT_EQ(b.text_at(formtest::kLabelRow, formtest::kLabelCol, 5), "Value");
  }
}

// Two attributes are at work: the blanks are written in 31 in both cases, while clear_attr is only
// what is current afterwards. The 7 case tells them apart.
TEST(Clear, BlanksInAttribute31AndLeavesTheProgramsAttribute) {
  for (int after : {31, 7}) {
    Recorder b;
    forms::Hooks hooks = formtest::demo_hooks();
    hooks.clear_attr = after;
    int attr = -1;
    formtest::run(
        b,
        [&](forms::Forms& f) {
          f.kit.setattr(12);
          // Filling the neighbouring rows as well lets the test see a clear that reaches too far.
          for (int r = 16; r <= 18; ++r) {
            f.kit.locate(r, 0);
            f.kit.prints(std::string(80, 'X'));
          }
          f.clear(17, 15, 17, 70);
          attr = f.kit.attr();
        },
        hooks);
    EXPECT_EQ(attr, after);
    // Both corners are inclusive: columns 15 to 70 make 56 blanks, and the X at 14 and at 71 must
    // survive.
    EXPECT_EQ(b.text_at(17, 14, 58), "X" + std::string(56, ' ') + "X");
    EXPECT_EQ(b.attr_at(17, 15), 31);
    EXPECT_EQ(b.attr_at(17, 70), 31);
    EXPECT_EQ(b.attr_at(17, 71), 12);
    EXPECT_EQ(b.text_at(16, 15, 1), "X");
  }
}

// Asking for a window that is not in the table gives no rows and sets kNoWindow; it does not end
// the program.
TEST(Defwin, TheVariantSetHasNoWindow109) {
  for (bool variant : {false, true}) {
    Recorder b;
    forms::Hooks hooks = formtest::demo_hooks();
    if (variant) hooks.windows = forms::variant_windows();
    formtest::run(
        b,
        [&](forms::Forms& f) {
          // The status is zeroed first so that the value read below can only come from the
          // windstrg call. It is read before window 106 is asked for, which could change it.
          f.kit.seterr(0);
          const auto rows = f.kit.windstrg(109, 30, 42);
          EXPECT_EQ(rows.size(), variant ? 0u : 13u);
          EXPECT_EQ(f.kit.iserror(), variant ? kit::kNoWindow : 0);
          EXPECT_EQ(f.kit.windstrg(106, 5, 45).size(), 1u);  // both have the prompt window
        },
        hooks);
  }
}

// The head-plot grid screen.
struct Grid {
  // The column and row counts, the reference point's coordinates and the head at that point, in
  // the order hedinfo takes them.
  int cols, rows;
  float x, y, h;
};

struct Seen {
  int row, col;
  const char* text;
  int attr;  // 0: not checked
};

struct HedinfoCase {
  const char* name;
  // These are the values in the caller's variables on entry. hedinfo changes them in place, and
  // `after` holds what must be left there.
  Grid before;
  // metric chooses between (m) and (ft) in the labels; oldprb makes the screen show the stored
  // values.
  bool metric, oldprb;
  std::vector<kit::Key> keys;
  Grid after;
  int beeps;
  bool gonext;
  int shot;  // the key read at which `seen` is checked; -1 for the final screen
  std::vector<Seen> seen;
};

// The limit is on the product: 75 x 75 = 5625 passes and 76 x 75 = 5700 is refused. Refused counts
// stay as editing values, so after 76 x 75 a new 10 and a bare Enter give 10 x 75. Leaving by PgUp
// or PgDn drops them and keeps the caller's counts, also when only the columns were given: 500
// with the old 30 rows would make 15000. 65536 x 65536 is 2 to the 32nd, which wraps to 0 in 32
// bits and would then seem within the limit.
const HedinfoCase kHedinfo[] = {
    {"a new problem in metres, 75 x 75 passes",
     {0, 0, 0, 0, 0},
     true,
     false,
     seq({"75", keys::kEnter, "75", keys::kEnter, "100.5", keys::kEnter, "-20", keys::kEnter, "3",
          keys::kEnter, "n"}),
     {75, 75, 100.5f, -20.0f, 3.0f},
     0,
     false,
     0,
     {{5, 12, "UNIFORM GRID INFORMATION FOR PLOTTING HYDRAULIC HEAD", 31},
      {7, 12, "                Number of Grid Columns:", 31},
      {9, 12, "                   Number of Grid Rows:", 31},
      {12, 12, "            REFERENCE HEAD INFORMATION", 31},
      {14, 12, "    X-Coordinate of Reference Head (m):", 31},
      {15, 12, "    Y-Coordinate of Reference Head (m):", 31},
      {16, 12, "                    Reference Head (m):", 31},
      {18, 12, "Note: The reference point may not be a well location!", 28},
      {7, 52, "          ", 0}}},
    {"feet labels and the values shown for a loaded problem",
     {20, 30, 1.5f, 0.0f, 12.25f},
     false,
     true,
     seq({keys::kPgDn}),
     {20, 30, 1.5f, 0.0f, 12.25f},
     0,
     true,
     0,
     {{14, 12, "   X-Coordinate of Reference Head (ft):", 0},
      {15, 12, "   Y-Coordinate of Reference Head (ft):", 0},
      {16, 12, "                   Reference Head (ft):", 0},
      {7, 52, "20        ", 31},
      {9, 52, "30        ", 31},
      {14, 52, "1.50      ", 31},
      {15, 52, "          ", 31},
      {16, 52, "12.25     ", 31}}},
    {"76 x 75 is refused and the columns asked again",
     {0, 0, 0, 0, 0},
     true,
     false,
     seq({"76", keys::kEnter, "75", keys::kEnter, "z", "10", keys::kEnter, keys::kEnter,
          keys::kEnter, keys::kEnter, keys::kEnter, "n"}),
     {10, 75, 0, 0, 0},
     1,
     false,
     6,  // the key that ends the message
     {{10, 6, "The product of the no. of columns and rows must be less than 5625!", 28},
      {11, 50, "press any key ...", 28}}},
    {"the message is cleared after its key",
     {0, 0, 0, 0, 0},
     true,
     false,
     seq({"76", keys::kEnter, "75", keys::kEnter, "z", keys::kPgDn}),
     {0, 0, 0, 0, 0},
     1,
     true,
     -1,
     {{10, 5, "                                                                   ", 31},
      {11, 5, "                                                                   ", 31}}},
    {"a refused product left by navigation keeps the old counts",
     {20, 30, 0, 0, 0},
     true,
     false,
     seq({"100", keys::kEnter, "100", keys::kEnter, "z", keys::kPgUp}),
     {20, 30, 0, 0, 0},
     1,
     false,
     -1,
     {}},
    {"columns then navigation on rows keeps a product within the limit",
     {20, 30, 0, 0, 0},
     true,
     false,
     seq({"500", keys::kEnter, keys::kPgDn}),
     {20, 30, 0, 0, 0},
     0,
     true,
     -1,
     {}},
    {"columns beyond the limit, then navigation on rows not yet given, keeps the old columns",
     {0, 0, 0, 0, 0},
     true,
     false,
     seq({"1e6", keys::kEnter, keys::kPgDn}),
     {0, 0, 0, 0, 0},
     0,
     true,
     -1,
     {}},
    {"counts whose product overflows 32 bits are refused",
     {0, 0, 0, 0, 0},
     true,
     false,
     seq({"65536", keys::kEnter, "65536", keys::kEnter, "z", keys::kPgDn}),
     {0, 0, 0, 0, 0},
     1,
     true,
     -1,
     {}},
    {"a count that rounds to 0 beeps and is asked again",
     {7, 7, 0, 0, 0},
     true,
     false,
     seq({"0.4", keys::kEnter, keys::kDel, "5", keys::kEnter, keys::kPgDn}),
     {5, 7, 0, 0, 0},
     1,
     true,
     -1,
     {}},
    {"Y edits again from the columns",
     {0, 0, 0, 0, 0},
     true,
     false,
     seq({"2", keys::kEnter, "3", keys::kEnter, keys::kEnter, keys::kEnter, keys::kEnter, "y",
          keys::kDel, "4", keys::kEnter, keys::kEnter, keys::kEnter, keys::kEnter, keys::kEnter,
          "N"}),
     {4, 3, 0, 0, 0},
     0,
     false,
     -1,
     {{21, 21, "Change", 79}}},
};

TEST(Hedinfo, TakesTheHeadPlotGrid) {
  for (const HedinfoCase& c : kHedinfo) {
    SCOPED_TRACE(c.name);
    Recorder b;
    for (const kit::Key& k : c.keys) b.push(k);
    // The table is constant and hedinfo writes through its arguments, so each case works on a
    // copy.
    Grid g = c.before;
    bool gonext = false;
    int hlpnum = -1;
    formtest::run(b, [&](forms::Forms& f) {
      // The caller's help number must be the same after the screen, hence the check for 3 below.
      f.hlpnum = 3;
      f.hedinfo(g.cols, g.rows, g.x, g.y, g.h, c.metric, c.oldprb);
      gonext = f.gonext;
      hlpnum = f.hlpnum;
    });
    EXPECT_TRUE(b.script_empty());
    EXPECT_EQ(g.cols, c.after.cols);
    EXPECT_EQ(g.rows, c.after.rows);
    EXPECT_FLOAT_EQ(g.x, c.after.x);
    EXPECT_FLOAT_EQ(g.y, c.after.y);
    EXPECT_FLOAT_EQ(g.h, c.after.h);
    EXPECT_EQ(b.beeps(), c.beeps);
    EXPECT_EQ(gonext, c.gonext);
    EXPECT_EQ(hlpnum, 3);
    // A shot number is an index into the keys read, counted per character: in "76", Enter, "75",
    // Enter, "z" the z is key 6, when the refusal is on screen.
    const formtest::Shot shot = c.shot < 0 ? b.now() : b.shots.at(static_cast<std::size_t>(c.shot));
    for (const Seen& s : c.seen) {
      const std::string text(s.text);
      EXPECT_EQ(shot.at(s.row, s.col, static_cast<int>(text.size())), text) << s.row;
      if (s.attr != 0) {
        EXPECT_EQ(shot.cells[s.row][s.col].attr, s.attr) << s.row;
      }
    }
  }
}

// oldprb is false here, yet the stored 12 is on screen at the first key. Arriving with goprev set
// is enough to show the values, so a user paging back sees what was entered.
TEST(Hedinfo, NavigationOnEntryShowsTheValues) {
  Recorder b;
  b.push(keys::kPgUp);
  formtest::run(b, [&](forms::Forms& f) {
    f.goprev = true;
    int cols = 12, rows = 8;
    float x = 0, y = 0, h = 0;
    f.hedinfo(cols, rows, x, y, h, true, false);
    // PgUp leaves the screen backwards, so the flag is true at the end as well.
    EXPECT_TRUE(f.goprev);
  });
  EXPECT_EQ(b.shots.at(0).at(7, 52, 2), "12");
}

}  // namespace
