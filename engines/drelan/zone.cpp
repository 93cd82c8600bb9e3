/*
 * Turns a problem and one set of drawn values into a traced capture-zone outline. Setup fixes the
 * geometry and tracer options, take loads the values for a run, and siaqxa clears the zone
 * counters and traces, so they must be called in that order. All three work on the same well
 * block.
 */
#include "engines/drelan/zone.h"

#include <cmath>

namespace drelan {

void Tracing::setup(kit::Kit* kit, const Problem& p, std::ostream* report) {
  // With the angle at 90 degrees, orient wraps from -90 to 270 and flowan becomes -180; at 270
  // they are 90 and +180.
  float orient = p.angle - tubra::kPi;
  if (orient < 0) orient += tubra::kTwoPi;
  float angle = p.angle;
  if (angle < 0) angle += tubra::kTwoPi;
  const float flowan = angle - orient;
  const float c = std::cos(orient), s = std::sin(orient);
  const float cx[4] = {p.xmin, p.xmax, p.xmin, p.xmax};
  const float cy[4] = {p.ymin, p.ymax, p.ymax, p.ymin};
  tubra::Limits local;
  for (int i = 0; i < 4; ++i) {
    const float xl = c * (cx[i] - p.xw) + s * (cy[i] - p.yw);
    const float yl = -s * (cx[i] - p.xw) + c * (cy[i] - p.yw);
    if (i == 0 || xl < local.xmin) local.xmin = xl;
    if (i == 0 || xl > local.xmax) local.xmax = xl;
    if (i == 0 || yl < local.ymin) local.ymin = yl;
    if (i == 0 || yl > local.ymax) local.ymax = yl;
  }

  // This discards the whole block, npath included, so a path count must be set after setup.
  well = tubra::Well{};
  well.xw = p.xw;
  well.yw = p.yw;
  well.dist = 0;
  well.ibtype = 0;
  well.qparm = 0;
  well.dlmax = p.dlmax;
  well.ttime = p.ttime;
  well.iczopt = 2;  // every zone is time-related, as the report says
  well.iplot = 0;
  well.orient = orient;
  well.flowan = flowan;
  zone.local = local;
  zone.user = tubra::Limits{p.xmin, p.xmax, p.ymin, p.ymax};

  tracer = tubra::Tracer{};
  tracer.kit = kit;
  tracer.program = "DRELAN";
  tracer.start_radius = p.rw;
  tracer.stag_stop = 2.0f * p.rw;
  tracer.to_user = false;
  tracer.check_on_screen = false;
  tracer.always_refine = true;
  tracer.report = report;
  leaky.flowan = flowan;
  leaky.kprim = leaky.bprim = 0;
  if (p.iaqtyp == 1) {
    // The lambda holds this object's address, so the object must not move afterwards; it reads
    // factors at each call and so follows every take.
    tracer.velocity = [this](float x, float y, float& vx, float& vy) {
      lconvel(factors, x, y, vx, vy);
    };
  }
}

void Tracing::take(const ParameterSet& set) {
  well.qw = set.qw;
  well.u = set.u;
  well.thick = set.thick;
  well.poros = set.poros;
  well.condkx = set.condkx;
  leaky.qw = set.qw;
  leaky.thick = set.thick;
  leaky.poros = set.poros;
  leaky.transm = set.transm;
  leaky.gradt = set.gradt;
  leaky.kprim = set.kprim;
  leaky.bprim = set.bprim;
  factors = leaky_factors(leaky);
  tubra::flow_constants(well);
}

void Tracing::siaqxa() {
  zone.maxpts = tubra::kMaxPts;
  zone.ncap = 0;
  zone.strhit = 0;
  zone.nout = 0;
  // With qw 1000 and u 0.2 this gives about 795.8; without ambient flow the division is skipped
  // and the earlier value stays.
  if (well.u > 0) xscale = well.qw / (2.0f * tubra::kPi * well.u);
  if (well.npath <= 1) well.npath = 20;
  if (well.npath >= 1)
    tubra::bktrak(tracer, well, zone, xscale, tubra::kMaxPts, tubra::Backtrack::Pathlines);
}

}  // namespace drelan
