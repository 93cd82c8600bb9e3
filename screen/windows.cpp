// Numbered windows on the cell model: each keeps its rectangle, flags, attribute and its own
// cursor in the inner area. The screen cursor follows the window that was used last.
#include <algorithm>

#include "screen/kit.h"

namespace kit {

namespace {

int height(int top, int bottom) { return bottom - top + 1; }

}  // namespace

const Kit::Window* Kit::find(int win) const {
  auto it = windows_.find(win);
  return it == windows_.end() ? nullptr : &it->second;
}

Kit::Window* Kit::find(int win) {
  auto it = windows_.find(win);
  if (it == windows_.end()) {
    status_ = kNoWindow;
    return nullptr;
  }
  return &it->second;
}

// The inner area in screen coordinates, clipped to the screen; empty when bottom < top.
void Kit::inner(const Window& w, int& top, int& left, int& bottom, int& right) const {
  int frame = (w.flags & kFramed) ? 1 : 0;
  top = std::max(w.top + frame, 0);
  left = std::max(w.left + frame, 0);
  bottom = std::min(w.bottom - frame, kRows - 1);
  right = std::min(w.right - frame, kCols - 1);
}

void Kit::place_cursor(const Window& w) {
  int top, left, bottom, right;
  inner(w, top, left, bottom, right);
  if (bottom < top || right < left) return;
  row_ = std::clamp(top + w.row, 0, kRows - 1);
  col_ = std::clamp(left + w.col, 0, kCols - 1);
}

void Kit::defwind(int win, int top, int left, int bottom, int right, int flags, int attr) {
  Window& w = windows_[win];
  w = Window{top, left, bottom, right, flags, attr & 0xFF, 0, 0};
  place_cursor(w);
}

void Kit::clrw(int win) {
  Window* w = find(win);
  if (!w) return;
  int top, left, bottom, right;
  inner(*w, top, left, bottom, right);
  for (int r = top; r <= bottom; ++r) {
    for (int c = left; c <= right; ++c) put(r, c, ' ', static_cast<std::uint8_t>(w->attr));
  }
  // The window cursor stays where it was: callers that want (0, 0) say so.
}

void Kit::locatew(int win, int row, int col) {
  Window* w = find(win);
  if (!w) return;
  int top, left, bottom, right;
  inner(*w, top, left, bottom, right);
  if (row < 0 || col < 0 || row > bottom - top || col > right - left) {
    status_ = kOutsideWindow;
    return;
  }
  w->row = row;
  w->col = col;
  place_cursor(*w);
}

void Kit::getposw(int win, int& row, int& col) const {
  const Window* w = find(win);
  if (!w) {
    status_ = kNoWindow;
    return;
  }
  row = w->row;
  col = w->col;
}

// One row down in the inner area; below the bottom row the area scrolls when the window
// scrolls, and otherwise the kit beeps and the cursor stays.
void Kit::window_newline(Window& w) {
  int top, left, bottom, right;
  inner(w, top, left, bottom, right);
  if (w.row + 1 <= bottom - top) {
    ++w.row;
  } else if (w.flags & kScroll) {
    scroll_area(top, left, bottom, right, 1, static_cast<std::uint8_t>(w.attr));
  } else {
    backend_.beep();
  }
}

void Kit::window_write(Window& w, std::uint8_t ch) {
  int top, left, bottom, right;
  inner(w, top, left, bottom, right);
  if (bottom < top || right < left) return;
  put(top + w.row, left + w.col, ch, static_cast<std::uint8_t>(w.attr));
  if (w.col < right - left) {
    ++w.col;
  } else if (w.flags & kWrap) {
    int row = w.row;
    window_newline(w);
    // When the window could not move on, the cursor stays on the last column.
    if (w.row != row || (w.flags & kScroll)) w.col = 0;
  }
  // Without wrap the cursor stays on the last column, so the next character overwrites it.
}

void Kit::printw(int win, std::string_view text) {
  Window* w = find(win);
  if (!w) return;
  std::string_view used = text.size() == 1 ? text : trim_right(text);
  for (char c : used) {
    switch (c) {
      case '\r':
        w->col = 0;
        break;
      case '\n':
        window_newline(*w);
        break;
      case '\t':
        window_write(*w, ' ');
        break;
      default:
        window_write(*w, static_cast<std::uint8_t>(c));
    }
  }
  place_cursor(*w);
}

void Kit::movcurw(int win) {
  Window* w = find(win);
  if (!w) return;
  if (key_class(last_key_) != kClassEdit) return;
  int top, left, bottom, right;
  inner(*w, top, left, bottom, right);
  int rows = bottom - top + 1, cols = right - left + 1;
  if (rows <= 0 || cols <= 0) return;
  if (last_key_.extended) {
    switch (last_key_.code) {
      case scan::kUp:
        w->row = (w->row + rows - 1) % rows;
        break;
      case scan::kDown:
        w->row = (w->row + 1) % rows;
        break;
      case scan::kLeft:
        w->col = (w->col + cols - 1) % cols;
        break;
      case scan::kRight:
        w->col = (w->col + 1) % cols;
        break;
      case scan::kShiftTab:
        w->col = w->col == 0 ? (cols - 1) / 8 * 8 : (w->col - 1) / 8 * 8;
        break;
      default:
        return;
    }
  } else if (last_key_.code == '\t') {
    int next = (w->col / 8 + 1) * 8;
    w->col = next < cols ? next : 0;
  } else {
    return;
  }
  place_cursor(*w);
}

void Kit::scrollw(int win, int n) {
  Window* w = find(win);
  if (!w) return;
  int top, left, bottom, right;
  inner(*w, top, left, bottom, right);
  if (bottom < top || right < left) return;
  scroll_area(top, left, bottom, right, std::min(n, height(top, bottom)),
              static_cast<std::uint8_t>(w->attr));
}

std::vector<std::string> Kit::windstrg(int win, int n, int len) const {
  std::vector<std::string> rows;
  const Window* w = find(win);
  if (!w) {
    status_ = kNoWindow;
    return rows;
  }
  int top, left, bottom, right;
  inner(*w, top, left, bottom, right);
  int count = std::min(n, height(top, bottom));
  for (int r = 0; r < count; ++r) {
    std::string text(static_cast<std::size_t>(std::max(len, 0)), ' ');
    for (int c = 0; c < len && left + c <= right; ++c) {
      std::uint8_t ch = cells_[top + r][left + c].ch;
      text[c] = ch == 0 ? ' ' : static_cast<char>(ch);
    }
    rows.push_back(std::move(text));
  }
  return rows;
}

}  // namespace kit
