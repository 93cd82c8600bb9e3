// The head-plot grid screen: counts of grid columns and rows, the reference point and head.
#include <algorithm>
#include <cstdint>
#include <utility>

#include "forms/editor.h"
#include "forms/forms.h"
#include "screen/screen_text.h"

namespace forms {

namespace {
constexpr std::int64_t kMaxNodes = 5625;
constexpr int kMaxCells = 54;

bool fits(HeadGridLimit limit, int cols, int rows) {
  if (limit == HeadGridLimit::EachCount) return cols <= kMaxCells && rows <= kMaxCells;
  return static_cast<std::int64_t>(cols) * rows <= kMaxNodes;
}

// The refusal of counts that do not fit, with the message of the limit.
void refuse_counts(kit::Kit& kit, HeadGridLimit limit) {
  kit.beep();
  kit.cursor();
  kit.setattr(kit::attr::highlight);
  if (limit == HeadGridLimit::EachCount) {
    kit::put(kit, {{10, 6, "The no. of columns and rows must be less than 54!"},
                   {11, 50, "press any key ..."}});
  } else {
    kit::put(kit, {{10, 6, "The product of the no. of columns and rows must be less than 5625!"},
                   {11, 50, "press any key ..."}});
  }
  kit.setattr(kit::attr::form);
  kit.anykey();
  if (limit == HeadGridLimit::EachCount) {
    // Row 10 only: the key prompt stays on row 11.
    kit.clrrect(10, 5, 10, 70);
  } else {
    // The message runs to column 71: the clear takes it all, so no "!" is left behind.
    kit.clrrect(10, 5, 11, 71);
  }
  kit.curson();
}
}  // namespace

void Forms::hedinfo(int& nhcols, int& nhrows, float& xref, float& yref, float& href, bool metric,
                    bool oldprb, HeadGridLimit limit,
                    const std::function<bool(float)>& reference_check) {
  const bool lclr = begin_screen(oldprb);
  kit.clrw(kFormWindow);
  kit.setattr(kit::attr::form);
  kit::put(kit, {
                    {5, 12, "UNIFORM GRID INFORMATION FOR PLOTTING HYDRAULIC HEAD"},
                    {7, 12, "                Number of Grid Columns:"},
                    {9, 12, "                   Number of Grid Rows:"},
                    {12, 12, "            REFERENCE HEAD INFORMATION"},
                    {14, 12,
                     metric ? "    X-Coordinate of Reference Head (m):"
                            : "   X-Coordinate of Reference Head (ft):"},
                    {15, 12,
                     metric ? "    Y-Coordinate of Reference Head (m):"
                            : "   Y-Coordinate of Reference Head (ft):"},
                    {16, 12,
                     metric ? "                    Reference Head (m):"
                            : "                   Reference Head (ft):"},
                });
  kit.setattr(kit::attr::highlight);
  kit::put(kit, 18, 12, "Note: The reference point may not be a well location!");
  kit.setattr(kit::attr::form);
  if (lclr) {
    show_int(kit, 7, 52, nhcols);
    show_int(kit, 9, 52, nhrows);
    show_real(kit, 14, 52, "(F10.2)", xref);
    show_real(kit, 15, 52, "(F10.2)", yref);
    show_real(kit, 16, 52, "(F10.2)", href);
  }
  kit.setattr(kit::attr::plain);

  // A count is taken when it rounds to at least 1 (the engines divide the plot area by it);
  // a refused count, or counts beyond the limit, keep their old values when the field is left
  // by navigation.
  const auto at_least_one = [this](int n) {
    if (n >= 1) return true;
    kit.beep();
    return false;
  };
  const auto read_count = [&](int row, int& count) {
    return winred_count(lclr, row, 52, row, 63, kFieldWindow, 5, 2, count, at_least_one);
  };
  for (;;) {
    const int old_cols = nhcols, old_rows = nhrows;
    for (;;) {
      if (!read_count(7, nhcols)) return;
      if (!read_count(9, nhrows)) {
        // Rows not given yet (0) count as one row: the columns alone must be within the limit.
        if (!fits(limit, nhcols, std::max(nhrows, 1))) nhcols = old_cols;
        return;
      }
      if (fits(limit, nhcols, nhrows)) break;
      refuse_counts(kit, limit);
      nhcols = old_cols;
      nhrows = old_rows;
    }
    for (const auto& [row, value] : {std::pair{14, &xref}, {15, &yref}, {16, &href}}) {
      if (!real_field(*this, lclr, row, 52, 61, 10, 0, *value, reference_check)) return;
    }
    if (!change_values()) return;
  }
}

}  // namespace forms
