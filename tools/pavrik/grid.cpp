// The grid: the grid screen (counts, uniform spacing, extent, grid-line file) and the building of
// the grid lines, uniform, typed on the line screens (then saved in GRID.SAV) or read from a file.
#include "forms/editor.h"
#include "screen/screen_text.h"
#include "tools/pavrik/pavrik.h"

namespace pavrik {

namespace {

constexpr int kValueCol = 57;

// A count of grid lines: 2 to 55, stored only when it passes.
bool count_field(Converter& c, bool lclr, int row, int& count) {
  const auto accept = [&c, row](int n) {
    if (n >= forms::kMinGridLines && n <= forms::kMaxGridLines) return true;
    kit::put(c.kit,
             {{row, 60, n > forms::kMaxGridLines ? "< max=55" : "< min=2 ", kit::attr::highlight}});
    c.kit.setattr(kit::attr::form);
    c.kit.beep();
    return false;
  };
  return c.forms.winred_count(lclr, row, kValueCol, row, kValueCol + 2, forms::kFieldWindow, 3, 2,
                              count, accept);
}

// An extent pair: the minimum below the maximum, else the message for three seconds (Enter
// ends it early) and the minimum again.
bool extent_fields(Converter& c, bool lclr, int row, float& lo, float& hi, const char* message) {
  for (;;) {
    if (!c.forms.winred(lclr, row, kValueCol, row, kValueCol + 9, forms::kFieldWindow, 10, 0, lo))
      return false;
    if (!c.forms.winred(lclr, row + 1, kValueCol, row + 1, kValueCol + 9, forms::kFieldWindow, 10,
                        0, hi))
      return false;
    if (lo < hi) return true;
    c.kit.beep();
    kit::put(c.kit, {{17, 18, message, kit::attr::highlight}});
    c.kit.wait(3, 13);
    c.forms.clear(17, 10, 17, 65);
  }
}

bool grid_file_field(Converter& c, bool lclr) {
  kit::put(c.kit, 19, 25, "File Name:");
  if (lclr) kit::put(c.kit, 19, 36, std::string(kit::trim_right(c.grdfil)));
  for (;;) {
    if (!c.forms.wincrdf(false, 19, 36, 19, 60, forms::kFieldWindow, kNameLength)) return false;
    c.grdfil = c.forms.fnmbuf.substr(0, kNameLength);
    const char* fault = nullptr;
    if (kit::trim_right(c.grdfil).empty() || !c.kit.fexist(c.grdfil)) {
      fault = "FILE NOT FOUND!    press any key ...";
    } else if (same_file(c.grdfil, c.outfil)) {
      // The output would replace the grid it is checked against.
      fault = "SAME NAME AS OUTPUT FILE!  press any key ...";
    }
    if (fault == nullptr) return true;
    c.kit.beep();
    c.kit.clrw(forms::kFieldWindow);
    kit::put(c.kit, {{19, 16, fault, kit::attr::highlight}});
    c.kit.anykey();
    c.kit.clrpart(19, 15, 63);
    c.kit.setattr(kit::attr::form);
    kit::put(c.kit, 19, 25, "File Name:");
  }
}

void grid_screen_texts(Converter& c, bool lclr) {
  c.kit.setattr(kit::attr::plain);
  c.kit.curson();
  c.kit.clr();
  kit::compose_window(c.kit, c.forms.scrbuf, forms::kFormWindow, {});
  kit::put(c.kit, {{2, 35, "-- PAVRIK --", kit::attr::highlight},
                   {24, 5, "<Enter> = select value   <Esc> = options menu   <F1> = DOS shell",
                    kit::attr::emphasis}});
  c.kit.setattr(kit::attr::form);
  if (c.imodtp == 1) {
    kit::put(c.kit, 4, 6, "FINITE ELEMENT OR MESH-CENTERED FINITE DIFFERENCE GRID SPECIFICATION");
  } else {
    kit::put(c.kit, 4, 12, "BLOCK-CENTERED FINITE DIFFERENCE GRID SPECIFICATION");
  }
  kit::put(c.kit, {{6, 11, "                    Number of Grid-Line Rows:"},
                   {7, 11, "                 Number of Grid-Line Columns:"},
                   {9, 11, "Is a Rectangular Grid with Constant Spacings"},
                   {10, 11, " in the X and Y Directions to be Used? (Y/N):"},
                   {12, 11, "              Minimum X-Coordinate (ft or m):"},
                   {13, 11, "              Maximum X-Coordinate (ft or m):"},
                   {14, 11, "              Minimum Y-Coordinate (ft or m):"},
                   {15, 11, "              Maximum Y-Coordinate (ft or m):"}});
  if (!lclr) return;
  forms::show_int(c.kit, 6, kValueCol, c.nrows);
  forms::show_int(c.kit, 7, kValueCol, c.ncols);
  kit::put(c.kit, 10, kValueCol, c.iunif == 1 ? "Y" : "N");
  const float extent[] = {c.xmin, c.xmax, c.ymin, c.ymax};
  for (int i = 0; i < 4; ++i) kit::put(c.kit, 12 + i, kValueCol, forms::exact_echo(extent[i]));
}

// True when what the grid screen holds can build a grid: counts of 2 to 55, an extent, and an
// existing grid-line file when one is to be read.
bool grid_screen_valid(Converter& c) {
  const auto count_ok = [](int n) {
    return n >= forms::kMinGridLines && n <= forms::kMaxGridLines;
  };
  if (!count_ok(c.nrows) || !count_ok(c.ncols) || !(c.xmin < c.xmax) || !(c.ymin < c.ymax))
    return false;
  if (c.iunif == 1 || c.igrfil == 0) return true;
  return c.kit.fexist(c.grdfil) && !same_file(c.grdfil, c.outfil);
}

}  // namespace

bool Converter::yes_no(int row, int& flag) {
  kit.defwind(forms::kFieldWindow, row, kValueCol, row, kValueCol, 0, kit::attr::highlight);
  kit.locatew(forms::kFieldWindow, 0, 0);
  for (;;) {
    int ch = 0, klass = 0;
    kit.getch(ch, klass);
    const char lower = static_cast<char>(ch | 0x20);
    if (klass == kit::kClassText && (lower == 'y' || lower == 'n')) {
      kit.printw(forms::kFieldWindow, std::string(1, static_cast<char>(ch)));
      flag = lower == 'y' ? 1 : 0;
    } else if (klass == kit::kClassEnter) {
      return true;
    } else if (klass == kit::kClassEsc) {
      forms.entrd = false;
      {
        forms::SavedScreen saved(forms);
        forms.conmen();
        if (!forms.entrd) saved.restore();
      }
      if (forms.left()) return false;
      kit.defwind(forms::kFieldWindow, row, kValueCol, row, kValueCol, 0, kit::attr::highlight);
    } else if (klass != kit::kClassText) {
      kit.beep();
    }
    kit.locatew(forms::kFieldWindow, 0, 0);
  }
}

bool Converter::grdpar(bool show_values) {
  forms.hlpnum = 4;
  const bool lclr = forms.begin_screen(grdent || show_values);
  grid_screen_texts(*this, lclr);
  for (;;) {
    if (!count_field(*this, lclr, 6, nrows)) return false;
    if (!count_field(*this, lclr, 7, ncols)) return false;
    if (!yes_no(10, iunif)) return false;
    if (!extent_fields(*this, lclr, 12, xmin, xmax, "ERROR!! XMAX MUST BE GREATER THAN XMIN"))
      return false;
    if (!extent_fields(*this, lclr, 14, ymin, ymax, "ERROR!! YMAX MUST BE GREATER THAN YMIN"))
      return false;
    kit.setattr(kit::attr::form);
    if (iunif != 1) {
      kit::put(kit, 17, 11, "  Read Gridline Coordinates From File? (Y/N):");
      if (lclr) kit::put(kit, 17, kValueCol, igrfil == 1 ? "Y" : "N");
      if (!yes_no(17, igrfil)) return false;
      if (igrfil == 1 && !grid_file_field(*this, lclr)) return false;
    }
    if (!forms.change_values()) return true;
  }
}

bool Converter::typed_lines() {
  const auto screen = [this](forms::GridAxis axis) {
    const bool columns = axis == forms::GridAxis::Columns;
    for (;;) {
      const bool complete = forms::grid_line_screen(
          forms, axis, columns ? ncols : nrows, columns ? xgrid : ygrid, columns ? xmin : ymin,
          columns ? xmax : ymax, forms::kConverterGrid, grdent);
      if (complete) grdent = true;
      if (complete || forms.goprev) return complete;
      // A forward step leaves only a list that can be used.
      if (forms::grid_lines_valid(columns ? ncols : nrows, columns ? xgrid : ygrid,
                                  columns ? xmin : ymin, columns ? xmax : ymax, true))
        return true;
      kit.beep();
      forms.gonext = forms.gomain = false;
    }
  };
  // PgUp on the row lines goes back to the column lines, PgUp there to the grid screen.
  if (!screen(forms::GridAxis::Columns)) return false;
  while (!screen(forms::GridAxis::Rows)) {
    if (!screen(forms::GridAxis::Columns)) return false;
  }
  forms.gonext = forms.gomain = false;
  grdfil = std::string(kGridSave);
  grdfil.resize(kNameLength, ' ');
  const int err = forms::write_grid_file(kGridSave, grid());
  if (err != 0) kit.runtime_error("GRIDS", err);
  return true;
}

void Converter::grids() {
  for (;;) {
    // A forward step (PgDn, Home, End) from the grid screen is taken only with a usable grid;
    // when refused, the screen comes again with the values it holds.
    bool refused = false;
    while (!grdpar(refused) && !forms.goprev && !grid_screen_valid(*this)) {
      kit.beep();
      forms.gonext = forms.gomain = false;
      refused = true;
    }
    if (forms.goprev) {
      kit.setattr(kit::attr::heading);
      kit.clr();
      return;
    }
    forms.gonext = forms.gomain = false;
    if (iunif == 1) {
      // Each line the real nearest to its place between the extent's ends, so the last is XMAX
      // (YMAX) itself.
      deltax = (xmax - xmin) / static_cast<float>(ncols - 1);
      deltay = (ymax - ymin) / static_cast<float>(nrows - 1);
      for (int i = 1; i <= ncols; ++i)
        xgrid(i) =
            static_cast<float>(xmin + (static_cast<double>(xmax) - xmin) * (i - 1) / (ncols - 1));
      for (int j = 1; j <= nrows; ++j)
        ygrid(j) =
            static_cast<float>(ymin + (static_cast<double>(ymax) - ymin) * (j - 1) / (nrows - 1));
    } else if (igrfil == 1) {
      if (forms::read_grid_file(forms, grdfil, grid(), forms::kConverterGrid) != 0) {
        forms.goprev = true;  // the grid screen again, with the values entered
        continue;
      }
    } else if (!typed_lines()) {
      continue;
    }
    xlines.clear();
    ylines.clear();
    for (int i = 1; i <= ncols; ++i) xlines.push_back(xgrid(i));
    for (int j = 1; j <= nrows; ++j) ylines.push_back(ygrid(j));
    return;
  }
}

}  // namespace pavrik
