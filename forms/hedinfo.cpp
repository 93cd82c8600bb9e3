// The head-plot grid screen: counts of grid columns and rows, the reference point and head.
#include <algorithm>
#include <cstdint>

#include "forms/forms.h"

namespace forms {

namespace {
constexpr int kForm = 105;
constexpr int kField = 300;
constexpr std::int64_t kMaxNodes = 5625;

struct Label {
  int row;
  const char* text;
};
}  // namespace

void Forms::hedinfo(int& nhcols, int& nhrows, float& xref, float& yref, float& href, bool metric,
                    bool oldprb) {
  const bool lclr = begin_screen(oldprb);
  kit.clrw(kForm);
  kit.setattr(31);
  const Label labels[] = {
      {5, "UNIFORM GRID INFORMATION FOR PLOTTING HYDRAULIC HEAD"},
      {7, "                Number of Grid Columns:"},
      {9, "                   Number of Grid Rows:"},
      {12, "            REFERENCE HEAD INFORMATION"},
      {14, metric ? "    X-Coordinate of Reference Head (m):"
                  : "   X-Coordinate of Reference Head (ft):"},
      {15, metric ? "    Y-Coordinate of Reference Head (m):"
                  : "   Y-Coordinate of Reference Head (ft):"},
      {16, metric ? "                    Reference Head (m):"
                  : "                   Reference Head (ft):"},
  };
  for (const Label& l : labels) {
    kit.locate(l.row, 12);
    kit.prints(l.text);
  }
  kit.setattr(28);
  kit.locate(18, 12);
  kit.prints("Note: The reference point may not be a well location!");
  kit.setattr(31);
  if (lclr) {
    const struct {
      int row;
      std::string text;
    } values[] = {{7, echotxt("(I10)", nhcols, 0.0f, 0)},
                  {9, echotxt("(I10)", nhrows, 0.0f, 0)},
                  {14, echotxt("(F10.2)", 0, xref, 1)},
                  {15, echotxt("(F10.2)", 0, yref, 1)},
                  {16, echotxt("(F10.2)", 0, href, 1)}};
    for (const auto& v : values) {
      kit.locate(v.row, 52);
      kit.prints(v.text);
    }
  }
  kit.setattr(7);

  // A count is taken when it rounds to at least 1 (the engines divide the plot area by it);
  // a refused count, or one whose product with the other is too large, keeps its old value
  // when the field is left by navigation.
  const auto at_least_one = [this](int n) {
    if (n >= 1) return true;
    kit.beep();
    return false;
  };
  const auto read_count = [&](int row, int& count) {
    return winred_count(lclr, row, 52, row, 63, kField, 5, 2, count, at_least_one);
  };
  for (;;) {
    const int old_cols = nhcols, old_rows = nhrows;
    for (;;) {
      if (!read_count(7, nhcols)) return;
      if (!read_count(9, nhrows)) {
        // Rows not given yet (0) count as one row: the columns alone must be within the limit.
        if (static_cast<std::int64_t>(nhcols) * std::max(nhrows, 1) > kMaxNodes) nhcols = old_cols;
        return;
      }
      if (static_cast<std::int64_t>(nhcols) * nhrows <= kMaxNodes) break;
      kit.beep();
      kit.cursor();
      kit.setattr(28);
      kit.locate(10, 6);
      kit.prints("The product of the no. of columns and rows must be less than 5625!");
      kit.locate(11, 50);
      kit.prints("press any key ...");
      kit.setattr(31);
      kit.anykey();
      // The message runs to column 71: the clear takes it all, so no "!" is left behind.
      kit.clrrect(10, 5, 11, 71);
      kit.curson();
      nhcols = old_cols;
      nhrows = old_rows;
    }
    if (!winred(lclr, 14, 52, 14, 61, kField, 10, 0, xref)) return;
    if (!winred(lclr, 15, 52, 15, 61, kField, 10, 0, yref)) return;
    if (!winred(lclr, 16, 52, 16, 61, kField, 10, 0, href)) return;
    if (!change_values()) return;
  }
}

}  // namespace forms
