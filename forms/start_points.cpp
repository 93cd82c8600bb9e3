// The forward and reverse start-point screens.
#include "forms/start_points.h"

#include <string>

#include "forms/editor.h"
#include "records/records.h"

namespace forms {

namespace {
constexpr int kBanner = 301;

struct Words {
  const char* count_label;
  const char* too_many;
  const char* banner;
};

const Words& words_of(Tracking t) {
  static const Words forward{
      "Number of Forward Pathlines: ", "A MAXIMUM OF 40 FORWARD PATHLINES MAY BE SPECIFIED!",
      " Forward Pathline "};
  static const Words reverse{
      "Number of Reverse Pathlines:        ", "A MAXIMUM OF 40 REVERSE PATHLINES MAY BE SPECIFIED!",
      " Reverse Pathline "};
  return t == Tracking::Forward ? forward : reverse;
}

// The screen with its title, the count label and the note that the count field removes.
void draw_screen(Forms& f, const Words& w, bool lclr, int count) {
  kit::Kit& kit = f.kit;
  kit.clrw(kFormWindow);
  kit.setattr(kit::attr::form);
  constexpr int red = kit::attr::highlight;
  kit::put(kit, {{4, 16, "** COORDINATES OF STARTING PARTICLE LOCATIONS **", red},
                 {6, 20, w.count_label},
                 {8, 20, "Note that the pathlines specified on this screen", red},
                 {9, 20, "will be delineated in addition to those used to ", red},
                 {10, 20, "define the capture zone(s).                     ", red}});
  if (lclr) show_int(kit, 6, 50, count);
}

// The banner over row 8, composed off screen and shown, and the coordinate labels.
void draw_banner(Forms& f, const Words& w) {
  kit::Kit& kit = f.kit;
  kit.defwind(kBanner, 8, 31, 8, 51, 0, kit::attr::banner);
  kit::compose_window(kit, f.scrbuf, kBanner, {{0, 0, w.banner}});
  kit::put(kit, {{10, 33, "X - Coordinate:", kit::attr::form},
                 {11, 33, "Y - Coordinate:", kit::attr::form}});
}

// The point's number in the banner. The banner window is defined again each time, as a field
// read in the control menu's summary may have taken its id meanwhile.
void show_number(kit::Kit& kit, int k) {
  kit.defwind(kBanner, 8, 31, 8, 51, 0, kit::attr::banner);
  kit.locatew(kBanner, 0, 18);
  kit.printw(kBanner, number_text(k));
}

// The refusal of a coordinate beyond a bound; the reverse screen shows the cursor while it
// waits for the key.
void refuse_coordinate(Forms& f, Tracking t, const char* message, const char* bound, float value) {
  kit::Kit& kit = f.kit;
  kit.beep();
  kit.cursor();
  kit.setattr(kit::attr::highlight);
  kit::put(kit, {{13, 30, message},
                 {14, 30, bound},
                 {14, 38, rec::fmt_stored("(F10.1)", value).substr(0, 10)},
                 {16, 30, "<press any key to continue>"}});
  kit.setattr(kit::attr::form);
  if (t == Tracking::Reverse) kit.curson();
  kit.anykey();
  kit.clrrect(13, 29, 16, 63);
  kit.curson();
}

struct Bounds {
  float lo, hi;
  const char *below, *lo_name, *above, *hi_name;
};

// One coordinate within its bounds; left by navigation after a refusal it gets back the value
// it held when the field began.
bool coordinate(Forms& f, Tracking t, bool lclr, int row, int right, int nch, const Bounds& b,
                float& value) {
  return real_field(f, lclr, row, 50, right, nch, 0, value, [&](float v) {
    if (v < b.lo) {
      refuse_coordinate(f, t, b.below, b.lo_name, b.lo);
    } else if (v > b.hi) {
      refuse_coordinate(f, t, b.above, b.hi_name, b.hi);
    } else {
      return true;
    }
    return false;
  });
}

// The count: 0 to 40. Returns false when the screen was left by navigation.
bool read_count(Forms& f, const Words& w, bool lclr, int& count) {
  kit::Kit& kit = f.kit;
  return int_field(f, lclr, 6, 50, 54, 5, count, [&](int n) {
    kit.clrrect(8, 20, 10, 70);
    if (n <= kMaxStartPoints) return true;
    kit.beep();
    kit.cursor();
    kit.setattr(kit::attr::highlight);
    kit::put(kit, {{13, 15, w.too_many}, {15, 20, "<press any key to continue>"}});
    kit.setattr(kit::attr::form);
    kit.anykey();
    kit.clrrect(13, 15, 16, 65);
    kit.curson();
    return false;
  });
}

}  // namespace

void start_points(Forms& f, const StartPointScreen& screen, const Extent& area, bool oldprb,
                  StartPoints points) {
  kit::Kit& kit = f.kit;
  const Words& w = words_of(screen.tracking);
  const int nch = screen.tracking == Tracking::Reverse ? screen.reverse_nch : 10;
  const Bounds xb{area.xmin,
                  area.xmax,
                  "X-COORDINATE LESS THAN XMIN !!",
                  "XMIN = ",
                  "X-COORDINATE GREATER THAN XMAX !!",
                  "XMAX = "};
  const Bounds yb{area.ymin,
                  area.ymax,
                  "Y-COORDINATE LESS THAN YMIN !!",
                  "YMIN = ",
                  "Y-COORDINATE GREATER THAN YMAX !!",
                  "YMAX = "};
  f.hlpnum = screen.help;
  const bool lclr = f.begin_screen(oldprb);
  draw_screen(f, w, lclr, points.count);
  for (;;) {
    if (!read_count(f, w, lclr, points.count)) return;
    if (screen.in_use != nullptr) *screen.in_use = points.count > 0 ? 1 : 0;
    if (points.count > 0) draw_banner(f, w);
    for (int k = 1; k <= points.count; ++k) {
      show_number(kit, k);
      // A summary opened from the control menu may have left its own attribute current.
      kit.setattr(kit::attr::form);
      // The old values go; the clear starts right of the labels, whose colons end at column 47.
      kit.clrrect(9, 48, 12, 70);
      if (lclr) {
        show_real(kit, 10, 50, "(F10.1)", points.x(k));
        show_real(kit, 11, 50, "(F10.1)", points.y(k));
      }
      if (!coordinate(f, screen.tracking, lclr, 10, 59, nch, xb, points.x(k))) return;
      if (!coordinate(f, screen.tracking, lclr, 11, 49 + nch, nch, yb, points.y(k))) return;
    }
    if (!f.change_values()) return;
  }
}

}  // namespace forms
