/*
 * Formats the tracer's report lines and curve records, testing each stream pointer on its own so
 * that a tracer without files can run the same code.
 */
#include "engines/tubra/output.h"

#include "engines/common/plot_records.h"
#include "records/records.h"

namespace tubra {

void write_curve(Tracer& t, std::span<const real> x, std::span<const real> y) {
  // With neither stream present, the costly formatting of points is skipped.
  if (!t.plot && !t.report) return;
  const std::string points = plot::curve_points(x, y);
  if (t.plot) plot::write_curve(*t.plot, x.size(), points);
  if (t.report) *t.report << points;
}

void report_count(Tracer& t, const std::string& text, int count) {
  if (t.report) *t.report << rec::FreeRecord().text(text).integer(count).str();
}

void report_text(Tracer& t, const std::string& text) {
  if (t.report) *t.report << rec::FreeRecord().text(text).str();
}

}  // namespace tubra
