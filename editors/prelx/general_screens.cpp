// The first data screen (title, units, the option's questions and file names) and the study
// area screen (with the step length, or the uniform grid of a numerical problem).
#include "editors/prelx/editor.h"
#include "forms/grid_lines.h"

namespace prelx {

namespace {
// kForm is the number given to compose and clrw for the form's own text; kField is the one passed
// with the input fields and cleared after a refused file name.
constexpr int kForm = 105;
constexpr int kField = 300;

// The whole answer is compared, so an empty string matches neither yes nor no, and yes_no asks
// again instead of taking a blank as N.
bool yes(const std::string& a) { return a == "y" || a == "Y"; }
bool no(const std::string& a) { return a == "n" || a == "N"; }
}  // namespace

// Repeats a one-character field until it holds Y or N in either case. The flag is written only
// then; when the field is left, false is returned and the old flag stays.
bool Editor::yes_no(int row, int col, int& flag) {
  for (;;) {
    std::string ans;
    if (!forms.wincrd(row, col, row, col, kField, 1, 2, ans)) return false;
    if (yes(ans) || no(ans)) {
      flag = yes(ans) ? 1 : 0;
      return true;
    }
    kit.beep();
  }
}

// The head data file must exist; a missing one is refused and the name asked again.
bool Editor::head_file(bool lclr) {
  for (;;) {
    if (!forms.wincrdf(lclr, 14, 45, 14, 74, kField, kNameLength)) return false;
    p.hedfil = forms.fnmbuf;
    if (kit.fexist(p.hedfil)) return true;
    kit.beep();
    kit.clrw(kField);
    kit.setattr(kit::attr::highlight);
    kit::put(kit, {{14, 16, "FILE NOT FOUND!    press any key ..."}});
    kit.anykey();
    // The message starts at column 16 and so overwrites both the label and the start of the name
    // field at column 45. Both are wiped here, and the label must be drawn again before the loop
    // asks for the name.
    kit.clrrect(14, 15, 14, 63);
    kit.setattr(kit::attr::form);
    kit::put(kit, {{14, 15, "    Hydraulic Head Data File:"}, {15, 16, "       F2=directory"}});
  }
}

// The question whether to read the grid lines from a file, and the file's name: a file that
// exists is read at once, and one that is refused brings the question back.
bool Editor::grid_file(bool lclr) {
  for (;;) {
    kit::put(kit, {{17, 15, "  Read Gridline Coordinates From File? (Y/N):"}});
    if (lclr) kit::put(kit, {{17, 62, igrdf == 1 ? "Y" : "N"}});
    if (!yes_no(17, 62, igrdf)) return false;
    // N counts as a finished answer: the counts and lines are then typed on the later grid
    // screens.
    if (igrdf != 1) return true;
    kit::put(kit,
             {{19, 15, "              Grid File Name:"}, {20, 16, "               F2=directory"}});
    if (lclr) {
      kit.locate(19, 45);
      kit.prints(grdfil);
    }
    // Only the name is repeated while the file is missing. Once it exists the inner loop ends, and
    // a failed read goes round the outer loop, where the user can still answer N.
    for (;;) {
      if (!forms.wincrdf(lclr, 19, 45, 19, 74, kField, kNameLength)) return false;
      grdfil = forms.fnmbuf;
      if (kit.fexist(grdfil)) break;
      kit.beep();
      kit.clrw(kField);
      kit.setattr(kit::attr::highlight);
      kit::put(kit, {{19, 16, "FILE NOT FOUND!    press any key ..."}});
      kit.anykey();
      kit.clrrect(19, 15, 19, 63);
      kit.setattr(kit::attr::form);
      kit::put(kit, {{19, 15, "              Grid File Name:"}});
    }
    if (read_grid_file()) return true;
  }
}

// Draws the form, shows the stored values if lclr is set, then runs the fields in order. Each
// field stores straight into the problem, so leaving partway keeps what was entered up to that
// point.
void Editor::lxmen1() {
  forms.hlpnum = 1;
  const bool lclr = forms.begin_screen(oldprb);
  // A loaded problem brings its own grid lines, so the file question starts at N. The later grid
  // screens show stored values when either oldprb or igrdf == 1 holds, so they still appear.
  if (oldprb) igrdf = 0;
  kit.setattr(kit::attr::plain);
  kit.curson();
  kit.clr();
  forms::compose(forms, kForm,
                 {{3, 14, "Run Title:"},
                  {5, 15, "            Units to use for Current Problem:"},
                  {6, 15, "                    0 = meters and days"},
                  {7, 15, "                    1 = feet and days"}});
  kit.setattr(kit::attr::highlight);
  kit::put(kit, {{2, 35, "-- LOXVIN --"}});
  kit.setattr(kit::attr::emphasis);
  kit::put(kit, {{24, 5, "<Enter> = select value   <Esc> = options menu   <F1> = DOS shell"}});
  kit.setattr(kit::attr::form);
  // Both options use rows 9 to 16 for different questions. The labels here, the values shown under
  // lclr and the fields in the loop repeat the same positions and must be moved together.
  if (isol == 1) {
    kit::put(kit, {{9, 15, "                      Aquifer Type Selection:"},
                   {11, 15, "                    0 = confined aquifer"},
                   {12, 15, "                    1 = semi-confined aquifer"},
                   {13, 15, "                    2 = unconfined aquifer"},
                   {15, 15, "          Perform Hydraulic Head Calculation:"},
                   {16, 15, "                        (1 = yes, 0 = no)"}});
  } else {
    kit::put(kit, {{9, 15, "Is a Rectangular Grid with Constant Spacings"},
                   {10, 15, " in the X and Y Directions to be Used? (Y/N):"},
                   {12, 15, "       Are Aquifer Properties Uniform? (Y/N):"},
                   {14, 15, "    Hydraulic Head Data File:"},
                   {15, 15, "       F2=directory"}});
  }
  if (lclr) {
    kit.locate(3, 25);
    kit.prints(p.runttl);
    forms::show_int(kit, 5, 62, p.iunits);
    if (isol == 1) {
      forms::show_int(kit, 9, 62, p.iaqtyp);
      forms::show_int(kit, 15, 62, p.ihcalc);
    } else {
      kit::put(kit, {{10, 62, p.iugrid == 1 ? "Y" : "N"}, {12, 62, p.iuaqfr == 1 ? "Y" : "N"}});
      kit.locate(14, 45);
      kit.prints(p.hedfil);
    }
  }

  // Builds the check for a one-column field, which has no room for a minus sign and a digit, so
  // only the upper bound is tested: with upto(1), 2 beeps and is refused. hi is captured by copy
  // because the returned lambda outlives this call.
  const auto upto = [this](int hi) {
    return [this, hi](int n) {
      if (n <= hi) return true;
      kit.beep();
      return false;
    };
  };
  for (;;) {
    // The title field takes all 50 characters of the title.
    if (!forms.wincrd(3, 25, 3, 74, kField, kTitleLength, 1)) return;
    if (!forms::int_field(forms, lclr, 5, 62, 62, 1, p.iunits, upto(1))) return;
    if (isol == 1) {
      if (!forms::int_field(forms, lclr, 9, 62, 62, 1, p.iaqtyp, upto(2))) return;
      if (!forms::int_field(forms, lclr, 15, 62, 62, 1, p.ihcalc, [](int) { return true; })) return;
      // The field's check takes every number, so a 7 is stored as 1. The head-plot grid screen is
      // entered only when ihcalc is exactly 1 and would be skipped otherwise.
      if (p.ihcalc >= 2) p.ihcalc = 1;
    } else {
      if (!yes_no(10, 62, p.iugrid)) return;
      if (!yes_no(12, 62, p.iuaqfr)) return;
      // The zone screen is skipped for a uniform aquifer, so its single zone is set here.
      if (p.iuaqfr == 1) p.nzones = 1;
      if (!head_file(lclr)) return;
      if (p.iugrid != 1 && !grid_file(lclr)) return;
    }
    // A true result leads through the fields again from the title; false ends the screen.
    if (!forms.change_values()) return;
  }
}

void Editor::ugrid() {
  forms.hlpnum = 2;
  const bool lclr = forms.begin_screen(oldprb);
  kit.clrw(kForm);
  kit.setattr(kit::attr::highlight);
  kit::put(kit, {semi() ? kit::Text{5, 17, "** STUDY AREA BOUNDARIES AND STEP LENGTH **"}
                        : kit::Text{5, 21, "** UNIFORM GRID INPUT PARAMETERS **"}});
  kit.setattr(kit::attr::form);
  if (metric()) {
    kit::put(kit, {{8, 20, "    Minimum X-Coordinate (m):"},
                   {9, 20, "    Maximum X-Coordinate (m):"},
                   {10, 20, "    Minimum Y-Coordinate (m):"},
                   {11, 20, "    Maximum Y-Coordinate (m):"}});
  } else {
    kit::put(kit, {{8, 20, "   Minimum X-Coordinate (ft):"},
                   {9, 20, "   Maximum X-Coordinate (ft):"},
                   {10, 20, "   Minimum Y-Coordinate (ft):"},
                   {11, 20, "   Maximum Y-Coordinate (ft):"}});
  }
  if (semi()) {
    kit::put(kit, {metric() ? kit::Text{15, 16, " Maximum Spatial Step Length (m):"}
                            : kit::Text{15, 16, "Maximum Spatial Step Length (ft):"}});
  } else {
    kit::put(kit, {{13, 20, "    Number of Grid-Line Rows:"},
                   {14, 20, " Number of Grid-Line Columns:"},
                   {16, 20, "       Node Numbering Scheme:"},
                   {17, 16, "0 = nodes numbered along y axis"},
                   {18, 16, "1 = nodes numbered along x axis"}});
    kit.setattr(kit::attr::highlight);
    kit::put(kit, {{16, 51, "< use option 1 if PAVRIK"},
                   {17, 51, "  program was used to"},
                   {18, 51, "  construct head file"}});
    kit.setattr(kit::attr::form);
  }
  if (lclr) {
    forms::show_real(kit, 8, 50, "(F10.1)", p.xmin);
    forms::show_real(kit, 9, 50, "(F10.1)", p.xmax);
    forms::show_real(kit, 10, 50, "(F10.1)", p.ymin);
    forms::show_real(kit, 11, 50, "(F10.1)", p.ymax);
    if (semi()) {
      forms::show_real(kit, 15, 50, "(F10.1)", p.dlmax);
    } else {
      forms::show_int(kit, 13, 50, p.nrows);
      forms::show_int(kit, 14, 50, p.ncols);
      forms::show_int(kit, 16, 50, p.numsch);
    }
  }

  // The x side is asked first, and the y side only once that is accepted. The last argument marks
  // the side that apply_writer_rules later takes stripw from: ibcode 3 gives ymax - ymin, 5 gives
  // xmax - xmin.
  for (;;) {
    // A horizontal strip (options 1 to 4) spans the y side, a vertical one the x side.
    if (!study_side(lclr, 8, p.xmin, p.xmax,
                    {12, 14, "ERROR! XMAX MUST BE GREATER THAN XMIN  press any key..."},
                    p.ibcode >= 5) ||
        !study_side(lclr, 10, p.ymin, p.ymax,
                    {12, 14, "ERROR! YMAX MUST BE GREATER THAN YMIN  press any key..."},
                    p.ibcode >= 1 && p.ibcode <= 4)) {
      return;
    }
    if (semi()) {
      // An empty step length takes the default below.
      const auto step = [this](float v) {
        // The first test lets zero through before the kMinStep bound is applied; a negative entry
        // passes it too and is also replaced.
        return v <= 1.0e-10f || within(loxvin::kMaxLength, loxvin::kMinStep)(v);
      };
      if (!forms::real_field(forms, lclr, 15, 50, 59, 10, 1, p.dlmax, step)) return;
      // The default is worked out from the x side just entered, so this must follow study_side.
      // apply_screen_rules repeats the rule at the save for a session that left before reaching
      // this line.
      if (p.dlmax <= 1.0e-10f) p.dlmax = forms::default_step(p.xmin, p.xmax);
    } else {
      // A loaded problem keeps the numbering its head file was written with.
      if (!oldprb) p.numsch = 0;
      if (!forms::grid_count_field(forms, lclr, 13, 53, p.nrows) ||
          !forms::grid_count_field(forms, lclr, 14, 53, p.ncols)) {
        return;
      }
      // Lines bound one spacing fewer than their count: 0 to 100 with 11 columns gives 100 / 10 =
      // 10. A count of 1 would make the divisor zero, so both counts must be accepted first.
      p.deltax = (p.xmax - p.xmin) / static_cast<float>(p.ncols - 1);
      p.deltay = (p.ymax - p.ymin) / static_cast<float>(p.nrows - 1);
      if (!forms::numbering_field(forms, lclr, 16, p.numsch)) return;
    }
    if (!forms.change_values()) {
      // Nodes are line crossings and elements the cells between them: 5 rows and 8 columns give 40
      // nodes and 4 * 7 = 28 elements. They are set only on this exit, after the last change to
      // the counts.
      p.nnod = p.nrows * p.ncols;
      p.nelem = (p.nrows - 1) * (p.ncols - 1);
      return;
    }
  }
}

}  // namespace prelx
