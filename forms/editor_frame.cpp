/*
 * Assembles an editor's hooks and walks its screens by index, steered by the navigation flags each
 * leaves in Forms.
 */
#include "forms/editor_frame.h"

namespace forms {

Hooks program_hooks(EditorLook look, std::function<void(int)> help, std::function<void()> summary,
                    std::string* runttl) {
  // conmen stays empty, which selects the shared control menu.
  Hooks h;
  h.menu = std::move(look.menu);
  h.help_count = look.help_count;
  h.help = std::move(help);
  h.summary = std::move(summary);
  h.windows = look.windows;
  h.clear_attr = look.clear_attr;
  h.runttl = runttl;
  return h;
}

void run_screens(Forms& forms, std::span<const EditorScreen> screens) {
  const int count = static_cast<int>(screens.size());
  int step = 0;
  bool back = false;
  while (step >= 0 && step < count) {
    const EditorScreen& screen = screens[static_cast<std::size_t>(step)];
    if (!screen.shown || screen.shown()) {
      screen.show();
      if (forms.gomain && !forms.goprev) return;
      back = forms.goprev;
    }
    // A hidden screen keeps the last direction: back from 2 past hidden 1 gives 0; -1 ends the
    // walk.
    step += back ? -1 : 1;
  }
}

}  // namespace forms
