// The directory listing of the options menu. The typed path goes to the kit's built-in listing
// as a path only: it is never part of a command line, so no text typed here can run anything.
#include <string>

#include "shell/screens.h"
#include "shell/shell.h"

namespace shell {

namespace {

std::string_view trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

void dosutil(kit::Kit& kit, State& st) {
  show_dialog(kit, st, "Pathname <Esc=abort>");
  wincrd(kit, st, 14, 32, 14, 71, kFieldWin, kNameWidth);
  if (!st.inpok) return;
  kit.setattr(kit::attr::plain);
  kit.clr();
  kit.locate(0, 0);
  kit.list_directory(trimmed(st.filnam));
  kit.console(" Strike a key when ready . . .\n");
  kit.anykey();
}

}  // namespace shell
