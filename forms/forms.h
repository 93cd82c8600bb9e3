// The screen-form toolkit: the field routines through which every interactive program takes its
// values (numeric field, text fields, the change-values prompt), the control menu that Esc opens
// in any field, the navigation flags, the save and restore of the screen around a pop-up, the DOS
// shell (F1), the directory listing (F2), and the head-plot grid screen that several editors use.
//
// One Forms object per program run holds the shared state (navigation flags, help number, the
// screen buffer, the file-name scratch) and the hooks through which the shared routines reach the
// running program's own help pages, summary and quit texts. Nothing lives in globals, so tests
// can run programs one after another in one process.
//
// All rows and columns are 0-based screen positions, or positions inside a window's inner area
// where a window is named.
#pragma once

#include <array>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "screen/kit.h"

namespace forms {

// ---------------------------------------------------------------------------------------------
// Texts, numbers and labels (no Forms state needed)

// VAL: the number written in `str` (a text without a "." is read as a whole number); 0.0 when
// it cannot be read. Sets the kit's status: 0, or 31 for an unreadable text. A blank text is 0.0.
double val(kit::Kit& kit, std::string_view str);

// ECHOTXT: a 10-character text of `ival` (iflag 0) or `rval` (iflag not 0) written with the
// format text `fmt` ("(I10)", "(F10.2)", ...), moved to the left. A real with magnitude below
// 1.0E-8 gives 10 blanks, so zero shows as an empty field. A real that the fixed form would show
// as zero or more than 1 % off is shown with more decimals where they fit, else in exponent
// form, so Enter on it reads back the value.
std::string echotxt(std::string_view fmt, int ival, float rval, int iflag);

// A real as a numeric field of `width` columns shows it: ECHOTXT with the decimals of `fmt`
// ("(F10.2)") in the field's own width when that is narrower than the format, so the text
// fits the field and Enter on it reads back the value (".0099" and "0.123" in five columns).
std::string field_echo(std::string_view fmt, float value, int width);

// ASCII: the two characters that spell n on screens: for n <= 9 the digit and the character of
// code 0 (drawn as a blank); otherwise the character of code 48 + n / 10 and the digit of n % 10.
void ascii(int n, char& ch1, char& ch2);

// The nearest integer, halves away from zero, as the screens round the integers they read as
// reals. Saturates at the 32-bit range; NaN gives 0.
int nint(double x);

// ---------------------------------------------------------------------------------------------
// Window tables (DEFWIN)

struct WindowDef {
  int id, top, left, bottom, right, flags, attr;
};

// The nine windows 101-109 of the toolkit, in their order of definition.
std::span<const WindowDef> toolkit_windows();
// The eight windows of the variant set (no 109), in their order of definition.
std::span<const WindowDef> variant_windows();

// ---------------------------------------------------------------------------------------------
// What each program supplies to the shared routines

// What (H)ELP does when the help number has no help pages.
enum class HelpMissing {
  Beep,   // beep and keep the menu up for the next key
  Close,  // close the menu as after a help page, without a sound
};

// The control menu of one program.
struct MenuSpec {
  // The bar written at inner (0, 4) of window 102.
  std::string bar = "(H)ELP   (M)AIN   (N)EXT   (P)REVIOUS   (S)UMMARY   (Q)UIT";
  // False for a menu without (M)AIN and (S)UMMARY: m and s then close it like any other key.
  bool main_and_summary = true;
  HelpMissing help_missing = HelpMissing::Beep;
  // Whether the current attribute is set back to 31 after the summary.
  bool attr31_after_summary = true;
  // The quit screen, rows 5, 7 and 8 from column 8.
  std::array<std::string, 3> quit;
};

// The toolkit's menu for the preprocessor of `engine` ("LOXVIN"): help missing beeps, attribute
// 31 after the summary.
MenuSpec toolkit_menu(std::string_view engine);
// The variant set's menu ("FENQAL", "DRELAN"): help missing closes silently, the attribute is not
// set back after the summary. PRETB takes this with attr31_after_summary = true.
MenuSpec variant_menu(std::string_view engine);

struct Hooks {
  MenuSpec menu;
  // The help pages of help numbers 1 to help_count (HLPONE, HLPTWO, ...); called with the
  // current attribute 15.
  int help_count = 0;
  std::function<void(int hlpnum)> help;
  // The summary (SUMRY) that (S)UMMARY shows.
  std::function<void()> summary;
  // When set, the field routines call this instead of the shared control menu.
  std::function<void()> conmen;
  // The window table that defwin() defines.
  std::span<const WindowDef> windows = toolkit_windows();
  // The attribute CLEAR leaves current: 31 for the toolkit's CLEAR, 7 for the variant set's.
  int clear_attr = 31;
  // Where a run-title field (WINCRD with NCH 50 and IKIND 1) puts its 50 characters.
  std::string* runttl = nullptr;
};

// What the head-plot grid screen holds its two counts to.
enum class HeadGridLimit {
  Product,    // a product of at most 5625 nodes
  EachCount,  // each count at most 54
};

// ---------------------------------------------------------------------------------------------
// The forms state of one program run

// How a numeric field leaves VALUE when the field is left by navigation (PgUp, PgDn, Home, End,
// or (M)AIN, (N)EXT, (P)REVIOUS) after Enter stored a number that was refused.
enum class OnLeave {
  KeepTyped,  // plain values: VALUE keeps the refused number Enter stored
  KeepOld,    // counts and indices: VALUE gets back the value it held when the field began
};

class Forms {
 public:
  Forms(kit::Kit& kit, Hooks hooks);
  Forms(const Forms&) = delete;
  Forms& operator=(const Forms&) = delete;

  kit::Kit& kit;
  Hooks hooks;

  // Navigation flags.
  bool entrd = false;   // a text field ended with Enter; the control menu ran and chose M, N or P
  bool gomain = false;  // save the problem and leave (Home, End, (M)AIN); never cleared
  bool gonext = false;  // next screen (PgDn, (N)EXT)
  bool goprev = false;  // previous screen (PgUp, (P)REVIOUS)
  // The help number of the screen being edited.
  int hlpnum = 0;
  // The shared screen-image buffer in which pop-ups are composed.
  kit::ScreenImage scrbuf{};
  // The file-name scratch (30 characters) filled by wincrdf and dosutil.
  std::string fnmbuf = std::string(30, ' ');

  // True when a navigation flag tells the screen to return.
  bool left() const { return gomain || gonext || goprev; }

  // The opening of a data-entry screen: returns the screen's LCLR (true when `oldprb` is set or
  // the screen was reached by navigation) and clears GONEXT and GOPREV.
  bool begin_screen(bool oldprb);

  // DEFWIN: defines the windows of hooks.windows, in order.
  void defwin();
  // CLEAR: blanks a screen rectangle in attribute 31 and leaves hooks.clear_attr current.
  void clear(int r1, int c1, int r2, int c2);

  // WINRED: edits one number in field window `iwin` over (r1, c1)-(r2, c2) in attribute 28.
  // nch (1, 3, 5 or 10; any other reads 12 characters) is the width read back; ichk the sign
  // check (1 refuses below 0, 2 refuses below 1.0E-10). `value` receives the number on Enter.
  // Returns true when Enter ended the field with an accepted value, false when a navigation
  // flag ended it (then `value` is as `on_leave` says; the caller tests the flags).
  bool winred(bool lclr, int r1, int c1, int r2, int c2, int iwin, int nch, int ichk, float& value,
              OnLeave on_leave = OnLeave::KeepTyped);

  // A count or index field: WINRED with OnLeave::KeepOld, the number rounded (nint) and handed
  // to `accept`, which shows its own refusal and returns false to have the field edited again.
  // `count` changes only to an accepted value; returns false when navigation ended the field.
  bool winred_count(bool lclr, int r1, int c1, int r2, int c2, int iwin, int nch, int ichk,
                    int& count, const std::function<bool(int)>& accept);

  // WINCRD: edits one text in attribute 31. On Enter sets ENTRD and puts the field's text in
  // `ans` (its first character for nch 1, else nch characters); with nch 50 and ikind 1 the 50
  // characters also go to *hooks.runttl. Returns true on Enter, false when a navigation flag
  // ended it (`ans` unchanged).
  bool wincrd(int r1, int c1, int r2, int c2, int iwin, int nch, int ikind, std::string& ans);
  // The variant without the answer: on Enter only the run title is taken (nch 50, ikind 1).
  bool wincrd(int r1, int c1, int r2, int c2, int iwin, int nch, int ikind);

  // WINCRDF: edits a file name in attribute 31; the first typed character clears the field when
  // lclr is true; F2 lists a directory. On Enter sets ENTRD and puts the field's characters in
  // FNMBUF (30 characters), which the caller copies on. Returns true on Enter.
  bool wincrdf(bool lclr, int r1, int c1, int r2, int c2, int iwin, int nch);

  // CHANG: shows "Change Any Values On This Screen (Y/N)?" in window 106 and returns 'Y' or 'N';
  // every other key beeps. The prompt stays on the screen.
  char chang();
  // The change-values prompt under the save protocol, as the data-entry screens end: on Y the
  // screen is restored and true returned (edit the fields again); on N false, with the prompt
  // left for the next screen to draw over, or restored as well when restore_on_no is set.
  bool change_values(bool restore_on_no = false);

  // CONMEN: the control menu (hooks.conmen when the program has its own). Returns with at most
  // one of GOMAIN, GONEXT, GOPREV newly set and ENTRD set (M, N, P) or cleared; (Q)UIT confirmed
  // ends the program with exit code 0 without saving.
  void conmen();
  // The shared control menu itself, by hooks.menu.
  void control_menu();

  // The DOS shell of F1: a cleared screen with its notice, the command interpreter ($SHELL,
  // else /bin/sh) until the user leaves it, then the screen exactly as before, cursor included.
  // Tests put a stand-in program in $SHELL.
  void dos_shell();
  // DOSUTIL: asks for a path in a small window and lists that directory a page at a time; Esc
  // leaves without listing. The typed path goes to FNMBUF. The caller restores the screen.
  void dosutil();

  // HEDINFO: the head-plot grid screen (counts of columns and rows, reference point and head).
  // `metric` selects the "(m):" labels, else "(ft):". Keeps HLPNUM; returns with the navigation
  // flags as a screen leaves them. The counts stored are at least 1 and within `limit`; a
  // refused count left by navigation keeps its old value. The reference point and head must
  // also pass `reference_check` (the bounds of the program's engine), which shows its own
  // refusal; one refused and left by navigation keeps its old value.
  void hedinfo(int& nhcols, int& nhrows, float& xref, float& yref, float& href, bool metric,
               bool oldprb, HeadGridLimit limit = HeadGridLimit::Product,
               const std::function<bool(float)>& reference_check = {});

 private:
  // The Esc protocol of the field routines: save, control menu, restore when ENTRD is false.
  // Returns true when a navigation flag ends the field; otherwise the field's window (id,
  // rectangle, attribute) and its cursor are as they were before the menu.
  bool menu_from_field(int iwin, int r1, int c1, int r2, int c2, int attr);
  void quit_screen();
};

// The screen-save protocol: the visible screen is taken into SCRBUF and parked in the string
// store under this object's own handle, so a pop-up opened inside a nested field never frees an
// outer level's image. restore() loads it back and shows it; an image not restored is freed.
class SavedScreen {
 public:
  explicit SavedScreen(Forms& forms);
  ~SavedScreen();
  SavedScreen(const SavedScreen&) = delete;
  SavedScreen& operator=(const SavedScreen&) = delete;
  void restore();

 private:
  Forms& forms_;
  int handle_ = 0;
  bool held_ = false;
};

}  // namespace forms
