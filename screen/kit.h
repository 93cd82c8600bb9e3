// The screen kit: one 25 x 80 cell model with numbered windows, screen images, a string store,
// the keyboard with its key classes, menus, and the DOS services the programs rely on, mapped to
// Linux. Programs talk only to Kit; a Backend puts the cells on a terminal (ncurses) or keeps
// them for tests (headless).
//
// Coordinates are 0-based: rows 0-24, columns 0-79, or positions inside a window's inner area.
// An attribute is one byte: foreground bits 0-3, background bits 4-6, blink bit 7.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kit {

inline constexpr int kRows = 25;
inline constexpr int kCols = 80;
inline constexpr int kImageBytes = 4096;  // 4000 bytes of cells, then the cursor row and column

// A screen image: rows 0-24 of (character, attribute) pairs, then cursor row at byte 4000 and
// cursor column at byte 4001.
using ScreenImage = std::array<std::uint8_t, kImageBytes>;

// Kit status codes (ISERROR / SETERR).
enum Status : int {
  kOk = 0,
  kNoMemory = 1,
  kFileNotFound = 2,
  kPathNotFound = 3,
  kInvalidDrive = 15,
  kDiskFull = 19,
  kEnvMissing = 150,
  kNotProgram = 151,
  kWaitKey = 153,
  kNoWindow = 201,
  kOutsideWindow = 202,
  kCopyOntoItself = 211,
  kNoHandle = 301,
  kEmptyMenu = 502,
};

// Window flag bits.
enum WindowFlags : int { kFramed = 1, kDoubleLine = 2, kWrap = 4, kScroll = 8 };

// A key as GETCH sees it: a plain character, or the scan code that follows a 0 byte.
struct Key {
  int code = 0;
  bool extended = false;
  friend bool operator==(const Key&, const Key&) = default;
};

// Key classes of GETCH.
enum KeyClass : int {
  kClassFunction = 0,
  kClassText = 2,
  kClassNumeric = 3,
  kClassEnter = 4,
  kClassEdit = 8,
  kClassEsc = 16,
  kClassCtrl = 32,
  kClassAlt = 64,
  kClassCtrl2 = 128,
};
int key_class(Key key);

// Scan codes the programs test, and a few keys for scripts.
namespace scan {
inline constexpr int kF1 = 0x3B, kF2 = 0x3C, kF10 = 0x44;
inline constexpr int kHome = 0x47, kUp = 0x48, kPgUp = 0x49, kLeft = 0x4B, kRight = 0x4D;
inline constexpr int kEnd = 0x4F, kDown = 0x50, kPgDn = 0x51, kIns = 0x52, kDel = 0x53;
inline constexpr int kShiftTab = 0x0F;
}  // namespace scan
namespace keys {
inline constexpr Key kEnter{13, false}, kEsc{27, false}, kBackspace{8, false}, kTab{9, false};
inline constexpr Key kF1{scan::kF1, true}, kF2{scan::kF2, true};
inline constexpr Key kHome{scan::kHome, true}, kEnd{scan::kEnd, true};
inline constexpr Key kPgUp{scan::kPgUp, true}, kPgDn{scan::kPgDn, true};
inline constexpr Key kUp{scan::kUp, true}, kDown{scan::kDown, true};
inline constexpr Key kLeft{scan::kLeft, true}, kRight{scan::kRight, true};
inline constexpr Key kDel{scan::kDel, true}, kShiftTab{scan::kShiftTab, true};
}  // namespace keys

// Thrown to end the program; run_program() catches it, restores the terminal and reports.
struct ProgramExit {
  int code = 0;
  std::string text;  // what is printed after the terminal is restored
};
// The end that Ctrl-Break (Ctrl-C) brings, wherever it is noticed.
ProgramExit break_exit();

// Cell model contents, shared by the kit and its backends.
struct Cell {
  std::uint8_t ch = ' ';
  std::uint8_t attr = 7;
};
using Cells = std::array<std::array<Cell, kCols>, kRows>;

// Puts the cell model in front of the user and reads keys.
class Backend {
 public:
  virtual ~Backend() = default;
  // Shows the cells and the cursor.
  virtual void present(const Cells& cells, int row, int col, bool cursor_visible) = 0;
  // Waits for a key; timeout_ms < 0 waits for ever. nullopt when the time ran out. A Ctrl-C or
  // Ctrl-Break is reported by throwing ProgramExit 254, the end of scripted input likewise.
  virtual std::optional<Key> read_key(int timeout_ms) = 0;
  virtual void beep() = 0;
  // Discards type-ahead.
  virtual void flush_input() = 0;
  // Hands the terminal to a child program (cooked mode, normal screen) and takes it back.
  virtual void suspend() = 0;
  virtual void resume() = 0;
  // After suspend(): writes the screen the kit showed onto the terminal's own screen, so that a
  // child that writes lines (the command interpreter) starts below what the program showed.
  virtual void keep_screen_shown() {}
  // Puts the terminal back as it was before the program started; called once at the end.
  virtual void restore() = 0;
  // True when Ctrl-C was pressed while no key was being read.
  virtual bool break_pending() = 0;
  // Waits up to timeout_ms for the plain key `code`, discarding other keys; true when it came.
  virtual bool wait_for(int code, int timeout_ms);
};

// The kit. One per program run; a program keeps a reference for its whole run.
class Kit {
 public:
  explicit Kit(Backend& backend);
  Kit(const Kit&) = delete;
  Kit& operator=(const Kit&) = delete;

  // Start-up and shut-down.
  void spininit();
  void spinexit();

  // Whole-screen output in the current attribute.
  void setattr(int attr);
  int attr() const;
  void clr();
  void clrline(int row);
  void clrpart(int row, int col1, int col2);
  void clrrect(int r1, int c1, int r2, int c2);
  void locate(int row, int col);  // row modulo 25, column modulo 80
  // Wraps at column 79, scrolls the screen below row 24; every byte is a character (code page
  // 437), control codes included.
  void prints(std::string_view text);
  void cursor();  // hide
  void curson();  // show
  void beep();

  // Console output at the cursor, as a program's standard output would appear: "\n" is a line
  // break (to column 0 of the next row), the screen scrolls below row 24, characters keep the
  // current attribute.
  void console(std::string_view text);

  // Keyboard.
  void kbflush();
  void anykey();
  void getch(int& ch, int& klass);
  Key last_key() const;
  // Waits up to `seconds`, ending early when the key with code `key` is pressed (status 153,
  // else 0); other keys pressed meanwhile are discarded. Headless: no real waiting.
  void wait(double seconds, int key);

  // Windows.
  void defwind(int win, int top, int left, int bottom, int right, int flags, int attr);
  void clrw(int win);
  void locatew(int win, int row, int col);
  void getposw(int win, int& row, int& col) const;
  void printw(int win, std::string_view text);
  void movcurw(int win);
  void scrollw(int win, int n);
  // What the inner area shows: at most n rows (and at most the window's height), each cut or
  // blank-padded to `len` characters.
  std::vector<std::string> windstrg(int win, int n, int len) const;

  // Screen images.
  void scndma(ScreenImage& buf) const;
  void scnrest(const ScreenImage& buf);
  void windbuf(ScreenImage& buf);
  void clrb(int win);
  void bldb(int win, int row, int col, std::string_view text, int attr);

  // String store.
  void strgsave(std::span<const std::uint8_t> bytes, int& handle);
  void strgload(int handle, std::span<std::uint8_t> bytes);
  void strgfree(int handle);

  // Menus: items added one by one, then run; the item list is used up by the run.
  void domenu(std::string_view label, int row, int col, int value, char marker);
  void runmenu(int& value, std::string& label, int attr, int options);

  // Files, programs and the system.
  bool fexist(std::string_view name) const;
  double filsiz(std::string_view name) const;
  void erase(std::string_view name);
  // Copies a regular file safely (temporary file beside the target, then rename) and keeps its
  // date and time; a symbolic link as the target stays, and the file it names is written
  // (created when missing). Status: 0; 2 source missing; 3 the target's folder missing; 5
  // source not a regular file (FIFO, device, directory), too large (> 64 MiB) or target not
  // writable; 19 the target's disk is full or a write came short (the old target is left
  // whole); 211 source and target are one file (by device and inode, so links count); 1 no
  // copy buffer.
  void copy(std::string_view source, std::string_view target);
  // Free bytes on the file system of the current directory (the drive is ignored).
  double dskspc(std::string_view drive);
  // Available memory in bytes (MemAvailable); may exceed what a 32-bit integer holds.
  double memavl();
  // Runs a program of the program directory ("PRETB.EXE" runs <dir>/pretb) with argv[1] = the
  // tail, and waits for it; sets the status when it cannot start (2 no such program file, 151
  // not a program, 1 no memory). The child's exit code is not kept.
  void exec(std::string_view program, std::string_view tail);
  // The command interpreter: $SHELL when it is an absolute path, else /bin/sh.
  std::string comspec();
  // Starts the command interpreter interactively and waits until the user leaves it.
  void run_shell();
  // The paged directory listing of a path, written at the cursor with a key prompt per page.
  // The path is only ever a path: nothing is handed to a command interpreter. Ctrl-C at a page
  // prompt ends the listing alone, which returns as after its last page.
  void list_directory(std::string_view path);

  // Status code.
  int iserror() const;
  void seterr(int status);

  // Ends the program the four ways.
  [[noreturn]] void stop();                       // exit code 0
  [[noreturn]] void stop(std::string_view text);  // "Execution terminated : " text, exit code 1
  [[noreturn]] void ctrl_break();                 // exit code 254
  [[noreturn]] void runtime_error(std::string_view routine, int number);  // exit code 255

  // Throws ProgramExit 254 when Ctrl-C was pressed; long computations call it in their loops.
  // It also shows what the cells hold now and then, so that a running notice is seen.
  void poll_break();

  // Makes what the cells hold visible now (the kit presents by itself before it waits).
  void present();

  // Inspection, for tests and for the headless dump.
  const Cells& cells() const;
  std::string row_text(int row) const;
  std::string screen_text() const;  // 25 lines, trailing blanks kept off
  int attr_at(int row, int col) const;
  char char_at(int row, int col) const;
  void cursor_position(int& row, int& col) const;
  bool cursor_visible() const;

  // Where the program files are: the directory of the running executable unless set.
  std::filesystem::path program_directory() const;
  void set_program_directory(std::filesystem::path dir);

  // Replaceable probes for the checks of the shell, so tests can inject them.
  std::function<double()> memory_probe;
  std::function<double()> disk_probe;

  Backend& backend();

 private:
  struct Window {
    int top = 0, left = 0, bottom = kRows - 1, right = kCols - 1;
    int flags = 0, attr = 7;
    int row = 0, col = 0;  // cursor in the inner area
  };
  struct MenuItem {
    std::string label;
    int row, col, value;
    char marker;
  };

  const Window* find(int win) const;
  Window* find(int win);
  void inner(const Window& w, int& top, int& left, int& bottom, int& right) const;
  void put(int row, int col, std::uint8_t ch, std::uint8_t attr);
  void scroll_screen();
  void tty_write(std::string_view text, bool controls);
  void window_write(Window& w, std::uint8_t ch);
  void window_newline(Window& w);
  void scroll_area(int top, int left, int bottom, int right, int n, std::uint8_t attr);
  void place_cursor(const Window& w);
  Key read_key();
  bool page_key();

  Backend& backend_;
  Cells cells_{};
  int attr_ = 7;
  int row_ = 0, col_ = 0;
  bool cursor_visible_ = true;
  mutable int status_ = 0;
  Key last_key_{};
  std::map<int, Window> windows_;
  ScreenImage* target_ = nullptr;
  std::map<int, std::vector<std::uint8_t>> strings_;
  int next_handle_ = 1;
  std::vector<MenuItem> menu_;
  std::optional<std::filesystem::path> program_dir_;
  long long last_present_ms_ = 0;
};

// The text of one row of cells (trailing blanks kept off, code 0 as a blank) and of the whole
// screen (25 lines, each ending in "\n").
std::string row_text(const Cells& cells, int row);
std::string screen_text(const Cells& cells);

// Trims trailing blanks, as the kit does with its text arguments.
std::string_view trim_right(std::string_view text);
// CHKINT: a numeric text with "." appended after its last non-blank when it holds none.
std::string chkint(std::string_view text);
// SETCHR: a one-character text of the given code, and the two-character form.
void setchr(std::string& text, int code);
void setchr(std::string& text, int code1, int code2);
// CTOA: copies the characters of text into bytes, from byte offset `offset` (cut at the end).
void ctoa(std::string_view text, std::span<std::uint8_t> bytes, std::size_t offset);

// Code page 437 and Unicode: the character a cell shows (code 0 as a blank), and the way back
// for typed characters (0 when the character has no code of its own).
char32_t cp437_to_unicode(std::uint8_t code);
std::uint8_t unicode_to_cp437(char32_t ch);
std::string cp437_to_utf8(std::string_view text);

// The program entry every executable calls: chooses the backend (ncurses on a terminal,
// headless otherwise), runs the program, restores the terminal and reports how it ended.
using Entry = int (*)(Kit&);
int run_main(int argc, char** argv, Entry entry);

// Runs a program in-process on a given backend (tests); returns how it ended.
ProgramExit run_program(Backend& backend, Entry entry,
                        std::optional<std::filesystem::path> program_dir = std::nullopt);

}  // namespace kit
