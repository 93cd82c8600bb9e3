// The one-well summary of the control menu, and the choice of the well it shows.
#include <string>

#include "editors/pretb/editor.h"
#include "forms/editor.h"
#include "records/records.h"

namespace pretb {

namespace {
constexpr int kMenuWindow = 102;
}  // namespace

// Shows a single well at once; otherwise it asks for the number in the menu window. A number out
// of range gives a message and returns to the caller without a second question.
void Editor::summary() {
  kit.setattr(kit::attr::emphasis);
  if (p.nwells == 1) {
    sumry(1);
    return;
  }
  kit.clrw(kMenuWindow);
  kit.locatew(kMenuWindow, 0, 0);
  kit.printw(kMenuWindow, "  Input well number for which summary is desired:");
  int ch = 0, klass = 0;
  // Keys of another class beep and are read again, so the number is made from a numeric key.
  for (;;) {
    kit.getch(ch, klass);
    if (klass == kit::kClassNumeric) break;
    kit.beep();
  }
  // One keystroke: only wells 1 to 9 can be chosen.
  const int k = forms::nint(forms::val(kit, std::string(1, static_cast<char>(ch))));
  // With 12 wells, 7 is shown and 0 is refused. With no wells each number is refused, so sumry
  // gets only a well in the table.
  if (k >= 1 && k <= p.nwells) {
    sumry(k);
    return;
  }
  kit.clrw(kMenuWindow);
  kit.locatew(kMenuWindow, 0, 0);
  kit.printw(kMenuWindow, " The selected well number is out of range !!    press any key...");
  kit.anykey();
}

// Draws the labels first, then the values straight from p, and waits for a key. k must lie in 1 to
// p.nwells, which summary() ensures.
void Editor::sumry(int k) {
  const bool metric = p.iunits == 0;
  // The quotes belong to the text, as it is set into a format: metric lengths give (F10.0,' m'),
  // which writes 1000 as "1000. m" after leading blanks.
  const std::string length = metric ? "' m'" : "' ft'";
  kit.clr();
  forms::compose(forms, forms::kSummaryWindow,
                 {{4, 21, "SUMMARY OF INPUT DATA FOR WELL #", kit::attr::summary},
                  {6, 37, "X Coordinate:"},
                  {7, 37, "Y Coordinate:"},
                  {8, 30, "Well Discharge Rate:"},
                  {9, 35, "Transmissivity:"},
                  {10, 31, "Hydraulic Gradient:"},
                  {11, 28, "Angle of Ambient Flow:"},
                  {12, 33, "Aquifer Porosity:"},
                  {13, 32, "Aquifer Thickness:"},
                  {14, 36, "Boundary Type:"},
                  {15, 19, "Distance from Well to Boundary:"},
                  {16, 22, "Orientation of Local System:"},
                  {17, 32, "Capture Zone Type:"},
                  {18, 38, "Travel Time:"},
                  {19, 30, "Number of Pathlines:"},
                  {21, 26, "<Press Any Key to Continue>"}});

  // Takes screen positions like those of the label table and turns them into window positions: row
  // 4, column 54 becomes 1, 49. Without the shift the values would not line up with their labels.
  const auto put = [this](int row, int col, const std::string& text) {
    kit.locatew(forms::kSummaryWindow, row - 3, col - 5);
    kit.printw(forms::kSummaryWindow, text);
  };
  const char* boundary = p.ibtype(k) == 0   ? " no boundary"
                         : p.ibtype(k) == 1 ? " stream boundary"
                                            : " barrier boundary";
  const char* zone = p.iczopt(k) == 0   ? " steady-state"
                     : p.iczopt(k) == 1 ? " hybrid"
                                        : " time-related";
  put(4, 54, forms::number_text(k));
  put(6, 52, forms::written("(F10.0," + length + ")", p.xw(k)));
  put(7, 52, forms::written("(F10.0," + length + ")", p.yw(k)));
  put(8, 52, forms::written(metric ? "(F10.0,' m**3/d')" : "(F10.0,' ft**3/d')", p.qw(k)));
  put(9, 52, forms::written(metric ? "(F10.0,' m**2/d')" : "(F10.0,' ft**2/d')", p.transm(k)));
  put(10, 52, forms::written(metric ? "(F10.6,' m/m')" : "(F10.6,' ft/ft')", p.gradt(k)));
  put(11, 52, forms::written("(F10.2,' degrees')", p.angle(k)));
  put(12, 52, forms::written("(F8.2,' dimensionless')", p.poros(k)));
  put(13, 52, forms::written("(F10.0," + length + ")", p.thick(k)));
  put(14, 52, boundary);
  put(15, 52, forms::written("(F10.0," + length + ")", p.dist(k)));
  put(16, 52, forms::written("(F10.2,' degrees')", p.orient(k)));
  put(17, 52, zone);
  // A steady-state zone has no travel time, so the stored ttime, perhaps left from another type,
  // is not shown.
  put(18, 52,
      p.iczopt(k) == 0 ? std::string(" not applicable")
                       : forms::written("(F10.0,' days')", p.ttime(k)));
  put(19, 52, forms::written("(I10)", p.npath(k)));
  kit.anykey();
}

}  // namespace pretb
