// The cell model: whole-screen output, the console stream, the cursor and the inspection the
// tests and the headless dump use.
#include <algorithm>
#include <ctime>

#include "screen/kit.h"

namespace kit {

namespace {

std::uint8_t byte(int value) { return static_cast<std::uint8_t>(value & 0xFF); }

long long coarse_ms() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC_COARSE, &now);
  return static_cast<long long>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

}  // namespace

Kit::Kit(Backend& backend) : backend_(backend) {
  windows_[0] = Window{};  // the whole screen, unframed
}

Backend& Kit::backend() { return backend_; }

void Kit::spininit() {
  status_ = kOk;
  cursor_visible_ = true;
}

void Kit::spinexit() { cursor_visible_ = true; }

void Kit::setattr(int attr) { attr_ = attr & 0xFF; }
int Kit::attr() const { return attr_; }

void Kit::put(int row, int col, std::uint8_t ch, std::uint8_t attr) {
  if (row < 0 || row >= kRows || col < 0 || col >= kCols) return;
  cells_[row][col] = Cell{ch, attr};
}

void Kit::clr() { clrrect(0, 0, kRows - 1, kCols - 1); }
void Kit::clrline(int row) { clrrect(row, 0, row, kCols - 1); }
void Kit::clrpart(int row, int col1, int col2) { clrrect(row, col1, row, col2); }

void Kit::clrrect(int r1, int c1, int r2, int c2) {
  // Callers pass column 80 for "to the right edge": the rectangle is clipped to the screen.
  for (int r = std::max(r1, 0); r <= std::min(r2, kRows - 1); ++r) {
    for (int c = std::max(c1, 0); c <= std::min(c2, kCols - 1); ++c) put(r, c, ' ', byte(attr_));
  }
}

void Kit::locate(int row, int col) {
  row_ = ((row % kRows) + kRows) % kRows;
  col_ = ((col % kCols) + kCols) % kCols;
}

void Kit::scroll_area(int top, int left, int bottom, int right, int n, std::uint8_t attr) {
  if (n <= 0) return;
  for (int r = top; r <= bottom; ++r) {
    for (int c = left; c <= right; ++c) {
      cells_[r][c] = r + n <= bottom ? cells_[r + n][c] : Cell{' ', attr};
    }
  }
}

void Kit::scroll_screen() { scroll_area(0, 0, kRows - 1, kCols - 1, 1, byte(attr_)); }

// Writes at the screen cursor as a teletype does: wraps after column 79 and scrolls the whole
// screen when the cursor passes row 24. With `controls`, CR, LF, TAB and BEL act as controls.
void Kit::tty_write(std::string_view text, bool controls) {
  auto next_line = [this] {
    col_ = 0;
    if (++row_ >= kRows) {
      scroll_screen();
      row_ = kRows - 1;
    }
  };
  for (char c : text) {
    auto ch = static_cast<std::uint8_t>(c);
    if (controls) {
      if (ch == '\n') {
        next_line();
        continue;
      }
      if (ch == '\r') {
        col_ = 0;
        continue;
      }
      if (ch == '\a') {
        backend_.beep();
        continue;
      }
      if (ch == '\t') {
        do {
          put(row_, col_, ' ', byte(attr_));
          if (++col_ >= kCols) next_line();
        } while (col_ % 8 != 0);
        continue;
      }
    }
    put(row_, col_, ch, byte(attr_));
    if (++col_ >= kCols) next_line();
  }
}

void Kit::prints(std::string_view text) { tty_write(trim_right(text), false); }
void Kit::console(std::string_view text) { tty_write(text, true); }

void Kit::cursor() { cursor_visible_ = false; }
void Kit::curson() { cursor_visible_ = true; }
void Kit::beep() { backend_.beep(); }

void Kit::present() {
  backend_.present(cells_, row_, col_, cursor_visible_);
  last_present_ms_ = coarse_ms();
}

void Kit::poll_break() {
  if (backend_.break_pending()) throw break_exit();
  // A long computation shows its running notice and console lines: present now and then. The
  // coarse clock is cheap enough for the engines' inner loops.
  if (coarse_ms() - last_present_ms_ >= 100) present();
}

std::string row_text(const Cells& cells, int row) {
  std::string text;
  if (row < 0 || row >= kRows) return text;
  for (const Cell& cell : cells[row]) text += cell.ch == 0 ? ' ' : static_cast<char>(cell.ch);
  return std::string(trim_right(text));
}

std::string screen_text(const Cells& cells) {
  std::string text;
  for (int r = 0; r < kRows; ++r) text += row_text(cells, r) + "\n";
  return text;
}

const Cells& Kit::cells() const { return cells_; }

std::string Kit::row_text(int row) const { return kit::row_text(cells_, row); }
std::string Kit::screen_text() const { return kit::screen_text(cells_); }

int Kit::attr_at(int row, int col) const {
  if (row < 0 || row >= kRows || col < 0 || col >= kCols) return 0;
  return cells_[row][col].attr;
}

char Kit::char_at(int row, int col) const {
  if (row < 0 || row >= kRows || col < 0 || col >= kCols) return ' ';
  return static_cast<char>(cells_[row][col].ch);
}

void Kit::cursor_position(int& row, int& col) const {
  row = row_;
  col = col_;
}

bool Kit::cursor_visible() const { return cursor_visible_; }

int Kit::iserror() const { return status_; }
void Kit::seterr(int status) { status_ = status; }

}  // namespace kit
