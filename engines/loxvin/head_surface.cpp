// Heads on the head-plot grid from the analytical solutions: the wells (with their images or the
// strip's closed forms) in uniform regional flow, shifted so that the reference point has its
// head. Written to SURF.DAT (user frame) and as the head-grid block that ends ZORP.PLT.
#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "engines/common/plot_records.h"
#include "engines/drelan/bessel.h"
#include "engines/loxvin/engine.h"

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

namespace {

// The head-plot cell centres (1..npt - 1, rows from YMIN, columns from XMIN) and the reference
// point (npt), with the sums of the wells' head terms: h1 the confined and leaky terms, hn the
// unconfined drawdowns.
struct HeadPoints {
  int npt = 0;
  float dx = 0, dy = 0;
  std::vector<float> px, py, h1, hn;
};

HeadPoints head_points(const Problem& p) {
  const int nh = p.nhrows, nc = p.nhcols;
  HeadPoints g;
  g.npt = nh * nc + 1;
  g.dx = (p.xmax - p.xmin) / static_cast<float>(nc);
  g.dy = (p.ymax - p.ymin) / static_cast<float>(nh);
  g.px.resize(g.npt + 1);
  g.py.resize(g.npt + 1);
  g.h1.assign(g.npt + 1, 0.0f);
  g.hn.assign(g.npt + 1, 0.0f);
  for (int row = 1; row <= nh; ++row)
    for (int col = 1; col <= nc; ++col) {
      const int i = (row - 1) * nc + col;
      g.px[i] = p.xmin + (static_cast<float>(col) - 0.5f) * g.dx;
      g.py[i] = p.ymin + (static_cast<float>(row) - 0.5f) * g.dy;
    }
  g.px[g.npt] = p.xref;
  g.py[g.npt] = p.yref;
  return g;
}

// The aquifer's constants of the head terms and the terms' pieces.
struct HeadTerms {
  explicit HeadTerms(const Run& run)
      : r(run),
        p(run.p),
        k(p.zkx(1)),
        b(p.thick(1)),
        t(p.transm),
        bl(p.iaqtyp == 1 ? std::sqrt(k * p.bprim * b / p.kprim) : 1.0f),
        h0sq(p.hzero * p.hzero),
        stream(p.ibound < 0) {}
  const Run& r;
  const Problem& p;
  const float k, b, t, bl, h0sq;
  const bool stream;

  float dist(const HeadPoints& g, int i, float xw, float yw, float rw) const {
    return well_distance(
        std::sqrt((g.px[i] - xw) * (g.px[i] - xw) + (g.py[i] - yw) * (g.py[i] - yw)), rw);
  }
  float k0(float rr) const { return static_cast<float>(drelan::bk0(static_cast<double>(rr / bl))); }
  // The unconfined squared head of one pumping well at distance rr.
  float unconfined_s(float rr, const PumpingWell& w) const {
    return h0sq - (rr * rr - w.rinf * w.rinf) * p.wrech / (2 * k) -
           std::log(w.rinf / rr) * w.qw / (kPi * k);
  }
};

// The pumping wells and their images.
void add_pumping_wells(const HeadTerms& a, HeadPoints& g) {
  const Problem& p = a.p;
  for (int kw = 1; kw <= p.npw; ++kw) {
    const PumpingWell& w = p.pw(kw);
    float xi = 0, yi = 0;
    if (p.ibound != 0) image_of(p, w.xw, w.yw, xi, yi);
    const float qi = (p.iaqtyp == 2 || !a.stream) ? w.qw : -w.qw;
    for (int i = 1; i <= g.npt; ++i) {
      const float rr = a.dist(g, i, w.xw, w.yw, w.rw);
      if (p.iaqtyp == 0) {
        g.h1[i] += p.ibcode == 0 ? std::log(rr) * w.qw / (kTwoPi * a.t)
                                 : hdstrp(a.r, w.xw, w.yw, g.px[i], g.py[i], w.qw, w.rw, a.b, a.k);
      } else if (p.iaqtyp == 1) {
        g.h1[i] -= a.k0(rr) * w.qw / (kTwoPi * a.t);
      } else if (rr < w.rinf) {
        const float s = a.unconfined_s(rr, w);
        g.hn[i] += s > 0 ? p.hzero - std::sqrt(s) : p.hzero;
      }
      if (p.ibound == 0) continue;
      const float ri = a.dist(g, i, xi, yi, w.rw);
      if (p.iaqtyp == 0) {
        if (p.ibcode == 0) g.h1[i] += std::log(ri) * qi / (kTwoPi * a.t);
      } else if (p.iaqtyp == 1) {
        g.h1[i] -= a.k0(ri) * qi / (kTwoPi * a.t);
      } else if (ri < w.rinf) {
        const float s = a.unconfined_s(ri, w);
        if (s > 0) {
          g.hn[i] += a.stream ? std::sqrt(s) - p.hzero : p.hzero - std::sqrt(s);
        } else {
          g.hn[i] += a.stream ? -p.hzero : p.hzero;
          g.hn[i] = std::clamp(g.hn[i], -p.hzero, p.hzero);
        }
      }
    }
  }
}

// The recharge wells and their images (confined and leaky aquifers only).
void add_recharge_wells(const HeadTerms& a, HeadPoints& g) {
  const Problem& p = a.p;
  for (int kw = 1; kw <= p.nrw; ++kw) {
    const RechargeWell& w = p.rw(kw);
    float xi = 0, yi = 0;
    if (p.ibound != 0) image_of(p, w.xw, w.yw, xi, yi);
    const float qi = a.stream ? -w.qw : w.qw;
    for (int i = 1; i <= g.npt; ++i) {
      const float rr = a.dist(g, i, w.xw, w.yw, w.rw);
      if (p.iaqtyp == 0)
        g.h1[i] -= p.ibcode == 0 ? std::log(rr) * w.qw / (kTwoPi * a.t)
                                 : hdstrp(a.r, w.xw, w.yw, g.px[i], g.py[i], w.qw, w.rw, a.b, a.k);
      else if (p.iaqtyp == 1)
        g.h1[i] += a.k0(rr) * w.qw / (kTwoPi * a.t);
      if (p.ibound == 0) continue;
      const float ri = a.dist(g, i, xi, yi, w.rw);
      if (p.iaqtyp == 0 && p.ibcode == 0)
        g.h1[i] -= std::log(ri) * qi / (kTwoPi * a.t);
      else if (p.iaqtyp == 1)
        g.h1[i] += a.k0(ri) * qi / (kTwoPi * a.t);
    }
  }
}

// The heads: the well terms on the regional plane, shifted so that the reference point has its
// head (element 0 unused).
std::vector<float> heads_of(const Problem& p, HeadPoints& g) {
  const float ca = std::cos(p.angle), sa = std::sin(p.angle);
  std::vector<float> head(g.npt + 1);
  if (p.iaqtyp != 2) {
    for (int i = 1; i <= g.npt; ++i)
      g.h1[i] -= p.gradt * ((g.px[i] - p.xref) * ca + (g.py[i] - p.yref) * sa);
    const float shift = p.href - g.h1[g.npt];
    for (int i = 1; i <= g.npt; ++i) head[i] = g.h1[i] + shift;
  } else {
    for (int i = 1; i <= g.npt; ++i) g.h1[i] -= p.gradt * (g.px[i] * ca + g.py[i] * sa);
    const float shift = p.href - g.h1[g.npt];
    for (int i = 1; i <= g.npt; ++i) head[i] = g.h1[i] + shift - g.hn[i];
  }
  return head;
}

// SURF.DAT (none for an unconfined aquifer) and the head range. A head beyond the range of a
// real (an absurd gradient or leakage makes the terms overflow) cannot be written: the point is
// one without a head, left out of SURF.DAT and the head range and written as HSENT in the block.
// Without any such head the range is the reference head.
void surface_records(Run& r, const HeadPoints& g, const std::vector<float>& head, float& hmin,
                     float& hmax) {
  const Problem& p = r.p;
  bool any = false;
  hmin = p.href;
  hmax = p.href;
  for (int i = 1; i <= g.npt; ++i) {
    if (!std::isfinite(head[i])) continue;
    hmin = any ? std::min(hmin, head[i]) : head[i];
    hmax = any ? std::max(hmax, head[i]) : head[i];
    any = true;
    if (p.iaqtyp == 2) continue;
    float x = g.px[i], y = g.py[i];
    to_user_frame(r, x, y);
    plot::write_surf_record(r.surf, x, y, head[i]);
  }
}

// The head-grid block that ends ZORP.PLT, in the working frame's counts and spacings.
void head_block(Run& r, const HeadPoints& g, std::vector<float>& head, float hmin, float hmax) {
  const Problem& p = r.p;
  const int nh = p.nhrows, nc = p.nhcols;
  const float hsent = plot::head_sentinel(hmin, 999.99f);
  for (int i = 1; i <= g.npt; ++i)
    if (!std::isfinite(head[i])) head[i] = hsent;
  plot::HeadGrid block;
  block.nrows = nh;
  block.ncols = nc;
  block.dx = g.dx;
  block.dy = g.dy;
  block.heads = std::span<const float>(head).subspan(1, static_cast<std::size_t>(nh * nc));
  block.hmin = hmin;
  block.hmax = hmax;
  block.hsent = hsent;
  block.ibflag = 0;
  block.order = plot::CountOrder::ColumnsFirst;
  plot::write_head_grid(r.plt, block);
}

}  // namespace

void headc(Run& r) {
  HeadPoints g = head_points(r.p);
  const HeadTerms terms(r);
  add_pumping_wells(terms, g);
  add_recharge_wells(terms, g);
  std::vector<float> head = heads_of(r.p, g);
  float hmin = 0, hmax = 0;
  surface_records(r, g, head, hmin, hmax);
  if (r.p.ibcode <= 4) head_block(r, g, head, hmin, hmax);
}

}  // namespace loxvin
