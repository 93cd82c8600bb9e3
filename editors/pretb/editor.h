// The PRETB editor: the problem, the forms state, and the screens that lead the user through a
// TUBRA problem (general data, head-plot grid, and per well its aquifer, boundary and
// capture-zone screens), with the control menu's summary and help pages.
#pragma once

#include "editors/pretb/problem.h"
#include "forms/editor_frame.h"
#include "screen/kit.h"

namespace pretb {

class Editor : public forms::EditorFrame<Problem> {
 public:
  explicit Editor(kit::Kit& kit);

  // The whole run: start-up, the screen sequence, the save; ends the program.
  [[noreturn]] void run();

  // The screens, each leaving the navigation flags as the user left it.
  void tbmen0();
  void tbmen1(int k);
  void tbmen2(int k);
  void tbmen3(int k);

  // The summary of well k, and the choice of well that (S)UMMARY makes first.
  void sumry(int k);
  void summary() override;
  // The three help pages of help number n (1 to 4).
  void help(int n) override;

 private:
  // The steps of the capture-zone screen; each returns false when navigation left it.
  void draw_zone_screen(int k, bool lclr);
  bool zone_type_and_time(int k, bool lclr);
  bool zone_type_accepted(int k, int type);
  bool travel_time(int k, bool lclr);
  bool hybrid_time_long_enough(int k) const;
  bool zone_pathlines(int k, bool lclr);
};

}  // namespace pretb
