// The start points of the forward and reverse pathlines.
#include "editors/prelx/editor.h"
#include "forms/start_points.h"

namespace prelx {

namespace {
constexpr int kHelp = 9;
}  // namespace

void Editor::fortrak() {
  const forms::StartPointScreen screen{forms::Tracking::Forward, kHelp, 10, &p.ifwd};
  forms::start_points(forms, screen, {p.xmin, p.xmax, p.ymin, p.ymax}, oldprb,
                      {p.nfwd, p.xfwd, p.yfwd});
}

void Editor::baktrak() {
  // The reverse screen reads 12 characters from each coordinate field.
  const forms::StartPointScreen screen{forms::Tracking::Reverse, kHelp, 12, &p.irev};
  forms::start_points(forms, screen, {p.xmin, p.xmax, p.ymin, p.ymax}, oldprb,
                      {p.nrev, p.xrev, p.yrev});
}

}  // namespace prelx
