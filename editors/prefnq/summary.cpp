// The problem summary of the control menu and its display of one well.
#include <string>

#include "editors/prefnq/editor.h"
#include "forms/editor.h"

namespace prefnq {

namespace {
// Shows the main values of p on one screen and then, for as long as the user asks, the data of
// single wells. The method summary owns the dialogue: it takes a signed well number, turns it into
// a kind and an index, checks the range and calls dispwel, which draws over the prompt's rows and
// waits for a key. Neither method assigns to p; the number typed lives in summary_number_.
constexpr int kNumberWindow = 301;
// Inner (0, 0) of the summary window is screen (3, 5).
constexpr int kTop = 3, kLeft = 5;

// Inner (15, 25) lands on screen (18, 30). Calls made straight to kit or forms take screen
// positions, so the number field at row 18 stands beside the prompt at inner row 15.
void put_inner(kit::Kit& kit, int row, int col, const std::string& text, int attr = 0) {
  kit::put(kit, {{kTop + row, kLeft + col, text, attr}});
}
}  // namespace

void Editor::summary() {
  // The unit is a quoted literal to be spliced into a format: the thickness in meters is written
  // with (F10.0,' m').
  const std::string length = metric() ? "' m'" : "' ft'";
  kit.setattr(kit::attr::plain);
  kit.clr();
  kit.cursor();
  forms::compose(
      forms, forms::kSummaryWindow,
      {{kTop + 1, kLeft + 7, "                FENQAL PROBLEM SUMMARY", kit::attr::summary},
       {kTop + 3, kLeft + 7, "                    Simulation Option:"},
       {kTop + 4, kLeft + 7, "              Number of Pumping Wells:"},
       {kTop + 5, kLeft + 7, "             Number of Recharge Wells:"},
       {kTop + 6, kLeft + 7, "                       Transmissivity:"},
       {kTop + 7, kLeft + 7, "                   Hydraulic Gradient:"},
       {kTop + 8, kLeft + 7, "                Angle of Ambient Flow:"},
       {kTop + 9, kLeft + 7, "                     Aquifer Porosity:"},
       {kTop + 10, kLeft + 7, "                    Aquifer Thickness:"},
       {kTop + 11, kLeft + 7, "                      Simulation Time:"},
       {kTop + 12, kLeft + 7, "            No. of Capture Zone Times:"}});
  kit.setattr(kit::attr::menu);
  // The entries must stay in the order of the labels above. They are placed by position alone,
  // from inner row 3 to row 12, so a new value needs its label in the same place.
  const std::string values[] = {
      p.lcapz ? " capture zones" : " contaminant fronts",
      forms::written("(I10)", p.npw),
      forms::written("(I10)", p.nrw),
      forms::written(metric() ? "(F10.0,' m**2/d')" : "(F10.0,' ft**2/d')", p.transm),
      forms::written(metric() ? "(F10.6,' m/m')" : "(F10.6,' ft/ft')", p.gradt),
      forms::written("(F10.2,' degrees')", p.angle),
      forms::written("(F8.2,' dimensionless')", p.poros),
      forms::written("(F10.0," + length + ")", p.thick),
      forms::written("(F10.0,' days')", p.tlimit),
      forms::written("(I10)", p.ntime)};
  int row = 3;
  for (const std::string& v : values) put_inner(kit, row++, 47, v);

  kit.beep();
  kit.setattr(kit::attr::menu);
  const auto ask = [this] {
    put_inner(kit, 15, 15, "Would you like to see well parameters? (Y/N)");
  };
  while (forms::summary_answer(kit, ask)) {
    kit.clrpart(kTop + 15, 15, 70);
    put_inner(kit, 15, 25, "Enter well number:");
    kit::put(kit, {{19, 22, "[ + for pumping well, - for recharge well ]", kit::attr::summary}});
    // A navigation key here leaves its flag for the field behind the menu; the number entered
    // last is taken as it stands.
    forms.winred(false, 18, 49, 18, 51, kNumberWindow, 3, 0, summary_number_);
    int n = forms::nint(summary_number_);
    // Zero names no well and ends the whole summary, not just this question.
    if (n == 0) return;
    // The sign must be read before the next line drops it: -3 becomes injection well 3.
    const WellKind kind = n < 0 ? WellKind::Injection : WellKind::Pumping;
    n = n < 0 ? -n : n;
    // The only range check before the tables are read. Zero has left and the sign is gone, so the
    // upper end is all that remains to test.
    if (n > (kind == WellKind::Injection ? p.nrw : p.npw)) {
      kit.beep();
      kit::put(kit, 21, 20, "Well number out of range! press any key...");
      kit.anykey();
      kit.clrrect(19, 20, 21, 70);
    } else {
      dispwel(kind, n);
      // Rows 17 to 22 are the inner rows 14 to 19 that dispwel fills.
      kit.clrrect(17, 10, 22, 70);
    }
  }
}

// Expects n from 1 to the count of its kind and does not check it.
void Editor::dispwel(WellKind kind, int n) {
  const Wells& w = kind == WellKind::Injection ? p.injection : p.pumping;
  const std::string length = metric() ? "' m'" : "' ft'";
  kit.clrrect(17, 15, 19, 70);
  if (kind == WellKind::Injection) {
    put_inner(kit, 14, 20, "RECHARGE WELL #   PARAMETERS", kit::attr::summary);
    // The number goes into the gap after the # sign, which sits one column further right here than
    // in the shorter pumping title.
    put_inner(kit, 14, 35, forms::number_text(n));
  } else {
    put_inner(kit, 14, 20, "PUMPING WELL #   PARAMETERS", kit::attr::summary);
    put_inner(kit, 14, 34, forms::number_text(n));
  }
  kit.setattr(kit::attr::menu);
  put_inner(kit, 15, 28, "    X Coordinate:");
  put_inner(kit, 16, 28, "    Y Coordinate:");
  put_inner(kit, 17, 16,
            kind == WellKind::Injection ? "          Well Recharge Rate:"
                                        : "         Well Discharge Rate:");
  put_inner(kit, 18, 16, "         Number of Pathlines:");
  put_inner(kit, 19, 16, "  Pathline Plotting Interval:");
  put_inner(kit, 15, 47, forms::written("(F10.0," + length + ")", w.xw(n)));
  put_inner(kit, 16, 47, forms::written("(F10.0," + length + ")", w.yw(n)));
  put_inner(kit, 17, 47,
            forms::written(metric() ? "(F10.0,' m**3/d')" : "(F10.0,' ft**3/d')", w.qw(n)));
  put_inner(kit, 18, 47, forms::written("(I10)", w.npath(n)));
  put_inner(kit, 19, 47, forms::written("(I10)", w.iplint(n)));
  // Holds the display until a key is pressed, since the caller clears it on return.
  kit.anykey();
}

}  // namespace prefnq
