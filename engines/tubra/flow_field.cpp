// The flow field of one well: velocity, frame transforms, image well and stagnation points.
#include <cmath>
#include <string>

#include "engines/tubra/capture.h"
#include "records/records.h"

namespace tubra {

void flow_constants(Well& w) {
  w.cflow = 1.0f / (w.thick * w.poros);
  w.ux = w.u * std::cos(w.flowan);
  w.uy = w.u * std::sin(w.flowan);
}

void vsiaq(const Well& w, real x, real y, real& vx, real& vy) {
  const real c = w.cflow;
  const real q = w.qw;
  const real d = w.dist;
  const real ux = w.ux;
  const real uy = w.uy;
  if (d <= 1e-5f) {
    const real r2 = x * x + y * y;
    vx = c * (ux - q * x / (kTwoPi * r2));
    vy = c * (uy - q * y / (kTwoPi * r2));
    return;
  }
  const real r1 = (x - d) * (x - d) + y * y;
  const real r2 = (x + d) * (x + d) + y * y;
  if (w.ibtype == 2) {
    // Barrier: the image is a pumping well of the same rate.
    vx = c * (ux - (q / kTwoPi) * ((x - d) / r1 + (x + d) / r2));
    vy = c * (uy - q * y * (x * x + y * y + d * d) / (kPi * r1 * r2));
  } else {
    // Stream: the image is a recharge well of the same rate.
    vx = c * (ux - (q / kTwoPi) * ((x - d) / r1 - (x + d) / r2));
    vy = c * (uy - 2.0f * q * d * x * y / (kPi * r1 * r2));
  }
}

void velocity(Tracer& t, const Well& w, real x, real y, real& vx, real& vy) {
  ++t.evaluations;
  if (t.velocity) {
    t.velocity(x, y, vx, vy);
  } else {
    vsiaq(w, x, y, vx, vy);
  }
}

void xytran(real x0, real y0, real d, real theta, real xl, real yl, real& xu, real& yu) {
  const real c = std::cos(theta);
  const real s = std::sin(theta);
  const real ox = x0 - d * c;
  const real oy = y0 - d * s;
  xu = c * xl - s * yl + ox;
  yu = s * xl + c * yl + oy;
}

void xytran(real x0, real y0, real d, real theta, int n, Line& line) {
  for (int i = 1; i <= n; ++i) {
    real xu, yu;
    xytran(x0, y0, d, theta, line.x(i), line.y(i), xu, yu);
    line.x(i) = xu;
    line.y(i) = yu;
  }
}

void findimg(const Well& w, real& xi, real& yi, double& theta) {
  theta += static_cast<double>(kPi);
  xi = static_cast<real>(w.xw + 2.0 * w.dist * std::cos(theta));
  yi = static_cast<real>(w.yw + 2.0 * w.dist * std::sin(theta));
}

bool closed_form_applies(const Well& w) {
  return w.u > 1e-5f && w.ibtype != 2 && std::fabs(kPi - std::fabs(w.flowan)) <= 1e-3f;
}

void closed_form_stagnation(const Well& w, real xscale, Zone& z) {
  z.nstag = 1;
  z.xstg(1) = -xscale;
  z.ystg(1) = 0;
  if (w.dist > 1e-5f) {
    // At QPARM = 1 both cases meet in the foot of the well on the boundary; take it once.
    if (w.qparm <= 1.0f) {
      z.xstg(1) = w.dist * std::sqrt(std::fmax(0.0f, 1.0f - w.qparm));
    } else {
      const real y0 = w.dist * std::sqrt(w.qparm - 1.0f);
      z.nstag = 2;
      z.xstg(1) = 0;
      z.ystg(1) = y0;
      z.xstg(2) = 0;
      z.ystg(2) = -y0;
    }
  }
}

void stagpt(Tracer& t, const Well& w, Zone& z) {
  if (w.ibtype == 2) return;
  const real d = w.dist;
  const real p = w.qparm;
  const real alpha = w.flowan;
  const real c = std::cos(alpha);
  // The stagnation points solve z^2 = D^2 (1 + p e^(i alpha)); a and b are the magnitudes of
  // the real and imaginary parts of the roots. They are formed in double precision: in single
  // precision S - 1 - p cos(alpha) keeps a rounding residue where it should vanish (flow
  // straight away from the stream), and the root then misses the velocity test.
  const double pd = p, dd = d, cd = c;
  const double s = std::sqrt(1.0 + pd * pd + 2.0 * pd * cd);
  const double big_a = (dd * dd / 2.0) * (1.0 + pd * cd + s);
  const double big_b = (dd * dd / 2.0) * (s - 1.0 - pd * cd);
  const real a = big_a > 0 ? static_cast<real>(std::sqrt(big_a)) : 0.0f;
  const real b = big_b > 0 ? static_cast<real>(std::sqrt(big_b)) : 0.0f;
  const real scale = d > 0 ? d : 1.0f;

  real cx[8], cy[8];
  int n = 0;
  for (real x : {a, b}) {
    if (x < 0) continue;
    for (real y : {a, -a, b, -b}) {
      bool near = false;
      for (int k = 0; k < n; ++k) {
        if ((std::fabs(cx[k] - x) + std::fabs(cy[k] - y)) / scale <= 1e-3f) near = true;
      }
      if (!near) {
        cx[n] = x;
        cy[n] = y;
        ++n;
      }
    }
  }
  z.nstag = 0;
  const real uref = w.u / w.thick;
  for (int k = 0; k < n; ++k) {
    real vx, vy;
    velocity(t, w, cx[k], cy[k], vx, vy);
    // A third passing candidate would be a numerical twin of one already kept.
    if ((vx * vx + vy * vy) / (uref * uref) <= 1e-6f && z.nstag < 2) {
      ++z.nstag;
      z.xstg(z.nstag) = cx[k];
      z.ystg(z.nstag) = cy[k];
    }
  }

  if (w.ibtype != 1) return;
  z.ya = 0;
  bool block = false;
  if (std::fabs(c) >= 1e-3f) {
    const real tt = -p / c - 1.0f;
    if (tt >= 1e-6f) {
      z.xa = 0;
      z.ya = d * std::sqrt(tt);
      if (alpha > kPi / 2 && alpha < kPi) z.ya = -z.ya;
      block = true;
    }
  } else {
    // Ambient flow parallel to the boundary: the bounding point lies at infinity upstream.
    z.xa = 0;
    if (alpha < kPi / 2 + 1e-3f) z.ya = -1.0e10f;
    if (alpha > 1.5f * kPi - 1e-3f) z.ya = 1.0e10f;
    block = true;
  }
  if (block && t.report) {
    *t.report << rec::fmt(
        "(//10X,'X AND Y COORDINATES OF BOUNDING POINT',1X,'OF STREAM CAPTURE ZONE (XA AND "
        "YA)',//20X,2E12.4//)",
        0.0f, z.ya);
  }
}

void ckstag(Tracer& t, const Well& w, Zone& z, int well_number, int& iout) {
  iout = 0;
  for (int k = 1; k <= z.nstag; ++k) {
    real ux, uy;
    xytran(w.xw, w.yw, w.dist, w.orient, z.xstg(k), z.ystg(k), ux, uy);
    struct Side {
      bool crossed;
      const char* name;
      bool is_x;
      real limit;
      real value;
    };
    const Side sides[] = {
        {ux < z.user.xmin, "XMIN", true, z.user.xmin, ux},
        {ux > z.user.xmax, "XMAX", true, z.user.xmax, ux},
        {uy < z.user.ymin, "YMIN", false, z.user.ymin, uy},
        {uy > z.user.ymax, "YMAX", false, z.user.ymax, uy},
    };
    for (const Side& side : sides) {
      if (!side.crossed) continue;
      if (t.kit) t.kit->beep();
      if (t.report) {
        if (side.is_x) {
          *t.report << rec::fmt(
              "(//15X,'STAGNATION POINT OUTSIDE PLOTTING LIMITS'/,15X,'STAGNATION POINT X "
              "COORDINATE = ',F10.4/,15X,'                LOWER X LIMIT = ',F10.4/,15X,'        "
              "        UPPER X LIMIT = ',F10.4)",
              z.xstg(k), z.local.xmin, z.local.xmax);
        } else {
          *t.report << rec::fmt(
              "(//15X,'STAGNATION POINT OUTSIDE PLOTTING LIMITS'/,15X,'STAGNATION POINT Y "
              "COORDINATE = ',F10.4/,15X,'                LOWER Y LIMIT = ',F10.4/,15X,'        "
              "        UPPER Y LIMIT = ',F10.4)",
              z.ystg(k), z.local.ymin, z.local.ymax);
        }
      }
      if (t.kit) {
        const real margin = std::fabs(side.value - side.limit) + 10.0f;
        kit::Kit& kit = *t.kit;
        kit.setattr(kit::attr::plain);
        kit.clr();
        kit.locate(7, 9);
        const std::string text =
            "(1X,'ERROR: STAGNATION POINT OUTSIDE PROBLEM BOUNDS !!'//,1X,'INCREASE PROBLEM "
            "BOUNDARY',F10.0,' UNITS IN DIRECTION',1X,' OF " +
            std::string(side.name) +
            " TO OBTAIN'/,' CAPTURE ZONE FOR WELL #',I5,//,10X,'press any key to continue...')";
        kit.console(rec::fmt(text, margin, well_number));
        kit.anykey();
      }
      iout = 1;
    }
  }
}

}  // namespace tubra
