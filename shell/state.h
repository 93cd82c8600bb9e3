// What the shell keeps during one run: the screen image every screen is composed in, the text
// typed in the last file-name field, the current module's problem file and the two flags of the
// file dialog. One object per run, so tests can run the shell many times in one process.
#pragma once

#include <string>

#include "screen/kit.h"

namespace shell {

// Window ids: the five windows defined at start-up, and the dialog and text-field windows that
// are defined where they are used.
inline constexpr int kDisclaimerWin = 101;
inline constexpr int kTitleWin = 103;
inline constexpr int kModuleListWin = 104;
inline constexpr int kHelpWin = 108;
inline constexpr int kOptionsWin = 109;
inline constexpr int kFieldWin = 300;
inline constexpr int kDialogWin = 301;

inline constexpr int kNameWidth = 40;  // characters of the file-name field

struct State {
  kit::ScreenImage scrbuf{};
  std::string filnam = std::string(kNameWidth, ' ');  // the field's text after Enter
  std::string savnam;                                 // the current module's problem file
  bool inpok = false;                                 // the last text entry ended with Enter
  bool loadok = false;  // a Load may start the editor: its copy succeeded
};

}  // namespace shell
