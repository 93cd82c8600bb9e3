// The start-point screens: the count and the coordinates of the points from which the forward
// pathlines (traced with the flow) or the reverse pathlines (traced against it) start. Both
// editors that trace user pathlines take them here; what differs between them is a parameter.
//
// A start point that lies in a well is left to the caller: the screen takes any point inside
// the study area, and each editor moves such points by its own rule when it writes its problem
// file (the one editor off a well's rim, the other off a pumping well's centre).
#pragma once

#include "forms/forms.h"
#include "records/table.h"

namespace forms {

inline constexpr int kMaxStartPoints = 40;
using StartTable = rec::Table<float, kMaxStartPoints>;

enum class Tracking { Forward, Reverse };

// The study area that every start point must lie in (bounds included).
struct Extent {
  float xmin = 0, xmax = 0, ymin = 0, ymax = 0;
};

// One editor's form of a start-point screen.
struct StartPointScreen {
  Tracking tracking = Tracking::Forward;
  // The help number the screen sets.
  int help = 0;
  // The characters the reverse screen reads from each coordinate field. At 12 the y field runs
  // over columns 50-61 (the x field always ends at column 59); the forward screen reads 10.
  int reverse_nch = 10;
  // When given, set to 1 when an accepted count is above 0 and to 0 when it is 0 (the flag that
  // tells the problem file that the group is in use).
  int* in_use = nullptr;
};

// The points of one group: the count and the coordinates, entries 1..count in use.
struct StartPoints {
  int& count;
  StartTable& x;
  StartTable& y;
};

// The start-point screen: the count (0 to 40), then x and y of every point within `area`, then
// the change-values prompt (Y edits again from the count). Shows the stored values when
// `oldprb` is set or the screen was reached by navigation. Returns with the navigation flags as
// a screen leaves them; a refused count or coordinate left by navigation keeps its old value.
void start_points(Forms& f, const StartPointScreen& screen, const Extent& area, bool oldprb,
                  StartPoints points);

}  // namespace forms
