// The grid screens: the head-plot grid of a semi-analytical problem, and the counts and lines
// of a non-uniform grid, typed or read from a grid-line file.
#include "editors/prelx/editor.h"
#include "forms/grid_lines.h"

namespace prelx {

namespace {
forms::GridRefs grid_of(Problem& p) {
  return {p.ncols, p.nrows, p.xgrid, p.ygrid, p.xmin, p.xmax, p.ymin, p.ymax};
}
}  // namespace

void Editor::hedinfo() {
  // The head-plot grid's counts are held in NCOLS and NROWS.
  forms.hedinfo(p.ncols, p.nrows, p.xref, p.yref, p.href, metric(), oldprb,
                forms::HeadGridLimit::EachCount);
}

void Editor::nugrid() { forms::nugrid(forms, p.nrows, p.ncols, p.numsch, oldprb || igrdf == 1); }

void Editor::inxgrd() {
  forms::grid_line_screen(forms, forms::GridAxis::Columns, p.ncols, p.xgrid, p.xmin, p.xmax,
                          forms::kEditorGrid, oldprb || igrdf == 1);
}

void Editor::inygrd() {
  forms::grid_line_screen(forms, forms::GridAxis::Rows, p.nrows, p.ygrid, p.ymin, p.ymax,
                          forms::kEditorGrid, oldprb || igrdf == 1);
}

bool Editor::read_grid_file() {
  return forms::read_grid_file(forms, p.grdfil, grid_of(p), forms::kEditorGrid) == 0;
}

}  // namespace prelx
