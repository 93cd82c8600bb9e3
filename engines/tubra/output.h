// Writing traced curves: the point lists of the run report and the curve records of the plot
// file, both in the tracer's streams (either may be absent).
#pragma once

#include <span>
#include <string>

#include "engines/tubra/capture.h"

namespace tubra {

// A curve: the record of the plot file and the points of the run report, "(8F10.1)" x, y pairs
// four points a line, formatted once for both.
void write_curve(Tracer& t, std::span<const real> x, std::span<const real> y);
// A free-format report line of a text and a count.
void report_count(Tracer& t, const std::string& text, int count);
void report_text(Tracer& t, const std::string& text);

inline std::span<const real> first(rec::Table<real, kMaxPts>& v, int n) { return v.range(1, n); }

}  // namespace tubra
