// Fixed-step tracking: the midpoint correction of one step, dividing streamlines and the
// point-limit warning.
#include <cmath>

#include "engines/tubra/capture.h"
#include "engines/tubra/step_clip.h"
#include "records/records.h"

namespace tubra {

namespace {
constexpr real kCheckTolerance = 0.05f;
constexpr int kCheckHalvings = 20;
}  // namespace

void check(Tracer& t, const Well& w, real& dt, real& dl, real x, real y, real& xn, real& yn,
           real& dx, real& dy, int dir) {
  for (int iter = 1; iter <= kCheckHalvings; ++iter) {
    const real xm = (x + xn) / 2.0f;
    const real ym = (y + yn) / 2.0f;
    real vxm, vym;
    velocity(t, w, xm, ym, vxm, vym);
    const real dxc = dt * vxm * dir;
    const real dyc = dt * vym * dir;
    const real err =
        std::sqrt((dxc - dx) * (dxc - dx) + (dyc - dy) * (dyc - dy) + 1.0e-20f) / w.dlmax;
    if (err <= kCheckTolerance) {
      xn = x + dxc;
      yn = y + dyc;
      return;
    }
    dl /= 2.0f;
    dt /= 2.0f;
    dx /= 2.0f;
    dy /= 2.0f;
    xn = xm;
    yn = ym;
  }
  if (t.check_on_screen && t.kit) {
    t.kit->console(rec::fmt(
        "(' MAXIMUM ITERATIONS REACHED IN CHECK: DECREASE STEP SIZE AND CLOSELY',/' CHECK INPUT "
        "DATA FOR ERRONEOUS VALUES'//,' press any key...')"));
  }
  if (t.report) {
    *t.report << rec::fmt(
        "(' MAXIMUM ITERATIONS REACHED IN CHECK: DECREASE STEP SIZE AND CLOSELY',/' CHECK INPUT "
        "DATA FOR ERRONEOUS VALUES'/)");
  }
  if (t.check_on_screen && t.kit) t.kit->anykey();
}

bool fixed_step(Tracer& t, const Well& w, int dir, real& x, real& y, real& dl, Step& step) {
  real vx, vy;
  velocity(t, w, x, y, vx, vy);
  const real speed = std::sqrt(vx * vx + vy * vy);
  if (!(speed > 0) || !std::isfinite(speed)) return false;
  real dt = dl / speed;
  real dx = dir * vx * dt;
  real dy = dir * vy * dt;
  real xn = x + dx, yn = y + dy;
  check(t, w, dt, dl, x, y, xn, yn, dx, dy, dir);
  dl = std::fmin(w.dlmax, 2.0f * dl);
  step = Step{x, y, xn, yn, dir * vx, dir * vy, dt};
  x = xn;
  y = yn;
  return true;
}

namespace {

// A step that reached the boundary (the local y axis) ends there; the point joins the
// stream-boundary points, and a stream is marked as hit.
bool boundary_hit(const Well& w, Zone& z, const Step& step, real& x, real& y, real& dt) {
  if (!(w.dist > 1e-5f && x <= 0)) return false;
  clip_x_to(step, 0.0f, x, y, dt);
  if (z.nbnd < kBoundPts) {
    ++z.nbnd;
    z.xbnd(z.nbnd) = 0;
    z.ybnd(z.nbnd) = y;
  }
  if (w.ibtype == 1) z.strhit = 1;
  return true;
}

// Arrival at the well: the well becomes the last point (in place of the last one when the line
// is full).
bool well_arrival(const Well& w, Line& line, int& np, int maxpts, real x, real y, real dl) {
  if (!(std::hypot(x - w.dist, y) < dl)) return false;
  if (np < maxpts) ++np;
  line.x(np) = w.dist;
  line.y(np) = 0;
  return true;
}

// A hybrid zone's streamline traced against the flow ends at the capping circle of radius
// RTMSLA round the well: beyond it, or where its last step crossed it (a capping point).
bool capping_crossing(const Well& w, Zone& z, const Line& line, int np, const Step& step) {
  const real x1 = line.x(np - 1) - w.dist, y1 = line.y(np - 1);
  const real r1 = std::hypot(x1, y1);
  const real r2 = std::hypot(line.x(np) - w.dist, line.y(np));
  const real rt = z.rtmsla;
  if (r1 > rt && r2 > rt) return true;
  if (!((rt - r1) * (rt - r2) <= 0)) return false;
  // The step crossed the capping circle: where the step's line meets it.
  const double norm =
      std::sqrt(static_cast<double>(step.vx) * step.vx + static_cast<double>(step.vy) * step.vy);
  const double ex = step.vx / norm, ey = step.vy / norm;
  const double b = x1 * ex + y1 * ey;
  const double c = static_cast<double>(r1) * r1 - static_cast<double>(rt) * rt;
  double disc = b * b - c;
  if (!(disc >= 0)) return false;
  if (disc < 1.0e-20) disc = 1.0e-20;
  const double tt = -b + std::sqrt(disc);
  if (!(tt > 0)) return false;
  if (z.ncap < kCapPts) {
    ++z.ncap;
    z.xcap(z.ncap) = static_cast<real>(x1 + tt * ex + w.dist);
    z.ycap(z.ncap) = static_cast<real>(y1 + tt * ey);
  }
  return true;
}

}  // namespace

void aktrak(Tracer& t, const Well& w, Zone& z, int nline, int maxpts, int dir, real x0, real y0) {
  Line& line = z.div(nline);
  real x = x0, y = y0;
  line.x(1) = x;
  line.y(1) = y;
  real dl = w.dlmax;
  int np = 1;
  for (int i = 2; i <= maxpts; ++i) {
    poll_break(t);
    if (i >= maxpts) iwarn(t, nline, maxpts, 1);
    Step step;
    if (!fixed_step(t, w, dir, x, y, dl, step)) break;
    real dt = step.dt;
    ++np;
    bool out = clip_to_limits(step, z.local, x, y, dt);
    if (boundary_hit(w, z, step, x, y, dt)) out = true;
    line.x(np) = x;
    line.y(np) = y;
    if (well_arrival(w, line, np, maxpts, x, y, dl)) out = true;
    if (dir == -1 && w.iczopt == 1 && np >= 2 && capping_crossing(w, z, line, np, step)) out = true;
    if (out) break;
  }
  line.n = np;
}

void iwarn(Tracer& t, int nline, int maxpts, int caller) {
  // Tracing driven without a screen (the computations on their own) goes on, as after a key
  // other than Esc.
  if (t.kit == nullptr) return;
  const char* where = caller == 1 ? "IN AKTRAK." : "IN BKTRAK.";
  engine::point_limit_warning(
      *t.kit, t.program,
      rec::fmt(std::string("(6X,'MAXIMUM NUMBER OF ALLOWABLE POINTS (',I4,') EXCEEDED FOR "
                           "PATHLINE NO.',I3,/,6X,'") +
                   where +
                   "  THE CORRESPONDING CAPTURE ZONE WILL BE TRUNCATED "
                   "PREMATURELY.',/,6X,'INCREASE SPATIAL STEP SIZE TO AVOID THIS "
                   "PROBLEM.')",
               maxpts, nline),
      t.on_abort);
}

}  // namespace tubra
