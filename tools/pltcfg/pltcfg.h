// The plot-device setup: reads PLOTSET.DAT (or takes the defaults), lets the user choose the
// screen device and the hard-copy device with its port and pen-plotter settings, and writes the
// settings back.
#pragma once

#include "screen/kit.h"
#include "tools/pltcfg/adapter.h"
#include "tools/pltcfg/settings.h"

namespace pltcfg {

// The window the numeric field is edited in, and the oversize settings' frame.
inline constexpr int kFieldWindow = 300;
inline constexpr int kOversizeWindow = 305;

// The state of one run.
struct Setup {
  Setup(kit::Kit& k, VideoProbe& p) : kit(k), probe(p) {}
  kit::Kit& kit;
  VideoProbe& probe;
  Settings s;
  // No usable PLOTSET.DAT at the start: the hard-copy setup resets the plotter settings.
  bool newflg = false;
  // The adapter detected, at most one set.
  bool cga = false, ega = false, vga = false, hgc = false;

  // The screen device: the adapter found, or a choice on the mode screen.
  void pikcrt();
  int montyp();
  // The hard-copy device: the family screens, then its options, port and plotter settings.
  void pikhc();
  void specs(int idev);
  void pselect();
  void plotset();
  void overset();

  // The numeric field: window iwin over (r1, c1)-(r2, c2); Enter reads 1, 3 or 5 characters by
  // nch (12 for any other) and returns their value (0 for a text that is not a number).
  float winred(int r1, int c1, int r2, int c2, int iwin, int nch);
  // A key of the menus: the digit typed, or -1 for Esc, or 0 for any other key (a beep
  // follows in the caller).
  int menu_key();
};

// The whole run with a given adapter probe.
int run(kit::Kit& kit, VideoProbe& probe);

}  // namespace pltcfg

int pltcfg_entry(kit::Kit& kit);
