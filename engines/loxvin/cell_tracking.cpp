// Cell-by-cell tracking on the grid: the exact exit point and time of a velocity that varies
// linearly across an element, the hand-over to the next element (through a face or a corner),
// and the search for the element that holds a point.
#include <algorithm>
#include <cmath>

#include "engines/loxvin/engine.h"

namespace loxvin {
namespace {

constexpr float kNever = 1.0e20f;

float at_least_tiny(float v) {
  if (std::fabs(v) < 1.0e-20f) return v < 0 ? -1.0e-20f : 1.0e-20f;
  return v;
}

// Exit time of one direction. Returns the time and writes the warning block when it is negative.
struct Direction {
  int pattern, lin;
  float v1, v2, a, vp, lo, hi, centre, pos;
};

float exit_time(const Direction& d, float& face_v, float& face) {
  if (d.pattern == 4) {
    face = d.centre;
    face_v = 0;
    return kNever;
  }
  const bool right = d.pattern == 2 || (d.pattern == 3 && d.vp > 0);
  face_v = right ? d.v2 : d.v1;
  face = right ? d.hi : d.lo;
  float t = kNever;
  if (d.lin == 1) {
    const float ratio = face_v / d.vp;
    if (ratio > 1.0e-20f) t = static_cast<float>(std::log(static_cast<double>(ratio)) / d.a);
  } else if (std::fabs(d.vp) > 1.0e-4f) {
    t = (face - d.pos) / d.vp;
  }
  return t;
}

// Position after time t in one direction, from the face value v1 at `lo`.
float advance(int lin, float a, float vp, float v1, float lo, float pos, float t) {
  if (lin != 1) return pos + vp * t;
  const float e = a * t;
  if (e < -50) return lo - v1 / a;
  if (e > 50) return lo + (vp * 1.0e20f - v1) / a;
  return lo + static_cast<float>((vp * std::exp(static_cast<double>(e)) - v1) / a);
}

// A coordinate just beyond a face of the element (within the hand-over's tolerance of 1 % of its
// size, or by rounding) is taken on the face: the element's linear field continued beyond it is
// no velocity of the element, and from beyond a face of zero velocity the particle would never
// reach a face at all. A point farther out is not the element's (a negative exit time says so).
float onto_face(float v, float lo, float hi) {
  const float margin = 0.01f * (hi - lo);
  return v >= lo - margin && v <= hi + margin ? std::clamp(v, lo, hi) : v;
}

bool inside_widened(const Grid& g, int e, float x, float y, float fraction) {
  const float x1 = g.xnod(g.nodel(e, 1)), y1 = g.ynod(g.nodel(e, 1));
  const float x3 = g.xnod(g.nodel(e, 3)), y3 = g.ynod(g.nodel(e, 3));
  const float mx = fraction * (x3 - x1), my = fraction * (y3 - y1);
  return x >= x1 - mx && x <= x3 + mx && y >= y1 - my && y <= y3 + my;
}

}  // namespace

void dtcomp(Run& r, int iel, float x, float y, float& dtx, float& dty, float& dte, float& vx1e,
            float& vy1e) {
  const Grid& g = *r.g;
  Tracking& t = r.t;
  const CellVelocity& c = g.cell(iel);
  t.xl = g.xnod(g.nodel(iel, 1));
  t.yb = g.ynod(g.nodel(iel, 1));
  t.xr = g.xnod(g.nodel(iel, 3));
  t.yt = g.ynod(g.nodel(iel, 3));
  x = onto_face(x, t.xl, t.xr);
  y = onto_face(y, t.yb, t.yt);
  vx1e = c.vx1;
  vy1e = c.vy1;
  t.ax = c.ax;
  t.ay = c.ay;
  t.vxp = at_least_tiny(c.vx1 + c.ax * (x - t.xl));
  t.vyp = at_least_tiny(c.vy1 + c.ay * (y - t.yb));

  float vxe, vye;
  float& xf = t.xf;
  float& yf = t.yf;
  dtx =
      exit_time({c.ipatx, c.linx, c.vx1, c.vx2, c.ax, t.vxp, t.xl, t.xr, g.xcen(iel), x}, vxe, xf);
  if (dtx < 0) {
    r.out << rec::fmt(
        "(//10X,'WARNING',/10X,'NEGATIVE VALUE OF DTX',1X,'DTX =',E14.5,' AX =',E14.5,' VXE "
        "=',E14.5,' VXP =',E14.5/,24X,'VX1 =',E14.5,' VX2 =',E14.5,' XE =',E14.5,/24X,'IELST "
        "=',I5,'  IPATX(IELST) =',I5)",
        dtx, c.ax, vxe, t.vxp, c.vx1, c.vx2, xf, iel, c.ipatx);
    dtx = 0;
  }
  dty =
      exit_time({c.ipaty, c.liny, c.vy1, c.vy2, c.ay, t.vyp, t.yb, t.yt, g.ycen(iel), y}, vye, yf);
  if (dty < 0) {
    r.out << rec::fmt(
        "(//10X,'WARNING',/10X,'NEGATIVE VALUE OF DTY',3X,'DTY =',E14.5,' AY =',E14.5,' VYE "
        "=',E14.5,' VYP =',E14.5/,24X,'VY1 =',E14.5,' VY2 =',E14.5,' YE =',E14.5,/24X,'IELST "
        "=',I5,'  IPATY(IELST) =',I5)",
        dty, c.ay, vye, t.vyp, c.vy1, c.vy2, yf, iel, c.ipaty);
    dty = 0;
  }
  dte = dtx;
  if (dtx > dty) dte = dty;
}

namespace {

// The in-cell solution from the start of a cell step, with the cell scalars of its exit-time
// computation (later computations for other elements overwrite the run's copies).
// The particle stays in the element: at the exit time it stands on the face it leaves by, before
// that inside.
struct CellPath {
  const CellVelocity& c;
  float x, y;  // start
  float xl, yb, xr, yt, ax, ay, vxp, vyp, vx1e, vy1e;
  float xf, yf;                         // exit faces
  bool x_exit = false, y_exit = false;  // the step ends on the exit face of x, of y
  float x_at(float t) const { return std::clamp(advance(c.linx, ax, vxp, vx1e, xl, x, t), xl, xr); }
  float y_at(float t) const { return std::clamp(advance(c.liny, ay, vyp, vy1e, yb, y, t), yb, yt); }
  float x_end(float t) const { return x_exit ? xf : x_at(t); }
  float y_end(float t) const { return y_exit ? yf : y_at(t); }
};

// Relative distances of a point from the element's four faces.
struct FaceDistances {
  float dl, dr, db, dt;
};

// The element in which a particle on face `face` (0 none, 1 left, 2 right, 3 bottom, 4 top)
// goes on: the neighbour across it, unless that one is missing, inactive, or does not hold the
// point within 1 % of its size.
int across_face(const Run& r, int iel, int face, float xe, float ye, int nry) {
  const Grid& g = *r.g;
  const int next[5] = {iel, iel - nry, iel + nry, iel - 1, iel + 1};
  const int ieln = next[face];
  if (ieln < 1 || ieln > r.p.nelem || g.iezone(ieln) == 0 ||
      !inside_widened(g, ieln, xe, ye, 0.01f))
    return iel;
  return ieln;
}

// The element in which a particle at a corner goes on: of the elements round the corner node,
// the one where it would stay longest (at least 1.0E-4 days), else iel.
int round_corner(Run& r, int iel, const FaceDistances& d, float xe, float ye, int nry) {
  const Grid& g = *r.g;
  const int nelem = r.p.nelem;
  int cand[4] = {0, 0, 0, iel};
  int node = 0;
  if (d.dl + d.db <= 0.01f) {
    node = 1;
    cand[0] = iel - nry - 1, cand[1] = iel - nry, cand[2] = iel - 1;
  } else if (d.dr + d.db <= 0.01f) {
    node = 2;
    cand[0] = iel - 1, cand[1] = iel + nry - 1, cand[2] = iel + nry;
  } else if (d.dt + d.dr <= 0.01f) {
    node = 3;
    cand[0] = iel + 1, cand[1] = iel + nry, cand[2] = iel + nry + 1;
  } else if (d.dt + d.dl <= 0.01f) {
    node = 4;
    cand[0] = iel - nry, cand[1] = iel - nry + 1, cand[2] = iel + 1;
  }
  const int corner_node = node > 0 ? g.nodel(iel, node) : 0;
  for (int k = 0; k < 3; ++k) {
    if (cand[k] < 1 || cand[k] > nelem) {
      cand[k] = 0;
      continue;
    }
    bool shares = false;
    for (int m = 1; m <= 4; ++m) shares = shares || g.nodel(cand[k], m) == corner_node;
    if (!shares) cand[k] = 0;
  }
  int ieln = iel;
  float best = 1.0e-4f;
  for (int k = 0; k < 4; ++k) {
    if (!(cand[k] >= 1 && cand[k] <= nelem && g.iezone(cand[k]) != 0)) continue;
    float cx, cy, cdte, c1, c2;
    dtcomp(r, cand[k], xe, ye, cx, cy, cdte, c1, c2);
    if (cdte > best) {
      ieln = cand[k];
      best = cdte;
    }
  }
  return ieln;
}

// The face the particle leaves by (0 none, 1 left, 2 right, 3 bottom, 4 top): that of the
// direction whose exit time ends the step, none when the time limit ends it inside. The exit
// point's nearness to another face does not count: in a cell taller than wide, a particle leaving
// by an x face within 1 % of the height from a y face would be sent across the y face, into an
// element that does not hold it, and the pathline would end there. When the two exit times agree
// the particle leaves at a corner; "agree" keeps the corner tests' own tolerances (times within
// 0.1 %, or an exit point within 1 % of the cell's smaller side from a node), which hold only
// that close to the node along both faces, so that a particle plainly reaching one face first
// goes across it. Equal times that pass neither test (a step below 1.0E-5 days) take the y face.
int exit_face(const CellPath& s) {
  if (s.y_exit) return s.yf == s.yb ? 3 : 4;
  if (s.x_exit) return s.xf == s.xl ? 1 : 2;
  return 0;
}

// The exit point of a step of dte from the start, and the element the particle goes on in.
int exit_element(Run& r, const CellPath& s, int iel, float dte, bool corner, float& xe, float& ye,
                 int nry) {
  const Grid& g = *r.g;
  Tracking& t = r.t;
  xe = s.x_end(dte);
  ye = s.y_end(dte);
  t.dxel = s.xr - s.xl;
  t.dyel = s.yt - s.yb;
  const FaceDistances d{std::fabs(s.xl - xe) / t.dxel, std::fabs(s.xr - xe) / t.dxel,
                        std::fabs(s.yb - ye) / t.dyel, std::fabs(s.yt - ye) / t.dyel};
  const int face = exit_face(s);
  const float cell_min = std::min(t.dxel, t.dyel);
  for (int k = 1; k <= 4 && !corner; ++k) {
    const float nx = g.xnod(g.nodel(iel, k)), ny = g.ynod(g.nodel(iel, k));
    if (std::sqrt((xe - nx) * (xe - nx) + (ye - ny) * (ye - ny)) / cell_min <= 0.01f) corner = true;
  }
  return corner ? round_corner(r, iel, d, xe, ye, nry) : across_face(r, iel, face, xe, ye, nry);
}

void intermediate_points(Run& r, const CellPath& s, int ni, float dte) {
  const float dti = dte / static_cast<float>(ni + 1);
  for (int k = 1; k <= ni; ++k) {
    const float tk = static_cast<float>(k) * dti;
    r.t.xint(k) = s.x_at(tk);
    r.t.yint(k) = s.y_at(tk);
  }
}

}  // namespace

void ptram(Run& r, float x, float y, float& xe, float& ye, int iel, int ni, int& ieln, float tlim,
           float& telap, int& istop, int nry) {
  const Grid& g = *r.g;
  Tracking& t = r.t;
  float dtx, dty, dte, vx1e, vy1e;
  dtcomp(r, iel, x, y, dtx, dty, dte, vx1e, vy1e);
  x = onto_face(x, t.xl, t.xr);
  y = onto_face(y, t.yb, t.yt);
  CellPath path{g.cell(iel), x,     y,     t.xl, t.yb, t.xr, t.yt, t.ax,
                t.ay,        t.vxp, t.vyp, vx1e, vy1e, t.xf, t.yf};

  const float t0 = telap;
  telap = t0 + dte;
  if (telap > tlim) {
    dte = std::max(0.0f, tlim - t0);  // a start beyond the limit does not run backwards
    telap = std::max(t0, tlim);
    istop = 1;
  } else {
    path.x_exit = dtx < kNever && dte == dtx;
    path.y_exit = dty < kNever && dte == dty;
  }
  const bool corner = dte > 1.0e-5f && std::fabs(dtx - dty) <= 0.001f * (dtx + dty) / 2;
  t.sink_jump = path.c.ipatx == 4 && path.c.ipaty == 4;
  if (t.sink_jump) {
    // Inflow through all four faces: the particle ends at the cell's centre.
    xe = g.xcen(iel);
    ye = g.ycen(iel);
    ieln = iel;
    istop = 1;
  } else {
    ieln = exit_element(r, path, iel, dte, corner, xe, ye, nry);
    if (ni > 0) intermediate_points(r, path, ni, dte);
  }
  if (ieln == iel) {
    float a, b, d, v1, v2;
    dtcomp(r, iel, xe, ye, a, b, d, v1, v2);
    if (d <= 0.001f) istop = 1;  // on a face the particle cannot leave through
  }
}

void set_search_box(Run& r, int iel, float margin_x, float margin_y) {
  const Grid& g = *r.g;
  r.t.xbl = g.xnod(g.nodel(iel, 1)) - margin_x;
  r.t.xbr = g.xnod(g.nodel(iel, 3)) + margin_x;
  r.t.ybb = g.ynod(g.nodel(iel, 1)) - margin_y;
  r.t.ybt = g.ynod(g.nodel(iel, 3)) + margin_y;
}

void seed_search(Run& r) {
  r.t.xlast = r.p.xmin + 0.01f;
  r.t.ylast = r.p.ymin + 0.01f;
  r.t.ielno = 1;
  r.t.icol = r.t.irow = 2;
  set_search_box(r, 1, 0.01f, 0.01f);
}

void pliden(Run& r, float x, float y) {
  const Problem& p = r.p;
  Tracking& t = r.t;
  if (!std::isfinite(x) || !std::isfinite(y)) stop_unlocated_point(r);
  if (x < p.xmin) x = p.xmin + 0.01f;
  if (x > p.xmax) x = p.xmax - 0.01f;
  if (y < p.ymin) y = p.ymin + 0.01f;
  if (y > p.ymax) y = p.ymax - 0.01f;
  if (p.iugrid != 1) {  // typed grid lines: search along them
    if (!(t.xbl <= x && x <= t.xbr && t.ybb <= y && y <= t.ybt)) {
      t.delx = x - t.xlast;
      t.dely = y - t.ylast;
      if (t.delx >= 0) {
        for (int k = std::max(t.icol - 1, 1); k <= p.ncols; ++k)
          if (p.xgrid(k) > x) {
            t.icol = k;
            break;
          }
      } else {
        for (int k = std::min(t.icol + 1, p.ncols); k >= 1; --k)
          if (p.xgrid(k) < x) {
            t.icol = k + 1;
            break;
          }
      }
      if (t.dely >= 0) {
        for (int k = std::max(t.irow - 1, 1); k <= p.nrows; ++k)
          if (p.ygrid(k) > y) {
            t.irow = k;
            break;
          }
      } else {
        for (int k = std::min(t.irow + 1, p.nrows); k >= 1; --k)
          if (p.ygrid(k) < y) {
            t.irow = k + 1;
            break;
          }
      }
      t.ielno = (t.icol - 2) * (p.nrows - 1) + t.irow - 1;
    }
  } else {
    t.icol = std::min(2 + static_cast<int>(std::floor((x - p.xmin) / p.deltax)), p.ncols);
    t.irow = std::min(2 + static_cast<int>(std::floor((y - p.ymin) / p.deltay)), p.nrows);
    t.ielno = (t.icol - 2) * (p.nrows - 1) + t.irow - 1;
  }
  t.xlast = x;
  t.ylast = y;
  // Indices outside the grid (a point that no search could place) end the run like a point
  // outside its element's box.
  if (t.icol < 2 || t.irow < 2 || t.icol > p.ncols || t.irow > p.nrows || t.ielno < 1 ||
      t.ielno > p.nelem)
    stop_unlocated_point(r);
  set_search_box(r, t.ielno, 0.01f, 0.01f);
  if (x < t.xbl || x > t.xbr || y < t.ybb || y > t.ybt) stop_unlocated_point(r);
}

}  // namespace loxvin
