// The working frame of the semi-analytical option. The strip solutions need the strip's edges on
// y = 0 and y = STRIPW: a strip between x = XMIN and x = XMAX is turned so that it lies along x,
// and a strip between YMIN and YMAX not starting at y = 0 is shifted. Every input point goes into
// the working frame once; every written point comes back through to_user_frame.
#include <cmath>
#include <utility>

#include "engines/loxvin/engine.h"

namespace loxvin {
namespace {

template <class F>
void each_point(Run& r, F f) {
  Problem& p = r.p;
  for (int k = 1; k <= p.npw; ++k) f(p.pw(k).xw, p.pw(k).yw);
  for (int k = 1; k <= p.nrw; ++k) f(p.rw(k).xw, p.rw(k).yw);
  for (int j = 1; j <= p.nfwd; ++j) f(p.xfwd(j), p.yfwd(j));
  for (int j = 1; j <= p.nrev; ++j) f(p.xrev(j), p.yrev(j));
  f(p.xref, p.yref);
}

}  // namespace

void set_working_frame(Run& r) {
  Problem& p = r.p;
  if (p.ibcode > 4) {
    r.iswap = true;
    p.angle -= 90.0f;
    r.xminu = p.xmin;
    r.yminu = p.ymin;
    r.xmaxu = p.xmax;
    r.ymaxu = p.ymax;
    p.xmin = 0;
    p.ymin = 0;
    p.xmax = r.ymaxu - r.yminu;
    p.ymax = r.xmaxu - r.xminu;
    each_point(r, [&](float& x, float& y) {
      const float xn = y - r.yminu;
      const float yn = r.xmaxu - x;
      x = xn;
      y = yn;
    });
    std::swap(p.nhrows, p.nhcols);
    p.ibcode -= 4;
  } else if (p.ibcode >= 1 && std::fabs(p.ymin) > 1e-5f) {
    r.ishift = true;
    r.yminu = p.ymin;
    r.ymaxu = p.ymax;
    p.ymin = 0;
    p.ymax = r.ymaxu - r.yminu;
    each_point(r, [&](float&, float& y) { y -= r.yminu; });
  }
}

void to_user_frame(const Run& r, float& x, float& y) {
  if (r.iswap) {
    const float xu = r.xmaxu - y;
    const float yu = r.yminu + x;
    x = xu;
    y = yu;
  } else if (r.ishift) {
    y += r.yminu;
  }
}

void global(Run& r, int np) {
  for (int i = 1; i <= np; ++i) to_user_frame(r, r.t.xp(i), r.t.yp(i));
}

}  // namespace loxvin
