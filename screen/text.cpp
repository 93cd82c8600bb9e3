// Small text helpers of the kit: trailing blanks, CHKINT, SETCHR, CTOA.
#include <algorithm>
#include <cstring>

#include "screen/kit.h"

namespace kit {

std::string_view trim_right(std::string_view text) {
  std::size_t end = text.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string_view{} : text.substr(0, end + 1);
}

std::string chkint(std::string_view text) {
  std::size_t last = text.find_last_not_of(' ');
  // A text with a point, and a blank text, stay as they are.
  if (text.find('.') != std::string_view::npos || last == std::string_view::npos) {
    return std::string(text);
  }
  std::string out(text.substr(0, last + 1));
  out += '.';
  out += text.substr(last + 1);
  return out;
}

void setchr(std::string& text, int code) { text.assign(1, static_cast<char>(code & 0xFF)); }

void setchr(std::string& text, int code1, int code2) {
  text.clear();
  text += static_cast<char>(code1 & 0xFF);
  text += static_cast<char>(code2 & 0xFF);
}

void ctoa(std::string_view text, std::span<std::uint8_t> bytes, std::size_t offset) {
  if (offset >= bytes.size()) return;
  std::size_t n = std::min(text.size(), bytes.size() - offset);
  if (n > 0) std::memcpy(bytes.data() + offset, text.data(), n);
}

}  // namespace kit
