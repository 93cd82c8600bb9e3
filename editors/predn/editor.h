// The PREDN editor: the problem, the forms state, and the five screens that lead the user
// through a DRELAN problem (general data, the well, the Monte Carlo run settings, the
// distributions of the uncertain parameters, the capture zone), with the control menu's summary
// and help pages.
#pragma once

#include <string>

#include "editors/predn/problem.h"
#include "forms/editor_frame.h"
#include "screen/kit.h"

namespace predn {

class Editor : public forms::EditorFrame<Problem> {
 public:
  explicit Editor(kit::Kit& kit);

  // The whole run: start-up, the screen sequence, the save; ends the program.
  [[noreturn]] void run();

  // The screens, each leaving the navigation flags as the user left it.
  void tbmen0();
  void tbmen1();
  void dnpar();
  void vardist();
  void tbmen3();

  // The problem summary, and the distribution of parameter k below it.
  void sumry();
  void dispar(int k);
  // The help pages of help number n (1 to 6).
  void help(int n) override;
  void summary() override { sumry(); }

 private:
  // The distribution screen's steps for slot j: the type menu (false when the screen is left),
  // the fields of the chosen type, the empirical table.
  int choose_type(int j, bool lclr);
  bool edit_type_fields(int j, bool lclr);
  bool edit_statistics(int j, bool lclr);
  bool edit_table(int j, bool lclr);
  bool percentile_field(bool lclr, int i);
};

// The check of slot j's distribution as DRELAN will read it back from its fields: empty when
// it can give a value the parameter accepts, else the reason (as DRELAN's refusal states it).
std::string distribution_refusal(const Problem& p, int j);

}  // namespace predn
