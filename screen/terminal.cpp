// The terminal backend on ncurses. Cells are drawn with the PC palette (bright foregrounds by
// 16 colours or bold, blink as blink) and code page 437 glyphs as their Unicode twins. Keys are
// read as bytes and decoded by the kit's decoder, so a terminal and a pipe read alike. ISIG
// stays on: Ctrl-C raises SIGINT, which the interrupt note turns into Ctrl-Break.
#include "screen/terminal.h"

#include <langinfo.h>
#include <ncursesw/curses.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <cwchar>

#include "screen/headless.h"
#include "screen/interrupt.h"

namespace kit {

namespace {

// PC colour order (black, blue, green, cyan, red, magenta, brown, grey) in curses numbers.
constexpr short kCursesColour[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                    COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

// How long the bytes after an Esc may take to count as one sequence with it.
constexpr int kEscapeDelayMs = 40;

bool utf8_locale() {
  const char* codeset = nl_langinfo(CODESET);
  return codeset && (std::strcmp(codeset, "UTF-8") == 0 || std::strcmp(codeset, "utf8") == 0);
}

class TerminalBackend : public Backend {
 public:
  ~TerminalBackend() override { restore(); }

  bool start(std::string& problem) {
    std::setlocale(LC_ALL, "");
    if (!utf8_locale()) std::setlocale(LC_ALL, "C.UTF-8");
    unicode_ = utf8_locale();
    screen_ = newterm(nullptr, stdout, stdin);
    // A terminal without cursor addressing (TERM=dumb, an editor's shell buffer) cannot show
    // a screen form: it is refused as an unknown terminal is.
    if (!screen_ || !has_capability("cup")) {
      if (screen_) {
        endwin();
        delscreen(screen_);
        screen_ = nullptr;
      }
      problem = "This terminal cannot be used (check the TERM setting).";
      return false;
    }
    active_ = true;
    if (LINES < kRows || COLS < kCols) {
      int lines = LINES, cols = COLS;
      restore();
      problem = "The screen needs a terminal of at least 80 columns and 25 rows; this one has " +
                std::to_string(cols) + " columns and " + std::to_string(lines) + " rows.";
      return false;
    }
    cbreak();
    noecho();
    nonl();
    intrflush(stdscr, FALSE);
    keypad(stdscr, FALSE);  // the kit's decoder reads the sequences itself
    meta(stdscr, TRUE);
    // Ctrl-S and Ctrl-Q are keys here, not flow control.
    termios mode{};
    if (tcgetattr(STDIN_FILENO, &mode) == 0) {
      mode.c_iflag &= ~static_cast<tcflag_t>(IXON);
      tcsetattr(STDIN_FILENO, TCSANOW, &mode);
    }
    setup_colours();
    return true;
  }

  void present(const Cells& cells, int row, int col, bool cursor_visible) override {
    cells_ = cells;
    row_ = row;
    col_ = col;
    cursor_visible_ = cursor_visible;
    draw();
  }

  std::optional<Key> read_key(int timeout_ms) override {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
    for (;;) {
      if (interrupt::take()) throw break_exit();
      if (auto key = decoder_.next(false)) return key;
      int wait = 100;
      if (decoder_.waiting()) {
        wait = kEscapeDelayMs;
      } else if (timeout_ms >= 0) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                        deadline - std::chrono::steady_clock::now())
                        .count();
        if (left <= 0) return std::nullopt;
        wait = static_cast<int>(std::min<long long>(left, 100));
      }
      timeout(wait);
      int c = getch();
      if (c == ERR) {
        // Nothing more came after an Esc: it was the key on its own (or a broken sequence).
        if (decoder_.waiting()) {
          if (auto key = decoder_.next(true)) return key;
        }
        continue;
      }
      if (c == KEY_RESIZE) {
        clearok(curscr, TRUE);
        draw();
        continue;
      }
      if (c == KEY_BACKSPACE) return Key{8, false};
      if (c >= 0 && c <= 0xFF) {
        char byte = static_cast<char>(c);
        decoder_.feed(std::string_view(&byte, 1));
      }
    }
  }

  void beep() override {
    if (active_) ::beep();
  }

  void flush_input() override {
    if (active_) flushinp();
    decoder_.clear();
  }

  void suspend() override {
    if (!active_) return;
    def_prog_mode();
    endwin();
  }

  // The interpreter starts on a cleared screen under its notice, as the PC showed it, not
  // below whatever earlier programs left on the terminal's own screen.
  void keep_screen_shown() override {
    if (!active_) return;
    clear_terminal_screen();
    leave_screen_shown();
  }

  void resume() override {
    if (!active_) return;
    reset_prog_mode();
    clearok(curscr, TRUE);
    draw();
  }

  void restore() override {
    if (!active_) return;
    attrset(A_NORMAL);
    curs_set(1);
    endwin();
    // As after a program on the PC, the terminal then shows the last screen alone.
    clear_terminal_screen();
    delscreen(screen_);
    screen_ = nullptr;
    active_ = false;
    leave_screen_shown();
  }

  bool break_pending() override { return interrupt::take(); }

 private:
  void setup_colours() {
    if (!has_colors()) return;
    start_color();
    sixteen_ = COLORS >= 16 && COLOR_PAIRS > 16 * 8;
    int fgs = sixteen_ ? 16 : 8;
    for (int fg = 0; fg < fgs; ++fg) {
      for (int bg = 0; bg < 8; ++bg) {
        short f = static_cast<short>(kCursesColour[fg & 7] + (fg & 8));
        init_pair(static_cast<short>(1 + fg * 8 + bg), f, kCursesColour[bg]);
      }
    }
    colours_ = true;
  }

  attr_t curses_attr(std::uint8_t attr, short& pair) const {
    int fg = attr & 0x0F, bg = (attr >> 4) & 0x07;
    attr_t a = (attr & 0x80) ? A_BLINK : A_NORMAL;
    if (colours_) {
      if (sixteen_) {
        pair = static_cast<short>(1 + fg * 8 + bg);
      } else {
        pair = static_cast<short>(1 + (fg & 7) * 8 + bg);
        if (fg & 8) a |= A_BOLD;
      }
    } else {
      pair = 0;
      if (bg != 0) a |= A_REVERSE;
      if (fg & 8) a |= A_BOLD;
    }
    return a;
  }

  void draw() {
    if (!active_) return;
    for (int r = 0; r < kRows; ++r) {
      for (int c = 0; c < kCols; ++c) {
        const Cell& cell = cells_[r][c];
        short pair = 0;
        attr_t a = curses_attr(cell.attr, pair);
        wchar_t text[2] = {static_cast<wchar_t>(cp437_to_unicode(cell.ch)), L'\0'};
        if (!unicode_ && text[0] > 0x7E) text[0] = L'?';
        cchar_t glyph;
        setcchar(&glyph, text, a, pair, nullptr);
        mvadd_wch(r, c, &glyph);
      }
    }
    curs_set(cursor_visible_ ? 1 : 0);
    move(row_, col_);
    refresh();
  }

  // The terminfo sequence of a capability of the loaded terminal; null when it has none.
  static const char* capability(const char* name) {
    const char* sequence = tigetstr(name);
    return sequence == reinterpret_cast<char*>(-1) ? nullptr : sequence;
  }
  static bool has_capability(const char* name) { return capability(name) != nullptr; }

  // Clears the terminal's own screen (after endwin, while the terminal's description is still
  // loaded) by its terminfo sequence, when it has one.
  static void clear_terminal_screen() {
    if (const char* sequence = capability("clear")) std::fputs(sequence, stdout);
  }

  // The terminal's own screen comes back at the end, so the program's last screen is written
  // onto it, down to its last used row or the cursor, as it stayed on the PC after a program.
  void leave_screen_shown() const {
    int last = row_;
    for (int r = kRows - 1; r > last; --r) {
      if (!row_text(cells_, r).empty()) {
        last = r;
        break;
      }
    }
    std::string out;
    for (int r = 0; r <= last; ++r) {
      int shown = -1;
      int end = kCols;
      // Trailing blanks in the plain attribute are left off.
      while (end > 0 && cells_[r][end - 1].attr == 7 &&
             (cells_[r][end - 1].ch == ' ' || cells_[r][end - 1].ch == 0)) {
        --end;
      }
      for (int c = 0; c < end; ++c) {
        const Cell& cell = cells_[r][c];
        if (cell.attr != shown) {
          out += sgr(cell.attr);
          shown = cell.attr;
        }
        out += cp437_to_utf8(std::string(1, static_cast<char>(cell.ch)));
      }
      out += "\x1b[0m\n";
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
    std::fflush(stdout);
  }

  // The SGR sequence of a PC attribute, with the PC colours in ANSI order.
  static std::string sgr(std::uint8_t attr) {
    static constexpr int kAnsi[8] = {0, 4, 2, 6, 1, 5, 3, 7};
    int fg = attr & 0x0F, bg = (attr >> 4) & 0x07;
    std::string code = "\x1b[0;" + std::to_string((fg & 8 ? 90 : 30) + kAnsi[fg & 7]) + ";" +
                       std::to_string(40 + kAnsi[bg]);
    if (attr & 0x80) code += ";5";
    return code + "m";
  }

  SCREEN* screen_ = nullptr;
  bool active_ = false;
  bool unicode_ = true;
  bool colours_ = false;
  bool sixteen_ = false;
  Cells cells_{};
  int row_ = 0, col_ = 0;
  bool cursor_visible_ = true;
  KeyDecoder decoder_;
};

}  // namespace

std::unique_ptr<Backend> make_terminal_backend(std::string& problem) {
  auto backend = std::make_unique<TerminalBackend>();
  if (!backend->start(problem)) return nullptr;
  return backend;
}

}  // namespace kit
