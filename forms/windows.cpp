// The forms state, the window tables, CLEAR, the screen-save protocol and the change-values
// prompt.
#include <array>

#include "forms/forms.h"
#include "screen/screen_text.h"

namespace forms {

namespace {
constexpr int kFramedDouble = kit::kFramed | kit::kDoubleLine;

constexpr std::array<WindowDef, 9> kToolkitWindows{{
    {101, 0, 19, 24, 62, kFramedDouble, kit::attr::form},
    {109, 3, 19, 17, 62, kFramedDouble, kit::attr::form},
    {104, 8, 12, 18, 68, kFramedDouble, kit::attr::form},
    {103, 1, 22, 5, 60, kFramedDouble, kit::attr::form},
    {102, 20, 6, 22, 73, kFramedDouble, kit::attr::menu},
    {105, 2, 4, 23, 75, kFramedDouble, kit::attr::form},
    {106, 20, 17, 22, 63, kFramedDouble, kit::attr::menu},
    {107, 2, 4, 23, 75, kFramedDouble, kit::attr::menu},
    {108, 2, 4, 23, 75, kFramedDouble, kit::attr::menu},
}};

// Repeats the rows of kToolkitWindows without window 109, so a change to a window that both tables
// hold must be made in both.
constexpr std::array<WindowDef, 8> kVariantWindows{{
    {101, 0, 19, 24, 62, kFramedDouble, kit::attr::form},
    {104, 8, 12, 18, 68, kFramedDouble, kit::attr::form},
    {103, 1, 22, 5, 60, kFramedDouble, kit::attr::form},
    {102, 20, 6, 22, 73, kFramedDouble, kit::attr::menu},
    {105, 2, 4, 23, 75, kFramedDouble, kit::attr::form},
    {106, 20, 17, 22, 63, kFramedDouble, kit::attr::menu},
    {107, 2, 4, 23, 75, kFramedDouble, kit::attr::menu},
    {108, 2, 4, 23, 75, kFramedDouble, kit::attr::menu},
}};

// chang() clears and prints into this window by its id, so the table passed to defwin() needs a
// row for it.
constexpr int kChangeWindow = 106;
}  // namespace

std::span<const WindowDef> toolkit_windows() { return kToolkitWindows; }
std::span<const WindowDef> variant_windows() { return kVariantWindows; }

Forms::Forms(kit::Kit& k, Hooks h) : kit(k), hooks(std::move(h)) {}

// The flags are read before they are reset, so a goprev or gonext counts for one call: a second
// call straight after returns just oldprb.
bool Forms::begin_screen(bool oldprb) {
  const bool lclr = oldprb || goprev || gonext;
  gonext = false;
  goprev = false;
  return lclr;
}

void Forms::defwin() {
  for (const WindowDef& w : hooks.windows)
    kit.defwind(w.id, w.top, w.left, w.bottom, w.right, w.flags, w.attr);
}

void Forms::clear(int r1, int c1, int r2, int c2) {
  kit.setattr(kit::attr::form);
  kit.clrrect(r1, c1, r2, c2);
  // Leaves hooks.clear_attr current, not the attribute that was set before the call.
  kit.setattr(hooks.clear_attr);
}

// scrbuf is only the way into storage: after strgsave the copy is reached through handle_, and
// chang() can overwrite scrbuf.
SavedScreen::SavedScreen(Forms& forms) : forms_(forms) {
  forms_.kit.scndma(forms_.scrbuf);
  forms_.kit.strgsave(forms_.scrbuf, handle_);
  held_ = true;
}

SavedScreen::~SavedScreen() {
  if (held_) forms_.kit.strgfree(handle_);
}

// Works once: clearing held_ makes a second call do nothing and keeps the destructor from freeing
// handle_ again.
void SavedScreen::restore() {
  if (!held_) return;
  forms_.kit.strgload(handle_, forms_.scrbuf);
  forms_.kit.strgfree(handle_);
  held_ = false;
  forms_.kit.scnrest(forms_.scrbuf);
}

// Reuses scrbuf, so a caller that wants the old screen back needs a SavedScreen first. Any key but
// a plain Y or N, in either case, beeps and the wait goes on.
char Forms::chang() {
  kit.cursor();
  kit.scndma(scrbuf);
  kit.windbuf(scrbuf);
  kit.clrb(kChangeWindow);
  kit.scnrest(scrbuf);
  kit.locatew(kChangeWindow, 0, 3);
  kit.printw(kChangeWindow, "Change Any Values On This Screen (Y/N)?");
  char ans = 0;
  while (ans == 0) {
    int ch = 0, klass = 0;
    kit.getch(ch, klass);
    if (!kit.last_key().extended && (ch == 'y' || ch == 'Y')) {
      ans = 'Y';
    } else if (!kit.last_key().extended && (ch == 'n' || ch == 'N')) {
      ans = 'N';
    } else {
      kit.beep();
    }
  }
  kit.curson();
  return ans;
}

bool Forms::change_values(bool restore_on_no) {
  SavedScreen saved(*this);
  const bool again = chang() == 'Y';
  // After N without restore_on_no the prompt is left on the screen, and the destructor just frees
  // the saved copy.
  if (again || restore_on_no) saved.restore();
  return again;
}

}  // namespace forms
