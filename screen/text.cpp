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
  std::string out(text);
  if (out.find('.') != std::string::npos) return out;
  std::size_t last = out.find_last_not_of(' ');
  if (last == std::string::npos) return out;  // a blank text stays blank
  out.insert(last + 1, ".");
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
