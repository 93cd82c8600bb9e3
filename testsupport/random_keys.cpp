/*
 * Turns draws from the caller's generator into a key script: a number from 0 to 99 picks the kind
 * of input at each step, and a fixed tail closes the script. The same generator state and number
 * list give the same keys, so a run can be repeated from its seed.
 */
#include "testsupport/random_keys.h"

#include <array>
#include <string>

#include "testsupport/session.h"

namespace testsupport {

std::vector<kit::Key> random_stream(std::mt19937& rng, std::span<const std::string_view> numbers) {
  using namespace kit::keys;
  std::vector<kit::Key> keys;
  // Gives 0 to n - 1; n must be above zero, so `numbers` may not be empty.
  const auto pick = [&rng](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  const auto text = [&keys](std::string_view s) {
    for (char c : s) keys.push_back({static_cast<unsigned char>(c), false});
  };
  // 20 to 179 steps, not keys: a typed number adds several keys in one step.
  const int length = 20 + pick(160);
  for (int i = 0; i < length; ++i) {
    const int r = pick(100);
    if (r < 45) {
      text(numbers[static_cast<std::size_t>(pick(static_cast<int>(numbers.size())))]);
      keys.push_back(kEnter);
    } else if (r < 60) {
      keys.push_back(kEnter);
    } else if (r < 70) {
      text(pick(4) == 0 ? "y" : "n");
    } else if (r < 76) {
      keys.push_back(pick(3) == 0 ? kPgUp : kPgDn);
    } else if (r < 82) {
      // The control menu and one of its choices; q then x would end the run unsaved.
      keys.push_back(kEsc);
      text(std::string(1, "hsnpmxq "[pick(8)]));
      if (pick(2) == 0) keys.push_back(kEsc);
    } else if (r < 88) {
      const std::array<kit::Key, 7> edits{kDel, kBackspace, kLeft, kRight, kTab, kShiftTab, kUp};
      keys.push_back(edits[static_cast<std::size_t>(pick(edits.size()))]);
    } else if (r < 92) {
      text(std::string(1, "aZ. -+e"[pick(7)]));
    } else if (r < 94) {
      keys.push_back(kEnd);
    } else {
      text(" ");
    }
  }
  for (const kit::Key k : seq({"n", " ", kEnd, " ", "n", " ", kEnd, kEsc, "m"})) keys.push_back(k);
  return keys;
}

}  // namespace testsupport
