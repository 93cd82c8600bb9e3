// Texts placed on the screen and the attributes they are written in: every program draws its
// screens from these, so a position, a text and its colour are spelled one way everywhere.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "screen/kit.h"

namespace kit {

// The fixed set of text attributes the screens use (foreground bits 0-3, background bits 4-6,
// blink bit 7).
namespace attr {
inline constexpr int plain = 7;        // the plain screen, as the programs leave it at the end
inline constexpr int heading = 10;     // headings
inline constexpr int error = 12;       // warnings and the engines' error screens
inline constexpr int emphasis = 15;    // emphasis, the screen behind the help pages, their titles
inline constexpr int highlight = 28;   // bright red on blue: program-name headers, option titles,
                                       // the field being edited, editors' input error messages
inline constexpr int form = 31;        // bright white on blue: forms and window text
inline constexpr int path = 30;        // yellow on blue: the path typed for a directory listing
inline constexpr int summary = 78;     // yellow on red: summary titles, parameter lists
inline constexpr int menu = 79;        // bright white on red: menus, prompts, dialogs, help pages
inline constexpr int banner = 95;      // bright white on magenta: number banners, title windows
inline constexpr int sketch = 14;      // yellow on black, in the sketches of help pages
inline constexpr int sketch_box = 63;  // bright white on cyan, in the sketches of help pages
inline constexpr int caution = 156;    // blinking: the editors' gradient caution
inline constexpr int running = 159;    // blinking: the engines' running notices
}  // namespace attr

// A text at a position: a screen position, or one inside a window's inner area where a window
// is named. An attribute of 0 writes it in the current attribute (on the screen) or in the
// window's own (in a window).
struct Text {
  int row;
  int col;
  std::string text;
  int attr = 0;
};

// Writes a text at a screen position in the current attribute.
void put(Kit& kit, int row, int col, std::string_view text);
// Writes each text at its screen position; a text with its own attribute leaves the current
// attribute as it was.
void put(Kit& kit, std::span<const Text> texts);
inline void put(Kit& kit, std::initializer_list<Text> texts) {
  put(kit, std::span<const Text>(texts.begin(), texts.size()));
}

// Composes window `win` off screen in `buf` (the screen as it is, the window cleared with its
// frame, each text at its inner position) and shows it in one step,
// so the user never sees a half-drawn window.
void compose_window(Kit& kit, ScreenImage& buf, int win, std::span<const Text> texts);
inline void compose_window(Kit& kit, ScreenImage& buf, int win, std::initializer_list<Text> texts) {
  compose_window(kit, buf, win, std::span<const Text>(texts.begin(), texts.size()));
}

}  // namespace kit
