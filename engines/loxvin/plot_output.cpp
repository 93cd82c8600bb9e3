// ZORP.PLT records of the engine: the plot header, the path labels, the well labels and the
// pathline curves, all in the user's frame.
#include <span>
#include <string>

#include "engines/common/plot_records.h"
#include "engines/loxvin/engine.h"

namespace loxvin {

void plot_header(Run& r) {
  plot::write_header(r.plt, r.p.xmin, r.p.xmax, r.p.ymin, r.p.ymax, r.p.iunits);
}

void plot_label(Run& r, std::string_view text) { plot::write_text_label(r.plt, text); }

void plot_well_label(Run& r, int well) { plot::write_well_label(r.plt, well); }

// The report lists most pathlines in the plot file's own records: they are formatted once for
// both.
std::string plot_curve(Run& r, int np) {
  std::string points = plot::curve_points(std::span<const float>(r.t.xp.range(1, np)),
                                          std::span<const float>(r.t.yp.range(1, np)));
  plot::write_curve(r.plt, static_cast<std::size_t>(np), points);
  return points;
}

}  // namespace loxvin
