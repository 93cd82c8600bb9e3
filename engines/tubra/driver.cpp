// The run driver: each well's local frame and capture zone, one well after the other.
#include <algorithm>
#include <cmath>

#include "engines/common/plot_records.h"
#include "engines/tubra/run.h"
#include "records/records.h"

namespace tubra {

namespace {

// An angle in [0, 2 pi); values already there stay as they are.
real reduce_angle(real a) {
  if (a < 0 || a >= kTwoPi) {
    a = std::fmod(a, kTwoPi);
    if (a < 0) a += kTwoPi;
  }
  return a;
}

}  // namespace

Run::Run(kit::Kit& k) : kit(k), zone(std::make_unique<Zone>()) {
  tracer.kit = &kit;
  tracer.report = &report;
  tracer.plot = &plot;
  tracer.on_abort = [this] {
    report.close();
    plot.close();
  };
}

void load_well(const Problem& p, const Limits& user, int i, Well& w, Limits& local) {
  w = Well{};
  w.ttime = p.ttime(i);
  w.iczopt = p.iczopt(i);
  w.xw = p.xw(i);
  w.yw = p.yw(i);
  w.qw = p.qw(i);
  w.u = p.u(i);
  w.dist = p.dist(i);
  w.thick = p.thick(i);
  w.poros = p.poros(i);
  w.npath = p.npath(i);
  w.ibtype = p.ibtype(i);
  w.iplot = p.iplot(i);
  w.dlmax = p.dlmax;
  // Angles of any size are taken modulo a full turn, so 450 degrees acts as 90.
  w.orient = reduce_angle(p.orient(i));
  const real a = reduce_angle(p.angle(i));
  w.flowan = a - w.orient;
  if (w.flowan < 0) w.flowan += kTwoPi;
  w.condkx = p.transm(i) / p.thick(i);

  // The well's local frame, and the study area's bounding box in it.
  const real c = std::cos(w.orient), s = std::sin(w.orient);
  const real x0 = w.xw - w.dist * c, y0 = w.yw - w.dist * s;
  const real cx[4] = {user.xmin, user.xmax, user.xmin, user.xmax};
  const real cy[4] = {user.ymin, user.ymax, user.ymax, user.ymin};
  for (int k = 0; k < 4; ++k) {
    const real lx = c * (cx[k] - x0) + s * (cy[k] - y0);
    const real ly = -s * (cx[k] - x0) + c * (cy[k] - y0);
    if (k == 0) {
      local = {lx, lx, ly, ly};
    } else {
      local.xmin = std::min(local.xmin, lx);
      local.xmax = std::max(local.xmax, lx);
      local.ymin = std::min(local.ymin, ly);
      local.ymax = std::max(local.ymax, ly);
    }
  }
  w.qparm = 0;
  if (w.u > 0 && w.dist > 1e-5f) w.qparm = w.qw / (kPi * w.u * w.dist);
  flow_constants(w);
}

void run_wells(Run& run) {
  Problem& p = run.problem;
  Zone& z = *run.zone;
  run.user = {p.xmin, p.xmax, p.ymin, p.ymax};
  z.user = run.user;
  for (int k = 1; k <= p.nwells; ++k) p.u(k) = p.gradt(k) * p.transm(k);
  plot::write_header(run.plot, p.xmin, p.xmax, p.ymin, p.ymax, p.iunits);

  for (int i = 1; i <= p.nwells; ++i) {
    plot::write_well_label(run.plot, i);
    run.report << rec::fmt("(/5X,'WELL NUMBER',I4)", i);
    load_well(p, run.user, i, run.well, z.local);
    siaqxa(run.tracer, run.well, z, i);
  }
}

}  // namespace tubra
