// The text of one formatted write, built at its end through a pointer: a field asks for room
// for its longest text and writes it without a check for each character.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

namespace rec::detail {

// Short pieces of a field are copied and filled in blocks of this many characters (a few
// instructions, where a copy of a length known only at run time is a library call); every
// buffer they go to or come from keeps that much room beyond its end.
inline constexpr std::size_t kBlock = 16;

// Copies n characters from `from`, which has kBlock readable characters at least, to `to`.
// The first block is always copied whole, and only the rest of a longer piece takes a call.
inline char* copy_block(const char* from, std::size_t n, char* to) {
  std::memcpy(to, from, kBlock);
  if (n > kBlock) std::memcpy(to + kBlock, from + kBlock, n - kBlock);
  return to + n;
}

// Fills n characters at `to` with c, in the same way.
inline char* fill_block(std::size_t n, char c, char* to) {
  std::memset(to, c, kBlock);
  if (n > kBlock) std::memset(to + kBlock, c, n - kBlock);
  return to + n;
}

// Copies the characters of s to `to` and returns the end.
inline char* copy_text(std::string_view s, char* to) {
  std::memcpy(to, s.data(), s.size());
  return to + s.size();
}

// The records of a write, grown in large steps. The text is built in a buffer that the writes
// of the thread share, so that a write allocates only its result (none for a short one) and
// writes no characters it then throws away.
class RecordText {
 public:
  explicit RecordText(std::size_t expected) : text_(shared()) {
    if (text_.size() < expected) text_.resize(expected);
  }

  // Room for a field of n characters, and a block beyond them, after the blanks of X before
  // it: blanks of X are written only when something follows them on the line, so an X at the
  // end of a record adds no trailing blanks.
  [[gnu::always_inline]] char* begin_field(std::size_t n) {
    char* to = room(pending_ + n);
    return pending_ == 0 ? to : pending_blanks(to);
  }
  // The characters written up to `end` are kept.
  void keep(const char* end) { used_ = static_cast<std::size_t>(end - text_.data()); }

  // wX: n blanks before the next field of the line.
  void skip(std::size_t n) { pending_ += n; }
  void end_line() {
    *room(1) = '\n';
    keep(room(1) + 1);
    pending_ = 0;
  }
  // The whole text, its last line ended.
  std::string finish() {
    end_line();
    return std::string(text_.data(), used_);
  }

  // A text with kBlock readable characters beyond it, right-justified in w columns, or w
  // asterisks when it does not fit.
  void place(std::string_view text, int w) {
    const std::size_t width = static_cast<std::size_t>(w);
    char* to = begin_field(width);
    if (text.size() > width) {
      keep(fill_block(width, '*', to));
    } else {
      keep(copy_block(text.data(), text.size(), fill_block(width - text.size(), ' ', to)));
    }
  }
  void stars(int w) {
    const std::size_t width = static_cast<std::size_t>(w);
    keep(fill_block(width, '*', begin_field(width)));
  }

 private:
  static std::string& shared() {
    thread_local std::string text;
    return text;
  }
  // Room for n more characters, and a block beyond them: where they go.
  char* room(std::size_t n) {
    if (used_ + n + 2 * kBlock > text_.size()) grow(n);
    return text_.data() + used_;
  }
  [[gnu::noinline]] void grow(std::size_t n) {
    text_.resize(std::max(2 * text_.size(), used_ + n + 2 * kBlock));
  }
  [[gnu::noinline]] char* pending_blanks(char* to) {
    to = fill_block(pending_, ' ', to);
    pending_ = 0;
    return to;
  }

  std::string& text_;
  std::size_t used_ = 0;
  std::size_t pending_ = 0;
};

}  // namespace rec::detail
