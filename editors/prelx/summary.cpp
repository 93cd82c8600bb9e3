// The problem summaries of the control menu (semi-analytical and numerical), and the display of
// any one well that they offer after the summary page.
#include <string>

#include "editors/prelx/editor.h"
#include "records/records.h"

namespace prelx {

namespace {
using Row = SummaryRow;
// Inner cell (r, c) of this window is screen cell (r + 3, c + 5). Calls with locatew use inner
// positions, while kit::put, clrpart, clrrect and winred use screen positions, so the question at
// inner (15, 15) stands at screen (18, 20). Moving a text means moving the call that clears it
// too.
constexpr int kSummaryWindow = 107;
// The summaries' well-number field: an id of their own, so that no screen's banner window is
// redefined under it.
constexpr int kWellNumberField = 401;

// A positive ibcode wins whatever ibound holds. Otherwise the sign of ibound picks stream
// (negative) or barrier (positive) and its size picks the side. Every value outside -3 to 3 falls
// to the right side, so -4 gives " stream, right side".
const char* boundary_text(int ibcode, int ibound) {
  if (ibcode > 0) return " strip aquifer";
  switch (ibound) {
    case 0:
      return " no boundary";
    case -1:
      return " stream, bottom side";
    case -2:
      return " stream, top side";
    case -3:
      return " stream, left side";
    case 1:
      return " barrier, bottom side";
    case 2:
      return " barrier, top side";
    case 3:
      return " barrier, left side";
    default:
      return ibound < 0 ? " stream, right side" : " barrier, right side";
  }
}
}  // namespace

// Both branches end in summary_page, which returns only once the user has left the well loop.
void Editor::summary() {
  if (semi()) {
    sumrya();
  } else {
    sumryb();
  }
}

// The summary page: the labels composed in window 107, then the values written over it.
void Editor::summary_page(const char* title, bool title_inside, const std::vector<Row>& rows) {
  kit.setattr(kit::attr::plain);
  kit.clr();
  kit.cursor();
  kit.scndma(forms.scrbuf);
  kit.windbuf(forms.scrbuf);
  kit.clrb(kSummaryWindow);
  // A title inside the window takes inner row 1, so the caller's rows have to start below it. Rows
  // must also end above row 15, where the well question is written.
  if (title_inside) kit.bldb(kSummaryWindow, 1, 9, title, kit::attr::summary);
  for (const Row& r : rows) kit.bldb(kSummaryWindow, r.row, 7, r.label, 0);
  kit.scnrest(forms.scrbuf);
  // An outside title and the values wait until scnrest has put the composed page on the screen;
  // written earlier, they would be covered by it.
  if (!title_inside) {
    kit.setattr(kit::attr::summary);
    kit::put(kit, {{2, 6, title}});
  }
  kit.setattr(kit::attr::menu);
  for (const Row& r : rows) {
    std::string value = r.value;
    // Values are padded or cut to 30 characters and fill inner columns 47 to 76. The labels are 38
    // wide from column 7 and end at 44, so the two never touch.
    value.resize(30, ' ');
    kit.locatew(kSummaryWindow, r.row, 47);
    kit.printw(kSummaryWindow, value);
  }
  kit.beep();
  summary_wells();
}

void Editor::sumrya() {
  const bool m = metric();
  // This is only the quoted unit, to be spliced into a format: "(F10.0," + "' m'" + ")" becomes
  // (F10.0,' m').
  const std::string length = m ? "' m'" : "' ft'";
  const char* types[] = {"Confined Aquifer", "Leaky Confined Aquifer", "Unconfined Aquifer"};
  // An aquifer type outside 0 to 2 leaves its value blank instead of indexing past types. Porosity
  // and thickness come from entry 1 of their tables. For type 2, row 8 shows the same thickness
  // entry under the water level label.
  std::vector<Row> rows = {
      {1, "                         Aquifer Type:",
       p.iaqtyp >= 0 && p.iaqtyp <= 2 ? types[p.iaqtyp] : ""},
      {2, "              Number of Pumping Wells:", forms::written("(I10)", p.npw)},
      {3, "             Number of Recharge Wells:", forms::written("(I10)", p.nrw)},
      {4, "                       Transmissivity:",
       forms::written(m ? "(F10.0,' m**2/d')" : "(F10.0,' ft**2/d')", p.transm)},
      {5, "                   Hydraulic Gradient:",
       forms::written(m ? "(F10.6,' m/m')" : "(F10.6,' ft/ft')", p.gradt)},
      {6, "                Angle of Ambient Flow:", forms::written("(F10.2,' degrees')", p.angle)},
      {7, "                     Aquifer Porosity:",
       forms::written("(F8.2,' dimensionless')", p.poros(1))},
      {8,
       p.iaqtyp < 2 ? "                    Aquifer Thickness:"
                    : "         Water Level Prior to Pumping:",
       forms::written("(F10.0," + length + ")", p.thick(1))},
      {9, "           Boundary Type and Location:", boundary_text(p.ibcode, p.ibound)},
      {10, "                      Simulation Time:", forms::written("(F10.0,' days')", p.tmax)},
      {11, "                    Capture Zone Time:", forms::written("(F10.0,' days')", p.tcz)},
  };
  const std::string rate = m ? "(F10.5,' m/d')" : "(F10.5,' ft/d')";
  // A confined aquifer (0) stops at row 11, a leaky one (1) adds rows 12 and 13, and an unconfined
  // one (2) adds row 12 alone.
  if (p.iaqtyp == 1) {
    rows.push_back({12, "Confining Unit Hydraulic Conductivity:", forms::written(rate, p.kprim)});
    rows.push_back({13, "             Confining Unit Thickness:",
                    forms::written("(F10.0," + length + ")", p.bprim)});
  } else if (p.iaqtyp == 2) {
    rows.push_back({12, "                  Areal Recharge Rate:", forms::written(rate, p.wrech)});
  }
  summary_page(" PROBLEM SUMMARY: LOXVIN SEMI-ANALYTICAL OPTION ", false, rows);
}

void Editor::sumryb() {
  // Rows begin at 3 because the title is drawn inside the window on row 1. An ihdata other than 1
  // or 2 shows a blank grid type, and any nonzero flag reads as Yes.
  const std::vector<Row> rows = {
      {3, "Numerical Modeling Option (Grid Type):",
       p.ihdata == 1   ? "finite element"
       : p.ihdata == 2 ? "block-centered F.D."
                       : ""},
      {4, "                         Uniform Grid:", p.iugrid == 0 ? "  No" : "  Yes"},
      {5, "              Number of Gridline Rows:", forms::written("(I5)", p.nrows)},
      {6, "           Number of Gridline Columns:", forms::written("(I5)", p.ncols)},
      {7,
       "                Node Numbering Scheme:", p.numsch == 0 ? "along y axis" : "along x axis"},
      {8, "           Uniform Aquifer Parameters:", p.iuaqfr == 0 ? "   No" : "  Yes"},
      {9, "    Number of Aquifer Parameter Zones:", forms::written("(I5)", p.nzones)},
      {10, "              Number of Pumping Wells:", forms::written("(I5)", p.npw)},
      {11, "             Number of Recharge Wells:", forms::written("(I5)", p.nrw)},
      {12, "                      Simulation Time:", forms::written("(F10.0,' days')", p.tmax)},
      {13, "                    Capture Zone Time:", forms::written("(F10.0,' days')", p.tcz)},
  };
  std::string title = "    PROBLEM SUMMARY: LOXVIN NUMERICAL OPTION";
  // The 44-character title is filled out to 50, so the summary attribute covers inner columns 9 to
  // 58.
  title.resize(50, ' ');
  summary_page(title.c_str(), true, rows);
}

// The well loop after a summary page: any pumping well (+k) or recharge well (-k) is shown
// until the user answers N or asks for well 0.
void Editor::summary_wells() {
  const auto ask = [this] {
    kit.setattr(kit::attr::menu);
    kit.locatew(kSummaryWindow, 15, 15);
    kit.printw(kSummaryWindow, "Would you like to see well parameters? (Y/N)");
  };
  while (forms::summary_answer(kit, ask)) {
    kit.clrpart(18, 15, 70);
    kit.locatew(kSummaryWindow, 15, 25);
    kit.printw(kSummaryWindow, "Enter well number:");
    kit.setattr(kit::attr::summary);
    kit::put(kit, {{19, 22, "[ + for pumping well, - for recharge well ]"}});
    kit.setattr(kit::attr::menu);
    // The summaries test no navigation flag: a navigation key leaves its flag for the screen
    // behind the menu, and the number entered last is taken as typed.
    forms.winred(false, 18, 49, 18, 51, kWellNumberField, 3, 0, summary_well_);
    const int k = forms::nint(summary_well_);
    if (k == 0) return;
    // The sign chooses the table and its size is the 1-based index. With two recharge wells, -3
    // gives count 2 and n 3 and is refused. Zero has already returned, so dispwel gets an n from 1
    // to count, and an empty table refuses every number.
    const int count = k < 0 ? p.nrw : p.npw;
    const int n = k < 0 ? -k : k;
    if (n > count) {
      kit.beep();
      kit::put(kit, {{21, 20, "Well number out of range! press any key..."}});
      kit.anykey();
      // This removes both the sign hint on row 19 and the message on row 21 before the question is
      // asked again.
      kit.clrrect(19, 20, 21, 70);
      continue;
    }
    dispwel(k < 0 ? 1 : 2, n);
    // Screen rows 17 to 22 are inner rows 14 to 19, all that dispwel writes on.
    kit.clrrect(17, 10, 22, 70);
  }
}

// An iwt of 1 means a recharge well and any other value a pumping well. The index k is not checked
// here, so the caller must have held it against nrw or npw. The metric choice changes only the
// unit text; numbers are shown as stored, without decimals.
void Editor::dispwel(int iwt, int k) {
  const bool m = metric();
  const std::string length = m ? "(F10.0,' m')" : "(F10.0,' ft')";
  const std::string rate = m ? "(F10.0,' m**3/d')" : "(F10.0,' ft**3/d')";
  const auto put = [this](int row, int col, const std::string& text) {
    kit.locatew(kSummaryWindow, row, col);
    kit.printw(kSummaryWindow, text);
  };
  kit.clrrect(17, 15, 19, 70);
  kit.setattr(kit::attr::summary);
  // Inner (14, 20) of window 107.
  kit::put(kit,
           {{17, 25, iwt == 1 ? "RECHARGE WELL #   PARAMETERS" : "PUMPING WELL #   PARAMETERS"}});
  // The number goes into the blanks after the # sign. That sign is one column further left in the
  // pumping title, hence 34 instead of 35.
  put(14, iwt == 1 ? 35 : 34, forms::number_text(k));
  kit.setattr(kit::attr::menu);
  put(15, 28, "    X Coordinate:");
  put(16, 28, "    Y Coordinate:");
  if (iwt == 1) {
    const RechargeWell& w = p.rw(k);
    put(15, 47, forms::written(length, w.xw));
    put(16, 47, forms::written(length, w.yw));
    put(17, 16, "          Well Recharge Rate:");
    put(17, 47, forms::written(rate, w.qw));
  } else {
    const PumpingWell& w = p.pw(k);
    put(15, 47, forms::written(length, w.xw));
    put(16, 47, forms::written(length, w.yw));
    put(17, 16, "         Well Discharge Rate:");
    put(17, 47, forms::written(rate, w.qw));
    put(18, 16, "      Delineate Capture Zone:");
    // Both texts are three wide and end at column 56, in line with the ten-wide numbers that start
    // at 47.
    put(18, 54, w.iczflg == 1 ? "Yes" : " No");
    put(19, 16, "         Number of Pathlines:");
    // The stored path count is shown only when a capture zone is asked for; otherwise the page
    // says 0 whatever npath holds.
    put(19, 47, forms::written("(I10)", w.iczflg == 1 ? w.npath : 0));
  }
  kit.anykey();
}

}  // namespace prelx
