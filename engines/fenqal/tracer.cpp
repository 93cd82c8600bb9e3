#include "engines/fenqal/tracer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>

#include "screen/kit.h"

namespace fenqal {
namespace {

constexpr float kRest = 1.0E-8f;

float norm(float x, float y) { return std::sqrt(x * x + y * y); }

// True when a speed can carry the streamline on. Written so that a NaN or an infinite speed
// counts as rest: no tracing loop can then run on a comparison that NaN makes false.
bool moving(float speed) { return speed >= kRest && speed <= std::numeric_limits<float>::max(); }

}  // namespace

Tracer::Tracer(const Problem& p, kit::Kit* kit) : p_(p), kit_(kit) {
  const float alpha = p.angle * kTwoPi / 360.0f;
  const float v0 = (1.0f - p.adsorb) * p.porvel;
  vx0 = v0 * std::cos(alpha);
  vy0 = v0 * std::sin(alpha);
  wcoef = (p.adsorb - 1.0f) / (kTwoPi * p.thick * p.poros);
}

Velocity Tracer::vxvy(float x, float y) const {
  const WellTable& w = p_.wells;
  const auto xw = w.xw.all(), yw = w.yw.all(), qw = w.qw.all(), rw = w.rw.all();
  float sx = 0, sy = 0, cx = 0, cy = 0;
  for (int i = 0; i < p_.ntot; ++i) {
    if (std::fabs(qw[i]) < kZeroRate) continue;
    const float dx = x - xw[i], dy = y - yw[i];
    const float r2 = dx * dx + dy * dy;
    if (r2 < 1.0E-8f) return {};
    sx = sx + qw[i] * dx / r2;
    sy = sy + qw[i] * dy / r2;
    const float rho = rw[i] * rw[i] / r2;
    if (rho > 1.0f) return {};
    const float pr = (dx * vx0 + dy * vy0) / r2;
    cx = cx - rho * (2.0f * dx * pr - vx0);
    cy = cy - rho * (2.0f * dy * pr - vy0);
  }
  Velocity v{wcoef * sx + vx0 - cx, wcoef * sy + vy0 - cy};
  if (p_.lcapz) v = {-v.x, -v.y};
  return v;
}

Arrival Tracer::testar(float x, float y) const {
  const WellTable& w = p_.wells;
  const int first = p_.lcapz ? 1 : p_.nrw + 1;
  const int last = p_.lcapz ? p_.nrw : p_.ntot;
  for (int k = first; k <= last; ++k) {
    const bool tested = p_.lcapz ? std::fabs(w.qw(k)) >= kZeroRate : w.qw(k) > 0.0f;
    if (!tested) continue;
    const float d = norm(x - w.xw(k), y - w.yw(k));
    if (d < w.rw(k) + p_.dlmax) return {k, d, w.xw(k), w.yw(k), w.rw(k)};
  }
  return {};
}

int Tracer::weed(rec::Table<float, kMaxPts>& xs, rec::Table<float, kMaxPts>& ys, int n) {
  n = (n - 4) / 2 + 3;
  for (int i = 4; i <= n; ++i) {
    xs(i) = xs(2 * i - 3);
    ys(i) = ys(2 * i - 3);
  }
  return n;
}

void Tracer::store(float x, float y) {
  ++npts;
  if (npts > kMaxPts) npts = weed(xsl, ysl, npts);
  xsl(npts) = x;
  ysl(npts) = y;
}

FlowResult Tracer::flow(float r0, float a, int j) {
  const float dlmax = p_.dlmax;
  const int ntime = p_.ntime;
  // The next front time; past the last one no time is waited for.
  auto front_time = [&](int i) {
    return i <= ntime ? p_.times(i) : std::numeric_limits<float>::infinity();
  };

  const float c = std::cos(a), s = std::sin(a);
  float x0 = xsl(1) + r0 * c, y0 = ysl(1) + r0 * s;
  xsl(2) = x0;
  ysl(2) = y0;
  npts = 2;
  FlowResult res;

  // A streamline from a well begins one step outside its radius, one from a start point at the
  // point itself.
  float ds = r0 < 1.0E-8f ? 0.0f : dlmax;
  float xc = x0 + ds * c, yc = y0 + ds * s;
  float t = 0;
  int itf = 0;

  Velocity v = vxvy(xc, yc);
  float speed = norm(v.x, v.y);
  if (moving(speed)) {
    Velocity u = v;
    float tf = front_time(1);
    float dt = ds / speed;
    ds = dlmax;
    for (;;) {
      if (kit_ && (++steps_ & 1023) == 0) kit_->poll_break();
      store(xc, yc);
      const float tp = t;
      t = t + dt;
      ds = std::min(dlmax, 2.0f * ds);

      // Front crossings on the step just taken, from its start (x0, y0) along u.
      while (t >= tf && itf < ntime) {
        ++itf;
        xfr(j, itf) = x0 + (tf - tp) * u.x;
        yfr(j, itf) = y0 + (tf - tp) * u.y;
        tf = front_time(itf + 1);
      }

      if (Arrival hit = testar(xc, yc); hit.ireach != 0) {
        res.ireach = hit.ireach;
        if (hit.d >= 1.0E-8f) {
          const float ex = (xc - hit.xr) / hit.d, ey = (yc - hit.yr) / hit.d;
          const Velocity va = vxvy(xc, yc);
          const float sa = norm(va.x, va.y);
          xc = hit.xr + hit.rr * ex;
          yc = hit.yr + hit.rr * ey;
          if (sa != 0.0f && std::isfinite(sa)) t = t + (hit.d - hit.rr) / sa;
        }
        npts = std::min(npts + 2, kMaxPts);
        xsl(npts - 1) = xc;
        ysl(npts - 1) = yc;
        xsl(npts) = hit.xr;
        ysl(npts) = hit.yr;
        break;
      }
      if (t >= p_.tlimit) break;

      // The next step starts from the velocity evaluated last, not from a new evaluation at the
      // accepted point.
      const Velocity v1 = v;
      x0 = xc;
      y0 = yc;
      const float s1 = norm(v1.x, v1.y);
      if (!moving(s1)) break;
      const float e1x = v1.x / s1, e1y = v1.y / s1;

      bool accepted = false;
      bool ended = false;
      while (!accepted && !ended) {
        // Predictor along v1.
        dt = ds / s1;
        xc = x0 + dt * v1.x;
        yc = y0 + dt * v1.y;
        Velocity wprev = v1;
        if (xc == x0 && yc == y0) {
          ended = true;  // the step no longer moves the point
          break;
        }
        int nh = 0;
        v = vxvy(xc, yc);
        const float sv = norm(v.x, v.y);
        if (sv >= kRest) {
          const float tx = v.x / sv - e1x, ty = v.y / sv - e1y;
          if (tx * tx + ty * ty > 1.0f) {  // a turn of more than 60 degrees
            ds = ds / 2.0f;
            continue;
          }
        }
        // Corrector along the mean of the two velocities, up to five evaluations.
        for (;;) {
          u = {(v.x + v1.x) / 2.0f, (v.y + v1.y) / 2.0f};
          const float su = norm(u.x, u.y);
          if (!moving(su)) {
            ended = true;
            break;
          }
          dt = ds / su;
          xc = x0 + dt * u.x;
          yc = y0 + dt * u.y;
          const float err = norm(wprev.x - u.x, wprev.y - u.y) / su;
          wprev = u;
          if (err <= 0.01f) {
            accepted = true;
            break;
          }
          v = vxvy(xc, yc);
          if (++nh >= 5) {
            ds = ds / 2.0f;
            break;
          }
        }
      }
      if (ended) break;
    }
  }

  // A streamline that ended early stands still on every later front.
  for (int i = itf + 1; i <= ntime; ++i) {
    xfr(j, i) = xc;
    yfr(j, i) = yc;
  }
  res.t = t;
  return res;
}

}  // namespace fenqal
