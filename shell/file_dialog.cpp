// The Save and Load dialog, the copy with its messages, and the shell's one-row text field.
//
// A typed name is used as the kit uses it: up to its first blank, at most 64 characters. The
// copy itself is the kit's: regular source files only, a size cap, the same-file test by file
// identity, a temporary file beside the target renamed over it. The shell adds the target
// check (an existing target must be a regular file: never a device, FIFO or directory) and a
// message for every status that is not success.
#include <sys/stat.h>

#include <string>

#include "shell/screens.h"
#include "shell/shell.h"

namespace shell {

namespace {

constexpr int kAccessDenied = 5;  // the DOS error code of a refused file

constexpr std::string_view kLoadPrompt = "Input File <Esc=abort> ";

// The name the kit's file services use for a typed text.
std::string typed_name(std::string_view text) {
  text = text.substr(0, text.find(' '));
  return std::string(text.substr(0, 64));
}

// An existing target that is not a regular file (after links) is never written over.
bool target_refused(const std::string& target) {
  struct stat info {};
  return ::stat(target.c_str(), &info) == 0 && !S_ISREG(info.st_mode);
}

// The status of a failed copy in words (the no-memory status has a message of its own).
std::string copy_failure(int status) {
  switch (status) {
    case kit::kDiskFull:
      return "Target disk full!";
    case kit::kInvalidDrive:
      return "Invalid drive specification in file name!";
    case kit::kCopyOntoItself:
      return "Can not copy file onto itself!";
    case kit::kFileNotFound:
      return "File not found; nothing was copied!";
    case kit::kPathNotFound:
      return "Target path not found; nothing was copied!";
    case kAccessDenied:
      return "Access denied (regular files only)!";
    default:
      return "Copy failed (error " + std::to_string(status) + "); nothing was copied!";
  }
}

void dialog_text(kit::Kit& kit, int col, std::string_view text) {
  kit.clrw(kDialogWin);
  kit.locatew(kDialogWin, 0, col);
  kit.printw(kDialogWin, text);
}

// The overwrite question: y or Y is yes, n or N no; other printable keys beep and keys of other
// classes are ignored.
bool overwrite_confirmed(kit::Kit& kit) {
  dialog_text(kit, 3, "Overwrite existing file? (Y/N)");
  for (;;) {
    int ch = 0;
    int klass = 0;
    kit.getch(ch, klass);
    if (klass != kit::kClassText) continue;
    if (!kit.last_key().extended && (ch == 'y' || ch == 'Y')) return true;
    if (!kit.last_key().extended && (ch == 'n' || ch == 'N')) return false;
    kit.beep();
  }
}

}  // namespace

int fcopy(kit::Kit& kit, std::string_view source, std::string_view target) {
  int status = kAccessDenied;
  if (!target_refused(typed_name(target))) {
    kit.seterr(kit::kOk);
    kit.copy(source, target);
    status = kit.iserror();
  }
  if (status == kit::kOk) return status;
  if (status != kit::kInvalidDrive) kit.beep();
  kit.locate(14, 9);
  if (status == kit::kNoMemory) {
    kit.prints("Insufficient memory available for copy buffer; could not copy files!");
    kit.locate(15, 14);
    kit.prints("press any key...");
  } else {
    kit.prints(copy_failure(status) + "  press any key...");
  }
  kit.anykey();
  return status;
}

void filred(kit::Kit& kit, State& st, int mode) {
  const bool load = mode == 1;
  show_dialog(kit, st, load ? kLoadPrompt : "File Name <Esc=abort>");
  for (;;) {
    wincrd(kit, st, 14, 33, 14, 72, kFieldWin, kNameWidth);
    if (!st.inpok) return;
    const bool exists = kit.fexist(st.filnam);
    if (!load) {
      if (exists && !overwrite_confirmed(kit)) return;
      dialog_text(kit, 3, "Copying files, please wait...");
      fcopy(kit, st.savnam, st.filnam);
      return;
    }
    if (exists) {
      dialog_text(kit, 3, "Copying files, please wait...");
      st.loadok = fcopy(kit, st.filnam, st.savnam) == kit::kOk;
      return;
    }
    kit.beep();
    st.loadok = false;
    st.inpok = false;
    dialog_text(kit, 4, "FILE DOES NOT EXIST!  press any key...");
    kit.anykey();
    kit.clrw(kDialogWin);
    kit.locate(14, 10);
    kit.setattr(kit::attr::menu);
    kit.prints(kLoadPrompt);
  }
}

void wincrd(kit::Kit& kit, State& st, int r1, int c1, int r2, int c2, int iwin, int nch) {
  kit.defwind(iwin, r1, c1, r2, c2, 0, kit::attr::form);
  kit.locatew(iwin, 0, 0);
  kit.curson();
  for (;;) {
    int ch = 0;
    int klass = 0;
    kit.getch(ch, klass);
    const kit::Key key = kit.last_key();
    if (klass == kit::kClassEsc) {
      st.inpok = false;
      kit.cursor();
      return;
    }
    if (klass == kit::kClassText || klass == kit::kClassNumeric) {
      // Only printable characters go into a name: an unknown extended key or a byte of a
      // multi-byte character would otherwise land in it as an odd character.
      if (!key.extended && ch >= 0x20 && ch <= 0x7E) kit.printw(iwin, std::string(1, char(ch)));
      continue;
    }
    if (klass == kit::kClassEnter) {
      st.inpok = true;
      st.filnam = kit.windstrg(iwin, 1, nch).at(0);
      kit.cursor();
      return;
    }
    if (ch == 8 && !key.extended) {
      int row = 0;
      int col = 0;
      kit.getposw(iwin, row, col);
      if (col > 0) {
        kit.locatew(iwin, row, col - 1);
        kit.printw(iwin, " ");
        kit.locatew(iwin, row, col - 1);
      }
    } else if (ch == kit::scan::kDel && key.extended) {
      kit.clrw(iwin);
      kit.locatew(iwin, 0, 0);
    } else {
      kit.movcurw(iwin);
    }
  }
}

}  // namespace shell
