// The capture zone of one well: dividing streamlines, the closure along a stream, the cap of a
// hybrid zone, and the well's pathlines.
#include <algorithm>
#include <cmath>

#include "engines/common/plot_records.h"
#include "engines/tubra/capture.h"
#include "engines/tubra/output.h"
#include "records/records.h"

namespace tubra {

namespace {

void add_boundary_point(Zone& z, real x, real y) {
  if (z.nbnd >= kBoundPts) return;
  ++z.nbnd;
  z.xbnd(z.nbnd) = x;
  z.ybnd(z.nbnd) = y;
}

void trace_line(Tracer& t, const Well& w, Zone& z, int dir, real x, real y) {
  if (z.nline >= kDivLines) return;
  ++z.nline;
  if (w.dist > 1e-5f && x < 0) x = 0;
  aktrak(t, w, z, z.nline, z.maxpts, dir, x, y);
}

// Pathlines traced one at a time by mode 1 or 2, with the well's count put back afterwards.
void single_pathline(Tracer& t, Well& w, Zone& z, Backtrack mode) {
  const int kept = w.npath;
  w.npath = 1;
  bktrak(t, w, z, z.xscale, z.maxpts, mode);
  w.npath = kept;
}

// Start angle at the well of the streamline through the stream's bounding point.
real stream_start_angle(const Well& w, const Zone& z) {
  const real p = w.qparm;
  const real alpha = w.flowan;
  if (std::fabs(z.ya) < 9.9e9f) {
    const real s = z.ya / w.dist;
    const real th1 = -(2.0f * std::sin(alpha) / p + std::atan2(2.0f * s, 1.0f - s * s) +
                       2.0f * s * std::cos(alpha) / p);
    const real th2 = th1 + kPi;
    // The candidate whose direction points more towards the stream.
    return std::cos(th2) < std::cos(th1) ? th2 : th1;
  }
  return -2.0f * std::sin(alpha) / p;
}

void reset_zone(const Well& w, Zone& z) {
  z.maxpts = kMaxPts;
  z.ncap = 0;
  z.strhit = 0;
  z.nline = 0;
  z.nbnd = 0;
  z.nadj = 0;
  z.rtmsla = 0;
  if (w.u > 0) z.xscale = w.qw / (kTwoPi * w.u);
  z.ya = 0;
  z.nstag = 0;
}

// True when the flow comes straight from the local -x side (no turn of the frame needed).
bool flow_along_axis(const Well& w) { return std::fabs(kPi - std::fabs(w.flowan)) <= 1e-3f; }

// The stagnation points, the zone's length scale and the start offset of the dividing lines.
void stagnation_points(Tracer& t, const Well& w, Zone& z) {
  if (w.ibtype != 2 && flow_along_axis(w)) {
    closed_form_stagnation(w, z.xscale, z);
  } else {
    stagpt(t, w, z);
  }
  if (w.dist > 1e-3f && w.dist < z.xscale) z.xscale = w.dist;
  z.dstart = 0.01f * z.xscale;
}

// The terminal point of a hybrid zone: where water travels against the ambient flow in the
// travel time. It is the first capping point.
void terminal_point(Tracer& t, Well& w, Zone& z) {
  z.xtmsla = z.ytmsla = 1.0e10f;
  single_pathline(t, w, z, Backtrack::TravelTime);
  z.rtmsla = std::hypot(z.xtmsla - w.xw, z.ytmsla - w.yw);
  if (t.report) {
    *t.report << rec::fmt(
        "(/15X,'LOCATION OF TERMINAL POINT ON STREAMLINE EMANATING',/15X,'FROM THE WELL AND "
        "OPPOSITE TO AMBIENT GROUNDWATER',/15X,'FLOW DIRECTION: (XTMSLA,YTMSLA) AND RTMSLA = "
        "',3(2X,1PE12.4)/)",
        z.xtmsla, z.ytmsla, z.rtmsla);
  }
  if (z.rtmsla < 1.0e10f) {
    z.ncap = 1;
    z.xcap(1) = z.xtmsla;
    z.ycap(1) = z.ytmsla;
  }
}

// Dividing streamlines, two from each stagnation point, and from near the first one into the
// well when the zone reaches a stream.
void dividing_streamlines(Tracer& t, const Well& w, Zone& z) {
  const real da = kPi - std::fabs(w.flowan);
  const real h = z.dstart;
  for (int k = 1; k <= z.nstag; ++k) {
    const real sx = z.xstg(k), sy = z.ystg(k);
    if (w.dist > 1e-5f && std::fabs(sx) <= 0.01f) add_boundary_point(z, sx, sy);
    real a, b;
    if (std::fabs(da) <= 1e-3f) {
      a = 0;
      b = k == 1 ? 1.0f : -1.0f;
    } else {
      const real r = std::hypot(sx - w.dist, sy);
      a = sy / r;
      b = (sx - w.dist) / r;
    }
    trace_line(t, w, z, -1, sx - h * a, sy + h * b);
    if (w.qparm > 1.0f && std::fabs(da) < 1e-3f) {
      trace_line(t, w, z, 1, k == 1 ? sx + h * a : sx - h * a, sy - h * b);
    } else {
      trace_line(t, w, z, -1, sx + h * a, sy - h * b);
    }
    if (z.strhit == 1 && std::fabs(da) > 1e-3f && k == 1) {
      trace_line(t, w, z, 1, sx + 0.05f * (w.dist - sx), sy + 0.05f * (0.0f - sy));
    }
  }
}

// Stream contribution: the streamlines through the bounding point on the stream, or the one
// pathline from the well towards a bounding point beyond the study area.
void stream_contribution(Tracer& t, Well& w, Zone& z) {
  const real h = z.dstart;
  if (z.ya > 0 && z.ya < z.local.ymax) {
    add_boundary_point(z, 0, z.ya);
    trace_line(t, w, z, -1, 0, z.ya + h);
    trace_line(t, w, z, 1, 0, z.ya - h);
  } else if (z.ya > z.local.ymin && z.ya < 0) {
    add_boundary_point(z, 0, z.ya);
    trace_line(t, w, z, -1, 0, z.ya - h);
    trace_line(t, w, z, 1, 0, z.ya + h);
  } else {
    z.thstr = stream_start_angle(w, z);
    single_pathline(t, w, z, Backtrack::StreamContribution);
  }
  if (z.ya > z.local.ymax) {
    add_boundary_point(z, 0, z.local.ymax);
  } else if (z.ya < z.local.ymin) {
    add_boundary_point(z, 0, z.local.ymin);
  }
}

void write_dividing_streamlines(Tracer& t, const Well& w, Zone& z) {
  for (int l = 1; l <= z.nline; ++l) {
    Line& line = z.div(l);
    const int np = line.n;
    xytran(w.xw, w.yw, w.dist, w.orient, np, line);
    if (l == 1 && t.plot) plot::write_well_marker(*t.plot, w.xw, w.yw);
    report_count(t, "CAPTURE ZONE BOUNDARY SEGMENT ", l);
    report_count(t, "NUMBER OF POINTS .......... = ", np);
    write_curve(t, first(line.x, np), first(line.y, np));
  }
}

// The stretch of the stream inside the zone, from the lowest to the highest boundary point; a
// hybrid zone's capping circle that meets it there adds a capping point.
void write_stream_boundary(Tracer& t, const Well& w, Zone& z) {
  real ylo = 0, yhi = 0;
  for (int k = 1; k <= z.nbnd; ++k) {
    ylo = std::min(ylo, z.ybnd(k));
    yhi = std::max(yhi, z.ybnd(k));
  }
  if (w.iczopt == 1 && z.ncap < 3 && z.rtmsla * z.rtmsla - w.dist * w.dist > 0) {
    const real yc = std::sqrt(z.rtmsla * z.rtmsla - w.dist * w.dist);
    if (yc <= yhi) {
      ++z.ncap;
      z.xcap(z.ncap) = 0;
      z.ycap(z.ncap) = yc;
    } else if (-yc >= ylo) {
      ++z.ncap;
      z.xcap(z.ncap) = 0;
      z.ycap(z.ncap) = -yc;
    }
  }
  real bx[2], by[2];
  xytran(w.xw, w.yw, w.dist, w.orient, 0, ylo, bx[0], by[0]);
  xytran(w.xw, w.yw, w.dist, w.orient, 0, yhi, bx[1], by[1]);
  z.xbnd(1) = bx[0];
  z.ybnd(1) = by[0];
  z.xbnd(2) = bx[1];
  z.ybnd(2) = by[1];
  report_count(t, "NUMBER OF STREAM BOUNDARY POINTS = ", 2);
  write_curve(t, z.xbnd.range(1, 2), z.ybnd.range(1, 2));
}

// The cap of a hybrid zone through its three capping points, or the note that the travel time
// reaches beyond the plotting limits.
void capping_boundary(Tracer& t, const Well& w, Zone& z) {
  if (z.rtmsla < 1.0e9f && z.ncap == 3) {
    cinter(w, z, kArcPts);
    report_text(t, "CAPPING BOUNDARY SEGMENT");
    report_count(t, "NUMBER OF INTERPOLATED POINTS =", kArcPts);
    write_curve(t, z.xarc.all(), z.yarc.all());
  } else if (z.rtmsla >= 1.0e9f && t.report) {
    *t.report << rec::fmt(
        "(//15X,'CAPPING BOUNDARY SEGMENT OF THE HYBRID CAPTURE-ZONE'/15X,' CANNOT BE "
        "LOCATED FOR THIS WELL'/15X,'     REASON:  PRESCRIBED VALUE OF TRAVEL TIME IS "
        "TOO',15X,'              LARGE TO BE CONTAINED'/,/15X,'              WITHIN "
        "DESIGNATED PLOTTING VALUES'/,15X,110('-'))");
  }
}

// The steady-state or hybrid zone's boundary. False when the zone cannot be traced (no ambient
// flow, a stagnation point outside the study area).
bool bounded_zone(Tracer& t, Well& w, Zone& z, int well_number) {
  if (w.u <= 1e-5f) {
    if (t.kit) zero_gradient_screen(*t.kit);
    return false;
  }
  stagnation_points(t, w, z);
  int iout = 0;
  ckstag(t, w, z, well_number, iout);
  if (iout == 1) return false;
  if (w.iczopt == 1) terminal_point(t, w, z);
  dividing_streamlines(t, w, z);
  if (z.strhit == 1 && w.dist >= 1e-3f) stream_contribution(t, w, z);
  write_dividing_streamlines(t, w, z);
  if (z.nbnd > 1) write_stream_boundary(t, w, z);
  if (w.iczopt == 1) capping_boundary(t, w, z);
  return true;
}

}  // namespace

void cinter(const Well& w, Zone& z, int narc) {
  real p1x, p1y, p2x, p2y;
  xytran(w.xw, w.yw, w.dist, w.orient, z.xcap(2), z.ycap(2), p1x, p1y);
  xytran(w.xw, w.yw, w.dist, w.orient, z.xcap(3), z.ycap(3), p2x, p2y);
  const real p0x = z.xcap(1), p0y = z.ycap(1);
  for (int i = 1; i <= narc; ++i) {
    const real s = -1.0f + static_cast<real>(i - 1) * 2.0f / static_cast<real>(narc - 1);
    const real tt = (1.0f + s) / 2.0f;
    const real l2 = tt * (2.0f * tt - 1.0f);
    const real l0 = 4.0f * tt * (1.0f - tt);
    const real l1 = 1.0f - l0 - l2;
    z.xarc(i) = l2 * p2x + l0 * p0x + l1 * p1x;
    z.yarc(i) = l2 * p2y + l0 * p0y + l1 * p1y;
  }
}

void siaqxa(Tracer& t, Well& w, Zone& z, int well_number) {
  reset_zone(w, z);
  if (w.iczopt != 2 && !bounded_zone(t, w, z, well_number)) return;
  if (w.npath <= 1 && w.iczopt == 2) w.npath = 20;
  if (w.npath >= 1) bktrak(t, w, z, z.xscale, z.maxpts, Backtrack::Pathlines);
}

}  // namespace tubra
