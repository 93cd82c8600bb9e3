// The grid-line screens: the editor's count screen and the column and row line screens.
#include <algorithm>
#include <cmath>

#include "forms/editor.h"
#include "forms/grid_lines.h"
#include "records/records.h"

namespace forms {

namespace {
constexpr float kEndTolerance = 1.0e-6f;
constexpr int kFirstLineRow = 5;
constexpr int kLastListRow = 19;
constexpr int kValueCol = 50;
constexpr int kMessageCol = 60;
constexpr int kMessageWidth = 15;  // columns 60 to 74

struct AxisTexts {
  int title_col;
  const char* title;
  const char* label;  // the label's text before the line number
  const char* min;
  const char* max;
};

const AxisTexts& texts(GridAxis axis) {
  static const AxisTexts columns{24, "COLUMN GRID-LINE COORDINATES", "x-coordinate of grid line",
                                 "XMIN", "XMAX"};
  static const AxisTexts rows{25, " ROW GRID-LINE COORDINATES", "y-coordinate of grid line", "YMIN",
                              "YMAX"};
  return axis == GridAxis::Columns ? columns : rows;
}

void nugrid_labels(Forms& f) {
  constexpr int kNote = kit::attr::highlight;
  kit::put(f.kit, {{8, 20, "    Number of Grid-Line Rows:"},
                   {9, 20, " Number of Grid-Line Columns:"},
                   {11, 20, "       Node Numbering Scheme:"},
                   {12, 16, "0 = nodes numbered along y axis"},
                   {13, 16, "1 = nodes numbered along x axis"},
                   {11, 51, "< use option 1 if PAVRIK", kNote},
                   {12, 51, "  program was used to", kNote},
                   {13, 51, "  construct head file", kNote}});
}

// A reason cut at its blanks into message lines of the message column: the first marked "<",
// the others indented one column.
std::vector<std::string> message_lines(const std::string& reason) {
  std::vector<std::string> lines{"<"};
  std::size_t from = 0;
  while (from < reason.size()) {
    std::size_t to = reason.find(' ', from);
    if (to == std::string::npos) to = reason.size();
    const std::string word = reason.substr(from, to - from);
    std::string& last = lines.back();
    const bool fresh = last.size() == 1;
    if (!fresh && last.size() + 1 + word.size() > kMessageWidth) {
      lines.push_back(" " + word);
    } else {
      last += (fresh ? "" : " ") + word;
    }
    from = to + 1;
  }
  return lines;
}

// The refusal of a typed line: its message lines at column 60 from `row` down, the key prompt
// under them, a key, and the messages cleared again.
void show_refusal(Forms& f, int row, const std::vector<std::string>& lines) {
  f.kit.beep();
  f.kit.setattr(kit::attr::form);
  int r = row;
  for (const std::string& text : lines) kit::put(f.kit, r++, kMessageCol, text);
  kit::put(f.kit, r, kMessageCol, "press anykey...");
  f.kit.anykey();
  f.kit.clrrect(row, kMessageCol, r, 74);
}

// One pass over the list: every line drawn and edited. False when navigation ended it.
bool edit_lines(Forms& f, GridAxis axis, int count, GridLineTable& lines, float lo, float hi,
                const GridPolicy& policy, const GridBounds& bounds, bool show_values) {
  const AxisTexts& t = texts(axis);
  f.kit.clrw(kFormWindow);
  f.kit.setattr(kit::attr::form);
  kit::put(f.kit, 3, t.title_col, t.title);
  int row = kFirstLineRow - 1;
  for (int i = 1; i <= count; ++i) {
    // Lines 1 to 14 stand on rows 5 to 18; from the 15th on the list moves up one row and each
    // new line is written on row 19.
    if (++row >= kLastListRow) {
      f.kit.scrollw(kFormWindow, 1);
      row = kLastListRow;
    }
    std::string label = rec::fmt(std::string("('") + t.label + "',I4,':')", i);
    label.pop_back();  // the record's line end
    kit::put(f.kit, row, 19, label);
    if (show_values) kit::put(f.kit, row, kValueCol, exact_echo(lines(i)));
    // A refused line left by navigation gets back the value it held.
    const auto accepted = [&](float) {
      const std::vector<std::string> refusal =
          line_refusal(axis, i, count, lines, lo, hi, policy.bounded, bounds);
      if (refusal.empty()) return true;
      show_refusal(f, row, refusal);
      return false;
    };
    if (!real_field(f, show_values, row, kValueCol, kValueCol + 9, 10, 0, lines(i), accepted))
      return false;
  }
  return true;
}

}  // namespace

std::string bounds_refusal(int i, int count, const GridLineTable& lines, const GridBounds& bounds) {
  std::string why = bounds.line ? bounds.line(lines(i)) : std::string();
  if (why.empty() && i == count && bounds.extent) why = bounds.extent(lines(1), lines(count));
  return why;
}

std::vector<std::string> line_refusal(GridAxis axis, int i, int count, const GridLineTable& lines,
                                      float lo, float hi, bool bounded, const GridBounds& bounds) {
  const AxisTexts& t = texts(axis);
  const float v = lines(i);
  if (bounded && v < lo) return {std::string("<less than ") + t.min};
  if (bounded && v > hi) return {"<larger than ", std::string(" ") + t.max};
  // Every line after the first, the last included, lies above the one before it.
  if (i > 1 && v <= lines(i - 1)) return {"<must be larger", " than previous", " value "};
  if (bounded && i == 1 && std::fabs(v - lo) > kEndTolerance)
    return {"<must be equal", std::string(" to ") + t.min};
  if (bounded && i == count && std::fabs(v - hi) > kEndTolerance)
    return {"<must be equal", std::string(" to ") + t.max};
  const std::string why = bounds_refusal(i, count, lines, bounds);
  return why.empty() ? std::vector<std::string>{} : message_lines(why);
}

bool grid_lines_valid(int count, const GridLineTable& lines, float lo, float hi, bool bounded,
                      const GridBounds& bounds) {
  if (count < kMinGridLines || count > kMaxGridLines) return false;
  for (int i = 1; i <= count; ++i) {
    if (!line_refusal(GridAxis::Columns, i, count, lines, lo, hi, bounded, bounds).empty())
      return false;
  }
  return true;
}

std::string exact_echo(float value) {
  const std::string shown = echotxt("(F10.1)", 0, value, 1);
  double back = 0.0;
  if (rec::parse_real(shown, 0, back) && static_cast<float>(back) == value) return shown;
  const std::string free = rec::free_real(value);
  std::string exact = free.substr(free.find_first_not_of(' '));
  if (exact.size() > 10) return shown;
  exact.resize(10, ' ');
  return exact;
}

bool grid_count_field(Forms& f, bool lclr, int row, int note_col, int& count) {
  const auto accept = [&f, row, note_col](int n) {
    if (n >= kMinGridLines && n <= kMaxGridLines) return true;
    f.kit.beep();
    // Both messages are 20 characters, so either one covers the other; they stay until the
    // screen is drawn again.
    kit::put(f.kit,
             {{row, note_col, n > kMaxGridLines ? "<=must be 55 or less" : "<=must be 2 or more ",
               kit::attr::highlight}});
    return false;
  };
  return f.winred_count(lclr, row, 50, row, 52, kFieldWindow, 3, 2, count, accept);
}

bool numbering_field(Forms& f, bool lclr, int row, int& numsch) {
  const auto numbering = [&f](int n) {
    if (n == 0 || n == 1) return true;
    f.kit.beep();
    return false;
  };
  return f.winred_count(lclr, row, 50, row, 50, kFieldWindow, 1, 1, numsch, numbering);
}

void nugrid(Forms& f, int& nrows, int& ncols, int& numsch, bool shown) {
  f.hlpnum = kEditorGrid.help_number;
  const bool lclr = f.begin_screen(shown);
  f.kit.clrw(kFormWindow);
  kit::put(f.kit, {{5, 20, "** NONUNIFORM GRID INPUT PARAMETERS **", kit::attr::highlight}});
  f.kit.setattr(kit::attr::form);
  for (;;) {
    nugrid_labels(f);
    if (lclr) {
      const struct { int row, value; } values[] = {{8, nrows}, {9, ncols}, {11, numsch}};
      for (const auto& v : values) show_int(f.kit, v.row, 50, v.value);
    }
    if (!grid_count_field(f, lclr, 8, 52, nrows)) return;
    if (!grid_count_field(f, lclr, 9, 52, ncols)) return;
    if (!numbering_field(f, lclr, 11, numsch)) return;
    if (!f.change_values()) return;
  }
}

bool grid_line_screen(Forms& f, GridAxis axis, int count, GridLineTable& lines, float& lo,
                      float& hi, const GridPolicy& policy, bool shown, const GridBounds& bounds) {
  f.hlpnum = policy.help_number;
  const bool lclr = f.begin_screen(shown);
  count = std::min(count, kMaxGridLines);
  bool show = false;
  bool complete = false;
  for (;;) {
    complete = false;
    if (!edit_lines(f, axis, count, lines, lo, hi, policy, bounds, show || lclr)) break;
    complete = true;
    if (!f.change_values()) break;
    show = true;
  }
  // The editor's extent always follows its outer lines; the converter's once they were all
  // accepted (they then lie within 1.0E-6 of the extent typed).
  if (count >= 1 && (complete || !policy.bounded)) {
    lo = lines(1);
    hi = lines(count);
  }
  return complete;
}

}  // namespace forms
