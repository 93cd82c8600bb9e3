// The kit's menus: items are added one by one, then the menu runs on the screen until Enter
// chooses an item. A run uses the list up.
#include <algorithm>
#include <cctype>

#include "screen/kit.h"

namespace kit {

namespace {

// The current item shows the colours exchanged; the background has no intensity bit, so the
// foreground's is dropped.
std::uint8_t exchanged(int attr) {
  return static_cast<std::uint8_t>(((attr & 0x07) << 4) | ((attr >> 4) & 0x07) | (attr & 0x80));
}

char hot_letter(const std::string& label, char marker) {
  if (marker != ' ' && marker != '\0') return marker;
  std::size_t first = label.find_first_not_of(' ');
  return first == std::string::npos ? '\0' : label[first];
}

bool same_letter(int a, int b) { return std::toupper(a & 0xFF) == std::toupper(b & 0xFF); }

}  // namespace

void Kit::domenu(std::string_view label, int row, int col, int value, char marker) {
  menu_.push_back(MenuItem{std::string(label), row, col, value, marker});
}

void Kit::runmenu(int& value, std::string& label, int attr, int options) {
  std::vector<MenuItem> items;
  items.swap(menu_);  // the list is used up, however the run ends
  if (items.empty()) {
    status_ = kEmptyMenu;
    return;
  }
  status_ = kOk;
  // The run starts on the item named by the label, else on the first.
  std::size_t current = 0;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (trim_right(items[i].label) == trim_right(label)) {
      current = i;
      break;
    }
  }
  auto draw = [&](std::size_t i, bool highlighted) {
    const MenuItem& item = items[i];
    auto a = highlighted ? exchanged(attr) : static_cast<std::uint8_t>(attr & 0xFF);
    for (std::size_t k = 0; k < item.label.size(); ++k) {
      put(item.row, item.col + static_cast<int>(k), static_cast<std::uint8_t>(item.label[k]), a);
    }
  };
  for (std::size_t i = 0; i < items.size(); ++i) draw(i, i == current);
  auto choose = [&](std::size_t i) {
    value = items[i].value;
    label = items[i].label;
  };
  for (;;) {
    locate(items[current].row, items[current].col);
    Key key = read_key();
    std::size_t next = current;
    if (key.extended && key.code == scan::kUp) {
      next = current == 0 ? items.size() - 1 : current - 1;
    } else if (key.extended && key.code == scan::kDown) {
      next = current + 1 == items.size() ? 0 : current + 1;
    } else if (key.extended && key.code == scan::kHome) {
      next = 0;
    } else if (key.extended && key.code == scan::kEnd) {
      next = items.size() - 1;
    } else if (key == keys::kEnter) {
      choose(current);
      return;
    } else if (options != 0 && !key.extended && std::isalnum(key.code & 0xFF)) {
      auto hit = std::find_if(items.begin(), items.end(), [&](const MenuItem& item) {
        return same_letter(hot_letter(item.label, item.marker), key.code);
      });
      if (hit == items.end()) {
        backend_.beep();
        continue;
      }
      draw(current, false);
      current = static_cast<std::size_t>(hit - items.begin());
      draw(current, true);
      choose(current);
      return;
    } else {
      backend_.beep();
      continue;
    }
    if (next == current) continue;
    draw(current, false);
    current = next;
    draw(current, true);
  }
}

}  // namespace kit
