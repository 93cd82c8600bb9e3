/*
 * Runs a test body as a whole kit program on a scripted backend. run() leaves the addresses of the
 * body and hooks in two globals, where entry() picks them up once the kit has started. entry()
 * fills in missing help and summary pages, draws the form and calls the body. Meanwhile Recorder
 * stores a Shot before each key read, so a shot shows the effect of the keys before its own.
 */
#include "harness.h"

#include "screen/kit.h"

namespace formtest {

namespace {
// These point at run()'s arguments and hold good just while it is running, so runs must not be
// nested.
const Body* g_body = nullptr;
const forms::Hooks* g_hooks = nullptr;

int entry(kit::Kit& k) {
  k.spininit();
  forms::Forms f(k, *g_hooks);
  if (!f.hooks.help) {
    f.hooks.help = [&k](int n) {
      k.clr();
      k.locate(3, 3);
      k.prints("HELP PAGE " + std::to_string(n));
      k.anykey();
    };
  }
  if (!f.hooks.summary) {
    f.hooks.summary = [&k] {
      k.clr();
      k.locate(3, 3);
      k.prints("SUMMARY");
      k.anykey();
    };
  }
  f.defwin();
  k.setattr(7);
  k.clr();
  k.scndma(f.scrbuf);
  k.windbuf(f.scrbuf);
  k.clrb(105);
  k.bldb(105, kLabelRow - 3, kLabelCol - 5, kLabel, 0);
  k.scnrest(f.scrbuf);
  k.setattr(31);
  (*g_body)(f);
  return 0;
}
}  // namespace

std::string Shot::at(int r, int c, int len) const {
  std::string s;
  for (int i = c; i < c + len && i < kit::kCols; ++i) {
    const auto ch =
        static_cast<char>(cells[static_cast<std::size_t>(r)][static_cast<std::size_t>(i)].ch);
    s += ch == '\0' ? ' ' : ch;
  }
  return s;
}

Shot Recorder::now() const {
  Shot s{screen_text(), cells(), 0, 0, cursor_visible()};
  cursor(s.row, s.col);
  return s;
}

std::optional<kit::Key> Recorder::read_key(int timeout_ms) {
  shots.push_back(now());
  return HeadlessBackend::read_key(timeout_ms);
}

void Recorder::suspend() {
  suspended.push_back(now());
  HeadlessBackend::suspend();
}

std::string Recorder::text_at(int row, int col, int len) const { return now().at(row, col, len); }

void Recorder::keys(std::initializer_list<kit::Key> list) {
  for (const kit::Key& k : list) push(k);
}

forms::Hooks demo_hooks() {
  forms::Hooks h;
  h.menu = forms::toolkit_menu("LOXVIN");
  h.help_count = 2;
  return h;
}

kit::ProgramExit run(Recorder& backend, const Body& body, forms::Hooks hooks) {
  g_body = &body;
  g_hooks = &hooks;
  return kit::run_program(backend, &entry);
}

}  // namespace formtest
