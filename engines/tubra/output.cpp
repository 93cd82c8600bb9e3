#include "engines/tubra/output.h"

#include "engines/common/plot_records.h"
#include "records/records.h"

namespace tubra {

std::string points_text(std::span<const real> x, std::span<const real> y) {
  rec::Items items;
  for (std::size_t i = 0; i < x.size() && i < y.size(); ++i) items.add(x[i]).add(y[i]);
  return rec::format("(8F10.1)", items);
}

void plot_curve(Tracer& t, std::span<const real> x, std::span<const real> y) {
  if (t.plot) plot::write_curve(*t.plot, x, y);
}

void report_points(Tracer& t, std::span<const real> x, std::span<const real> y) {
  if (t.report) *t.report << points_text(x, y);
}

void report_count(Tracer& t, const std::string& text, int count) {
  if (t.report) *t.report << rec::FreeRecord().text(text).integer(count).str();
}

void report_text(Tracer& t, const std::string& text) {
  if (t.report) *t.report << rec::FreeRecord().text(text).str();
}

}  // namespace tubra
