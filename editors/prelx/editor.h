// The PRELX editor: the problem, the forms state, and the screens that lead the user through a
// LOXVIN problem (the solution option, general data, head-plot grid, grid lines, aquifer and
// zones, times and boundary, wells, start points), with the summaries and help pages of the
// control menu.
#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "editors/prelx/problem.h"
#include "forms/editor.h"
#include "forms/editor_frame.h"
#include "forms/forms.h"
#include "screen/kit.h"

namespace prelx {

// A label of a summary page at an inner row of window 107, and the value shown beside it.
struct SummaryRow {
  int row;
  const char* label;
  std::string value;
};

class Editor : public forms::EditorFrame<Problem> {
 public:
  explicit Editor(kit::Kit& kit);

  // The whole run: start-up, the screen sequence, the save; ends the program.
  [[noreturn]] void run();

  // The screens, each leaving the navigation flags as the user left it.
  void pikmod();
  void piknum();
  void lxmen1();
  void ugrid();
  void lxmen3();
  void lxmen4();
  void strip();
  void zonred();
  void nugrid();
  void inxgrd();
  void inygrd();
  void hedinfo();
  void inpwell();
  void inrwell();
  void fortrak();
  void baktrak();

  // The summary of (S)UMMARY: the semi-analytical or the numerical one, then any well.
  void summary() override;
  void sumrya();
  void sumryb();
  void dispwel(int iwt, int k);
  // The help pages of help number n (1 to 10).
  void help(int n) override;

  int isol = 0;   // the solution option: 0 not chosen yet, 1 semi-analytical, 2 numerical
  int igrdf = 0;  // 1 when the grid lines were read from a grid-line file
  std::string grdfil = std::string(kNameLength, ' ');  // the grid-line file's name

 private:
  // After a file that held a problem was read: the solution option it gives, and what it would
  // be saved as if the read failed.
  void loaded();
  // The text of the save, or none while a file that failed to load is left as it was read.
  std::optional<std::string> save_text();
  bool read_ok_ = false;  // the problem file was read whole
  // The text the problem read from a file that failed to load would be saved as: while the
  // session leaves it so, the save keeps the file on disk as it is.
  std::optional<std::string> unread_text_;

  bool semi() const { return p.ivgen == 1; }
  bool metric() const { return p.iunits == 0; }

  // LXMEN1's parts: the head file and the grid-line file of a numerical problem.
  bool head_file(bool lclr);
  bool grid_file(bool lclr);
  bool read_grid_file();
  // A choice of 1 or 2 on an option screen; false when the screen was left by navigation.
  bool option_choice(bool lclr, int shown, int& choice);
  // A Y/N field; false when left by navigation.
  bool yes_no(int row, int col, int& flag);
  // A real field's check by LOXVIN's bounds of its quantity: a value beyond `max`, or not zero
  // and below `min`, is refused with the engine's reason on rows 19 and 20.
  std::function<bool(float)> within(float max, float min = 0);
  void refuse_bound(const std::string& why);
  // The minimum and maximum fields of one side of the study area (rows row and row + 1): the
  // maximum above the minimum (`order` says so), then both within LOXVIN's bounds and the side
  // wide enough to trace in; on the side the strip aquifer spans (`strip_side`), the strip no
  // wider than LOXVIN takes. Left by navigation after a refusal, both keep their old values.
  bool study_side(bool lclr, int row, float& lo, float& hi, const kit::Text& order,
                  bool strip_side);
  // Why LOXVIN would refuse the strip of option `ibcode` (1 to 4 across y, 5 to 8 across x) over
  // the study area as it stands: its width beyond the engine's bound. Empty when the engine
  // takes it, and when the problem saves no strip.
  std::string strip_refusal(int ibcode) const;
  // The x and y of one well, within the study area.
  bool well_place(bool lclr, float& x, float& y, int y_message_col);
  bool radius_of_influence(bool lclr, int k);
  void drawdown_caution(int k);
  bool aquifer_fields(bool lclr);
  bool boundary(bool lclr, int type);
  bool zone_geometry(bool lclr, int k);
  bool zone_properties(bool lclr, int k);
  void summary_page(const char* title, bool title_inside, const std::vector<SummaryRow>& rows);
  void summary_wells();
  float summary_well_ = 0;  // the number entered last in the summaries' well field

  // A number banner: window `win` over one row, composed off screen with its text.
  void banner(int win, int row, int c1, int c2, const char* text);
  // One help page under the title "LOXVIN  HELP"; false when the user left the help with Esc.
  bool help_page(const std::vector<std::string>& lines, bool last,
                 const std::function<void()>& extra = {});
};

}  // namespace prelx
