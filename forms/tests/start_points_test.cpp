// The forward and reverse start-point screens.
#include "forms/start_points.h"

#include <gtest/gtest.h>

#include "harness.h"
#include "keys.h"

namespace {

using formtest::Recorder;
using formtest::seq;
namespace keys = kit::keys;

// The order is XMIN, XMAX, YMIN, YMAX. The bounds themselves are accepted: the point (1000, -500)
// passes.
constexpr forms::Extent kArea{0.0f, 1000.0f, -500.0f, 500.0f};

// The caller's storage for one set of points, which the screen edits in place. The tables are
// indexed from 1.
struct Group {
  int count = 0;
  forms::StartTable x, y;
  // -1 is a value the tests use for "not written", so a screen that leaves the flag alone can be
  // told from one that sets 0 or 1.
  int in_use = -1;
};

struct Seen {
  int row, col;
  const char* text;
  int attr = 0;
};

// The flags are copied out because the form object is gone once the run returns.
struct Outcome {
  bool gonext = false, goprev = false;
  int hlpnum = 0;
};

Outcome run_screen(Recorder& b, const forms::StartPointScreen& screen, Group& g,
                   bool oldprb = false, bool goprev_on_entry = false) {
  Outcome out;
  formtest::run(b, [&](forms::Forms& f) {
    f.goprev = goprev_on_entry;
    // The shared screen constants hold no flag pointer. The copy gets one to this group, so the
    // cases do not write to each other's flag.
    forms::StartPointScreen s = screen;
    s.in_use = &g.in_use;
    forms::start_points(f, s, kArea, oldprb, {g.count, g.x, g.y});
    out = {f.gonext, f.goprev, f.hlpnum};
  });
  return out;
}

// The first screen at a key read that shows `text` at (row, col), or null.
const formtest::Shot* shown(const Recorder& b, int row, int col, std::string_view text) {
  // The earliest match wins. The result points into the recorder's list, so it must not outlive
  // the recorder or be kept while more keys are run.
  for (const formtest::Shot& s : b.shots) {
    if (s.at(row, col, static_cast<int>(text.size())) == text) return &s;
  }
  return nullptr;
}

// The second value is the help number, which the form must hold when the screen ends.
const forms::StartPointScreen kForward{forms::Tracking::Forward, 5};
const forms::StartPointScreen kReverse{forms::Tracking::Reverse, 6};
// The 12 widens the y field, as the last case of the table shows.
const forms::StartPointScreen kReverseWide{forms::Tracking::Reverse, 9, 12};

struct Case {
  const char* name;
  forms::StartPointScreen screen;
  std::vector<kit::Key> keys;
  int count_before;
  int count;
  std::vector<std::pair<float, float>> points;  // the points after the screen
  int beeps;
  std::vector<Seen> seen;  // texts some screen showed at a key read
  bool gonext = false;
  int in_use = -2;  // the flag after the screen; -2: 1 for a count above 0, else 0
};

// A refused entry beeps and waits for a key, which is why an "x" follows it, and Del then empties
// the field for the new number. Leaving by PgDn instead keeps the old value: 41 leaves the count
// at 3 and the flag unwritten, and y = 900 leaves y at 0 while the accepted x = 5 stays. In the
// wide case the first ten characters are zeros, so a ten-column field would miss the 12.
const Case kCases[] = {
    {"two points, one on the bounds",
     kForward,
     seq({"2\r", "100\r", "200\r", "1000\r", "-500\r", "n"}),
     0,
     2,
     {{100, 200}, {1000, -500}},
     0,
     {{4, 16, "** COORDINATES OF STARTING PARTICLE LOCATIONS **", 28},
      {6, 20, "Number of Forward Pathlines: "},
      {8, 20, "Note that the pathlines specified on this screen", 28},
      {8, 31, " Forward Pathline ", 95},
      {8, 49, "2", 95},
      {10, 33, "X - Coordinate:", 31},
      {11, 33, "Y - Coordinate:", 31}}},
    {"41 points refused, then none",
     kForward,
     seq({"41\r", "x", keys::kDel, "0\r", "n"}),
     3,
     0,
     {},
     1,
     {{13, 15, "A MAXIMUM OF 40 FORWARD PATHLINES MAY BE SPECIFIED!", 28},
      {15, 20, "<press any key to continue>"}}},
    {"a refused count left by PgDn keeps the old count",
     kForward,
     seq({"41\r", "x", keys::kPgDn}),
     3,
     3,
     {},
     1,
     {},
     true,
     -1},
    {"x below XMIN and y above YMAX refused",
     kReverse,
     seq({"1\r", "-5\r", "x", keys::kDel, "5\r", "600\r", "x", keys::kDel, "7\r", "n"}),
     0,
     1,
     {{5, 7}},
     2,
     {{6, 20, "Number of Reverse Pathlines:"},
      {8, 31, " Reverse Pathline ", 95},
      {13, 30, "X-COORDINATE LESS THAN XMIN !!", 28},
      {14, 30, "XMIN =         0.0"},
      {13, 30, "Y-COORDINATE GREATER THAN YMAX !!"},
      {14, 30, "YMAX =       500.0"},
      {16, 30, "<press any key to continue>"}}},
    {"a refused y left by PgDn keeps the old y",
     kForward,
     seq({"1\r", "5\r", "900\r", "x", keys::kPgDn}),
     1,
     1,
     {{5, 0}},
     1,
     {},
     true,
     1},
    {"Y at the prompt asks the count again",
     kForward,
     seq({"1\r", "1\r", "2\r", "y", "2\r", "3\r", "4\r", "5\r", "6\r", "n"}),
     0,
     2,
     {{3, 4}, {5, 6}},
     0,
     {}},
    {"the wide reverse screen reads 12 characters of y",
     kReverseWide,
     seq({"1\r", "1\r", "000000000012\r", "n"}),
     0,
     1,
     {{1, 12}},
     0,
     {}},
};

TEST(StartPoints, TakesTheCountAndThePoints) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    Recorder b;
    for (const kit::Key& k : c.keys) b.push(k);
    Group g;
    g.count = c.count_before;
    const Outcome out = run_screen(b, c.screen, g);
    EXPECT_TRUE(b.script_empty());
    EXPECT_EQ(g.count, c.count);
    // Only the listed points are compared; entry i of the list is point i + 1 of the tables.
    for (std::size_t i = 0; i < c.points.size(); ++i) {
      const int k = static_cast<int>(i) + 1;
      EXPECT_FLOAT_EQ(g.x(k), c.points[i].first) << k;
      EXPECT_FLOAT_EQ(g.y(k), c.points[i].second) << k;
    }
    EXPECT_EQ(g.in_use, c.in_use != -2 ? c.in_use : (c.count > 0 ? 1 : 0));
    EXPECT_EQ(b.beeps(), c.beeps);
    EXPECT_EQ(out.gonext, c.gonext);
    EXPECT_EQ(out.hlpnum, c.screen.help);
    for (const Seen& s : c.seen) {
      const formtest::Shot* shot = shown(b, s.row, s.col, s.text);
      // The assertion must stop the test here, since the next check reads through the pointer.
      ASSERT_NE(shot, nullptr) << s.text;
      if (s.attr != 0) {
        EXPECT_EQ(shot->cells[s.row][s.col].attr, s.attr) << s.text;
      }
    }
  }
}

TEST(StartPoints, TheCountRemovesTheNoteAndOnlyTheReverseScreenShowsTheCursorInARefusal) {
  for (const auto& screen : {kForward, kReverse}) {
    Recorder b;
    // 2000 is above XMAX = 1000, so the first "x" answers the refusal, and Del and 5 replace the
    // number.
    for (const kit::Key& k : seq({"1\r2000\rx", keys::kDel, "5\r5\rn"})) b.push(k);
    Group g;
    run_screen(b, screen, g);
    EXPECT_TRUE(b.script_empty());
    EXPECT_FLOAT_EQ(g.x(1), 5.0f);
    const formtest::Shot* refusal = shown(b, 13, 30, "X-COORDINATE GREATER THAN XMAX !!");
    ASSERT_NE(refusal, nullptr);
    EXPECT_EQ(refusal->cursor_visible, screen.tracking == forms::Tracking::Reverse);
    // The note about the pathlines began in row 8; by the time of the refusal its next row is
    // blank.
    EXPECT_EQ(refusal->at(9, 20, 10), std::string(10, ' '));
    EXPECT_EQ(b.text_at(13, 30, 33), std::string(33, ' '));  // the refusal cleared
    EXPECT_TRUE(b.cursor_visible());
  }
}

// Two ways to reach stored values are tried: going back with goprev set, and loading an old
// problem. In the first, the count is already on screen at the first key.
TEST(StartPoints, ShowsTheStoredValuesWhenReachedByNavigation) {
  Recorder b;
  b.push(keys::kPgUp);
  Group g;
  g.count = 2;
  run_screen(b, kForward, g, false, true);
  EXPECT_EQ(b.shots.at(0).at(6, 50, 2), "2 ");

  Recorder again;
  // The two Enters accept the stored count and the stored x, so shot 2 is taken in the y field of
  // point 1 with both coordinates on screen.
  again.push_text("\r\r");
  again.push(keys::kPgUp);
  g.x(1) = 12.5f;
  g.y(1) = -3.0f;
  const Outcome out = run_screen(again, kForward, g, true);
  EXPECT_TRUE(out.goprev);
  EXPECT_EQ(again.shots.at(2).at(10, 50, 10), "12.5      ");
  EXPECT_EQ(again.shots.at(2).at(11, 50, 10), "-3.0      ");
  // Passing over a field with Enter keeps its stored number.
  EXPECT_FLOAT_EQ(g.x(1), 12.5f);
}

}  // namespace
