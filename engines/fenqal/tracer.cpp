#include "engines/fenqal/tracer.h"

#include <emmintrin.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>

#include "screen/kit.h"

namespace fenqal {
namespace {

constexpr float kRest = 1.0E-8f;

// The accepted steps one streamline may take. A streamline that crosses the study area takes a few
// hundred steps of the default length; one that is still moving after this many has run far
// beyond it, or so fast that each step's time is lost in its running total (which then never
// reaches the time limit), and ends as at the time limit.
constexpr long kMaxSteps = 1000000;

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
  // The wells' terms four at a time (the divisions bound the cost), then summed one by one in the
  // wells' order, so the velocity is that of a loop over the wells to the bit. A well without a
  // rate adds nothing; a point on a well's centre or inside its radius has no velocity.
  static_assert(kMaxWells % 4 == 0, "the passes read whole groups of four table entries");
  const WellTable& w = p_.wells;
  const float *xw = w.xw.all().data(), *yw = w.yw.all().data();
  const float *qw = w.qw.all().data(), *rw = w.rw.all().data();
  const int n = p_.ntot;
  const __m128 px = _mm_set1_ps(x), py = _mm_set1_ps(y);
  const __m128 ux = _mm_set1_ps(vx0), uy = _mm_set1_ps(vy0);
  const __m128 two = _mm_set1_ps(2.0f), one = _mm_set1_ps(1.0f);
  const __m128 zero_rate = _mm_set1_ps(kZeroRate), centre = _mm_set1_ps(1.0E-8f);
  const __m128 magnitude = _mm_castsi128_ps(_mm_set1_epi32(0x7fffffff));
  // Sums from +0: adding the +0 of a well without a rate leaves them as skipping it would.
  float sx = 0, sy = 0, cx = 0, cy = 0;
  for (int i = 0; i < n; i += 4) {
    const __m128 q = _mm_loadu_ps(qw + i);
    const __m128i index = _mm_add_epi32(_mm_set1_epi32(i), _mm_set_epi32(3, 2, 1, 0));
    const __m128 in_table = _mm_castsi128_ps(_mm_cmplt_epi32(index, _mm_set1_epi32(n)));
    // Not below the zero rate (a NaN rate counts, as in the comparison of the scalar form).
    const __m128 active = _mm_and_ps(in_table, _mm_cmpnlt_ps(_mm_and_ps(q, magnitude), zero_rate));
    const __m128 dx = _mm_sub_ps(px, _mm_loadu_ps(xw + i));
    const __m128 dy = _mm_sub_ps(py, _mm_loadu_ps(yw + i));
    const __m128 r2 = _mm_add_ps(_mm_mul_ps(dx, dx), _mm_mul_ps(dy, dy));
    const __m128 r = _mm_loadu_ps(rw + i);
    const __m128 rho = _mm_div_ps(_mm_mul_ps(r, r), r2);
    const __m128 pr = _mm_div_ps(_mm_add_ps(_mm_mul_ps(dx, ux), _mm_mul_ps(dy, uy)), r2);
    const __m128 at_rest = _mm_or_ps(_mm_cmplt_ps(r2, centre), _mm_cmpgt_ps(rho, one));
    if (_mm_movemask_ps(_mm_and_ps(active, at_rest)) != 0) return {};
    __m128 tx = _mm_and_ps(active, _mm_div_ps(_mm_mul_ps(q, dx), r2));
    __m128 ty = _mm_and_ps(active, _mm_div_ps(_mm_mul_ps(q, dy), r2));
    __m128 tcx =
        _mm_and_ps(active, _mm_mul_ps(rho, _mm_sub_ps(_mm_mul_ps(_mm_mul_ps(two, dx), pr), ux)));
    __m128 tcy =
        _mm_and_ps(active, _mm_mul_ps(rho, _mm_sub_ps(_mm_mul_ps(_mm_mul_ps(two, dy), pr), uy)));
    for (int lane = 0; lane < 4; ++lane) {
      sx = sx + _mm_cvtss_f32(tx);
      sy = sy + _mm_cvtss_f32(ty);
      cx = cx - _mm_cvtss_f32(tcx);
      cy = cy - _mm_cvtss_f32(tcy);
      tx = _mm_shuffle_ps(tx, tx, _MM_SHUFFLE(0, 3, 2, 1));
      ty = _mm_shuffle_ps(ty, ty, _MM_SHUFFLE(0, 3, 2, 1));
      tcx = _mm_shuffle_ps(tcx, tcx, _MM_SHUFFLE(0, 3, 2, 1));
      tcy = _mm_shuffle_ps(tcy, tcy, _MM_SHUFFLE(0, 3, 2, 1));
    }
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

// The streamline being traced: its last step went from (x0, y0) to (xc, yc) along the velocity u
// in dt, and ends at time t; v is the velocity evaluated last, ds the next step length, tf the
// next front time after the itf fronts crossed.
struct Tracer::Walk {
  float x0 = 0, y0 = 0, xc = 0, yc = 0;
  float t = 0, dt = 0, ds = 0, tf = 0;
  Velocity v, u;
  int itf = 0;
  bool moving = false;  // the start has a velocity that carries the streamline on
};

float Tracer::front_time(int i) const {
  // Past the last front no time is waited for.
  return i <= p_.ntime ? p_.times(i) : std::numeric_limits<float>::infinity();
}

Tracer::Walk Tracer::first_step(float r0, float a) {
  const float c = std::cos(a), s = std::sin(a);
  Walk w;
  w.x0 = xsl(1) + r0 * c;
  w.y0 = ysl(1) + r0 * s;
  xsl(2) = w.x0;
  ysl(2) = w.y0;
  npts = 2;
  // A streamline from a well begins one step outside its radius, one from a start point at the
  // point itself.
  w.ds = r0 < 1.0E-8f ? 0.0f : p_.dlmax;
  w.xc = w.x0 + w.ds * c;
  w.yc = w.y0 + w.ds * s;
  w.v = vxvy(w.xc, w.yc);
  const float speed = norm(w.v.x, w.v.y);
  w.moving = moving(speed);
  if (w.moving) {
    w.u = w.v;
    w.tf = front_time(1);
    w.dt = w.ds / speed;
    w.ds = p_.dlmax;
  }
  return w;
}

void Tracer::cross_fronts(Walk& w, float tp, int j) {
  // Front crossings on the step just taken, from its start (x0, y0) along u.
  while (w.t >= w.tf && w.itf < p_.ntime) {
    ++w.itf;
    xfr(j, w.itf) = w.x0 + (w.tf - tp) * w.u.x;
    yfr(j, w.itf) = w.y0 + (w.tf - tp) * w.u.y;
    w.tf = front_time(w.itf + 1);
  }
}

bool Tracer::arrive(Walk& w, FlowResult& res) {
  const Arrival hit = testar(w.xc, w.yc);
  if (hit.ireach == 0) return false;
  res.ireach = hit.ireach;
  if (hit.d >= 1.0E-8f) {
    // The streamline ends on the well's radius, with the time to get there.
    const float ex = (w.xc - hit.xr) / hit.d, ey = (w.yc - hit.yr) / hit.d;
    const Velocity va = vxvy(w.xc, w.yc);
    const float sa = norm(va.x, va.y);
    w.xc = hit.xr + hit.rr * ex;
    w.yc = hit.yr + hit.rr * ey;
    if (sa != 0.0f && std::isfinite(sa)) w.t = w.t + (hit.d - hit.rr) / sa;
  }
  npts = std::min(npts + 2, kMaxPts);
  xsl(npts - 1) = w.xc;
  ysl(npts - 1) = w.yc;
  xsl(npts) = hit.xr;
  ysl(npts) = hit.yr;
  return true;
}

bool Tracer::next_step(Walk& w) const {
  // The next step starts from the velocity evaluated last, not from a new evaluation at the
  // accepted point.
  const Velocity v1 = w.v;
  w.x0 = w.xc;
  w.y0 = w.yc;
  const float s1 = norm(v1.x, v1.y);
  if (!moving(s1)) return false;
  const float e1x = v1.x / s1, e1y = v1.y / s1;
  for (;;) {
    // Predictor along v1.
    w.dt = w.ds / s1;
    w.xc = w.x0 + w.dt * v1.x;
    w.yc = w.y0 + w.dt * v1.y;
    if (w.xc == w.x0 && w.yc == w.y0) return false;  // the step no longer moves the point
    w.v = vxvy(w.xc, w.yc);
    const float sv = norm(w.v.x, w.v.y);
    if (sv >= kRest) {
      const float tx = w.v.x / sv - e1x, ty = w.v.y / sv - e1y;
      if (tx * tx + ty * ty > 1.0f) {  // a turn of more than 60 degrees
        w.ds = w.ds / 2.0f;
        continue;
      }
    }
    switch (correct(w, v1)) {
      case Correction::Accepted:
        return true;
      case Correction::Ended:
        return false;
      case Correction::Halved:
        break;
    }
  }
}

Tracer::Correction Tracer::correct(Walk& w, const Velocity& v1) const {
  // Corrector along the mean of the two velocities, up to five evaluations.
  Velocity wprev = v1;
  for (int nh = 0;;) {
    w.u = {(w.v.x + v1.x) / 2.0f, (w.v.y + v1.y) / 2.0f};
    const float su = norm(w.u.x, w.u.y);
    if (!moving(su)) return Correction::Ended;
    w.dt = w.ds / su;
    w.xc = w.x0 + w.dt * w.u.x;
    w.yc = w.y0 + w.dt * w.u.y;
    const float err = norm(wprev.x - w.u.x, wprev.y - w.u.y) / su;
    wprev = w.u;
    if (err <= 0.01f) return Correction::Accepted;
    w.v = vxvy(w.xc, w.yc);
    if (++nh >= 5) {
      w.ds = w.ds / 2.0f;
      return Correction::Halved;
    }
  }
}

FlowResult Tracer::flow(float r0, float a, int j) {
  Walk w = first_step(r0, a);
  FlowResult res;
  for (long n = 1; w.moving; ++n) {
    if (kit_ && (++steps_ & 1023) == 0) kit_->poll_break();
    store(w.xc, w.yc);
    const float tp = w.t;
    w.t = w.t + w.dt;
    w.ds = std::min(p_.dlmax, 2.0f * w.ds);
    cross_fronts(w, tp, j);
    if (arrive(w, res) || w.t >= p_.tlimit) break;
    if (n >= kMaxSteps) {
      w.t = p_.tlimit;
      break;
    }
    if (!next_step(w)) break;
  }
  // A streamline that ended early stands still on every later front.
  for (int i = w.itf + 1; i <= p_.ntime; ++i) {
    xfr(j, i) = w.xc;
    yfr(j, i) = w.yc;
  }
  res.t = w.t;
  return res;
}

}  // namespace fenqal
