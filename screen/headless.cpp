// The headless backend: scripted keys for the tests, standard input for programs run without
// a terminal, and the last presented screen for inspection.
#include "screen/headless.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

#include "screen/interrupt.h"

namespace kit {

void HeadlessBackend::push(Key key) { script_.push_back(Event{key, false}); }

void HeadlessBackend::push_text(std::string_view chars) {
  for (char c : chars) push(Key{static_cast<std::uint8_t>(c), false});
}

void HeadlessBackend::push_bytes(std::string_view raw) {
  for (Key key : KeyDecoder::decode(raw)) push(key);
}

void HeadlessBackend::push_break() { script_.push_back(Event{Key{}, true}); }

bool HeadlessBackend::script_empty() const { return script_.empty(); }

void HeadlessBackend::read_from(int fd) { fd_ = fd; }

void HeadlessBackend::present(const Cells& cells, int row, int col, bool cursor_visible) {
  cells_ = cells;
  row_ = row;
  col_ = col;
  cursor_visible_ = cursor_visible;
  ++presents_;
}

// Reads standard input up to the next complete key and puts it into the script. Bytes are
// read one at a time, so that what follows stays in the input for a child program the run
// starts. With `block`, waits until a key came or the input ended; returns whether one came.
bool HeadlessBackend::fill_from_fd(bool block) {
  for (;;) {
    if (auto key = fd_decoder_.next(fd_ended_)) {
      script_.push_back(Event{*key, false});
      return true;
    }
    if (fd_ended_) {
      if (fd_decoder_.waiting()) continue;  // settle what the input ended in
      return false;
    }
    // A lone Esc is told from the start of a sequence by a short pause.
    int timeout = fd_decoder_.waiting() ? 50 : (block ? -1 : 0);
    pollfd p{fd_, POLLIN, 0};
    int ready = poll(&p, 1, timeout);
    if (ready < 0) {
      if (errno == EINTR) {
        if (interrupt::take()) throw break_exit();
        continue;
      }
      fd_ended_ = true;
      continue;
    }
    if (ready == 0) {
      if (!fd_decoder_.waiting()) return false;
      if (auto key = fd_decoder_.next(true)) {
        script_.push_back(Event{*key, false});
        return true;
      }
      continue;
    }
    char byte = 0;
    ssize_t n = ::read(fd_, &byte, 1);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      fd_ended_ = true;
      continue;
    }
    fd_decoder_.feed(std::string_view(&byte, 1));
  }
}

std::optional<Key> HeadlessBackend::read_key(int /*timeout_ms*/) {
  if (interrupt::take()) throw break_exit();
  if (script_.empty() && fd_ >= 0) fill_from_fd(true);
  if (script_.empty()) throw break_exit();  // the end of the input ends the run
  Event event = script_.front();
  script_.pop_front();
  if (event.is_break) throw break_exit();
  return event.key;
}

bool HeadlessBackend::wait_for(int code, int /*timeout_ms*/) {
  if (interrupt::take()) throw break_exit();
  if (script_.empty() && fd_ >= 0) fill_from_fd(false);
  if (script_.empty() || script_.front().is_break) return false;
  if (script_.front().key != Key{code, false}) return false;
  script_.pop_front();
  return true;
}

bool HeadlessBackend::break_pending() {
  if (interrupt::take()) return true;
  if (script_.empty() || !script_.front().is_break) return false;
  script_.pop_front();
  return true;
}

std::string HeadlessBackend::row_text(int row) const { return kit::row_text(cells_, row); }
std::string HeadlessBackend::screen_text() const { return kit::screen_text(cells_); }

int HeadlessBackend::attr_at(int row, int col) const {
  if (row < 0 || row >= kRows || col < 0 || col >= kCols) return 0;
  return cells_[row][col].attr;
}

char HeadlessBackend::char_at(int row, int col) const {
  if (row < 0 || row >= kRows || col < 0 || col >= kCols) return ' ';
  return static_cast<char>(cells_[row][col].ch);
}

void HeadlessBackend::cursor(int& row, int& col) const {
  row = row_;
  col = col_;
}

}  // namespace kit
