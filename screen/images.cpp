// Screen images (the whole screen as 4000 bytes of character and attribute, then the cursor),
// pop-ups composed in an image off screen, and the string store that parks images by handle.
#include <algorithm>
#include <cstring>

#include "screen/kit.h"

namespace kit {

namespace {

// Copies the cell model to and from flat byte images, draws windows into an image without touching
// the cells, and keeps byte blocks in a map under integer handles. windbuf picks the image that
// clrb and bldb then draw in, so it has to come first; scnrest can afterwards bring the finished
// image into the cells in one step.
constexpr int kCursorRow = kRows * kCols * 2;
constexpr int kCursorCol = kCursorRow + 1;

constexpr std::uint8_t kSingle[6] = {0xDA, 0xBF, 0xC0, 0xD9, 0xC4, 0xB3};  // corners, -, |
constexpr std::uint8_t kDouble[6] = {0xC9, 0xBB, 0xC8, 0xBC, 0xCD, 0xBA};

// Positions off the screen are dropped, so callers need not clip. Row 1, column 2 lands at byte (1
// * 80 + 2) * 2 = 164, its attribute at 165.
void image_put(ScreenImage& buf, int row, int col, std::uint8_t ch, std::uint8_t attr) {
  if (row < 0 || row >= kRows || col < 0 || col >= kCols) return;
  std::size_t at = static_cast<std::size_t>(row * kCols + col) * 2;
  buf[at] = ch;
  buf[at + 1] = attr;
}

}  // namespace

void Kit::scndma(ScreenImage& buf) const {
  // The cells and cursor fill bytes 0 to 4001; clearing first gives the remaining bytes a fixed
  // value.
  buf.fill(0);
  for (int r = 0; r < kRows; ++r) {
    for (int c = 0; c < kCols; ++c) image_put(buf, r, c, cells_[r][c].ch, cells_[r][c].attr);
  }
  buf[kCursorRow] = static_cast<std::uint8_t>(row_);
  buf[kCursorCol] = static_cast<std::uint8_t>(col_);
}

// Changes only the model; the user sees it at the next present.
void Kit::scnrest(const ScreenImage& buf) {
  for (int r = 0; r < kRows; ++r) {
    for (int c = 0; c < kCols; ++c) {
      std::size_t at = static_cast<std::size_t>(r * kCols + c) * 2;
      cells_[r][c] = Cell{buf[at], buf[at + 1]};
    }
  }
  locate(buf[kCursorRow], buf[kCursorCol]);
}

// Keeps a pointer, not a copy: the image must outlive every clrb and bldb call that draws in it.
void Kit::windbuf(ScreenImage& buf) { target_ = &buf; }

void Kit::clrb(int win) {
  Window* w = find(win);
  if (!w || !target_) return;
  auto attr = static_cast<std::uint8_t>(w->attr);
  for (int r = w->top; r <= w->bottom; ++r) {
    for (int c = w->left; c <= w->right; ++c) image_put(*target_, r, c, ' ', attr);
  }
  // A frame needs at least two rows and two columns; a smaller window stays a plain filled area.
  if (!(w->flags & kFramed) || w->bottom <= w->top || w->right <= w->left) return;
  const std::uint8_t* box = (w->flags & kDoubleLine) ? kDouble : kSingle;
  for (int c = w->left + 1; c < w->right; ++c) {
    image_put(*target_, w->top, c, box[4], attr);
    image_put(*target_, w->bottom, c, box[4], attr);
  }
  for (int r = w->top + 1; r < w->bottom; ++r) {
    image_put(*target_, r, w->left, box[5], attr);
    image_put(*target_, r, w->right, box[5], attr);
  }
  image_put(*target_, w->top, w->left, box[0], attr);
  image_put(*target_, w->top, w->right, box[1], attr);
  image_put(*target_, w->bottom, w->left, box[2], attr);
  image_put(*target_, w->bottom, w->right, box[3], attr);
}

// row and col count from the inner area's corner, and a start outside it sets status 202 and
// writes nothing.
void Kit::bldb(int win, int row, int col, std::string_view text, int attr) {
  Window* w = find(win);
  if (!w || !target_) return;
  int top, left, bottom, right;
  inner(*w, top, left, bottom, right);
  if (row < 0 || col < 0 || top + row > bottom || left + col > right) {
    status_ = kOutsideWindow;
    return;
  }
  auto a = static_cast<std::uint8_t>(attr == 0 ? w->attr : attr);
  // A lone blank is kept, so one cell can be blanked; longer texts lose their trailing blanks.
  std::string_view used = text.size() == 1 ? text : trim_right(text);
  // The text stays inside the inner area, so it never writes over the frame.
  int room = right - (left + col) + 1;
  for (int i = 0; i < static_cast<int>(used.size()) && i < room; ++i) {
    image_put(*target_, top + row, left + col + i, static_cast<std::uint8_t>(used[i]), a);
  }
}

void Kit::strgsave(std::span<const std::uint8_t> bytes, int& handle) {
  strings_.erase(handle);  // saving under a handle first frees what it held
  // Each save hands out a new number, so copies of the old handle no longer find anything.
  handle = next_handle_++;
  strings_[handle].assign(bytes.begin(), bytes.end());
}

void Kit::strgload(int handle, std::span<std::uint8_t> bytes) {
  auto it = strings_.find(handle);
  if (it == strings_.end()) {
    status_ = kNoHandle;
    return;
  }
  // The shorter length wins: a larger destination keeps its remaining bytes as they were.
  std::size_t n = std::min(bytes.size(), it->second.size());
  if (n > 0) std::memcpy(bytes.data(), it->second.data(), n);
}

void Kit::strgfree(int handle) {
  // erase returns the number of entries removed, so freeing a handle twice sets status 301.
  if (strings_.erase(handle) == 0) status_ = kNoHandle;
}

}  // namespace kit
