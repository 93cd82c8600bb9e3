// Small TUBRA problems for the tests: the problem file text, a backend that keeps each screen a
// key was read on, and a well set up in its local frame as the run driver does it.
#pragma once

#include <cmath>
#include <functional>
#include <numbers>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engines/tubra/capture.h"
#include "engines/tubra/run.h"
#include "records/records.h"
#include "screen/headless.h"

namespace tubra::test {

// Aquifer of the reference cases: T = 500, i = 0.002 (U = 1), B = 10, n = 0.25.
struct WellInput {
  float xw = 0, yw = 0, qw = 500, transm = 500, gradt = 0.002f, angle = 0, poros = 0.25f,
        thick = 10;
  int ibtype = 0;
  float dist = 0, orient = 0;
  int iczopt = 0;
  float ttime = 0;
  int npath = 0, iplot = 0;
};

struct ProblemInput {
  std::string title = "TEST PROBLEM";
  float xmin = -1000, xmax = 500, ymin = -500, ymax = 500, dlmax = 5;
  int iunits = 0, ihcalc = 0;
  std::vector<WellInput> wells;
  int nhrows = 0, nhcols = 0;
  float xref = 0, yref = 0, href = 0;
};

inline std::string sav_text(const ProblemInput& s) {
  std::string title = s.title;
  title.resize(50, ' ');
  std::string t = rec::fmt("(A50)", title);
  t += rec::fmt_stored("(5F10.1,2I5)", s.xmin, s.xmax, s.ymin, s.ymax, s.dlmax, s.iunits, s.ihcalc);
  t += rec::fmt("(I5)", static_cast<int>(s.wells.size()));
  for (const WellInput& w : s.wells) {
    t += rec::fmt_stored("(4F10.1,F10.6,3F10.2)", w.xw, w.yw, w.qw, w.transm, w.gradt, w.angle,
                         w.poros, w.thick);
    t += rec::fmt_stored("(I5,2F10.2)", w.ibtype, w.dist, w.orient);
    t += rec::fmt_stored("(I5,F10.2,2I5)", w.iczopt, w.ttime, w.npath, w.iplot);
  }
  if (s.ihcalc == 1) {
    t += rec::fmt_stored("(2I5,3F10.3)", s.nhrows, s.nhcols, s.xref, s.yref, s.href);
  }
  return t;
}

inline Problem problem_of(const ProblemInput& s) {
  Problem p;
  std::istringstream in(sav_text(s));
  if (!read_problem(in, p).ok()) throw std::runtime_error("unreadable problem");
  for (int k = 1; k <= p.nwells; ++k) p.u(k) = p.gradt(k) * p.transm(k);
  return p;
}

// A backend that keeps the screen shown at every key read.
class RecordingBackend : public kit::HeadlessBackend {
 public:
  std::vector<std::string> screens;
  std::vector<kit::Cells> cells_seen;
  std::optional<kit::Key> read_key(int timeout_ms) override {
    screens.push_back(screen_text());
    cells_seen.push_back(cells());
    return HeadlessBackend::read_key(timeout_ms);
  }
};

// One well of a problem traced in process, with the report and plot text kept.
struct Traced {
  explicit Traced(const ProblemInput& s, int well = 1)
      : problem(problem_of(s)), kit(backend), zone(std::make_unique<Zone>()) {
    tracer.kit = &kit;
    tracer.report = &report;
    tracer.plot = &plot;
    zone->user = {problem.xmin, problem.xmax, problem.ymin, problem.ymax};
    load_well(problem, zone->user, well, w, zone->local);
  }
  void run(int well = 1) { siaqxa(tracer, w, *zone, well); }
  // The user-frame point of a local one.
  void user(float xl, float yl, float& xu, float& yu) const {
    xytran(w.xw, w.yw, w.dist, w.orient, xl, yl, xu, yu);
  }

  Problem problem;
  RecordingBackend backend;
  kit::Kit kit;
  std::unique_ptr<Zone> zone;
  Well w;
  Tracer tracer;
  std::ostringstream report, plot;
};

// Travel time from r0 to r along the upstream axis of a well without boundary.
inline double upstream_time(double q, double u, double nb, double r0, double r) {
  const double l = q / (2 * std::numbers::pi * u);
  return (nb / u) * ((r - r0) - l * std::log((l + r) / (l + r0)));
}
// Travel time from r0 to s along the downstream axis (s below the stagnation distance).
inline double downstream_time(double q, double u, double nb, double r0, double s) {
  const double l = q / (2 * std::numbers::pi * u);
  return (nb / u) * (-(s - r0) - l * std::log((l - s) / (l - r0)));
}
// The root of a rising function on [lo, hi].
inline double solve(const std::function<double(double)>& f, double target, double lo, double hi) {
  for (int i = 0; i < 200; ++i) {
    const double mid = (lo + hi) / 2;
    (f(mid) < target ? lo : hi) = mid;
  }
  return (lo + hi) / 2;
}

}  // namespace tubra::test
