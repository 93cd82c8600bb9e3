// The grid screens: the head-plot grid of a semi-analytical problem, and the counts and lines
// of a non-uniform grid, typed or read from a grid-line file.
#include "editors/prelx/editor.h"
#include "forms/grid_lines.h"
#include "records/problem_reader.h"

namespace prelx {

namespace {
forms::GridRefs grid_of(Problem& p) {
  return {p.ncols, p.nrows, p.xgrid, p.ygrid, p.xmin, p.xmax, p.ymin, p.ymax};
}

// LOXVIN's bounds on a grid direction: each line a coordinate, the outer lines a side of the
// study area that can be traced in.
const forms::GridBounds& loxvin_grid() {
  static const forms::GridBounds bounds{
      [](float v) { return rec::magnitude_refusal(v, loxvin::kMaxLength, "GRID"); },
      [](float lo, float hi) { return loxvin::stored_side_refusal(lo, hi); }};
  return bounds;
}

// The line screen of one direction. Left by navigation with a list that LOXVIN would refuse
// (out of order, or narrowed below its least width), the lines get back what they held when the
// screen began, if that was a usable list; the extent follows the outer lines.
void grid_lines(forms::Forms& f, forms::GridAxis axis, int count, forms::GridLineTable& lines,
                float& lo, float& hi, bool shown) {
  const forms::GridLineTable before = lines;
  if (forms::grid_line_screen(f, axis, count, lines, lo, hi, forms::kEditorGrid, shown,
                              loxvin_grid())) {
    return;
  }
  const auto usable = [&](const forms::GridLineTable& t) {
    return forms::grid_lines_valid(count, t, lo, hi, false, loxvin_grid());
  };
  if (!usable(lines) && usable(before)) {
    lines = before;
    lo = lines(1);
    hi = lines(count);
  }
}
}  // namespace

void Editor::hedinfo() {
  // The head-plot grid's counts are held in NCOLS and NROWS.
  forms.hedinfo(p.ncols, p.nrows, p.xref, p.yref, p.href, metric(), oldprb,
                forms::HeadGridLimit::EachCount, within(loxvin::kMaxLength));
}

void Editor::nugrid() { forms::nugrid(forms, p.nrows, p.ncols, p.numsch, oldprb || igrdf == 1); }

void Editor::inxgrd() {
  grid_lines(forms, forms::GridAxis::Columns, p.ncols, p.xgrid, p.xmin, p.xmax,
             oldprb || igrdf == 1);
}

void Editor::inygrd() {
  grid_lines(forms, forms::GridAxis::Rows, p.nrows, p.ygrid, p.ymin, p.ymax, oldprb || igrdf == 1);
}

bool Editor::read_grid_file() {
  return forms::read_grid_file(forms, grdfil, grid_of(p), forms::kEditorGrid, loxvin_grid()) == 0;
}

}  // namespace prelx
