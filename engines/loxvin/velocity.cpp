// Seepage velocity of the semi-analytical option at a point of the working frame: the ambient
// flow plus every well, with point images for one straight boundary or the closed-form image
// sums of a strip aquifer. Confined, leaky (Bessel K1) and unconfined (squared heads) aquifers.
#include <emmintrin.h>

#include <algorithm>
#include <cmath>

#include "engines/drelan/bessel.h"
#include "engines/loxvin/engine.h"

namespace loxvin {
namespace {

// Rate of a well's image: the same for a barrier, the opposite for a stream.
float image_rate(const Problem& p, float q) { return p.ibound > 0 ? q : -q; }

// The point-well terms (q/2)(x - xw, y - yw)/(r² π b), four wells at a time (the divisions bound
// the cost), added to (sx, sy) one by one in the wells' order, so the sums are those of a loop
// over the wells to the bit.
void add_point_terms(const PointWells& w, float x, float y, float b, float sign, float& sx,
                     float& sy) {
  const __m128 px = _mm_set1_ps(x), py = _mm_set1_ps(y), zero = _mm_setzero_ps();
  const __m128 two = _mm_set1_ps(2.0f), s = _mm_set1_ps(sign), pi = _mm_set1_ps(kPi);
  const __m128 thick = _mm_set1_ps(b);
  float ax = sx, ay = sy;  // in registers: the sums may not wait on memory
  for (int i = 0; i < w.n; i += 4) {
    const __m128 dx = _mm_sub_ps(px, _mm_load_ps(w.xw + i));
    const __m128 dy = _mm_sub_ps(py, _mm_load_ps(w.yw + i));
    const __m128 r2 = _mm_add_ps(_mm_mul_ps(dx, dx), _mm_mul_ps(dy, dy));
    // The well's own centre has no direction: it adds nothing (a NaN distance does).
    const __m128 off_centre = _mm_cmpnle_ps(r2, zero);
    const __m128 f = _mm_mul_ps(s, _mm_div_ps(_mm_load_ps(w.q + i), two));
    const __m128 d = _mm_mul_ps(_mm_mul_ps(r2, pi), thick);
    __m128 tx = _mm_and_ps(off_centre, _mm_div_ps(_mm_mul_ps(f, dx), d));
    __m128 ty = _mm_and_ps(off_centre, _mm_div_ps(_mm_mul_ps(f, dy), d));
    // From +0 the sums never hold -0, so adding the +0 of a centre or of a padding lane leaves
    // them as skipping it would.
    const int lanes = std::min(4, w.n - i);
    for (int lane = 0; lane < lanes; ++lane) {
      ax += _mm_cvtss_f32(tx);
      ay += _mm_cvtss_f32(ty);
      tx = _mm_shuffle_ps(tx, tx, _MM_SHUFFLE(0, 3, 2, 1));
      ty = _mm_shuffle_ps(ty, ty, _MM_SHUFFLE(0, 3, 2, 1));
    }
  }
  sx = ax;
  sy = ay;
}

// The wells of one kind (sign -1 pumping, +1 recharge) in the confined aquifer.
template <class Wells>
void confined_wells(const Run& r, const Wells& wells, int n, const PointWells& points,
                    const PointWells& images, float sign, float x, float y, float& vx, float& vy) {
  const Problem& p = r.p;
  const float b = p.thick(1), por = p.poros(1);
  float sx = 0, sy = 0;
  if (p.ibcode == 0) {
    add_point_terms(points, x, y, b, sign, sx, sy);
  } else {
    for (int k = 1; k <= n; ++k) {
      const auto& w = wells(k);
      float fx = 0, fy = 0;
      dfxfy(r, w.xw, w.yw, x, y, w.qw / (4 * b * p.stripw), fx, fy);
      sx += sign * fx;
      sy += sign * fy;
    }
  }
  vx += sx / por;
  vy += sy / por;
  if (p.ibound == 0) return;
  sx = sy = 0;
  add_point_terms(images, x, y, b, sign, sx, sy);
  vx += sx / por;
  vy += sy / por;
}

void ucf(Run& r, float x, float y, float q, float xw, float yw, float ri, float& dh, float& fx,
         float& fy) {
  const Problem& p = r.p;
  dh = 0;
  fx = fy = 0;
  const float dxw = xw - x, dyw = yw - y;
  const float rr0 = std::sqrt(dxw * dxw + dyw * dyw);
  if (rr0 >= ri || rr0 <= 0) return;
  const float rr = (rr0 / ri) * (rr0 / ri);
  const float k = p.zkx(1);
  const float c1 = q / (2 * kPi * k);
  const bool recharge = std::fabs(p.wrech) >= 1e-8f;
  dh = recharge ? -(1 - rr + std::log(rr)) * c1 : -c1 * std::log(rr);
  const float h2 = p.hzero * p.hzero - dh;
  float qf = 0;
  if (h2 <= 0) {
    r.kit.console(
        rec::FreeRecord().text("WARNING! HEAD DROP GREATER THAN AQUIFER THICKNESS").str());
    r.kit.console(rec::FreeRecord().text("         VELOCITY SET TO 0.0. ").str());
  } else {
    const float h = std::sqrt(h2);
    qf = recharge ? -(1 - rr) * q / (2 * kPi * h * rr0) : -q / (2 * kPi * h * rr0);
  }
  fx = -dxw * qf / rr0;
  fy = -dyw * qf / rr0;
}

}  // namespace

void image_of(const Problem& p, float xw, float yw, float& xi, float& yi) {
  xi = xw;
  yi = yw;
  switch (std::abs(p.ibound)) {
    case 1:
      yi = 2 * p.ymin - yw;
      break;
    case 2:
      yi = 2 * p.ymax - yw;
      break;
    case 3:
      xi = 2 * p.xmin - xw;
      break;
    default:
      xi = 2 * p.xmax - xw;
      break;
  }
}

void dfxfy(const Run& r, float xw, float yw, float x, float y, float c, float& fx, float& fy) {
  const int code = r.p.ibcode;
  if (code < 1 || code > 4) return;
  const double w = r.p.stripw;
  double dx = static_cast<double>(x) - xw;
  double dy = static_cast<double>(y) - yw;
  double sy = static_cast<double>(y) + yw;
  if (code == 4) {  // the strip mirrored: stream on top, barrier below
    dy = static_cast<double>(yw) - y;
    sy = 2 * w - yw - y;
  }
  const double pi = kPi;
  double a = pi * dx / w, b = pi * sy / w, g = pi * dy / w;
  if (code >= 3) {
    a /= 2;
    b /= 2;
    g /= 2;
  }
  const double cb = std::cos(b), cg = std::cos(g), sg = std::sin(g), sb = std::sin(b);
  // 1/(cosh a - k), e^a/(cosh a - k) and sinh a/(cosh a - k), written with e = exp(-|a|) so that
  // they stay finite far along the strip, where cosh a itself overflows.
  const double e = std::exp(-std::fabs(a));
  const double sign_a = a >= 0 ? 1.0 : -1.0;
  auto den = [&](double k) { return 1 + e * e - 2 * k * e; };
  auto inv = [&](double k) { return 2 * e / den(k); };
  auto exp_inv = [&](double k) { return a >= 0 ? 2 / den(k) : e * inv(k); };
  auto sinh_inv = [&](double k) { return sign_a * (1 - e * e) / den(k); };
  double rx = 0, ry = 0;
  if (code == 1) {
    rx = c * (sinh_inv(cg) + sinh_inv(cb));
    ry = c * (sg * inv(cg) + sb * inv(cb));
  } else if (code == 2) {
    rx = c * ((exp_inv(cg) - cg * inv(cg)) - (exp_inv(cb) - cb * inv(cb)));
    ry = c * (sg * inv(cg) - sb * inv(cb));
  } else {
    const double h = c / 2.0;
    const double p1 = inv(cg), p2 = inv(-cb), p3 = inv(-cg), p4 = inv(cb);
    rx = h * ((exp_inv(cg) - cg * p1) + (exp_inv(-cb) + cb * p2) - (exp_inv(cb) - cb * p4) -
              (exp_inv(-cg) + cg * p3));
    const double s = code == 4 ? -1.0 : 1.0;
    ry = s * h * ((p1 + p3) * sg - (p2 + p4) * sb);
  }
  fx = static_cast<float>(rx);
  fy = static_cast<float>(ry);
}

template <class Wells>
void set_points(const Problem& p, const Wells& wells, int n, PointWells& points,
                PointWells& images) {
  points.n = images.n = n;
  for (int k = 1; k <= n; ++k) {
    const auto& w = wells(k);
    points.xw[k - 1] = w.xw;
    points.yw[k - 1] = w.yw;
    points.q[k - 1] = w.qw;
    if (p.ibound != 0) image_of(p, w.xw, w.yw, images.xw[k - 1], images.yw[k - 1]);
    images.q[k - 1] = image_rate(p, w.qw);
  }
}

void set_point_wells(Run& r) {
  set_points(r.p, r.p.pw, r.p.npw, r.pumping, r.pumping_images);
  set_points(r.p, r.p.rw, r.p.nrw, r.recharge, r.recharge_images);
}

void convel(Run& r, float x, float y, float& vx, float& vy) {
  vx = r.ux;
  vy = r.uy;
  if (r.p.npw > 0)
    confined_wells(r, r.p.pw, r.p.npw, r.pumping, r.pumping_images, -1.0f, x, y, vx, vy);
  if (r.p.nrw > 0)
    confined_wells(r, r.p.rw, r.p.nrw, r.recharge, r.recharge_images, 1.0f, x, y, vx, vy);
}

void lcf(const Run& r, float x, float y, float q, float xw, float yw, float& fx, float& fy) {
  const Problem& p = r.p;
  fx = fy = 0;
  const float rr = std::sqrt((xw - x) * (xw - x) + (yw - y) * (yw - y));
  if (rr <= 0) return;
  const float l = std::sqrt(p.bprim / p.kprim * p.transm);
  const float f = q / (2 * kPi * p.thick(1) * l);
  const float k1 = drelan::bessk1(rr / l);
  fx = (xw - x) * k1 * f / rr;
  fy = (yw - y) * k1 * f / rr;
}

void lconvel(Run& r, float x, float y, float& vx, float& vy) {
  const Problem& p = r.p;
  vx = vy = 0;
  auto add = [&](float q, float xw, float yw) {
    float fx, fy;
    lcf(r, x, y, q, xw, yw, fx, fy);
    vx += fx;
    vy += fy;
  };
  for (int k = 1; k <= p.npw; ++k) add(p.pw(k).qw, p.pw(k).xw, p.pw(k).yw);
  if (p.ibound != 0)
    for (int k = 1; k <= p.npw; ++k) {
      float xi, yi;
      image_of(p, p.pw(k).xw, p.pw(k).yw, xi, yi);
      add(image_rate(p, p.pw(k).qw), xi, yi);
    }
  for (int k = 1; k <= p.nrw; ++k) add(-p.rw(k).qw, p.rw(k).xw, p.rw(k).yw);
  if (p.ibound != 0)
    for (int k = 1; k <= p.nrw; ++k) {
      float xi, yi;
      image_of(p, p.rw(k).xw, p.rw(k).yw, xi, yi);
      add(-image_rate(p, p.rw(k).qw), xi, yi);
    }
  vx = vx / p.poros(1) + r.ux;
  vy = vy / p.poros(1) + r.uy;
}

void uncvel(Run& r, float x, float y, float& vx, float& vy) {
  const Problem& p = r.p;
  struct Term {
    float dh, fx, fy;
  };
  Term terms[2 * kMaxPumping];
  int n = 0;
  for (int k = 1; k <= p.npw; ++k) {
    const PumpingWell& w = p.pw(k);
    float ri = w.rinf;
    if (p.wrech >= 1e-8f) {
      const float balance = w.qw / (kPi * p.wrech);
      if (balance > 0) ri = std::min(std::sqrt(balance), w.rinf);
    }
    Term& t = terms[n++];
    ucf(r, x, y, w.qw, w.xw, w.yw, ri, t.dh, t.fx, t.fy);
    if (p.ibound != 0) {
      float xi, yi;
      image_of(p, w.xw, w.yw, xi, yi);
      Term& ti = terms[n++];
      ucf(r, x, y, image_rate(p, w.qw), xi, yi, ri, ti.dh, ti.fx, ti.fy);
    }
  }
  const float h02 = p.hzero * p.hzero;
  float s = 0;
  for (int i = 0; i < n; ++i) s += terms[i].dh;
  const float ht2 = h02 - s;
  if (!(ht2 > 0)) {
    // The wells together dewater the aquifer here: no saturated thickness carries the flow.
    vx = vy = 0;
    r.t.dewatered = true;
    return;
  }
  const float ht = std::sqrt(ht2);
  vx = vy = 0;
  for (int i = 0; i < n; ++i) {
    const float hk2 = h02 - terms[i].dh;
    if (hk2 <= 0) continue;  // a term that alone dewaters carries no flux
    const float hk = std::sqrt(hk2);
    vx += hk / ht * terms[i].fx;
    vy += hk / ht * terms[i].fy;
  }
  vx = vx / p.poros(1) + r.ux;
  vy = vy / p.poros(1) + r.uy;
}

void analytic_velocity(Run& r, float x, float y, float& vx, float& vy) {
  switch (r.p.iaqtyp) {
    case 1:
      lconvel(r, x, y, vx, vy);
      break;
    case 2:
      uncvel(r, x, y, vx, vy);
      break;
    default:
      convel(r, x, y, vx, vy);
      break;
  }
}

}  // namespace loxvin
