// The PREFNQ editor: the screens that lead the user through a FENQAL problem (general data,
// head-plot grid, aquifer, injection and pumping wells, times, start points), with the control
// menu's summary and help pages, in the editors' frame.
#pragma once

#include <istream>
#include <string>

#include "editors/prefnq/problem.h"
#include "forms/editor_frame.h"
#include "records/problem_reader.h"
#include "screen/kit.h"

namespace prefnq {

enum class WellKind { Injection = 1, Pumping = 2 };

class Editor : public forms::EditorFrame<Problem> {
 public:
  explicit Editor(kit::Kit& kit);

  // The whole run: start-up, the screen sequence, the save; ends the program.
  [[noreturn]] void run();

  // The screens, each leaving the navigation flags as the user left it.
  void fenmen1();
  void fenmen2();
  // One screen per well of the kind (INRWELL, INPWELL); returns at once when there is none.
  void wells(WellKind kind);
  void fenmen4();
  // The forward start points in front mode, the reverse ones in capture-zone mode.
  void start_points();

  // The summary, the display of one well in it, and the help pages of help number n (1 to 6).
  void summary() override;
  void dispwel(WellKind kind, int n);
  void help(int n) override;

 private:
  // FENQAL.SAV read at start, with the rules a loaded problem gets; the text it is saved as.
  rec::ReadOutcome load(std::istream& in);
  std::string saved_text();
  bool metric() const { return p.unitcd == 1; }
  // The pathline count and plotting interval of well k, asked in the traced group only.
  bool well_counts(bool lclr, Wells& w, int k);
  // The number entered last in the summary's well-number field.
  float summary_number_ = 0;
};

}  // namespace prefnq
