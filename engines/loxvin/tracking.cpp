// Tracing one pathline: checked steps along the analytical velocity (and in the grid elements
// next to a well), cell steps with the exact in-cell solution elsewhere on the grid, and the stop
// conditions: capture, stagnation, the study area's edge, the time limit and the point limit.
#include <algorithm>
#include <cmath>

#include "engines/loxvin/engine.h"

namespace loxvin {
namespace {

void measure(Run& r, int iel) {
  const Grid& g = *r.g;
  r.t.dxel = g.xnod(g.nodel(iel, 3)) - g.xnod(g.nodel(iel, 1));
  r.t.dyel = g.ynod(g.nodel(iel, 3)) - g.ynod(g.nodel(iel, 1));
}

bool touches_well_node(const Run& r, int iel) {
  const Grid& g = *r.g;
  for (int k = 1; k <= 4; ++k)
    if (g.idcode(g.nodel(iel, k)) == 1) return true;
  return false;
}

// Velocity of a checked step at a point away from the start. The grid's cell velocities are
// already reversed for reverse tracking, so only the analytical velocity takes the direction.
void velocity_at(Run& r, float x, float y, float& vx, float& vy) {
  if (r.p.ivgen == 1) {
    analytic_velocity(r, x, y, vx, vy);
    vx *= static_cast<float>(r.t.idir);
    vy *= static_cast<float>(r.t.idir);
    return;
  }
  const int before = r.t.ielno;
  pliden(r, x, y);
  if (r.t.ielno != before) measure(r, r.t.ielno);
  vintq(r, x, y, r.t.ielno, vx, vy);
}

float length(float x, float y) { return std::sqrt(x * x + y * y); }

// Fraction of the step from a to c at which the coordinate reaches the edge.
float fraction_to(float edge, float a, float c) {
  if (c == a) return 0;
  return std::clamp((edge - a) / (c - a), 0.0f, 1.0f);
}

void append(Run& r, int& np, float x, float y) {
  ++np;
  r.t.xp(np) = x;
  r.t.yp(np) = y;
}

}  // namespace

// One checked step from the current point. False when the particle cannot move at all (no
// velocity there): the pathline has come to rest and ends without a new point.
bool pcheck(Run& r, float& xn, float& yn, float& vx, float& vy) {
  const Problem& p = r.p;
  Tracking& t = r.t;
  const float xc = t.xc, yc = t.yc;
  float dl0 = 0;
  if (p.ivgen == 1) {
    dl0 = p.dlmax;
    t.dxel = 0.01f * (p.xmax - p.xmin);
    t.dyel = 0.01f * (p.ymax - p.ymin);
    analytic_velocity(r, xc, yc, vx, vy);
    vx *= static_cast<float>(t.idir);
    vy *= static_cast<float>(t.idir);
  } else {
    measure(r, t.ielno);
    vintq(r, xc, yc, t.ielno, vx, vy);
    dl0 = std::min(t.dxel, t.dyel) / static_cast<float>(r.step_divisor);
  }
  const float speed = length(vx, vy);
  if (!(speed > 0) || !std::isfinite(speed) || t.dewatered) {
    t.ihalt = true;
    t.dt = 0;
    xn = xc;
    yn = yc;
    return false;
  }
  float dl = dl0;
  t.dt = dl / speed;
  float d1x = t.dt * vx, d1y = t.dt * vy;
  float px = xc + d1x, py = yc + d1y;

  float v2x, v2y;
  velocity_at(r, px, py, v2x, v2y);
  const float qx = px + t.dt * v2x, qy = py + t.dt * v2y;
  int iconv = length(qx - xc, qy - yc) < length(d1x, d1y) ? 1 : 0;
  if (p.ivgen != 1 && iconv == 0) {
    const bool well_element =
        p.ihdata == 1 ? touches_well_node(r, t.ielno) : r.g->idcode(t.ielno) == 1;
    if (well_element) iconv = 2;
  }

  for (int it = 1; it <= 10; ++it) {
    const float mx = (xc + px) / 2, my = (yc + py) / 2;
    float vmx, vmy;
    velocity_at(r, mx, my, vmx, vmy);
    const float dmx = t.dt * vmx, dmy = t.dt * vmy;
    const float ex = dmx - d1x, ey = dmy - d1y;
    const float err = std::sqrt(ex * ex + ey * ey + 1.0e-20f) / dl0;
    if (err <= 0.025f) {
      px = xc + dmx;
      py = yc + dmy;
      break;
    }
    dl /= 2;
    t.dt /= 2;
    d1x /= 2;
    d1y /= 2;
    px = mx;
    py = my;
    if (it == 10) iteration_message(r);
  }
  if (t.dewatered) t.ihalt = true;

  if (iconv >= 1) {
    const float rcap = 0.1f * dl0 / static_cast<float>(iconv * iconv);
    bool searched = false;
    auto capture = [&](float wx, float wy) {
      if (length(px - wx, py - wy) > rcap) return false;
      px = wx;
      py = wy;
      t.ihalt = true;
      return true;
    };
    if (p.npw > 0 && t.idir == 1) {
      searched = true;
      for (int k = 1; k <= p.npw; ++k)
        if (capture(p.pw(k).xw, p.pw(k).yw)) break;
    } else if (p.nrw > 0 && t.idir == -1) {
      searched = true;
      for (int k = 1; k <= p.nrw; ++k)
        if (capture(p.rw(k).xw, p.rw(k).yw)) break;
    }
    if (!searched && dl / (t.dxel + t.dyel) <= 0.005f) t.ihalt = true;
  }
  xn = px;
  yn = py;
  return true;
}

// Stores point np. A step that crossed a side of the study area is cut back to that side, and one
// that passed the time limit back to the limit, both along the step actually taken.
void hltchk(Run& r, int np) {
  const Problem& p = r.p;
  Tracking& t = r.t;
  const float xa = t.xp(np - 1), ya = t.yp(np - 1);
  auto cut = [&](float f) {
    t.dt *= f;
    t.xc = xa + f * (t.xc - xa);
    t.yc = ya + f * (t.yc - ya);
    t.ihalt = true;
  };
  if (t.xc >= p.xmax) {
    cut(fraction_to(p.xmax, xa, t.xc));
    t.xc = p.xmax;
  } else if (t.yc >= p.ymax) {
    cut(fraction_to(p.ymax, ya, t.yc));
    t.yc = p.ymax;
  } else if (t.xc <= p.xmin) {
    cut(fraction_to(p.xmin, xa, t.xc));
    t.xc = p.xmin;
  } else if (t.yc <= p.ymin) {
    cut(fraction_to(p.ymin, ya, t.yc));
    t.yc = p.ymin;
  }
  t.xp(np) = t.xc;
  t.yp(np) = t.yc;
  t.telap += t.dt;
  if (t.telap >= r.tlim) {
    t.ihalt = true;
    t.telap -= t.dt;
    const float rest = r.tlim - t.telap;
    const float f = t.dt > 0 ? std::clamp(rest / t.dt, 0.0f, 1.0f) : 0.0f;
    t.dt = rest;
    t.xp(np) = xa + f * (t.xc - xa);
    t.yp(np) = ya + f * (t.yc - ya);
  }
}

namespace {

// Lets Ctrl-Break end the run, before every 64th step (the poll reads a clock).
void poll_break(Run& r) {
  if ((++r.t.polls & 63) == 0) r.kit.poll_break();
}

// A checked step from the current point, stored as point np + 1 by the halt test. False when the
// particle cannot move (the pathline ends without a new point).
bool checked_step(Run& r, int& np) {
  Tracking& t = r.t;
  float xn, yn, vx, vy;
  if (!pcheck(r, xn, yn, vx, vy)) return false;
  ++t.steps;
  t.xc = xn;
  t.yc = yn;
  ++np;
  hltchk(r, np);
  return true;
}

// A pathline of the semi-analytical option: checked steps only.
void analytic_pathline(Run& r, int& np, int& limit) {
  for (int it = 1; it <= r.maxpts - 1; ++it) {
    poll_break(r);
    if (!checked_step(r, np) || r.t.ihalt) break;
    if (np >= r.maxpts) {
      limit = 1;
      break;
    }
  }
}

// A cell step from the current point: the exit point, after two intermediate points when the
// step moved the particle far enough to be drawn. True when the pathline ends there.
bool cell_step(Run& r, int& np) {
  const Problem& p = r.p;
  Tracking& t = r.t;
  float xe, ye;
  int ieln = t.ielno, istop = 0;
  ptram(r, t.xc, t.yc, xe, ye, t.ielno, 2, ieln, r.tlim, t.telap, istop, p.nrows - 1);
  ++t.steps;
  const float dx = xe - t.xp(np), dy = ye - t.yp(np);
  t.xc = xe;
  t.yc = ye;
  t.ielno = ieln;
  t.xlast = p.xmin + 0.01f;
  t.ylast = p.ymin + 0.01f;
  t.icol = t.irow = 2;
  // The search box follows the element the particle goes on in, so that a later search never
  // tests a point against a box that belongs to another element.
  set_search_box(r, ieln, 0.01f, 0.01f);
  if (length(dx, dy) >= 0.01f * std::min(t.dxel, t.dyel)) {
    // A jump to a sink cell's centre has no intermediate points; near the point limit the exit
    // point is kept and the intermediate points are dropped.
    if (!t.sink_jump && np + 3 <= r.maxpts) {
      append(r, np, t.xint(1), t.yint(1));
      append(r, np, t.xint(2), t.yint(2));
    }
    if (np < r.maxpts) append(r, np, xe, ye);
  }
  return istop == 1;
}

// A pathline of the numerical option: checked steps in the elements at a well node (heads at
// nodes), cell steps elsewhere. The element search starts again after a checked step.
void grid_pathline(Run& r, int& np, int& limit) {
  Tracking& t = r.t;
  pliden(r, t.xc, t.yc);
  bool checked = false;
  for (int it = 1; it <= r.maxpts - 1; ++it) {
    poll_break(r);
    if (checked) {
      seed_search(r);
      pliden(r, t.xc, t.yc);
    }
    checked = r.p.ihdata == 1 && touches_well_node(r, t.ielno);
    const bool ended = checked ? !checked_step(r, np) || t.ihalt : cell_step(r, np);
    if (ended) return;
    if (np >= r.maxpts) {
      limit = 1;
      return;
    }
  }
  limit = 1;  // the step budget ran out before the pathline ended
}

void dewatered_warning(Run& r, int np) {
  float x = r.t.xp(np), y = r.t.yp(np);
  to_user_frame(r, x, y);
  r.out << rec::fmt(
      "(/10X,'WARNING: THE WELLS DEWATER THE AQUIFER AT (',F10.1,',',F10.1,')',/10X,' *** "
      "PATHLINE STOPPED AT ',F10.1,' DAYS')",
      x, y, r.t.telap);
}

}  // namespace

void ptrack(Run& r, int init, int& np, int& limit) {
  Tracking& t = r.t;
  np = 1;
  t.ihalt = false;
  t.dewatered = false;
  if (init == 1) {
    t.xc = t.xs;
    t.yc = t.ys;
    t.xp(1) = t.xs;
    t.yp(1) = t.ys;
    t.telap = 0;
    if (r.p.ivgen != 1) seed_search(r);
  }
  if (r.p.ivgen == 1) {
    analytic_pathline(r, np, limit);
  } else {
    grid_pathline(r, np, limit);
  }
  if (t.dewatered) dewatered_warning(r, np);
  t.np = np;
}

}  // namespace loxvin
