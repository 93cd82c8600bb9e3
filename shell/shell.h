// The menu shell's routines: start-up and module menu, the checks before a module's options
// menu, the options menu with its file dialog, text field, listing and help.
#pragma once

#include <string_view>

#include "screen/kit.h"
#include "shell/state.h"

namespace shell {

// Start-up and module menu.
void defwin(kit::Kit& kit);
void disclm(kit::Kit& kit, State& st);
// The module chosen: 5 (EXIT), or 1-4 once the checks have passed and the disk check has run.
int mmenu(kit::Kit& kit, State& st);

// Checks. chkram returns 0 when the module's program files exist and fit in the free memory,
// 1 after it has shown why not.
int chkram(kit::Kit& kit, int imod);
void chkc(kit::Kit& kit);

// Options menu of module 1-4; returns on (E)xit.
void init(kit::Kit& kit, State& st, int imod);
// File dialog: mode 0 saves the problem file under a typed name, 1 loads a typed file onto it.
void filred(kit::Kit& kit, State& st, int mode);
// Copies a file and shows what went wrong; returns the copy's status (0 = copied).
int fcopy(kit::Kit& kit, std::string_view source, std::string_view target);
// The shell's one-row text field over a screen rectangle.
void wincrd(kit::Kit& kit, State& st, int r1, int c1, int r2, int c2, int iwin, int nch);
void dosutil(kit::Kit& kit, State& st);
void hlpint(kit::Kit& kit, State& st);

}  // namespace shell

// The program's entry.
int zorp_entry(kit::Kit& kit);
