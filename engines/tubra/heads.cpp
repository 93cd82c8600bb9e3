// Heads of the first well's flow field on the head-plot grid.
#include <cmath>
#include <vector>

#include "engines/common/plot_records.h"
#include "engines/tubra/run.h"
#include "records/records.h"

namespace tubra {

namespace {

// A squared distance at the well or the image centre is raised so its logarithm stays finite.
real guarded(real r2) { return r2 < 1e-5f ? r2 + 0.01f : r2; }

}  // namespace

real HeadField::potential(real x, real y) const {
  real phi = -q * (x * cos_a + y * sin_a);
  const real r1 = guarded((x - xw) * (x - xw) + (y - yw) * (y - yw));
  if (ibtype == 0) return phi + qcoef * std::log(r1);
  const real r2 = guarded((x - ximg) * (x - ximg) + (y - yimg) * (y - yimg));
  if (ibtype == 1) {
    phi += qcoef * std::log(r1 / r2);  // stream: the image is a recharge well
  } else if (ibtype == 2) {
    phi += qcoef * (std::log(r1) + std::log(r2));  // barrier: the image pumps
  }
  return phi;
}

bool HeadField::beyond_boundary(real x, real y) const {
  if (ibtype <= 0) return false;
  const real r1 = (x - xw) * (x - xw) + (y - yw) * (y - yw);
  const real r2 = (x - ximg) * (x - ximg) + (y - yimg) * (y - yimg);
  return r1 > r2;
}

HeadField first_well_field(const Problem& p) {
  HeadField f;
  real alpha = p.angled(1) * kTwoPi / 360.0f;
  if (alpha < 0) alpha += kTwoPi;
  double theta = static_cast<double>(p.oriend(1)) * kTwoPi / 360.0;
  if (theta < 0) theta += kTwoPi;
  f.cos_a = std::cos(alpha);
  f.sin_a = std::sin(alpha);
  f.condkx = p.transm(1) / p.thick(1);
  const real u = p.gradt(1) * p.transm(1);
  f.q = u / p.thick(1);
  f.qcoef = p.qw(1) / (4.0f * kPi * p.thick(1));
  f.xw = p.xw(1);
  f.yw = p.yw(1);
  f.ibtype = p.ibtype(1);
  if (f.ibtype > 0) {
    Well w;
    w.xw = p.xw(1);
    w.yw = p.yw(1);
    w.dist = p.dist(1);
    findimg(w, f.ximg, f.yimg, theta);
  }
  // FINDCON: the head at the reference point is HREF.
  f.hconst = f.condkx * p.href - f.potential(p.xref, p.yref);
  return f;
}

void headc(Run& run) {
  const Problem& p = run.problem;
  const Limits& a = run.user;
  const int ncols = std::max(0, p.nhcols), nrows = std::max(0, p.nhrows);
  // Widths in double: a study area wider than the range of a real still has cells that fit.
  const auto cell = [](real lo, real hi, int n) {
    return n > 0 ? static_cast<real>((static_cast<double>(hi) - lo) / n) : 0.0f;
  };
  const real dx = cell(a.xmin, a.xmax, ncols);
  const real dy = cell(a.ymin, a.ymax, nrows);

  // Without wells there is no flow field: no node has a head.
  const bool has_field = p.nwells >= 1;
  HeadField f;
  if (has_field) f = first_well_field(p);

  std::vector<real> heads(static_cast<std::size_t>(ncols) * nrows, 0.0f);
  std::vector<char> has_head(heads.size(), 0);
  bool any = false;
  real hmin = p.href, hmax = p.href;
  for (int j = 1; j <= nrows; ++j) {
    run.kit.poll_break();
    const real y = a.ymin + (static_cast<real>(j) - 0.5f) * dy;
    for (int i = 1; i <= ncols; ++i) {
      const real x = a.xmin + (static_cast<real>(i) - 0.5f) * dx;
      if (!has_field || f.beyond_boundary(x, y)) continue;
      const real h = f.head(x, y);
      // A head beyond the range of a real (values so large that the terms overflow) cannot be
      // written; the node is one without a head, like a node beyond the boundary.
      if (!std::isfinite(h)) continue;
      const std::size_t n = static_cast<std::size_t>(j - 1) * ncols + (i - 1);
      heads[n] = h;
      has_head[n] = 1;
      plot::write_surf_record(run.surf, x, y, h);
      if (!any) {
        hmin = hmax = h;
        any = true;
      } else {
        hmin = std::min(hmin, h);
        hmax = std::max(hmax, h);
      }
    }
  }
  // The sentinel for nodes without a head lies below every head; it is known before the rows
  // that carry it are written.
  const real hsent = plot::head_sentinel(hmin, 999.0f);
  const int ibflag = has_field && p.ibtype(1) > 0 ? 1 : 0;
  for (std::size_t n = 0; n < heads.size(); ++n) {
    if (!has_head[n]) heads[n] = hsent;
  }
  plot::HeadGrid grid;
  grid.nrows = nrows;
  grid.ncols = ncols;
  grid.dx = dx;
  grid.dy = dy;
  grid.heads = heads;
  grid.hmin = hmin;
  grid.hmax = hmax;
  grid.hsent = hsent;
  grid.ibflag = ibflag;
  plot::write_head_grid(run.plot, grid);
}

}  // namespace tubra
