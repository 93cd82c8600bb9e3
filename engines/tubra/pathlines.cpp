// Backward pathlines from a circle round the well, and the outline of a time-related zone.
#include <algorithm>
#include <cmath>
#include <vector>

#include "engines/tubra/capture.h"
#include "engines/tubra/output.h"
#include "engines/tubra/step_clip.h"

namespace tubra {

namespace {

// True when the distance of (dx, dy) is at most r. The distance is no shorter than either
// component, so the (slow) distance itself is taken only when neither rules it out.
bool near_point(real dx, real dy, real r) {
  if (std::fabs(dx) > r || std::fabs(dy) > r) return false;
  return std::hypot(dx, dy) <= r;
}

// Direction of the point (sx, sy) seen from the well at (dist, 0), in [0, 2 pi).
real direction_from_well(real dist, real sx, real sy) {
  real phi = std::atan2(sy, sx - dist);
  if (phi < 0) phi += kTwoPi;
  return phi;
}

// Start angles of mode 0: evenly spread, the stagnation directions and their neighbours set in,
// then wide gaps filled with two more angles each.
void start_angles(Well& w, Zone& z) {
  const int npath = w.npath;
  for (int i = 1; i <= npath; ++i) z.theta(i) = kTwoPi * static_cast<real>(i - 1) / npath;
  real phi[2] = {0, 0};
  for (int k = 1; k <= z.nstag; ++k) {
    const real sx = z.xstg(k), sy = z.ystg(k);
    phi[k - 1] = direction_from_well(w.dist, sx, sy);
    z.istg(k) = 0;
    // Two pathlines leave no room for a stagnation direction between neighbours.
    if (npath == 2) continue;
    int j = 1;
    for (int i = 2; i <= npath; ++i) {
      if (std::fabs(z.theta(i) - phi[k - 1]) < std::fabs(z.theta(j) - phi[k - 1])) j = i;
    }
    if (j == 1) j = 2;
    if (j == npath) j = npath - 1;
    z.theta(j) = phi[k - 1];
    z.theta(j - 1) = phi[k - 1] - 0.01f * kPi;
    z.theta(j + 1) = phi[k - 1] + 0.01f * kPi;
    z.istg(k) = j;
  }

  std::vector<real> list;
  list.push_back(z.theta(1));
  const real gap = 1.001f * kTwoPi / npath;
  for (int i = 2; i <= npath; ++i) {
    const real g = z.theta(i) - z.theta(i - 1);
    if (g > gap) {
      list.push_back(z.theta(i - 1) + 0.333f * g);
      list.push_back(z.theta(i - 1) + 0.666f * g);
    }
    list.push_back(z.theta(i));
  }
  for (int k = 1; k <= z.nstag; ++k) {
    // No angle left on the direction (two points whose neighbours collide): no refinement.
    z.istg(k) = 0;
    if (npath == 2) continue;
    for (std::size_t i = 0; i < list.size(); ++i) {
      if (std::fabs(list[i] - phi[k - 1]) < 1e-3f) z.istg(k) = static_cast<int>(i) + 1;
    }
  }
  for (std::size_t i = 0; i < list.size(); ++i) z.theta(static_cast<int>(i) + 1) = list[i];
  w.npath = static_cast<int>(list.size());
}

// The well's pathlines: the dimensionless travel time, the stagnation points and the start
// angles.
void prepare_pathlines(Tracer& t, Well& w, Zone& z, real xscale) {
  z.tdfac = kTwoPi * (w.u / w.thick) * (w.u / w.thick) * w.thick / (w.qw * w.poros);
  z.tdim = z.tdfac * w.ttime;
  z.nstag = 0;
  z.nadj = 0;
  if (w.u > 1e-5f) {
    if (closed_form_applies(w)) {
      closed_form_stagnation(w, xscale, z);
    } else {
      stagpt(t, w, z);
    }
  }
  start_angles(w, z);
}

// Start direction of pathline l. The well's pathlines next to a stagnation direction (iflg 1 the
// nearest, 2 the next) get a shorter travel time when the zone reaches far beyond them.
real start_angle(Well& w, const Zone& z, Backtrack mode, int l, real tt0, int& iflg) {
  iflg = 0;
  if (mode == Backtrack::TravelTime) {
    real theta = w.flowan + kPi;
    if (theta > kTwoPi) theta -= kTwoPi;
    return theta;
  }
  if (mode == Backtrack::StreamContribution) return z.thstr;
  w.ttime = tt0;
  for (int k = 1; k <= z.nstag; ++k) {
    if (z.istg(k) < 1) continue;
    if (l == z.istg(k) - 1 || l == z.istg(k) + 1) iflg = 1;
    if (l == z.istg(k) - 2 || l == z.istg(k) + 2) iflg = 2;
  }
  if (z.tdim > kTwoPi) {
    if (iflg == 1) w.ttime = kTwoPi / z.tdfac;
    if (iflg == 2) w.ttime = (z.tdim + kTwoPi) / (2.0f * z.tdfac);
  }
  return z.theta(l);
}

// Traces pathline l against the flow from the start circle in direction theta into z.trk. It
// ends at the study area's limits, at the clip abscissa xlim, near a stagnation point, or at the
// travel time. True when the study area's limits stopped it.
bool trace_pathline(Tracer& t, const Well& w, Zone& z, int l, int maxpts, real xlim, real theta) {
  constexpr int dir = -1;
  Line& trk = z.trk;
  real elapsed = 0;
  real x = w.dist + t.start_radius * std::cos(theta);
  real y = t.start_radius * std::sin(theta);
  trk.x(1) = x;
  trk.y(1) = y;
  real dl = w.dlmax;
  int np = 1;
  bool at_limit = false;
  for (int i = 2; i <= maxpts; ++i) {
    poll_break(t);
    if (i >= maxpts) iwarn(t, l, maxpts, 2);
    Step step;
    if (!fixed_step(t, w, dir, x, y, dl, step)) break;
    real dt = step.dt;
    ++np;
    bool out = false;
    if (clip_to_limits(step, z.local, x, y, dt)) out = at_limit = true;
    if (x <= xlim) {
      clip_x_to(step, xlim, x, y, dt);
      out = true;
    }
    for (int k = 1; k <= z.nstag; ++k) {
      if (near_point(z.xstg(k) - x, z.ystg(k) - y, t.stag_stop)) out = true;
    }
    if (w.iczopt > 0) {
      elapsed += dt;
      if (elapsed >= w.ttime) {
        // The line ends exactly at the travel time, wherever the step was clipped.
        out = true;
        at_limit = false;
        elapsed -= dt;
        x = step.xp + step.vx * (w.ttime - elapsed);
        y = step.yp + step.vy * (w.ttime - elapsed);
      }
    }
    trk.x(np) = x;
    trk.y(np) = y;
    if (out) break;
  }
  trk.n = np;
  return at_limit;
}

// Pathline l of the well (or the stream contribution streamline) in the user's coordinates, its
// end point for the outline, its report and plot records, and the neighbours of a stagnation
// direction for the outline's refinement.
void keep_pathline(Tracer& t, const Well& w, Zone& z, Backtrack mode, int l, int iflg) {
  Line& trk = z.trk;
  const int np = trk.n;
  if (t.to_user) xytran(w.xw, w.yw, w.dist, w.orient, np, trk);
  if (mode == Backtrack::Pathlines) {
    z.xend(l) = trk.x(np);
    z.yend(l) = trk.y(np);
  }
  // Lines kept in the local frame are the tracer's own: nothing of them is written.
  if (t.to_user) {
    if (mode == Backtrack::Pathlines) {
      report_count(t, "STREAMLINE NUMBER ", l);
    } else {
      report_text(t, "STREAM CONTRIBUTION ZONE BOUNDARY STREAMLINE");
    }
    report_count(t, "NUMBER OF POINTS = ", np);
    write_curve(t, first(trk.x, np), first(trk.y, np));
  }
  if (mode == Backtrack::Pathlines && iflg == 1 && z.nadj < kAdjLines) {
    ++z.nadj;
    z.adj(z.nadj) = trk;
  }
}

// The travel-time streamline's end is the hybrid zone's terminal point; a line stopped by the
// study-area limits locates none.
void locate_terminal_point(Tracer& t, const Well& w, Zone& z, bool stopped_at_limits) {
  if (stopped_at_limits) return;
  const Line& trk = z.trk;
  real xu = trk.x(trk.n), yu = trk.y(trk.n);
  if (t.to_user) xytran(w.xw, w.yw, w.dist, w.orient, xu, yu, xu, yu);
  z.xtmsla = xu;
  z.ytmsla = yu;
}

// The outline of a time-related zone through the pathlines' end points, closed on the first,
// refined at the stagnation directions and written when the well's plot flag asks for it.
void time_related_outline(Tracer& t, const Well& w, Zone& z) {
  z.xend(w.npath + 1) = z.xend(1);
  z.yend(w.npath + 1) = z.yend(1);
  z.nout = w.npath + 1;
  if (w.iplot == 1 || t.always_refine) {
    const real wx = t.to_user ? w.xw : w.dist;
    const real wy = t.to_user ? w.yw : 0.0f;
    czintp(z, z.nout, z.nstag, wx, wy);
  }
  if (w.iplot == 1 && t.to_user) {
    report_text(t, " TIME-RELATED CAPTURE ZONE");
    report_count(t, " NUMBER OF POINTS = ", z.nout);
    write_curve(t, z.xend.range(1, z.nout), z.yend.range(1, z.nout));
  }
}

}  // namespace

void bktrak(Tracer& t, Well& w, Zone& z, real xscale, int maxpts, Backtrack mode) {
  const real tt0 = w.ttime;
  if (mode == Backtrack::Pathlines) prepare_pathlines(t, w, z, xscale);
  const real xlim = t.clip_x ? *t.clip_x : (w.dist > 1e-3f ? 0.0f : z.local.xmin);
  bool stopped_at_limits = false;
  for (int l = 1; l <= w.npath; ++l) {
    int iflg = 0;
    const real theta = start_angle(w, z, mode, l, tt0, iflg);
    stopped_at_limits = trace_pathline(t, w, z, l, maxpts, xlim, theta);
    if (mode != Backtrack::TravelTime) keep_pathline(t, w, z, mode, l, iflg);
  }
  if (mode == Backtrack::TravelTime) {
    locate_terminal_point(t, w, z, stopped_at_limits);
  } else if (mode == Backtrack::Pathlines) {
    w.ttime = tt0;
    if (w.iczopt == 2) time_related_outline(t, w, z);
  }
}

void czintp(Zone& z, int& nout, int nstag, real wx, real wy) {
  if (nstag <= 0) return;
  std::vector<real> nx, ny;
  int next_adj = 1;
  auto append = [&](real x, real y) {
    nx.push_back(x);
    ny.push_back(y);
  };
  // First index in 2..last at distance >= rlim from the well, else last.
  auto reach = [&](Line& a, int last, real rlim) {
    for (int j = 2; j <= last; ++j) {
      if (std::hypot(a.x(j) - wx, a.y(j) - wy) >= rlim) return j;
    }
    return last;
  };
  for (int i = 1; i <= nout; ++i) {
    bool at_stag = false;
    for (int k = 1; k <= nstag; ++k) {
      if (z.istg(k) >= 1 && z.istg(k) == i) at_stag = true;
    }
    if (!at_stag || next_adj + 1 > z.nadj) {
      append(z.xend(i), z.yend(i));
      continue;
    }
    // Pathline i stopped at a stagnation point: take the shape from its two neighbours.
    const real ex = z.xend(i), ey = z.yend(i);
    const real rlim = 1.05f * std::hypot(ex - wx, ey - wy);
    Line& a = z.adj(next_adj);
    Line& b = z.adj(next_adj + 1);
    next_adj += 2;

    int last = std::max(1, a.n - 1);
    int j = reach(a, last, rlim);
    int m = last - j + 1;
    int step = std::max(1, m / 10);
    int count = (m + step - 1) / step;
    for (int s = 0; s < count; ++s) append(a.x(last - s * step), a.y(last - s * step));
    if (j < last) append(a.x(j), a.y(j));

    append(ex, ey);

    last = std::max(1, b.n - 1);
    j = reach(b, last, rlim);
    m = last - j + 1;
    step = std::max(1, m / 10);
    count = (m + step - 1) / step;
    if (j < last) append(b.x(j), b.y(j));
    for (int s = 0; s < count; ++s) append(b.x(j + s * step), b.y(j + s * step));
  }
  nout = static_cast<int>(nx.size());
  for (int i = 1; i <= nout; ++i) {
    z.xend(i) = nx[i - 1];
    z.yend(i) = ny[i - 1];
  }
}

}  // namespace tubra
