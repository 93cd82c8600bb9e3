// Key scripts for the tests: typed text and special keys in one list.
#pragma once

#include <string_view>
#include <variant>
#include <vector>

#include "screen/kit.h"

namespace formtest {

using KeyOrText = std::variant<kit::Key, std::string_view>;

inline std::vector<kit::Key> seq(std::initializer_list<KeyOrText> parts) {
  std::vector<kit::Key> out;
  for (const KeyOrText& p : parts) {
    if (const auto* k = std::get_if<kit::Key>(&p)) {
      out.push_back(*k);
    } else {
      for (char c : std::get<std::string_view>(p))
        out.push_back({static_cast<unsigned char>(c), false});
    }
  }
  return out;
}

inline constexpr kit::Key kCtrlA{1, false};
inline constexpr kit::Key kAltX{0x2D, true};
inline constexpr kit::Key kF3{0x3D, true};

}  // namespace formtest
