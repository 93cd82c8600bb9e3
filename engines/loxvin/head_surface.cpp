// Heads on the head-plot grid from the analytical solutions: the wells (with their images or the
// strip's closed forms) in uniform regional flow, shifted so that the reference point has its
// head. Written to SURF.DAT (user frame) and as the head-grid block that ends ZORP.PLT.
#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "engines/drelan/bessel.h"
#include "engines/loxvin/engine.h"
#include "engines/common/plot_records.h"

namespace loxvin {
namespace {

// The smallest distance from a well at which a head is taken: the well radius, or a millimetre
// when the radius is zero, so that a cell centre on a well never gives the logarithm of zero.
float well_distance(float d, float rw) { return std::max({d, rw, 0.001f}); }

// ln |e^p - sign·e^q|² for complex exponents p = pa + i·pb and q = qa + i·qb, factored so that it
// stays finite however far along the strip the points lie; never below the value at distance
// `rmin` (in exponent units) from the nearer point.
double ln_dist2(double pa, double pb, double qa, double qb, double sign, double rmin) {
  const double hi = std::max(pa, qa);
  const double rho = std::exp(-std::fabs(pa - qa));
  const double rest = 1 + rho * rho - 2 * sign * rho * std::cos(qb - pb);
  return 2 * hi + std::log(std::max(rest, rmin * rmin));
}

}  // namespace

float hdstrp(const Run& r, float xw, float yw, float x, float y, float q, float rw, float b,
             float k) {
  const int code = r.p.ibcode;
  if (code < 1 || code > 4) return 0;
  const double w = r.p.stripw;
  double yy = y, yws = yw;
  if (code == 4) {  // stream on top, barrier below: the mirror of code 3
    yy = w - y;
    yws = w - yw;
  }
  double s = static_cast<double>(kPi) / w;
  if (code >= 3) s /= 2;
  const double za = s * x, zb = s * yy, wa = s * xw, wb = s * yws;
  const double rmin = s * well_distance(0, rw);
  const double c = q / (4.0 * kPi * k * b);
  auto ln2 = [&](double qa, double qb, double sign) {
    return ln_dist2(za, zb, qa, qb, sign, rmin);
  };
  double h = 0;
  if (code == 1)
    h = c * (ln2(wa, wb, 1) + ln2(wa, -wb, 1) - 2 * za - std::log(well_distance(0, rw)));
  else if (code == 2)
    h = c * (ln2(wa, wb, 1) - ln2(wa, -wb, 1));
  else
    h = c * (ln2(wa, -wb, -1) + ln2(wa, wb, 1) - ln2(wa, wb, -1) - ln2(wa, -wb, 1));
  return static_cast<float>(h);
}

void headc(Run& r) {
  const Problem& p = r.p;
  const int nh = p.nhrows, nc = p.nhcols;
  const int npt = nh * nc + 1;
  const float dx = (p.xmax - p.xmin) / static_cast<float>(nc);
  const float dy = (p.ymax - p.ymin) / static_cast<float>(nh);
  std::vector<float> px(npt + 1), py(npt + 1), h1(npt + 1, 0.0f), hn(npt + 1, 0.0f);
  for (int row = 1; row <= nh; ++row)
    for (int col = 1; col <= nc; ++col) {
      const int i = (row - 1) * nc + col;
      px[i] = p.xmin + (static_cast<float>(col) - 0.5f) * dx;
      py[i] = p.ymin + (static_cast<float>(row) - 0.5f) * dy;
    }
  px[npt] = p.xref;
  py[npt] = p.yref;

  const float k = p.zkx(1), b = p.zthk(1), t = p.transm;
  const float bl = p.iaqtyp == 1 ? std::sqrt(k * p.bprim * b / p.kprim) : 1.0f;
  const float h0sq = p.hzero * p.hzero;
  const bool stream = p.ibound < 0;
  auto dist = [&](int i, float xw, float yw, float rw) {
    return well_distance(std::sqrt((px[i] - xw) * (px[i] - xw) + (py[i] - yw) * (py[i] - yw)), rw);
  };
  auto k0 = [&](float rr) { return static_cast<float>(drelan::bk0(static_cast<double>(rr / bl))); };
  // The unconfined squared head of one pumping well at distance rr.
  auto unconfined_s = [&](float rr, const PumpingWell& w) {
    return h0sq - (rr * rr - w.rinf * w.rinf) * p.wrech / (2 * k) -
           std::log(w.rinf / rr) * w.q / (kPi * k);
  };

  for (int kw = 1; kw <= p.npw; ++kw) {
    const PumpingWell& w = p.pw(kw);
    float xi = 0, yi = 0;
    if (p.ibound != 0) image_of(p, w.x, w.y, xi, yi);
    const float qi = (p.iaqtyp == 2 || !stream) ? w.q : -w.q;
    for (int i = 1; i <= npt; ++i) {
      const float rr = dist(i, w.x, w.y, w.rw);
      if (p.iaqtyp == 0) {
        h1[i] += p.ibcode == 0 ? std::log(rr) * w.q / (kTwoPi * t)
                               : hdstrp(r, w.x, w.y, px[i], py[i], w.q, w.rw, b, k);
      } else if (p.iaqtyp == 1) {
        h1[i] -= k0(rr) * w.q / (kTwoPi * t);
      } else if (rr < w.rinf) {
        const float s = unconfined_s(rr, w);
        hn[i] += s > 0 ? p.hzero - std::sqrt(s) : p.hzero;
      }
      if (p.ibound == 0) continue;
      const float ri = dist(i, xi, yi, w.rw);
      if (p.iaqtyp == 0) {
        if (p.ibcode == 0) h1[i] += std::log(ri) * qi / (kTwoPi * t);
      } else if (p.iaqtyp == 1) {
        h1[i] -= k0(ri) * qi / (kTwoPi * t);
      } else if (ri < w.rinf) {
        const float s = unconfined_s(ri, w);
        if (s > 0) {
          hn[i] += stream ? std::sqrt(s) - p.hzero : p.hzero - std::sqrt(s);
        } else {
          hn[i] += stream ? -p.hzero : p.hzero;
          hn[i] = std::clamp(hn[i], -p.hzero, p.hzero);
        }
      }
    }
  }
  for (int kw = 1; kw <= p.nrw; ++kw) {
    const RechargeWell& w = p.rwl(kw);
    float xi = 0, yi = 0;
    if (p.ibound != 0) image_of(p, w.x, w.y, xi, yi);
    const float qi = stream ? -w.q : w.q;
    for (int i = 1; i <= npt; ++i) {
      const float rr = dist(i, w.x, w.y, w.rw);
      if (p.iaqtyp == 0)
        h1[i] -= p.ibcode == 0 ? std::log(rr) * w.q / (kTwoPi * t)
                               : hdstrp(r, w.x, w.y, px[i], py[i], w.q, w.rw, b, k);
      else if (p.iaqtyp == 1)
        h1[i] += k0(rr) * w.q / (kTwoPi * t);
      if (p.ibound == 0) continue;
      const float ri = dist(i, xi, yi, w.rw);
      if (p.iaqtyp == 0 && p.ibcode == 0)
        h1[i] -= std::log(ri) * qi / (kTwoPi * t);
      else if (p.iaqtyp == 1)
        h1[i] += k0(ri) * qi / (kTwoPi * t);
    }
  }

  const float ca = std::cos(p.angle), sa = std::sin(p.angle);
  std::vector<float> head(npt + 1);
  if (p.iaqtyp != 2) {
    for (int i = 1; i <= npt; ++i)
      h1[i] -= p.gradt * ((px[i] - p.xref) * ca + (py[i] - p.yref) * sa);
    const float shift = p.href - h1[npt];
    for (int i = 1; i <= npt; ++i) head[i] = h1[i] + shift;
  } else {
    for (int i = 1; i <= npt; ++i) h1[i] -= p.gradt * (px[i] * ca + py[i] * sa);
    const float shift = p.href - h1[npt];
    for (int i = 1; i <= npt; ++i) head[i] = h1[i] + shift - hn[i];
  }
  // A head beyond the range of a real (an absurd gradient or leakage makes the terms overflow)
  // cannot be written: the point is one without a head, left out of SURF.DAT and the head range
  // and written as HSENT in the block. Without any such head the range is the reference head.
  bool any = false;
  float hmin = p.href, hmax = p.href;
  for (int i = 1; i <= npt; ++i) {
    if (!std::isfinite(head[i])) continue;
    hmin = any ? std::min(hmin, head[i]) : head[i];
    hmax = any ? std::max(hmax, head[i]) : head[i];
    any = true;
    if (p.iaqtyp == 2) continue;
    float x = px[i], y = py[i];
    to_user_frame(r, x, y);
    plot::write_surf_record(r.surf, x, y, head[i]);
  }

  if (p.ibcode > 4) return;
  const float hsent = hmin - 999.99f;
  for (int i = 1; i <= npt; ++i)
    if (!std::isfinite(head[i])) head[i] = hsent;
  plot::HeadGrid block;
  block.nrows = nh;
  block.ncols = nc;
  block.dx = dx;
  block.dy = dy;
  block.heads = std::span<const float>(head).subspan(1, static_cast<std::size_t>(nh * nc));
  block.hmin = hmin;
  block.hmax = hmax;
  block.hsent = hsent;
  block.ibflag = 0;
  block.order = plot::CountOrder::ColumnsFirst;
  plot::write_head_grid(r.plt, block);
}

}  // namespace loxvin
