// Reading LOXVIN.SAV: its records in order, each present only under its condition, and the
// values the reader derives. A hand-made file may hold anything, so every count is checked
// against its table and every value the engine divides by is checked before it is used: such a
// file reads as a read error instead of overrunning a table or filling the results with NaN.
#include <cmath>
#include <span>

#include "engines/loxvin/engine.h"

namespace loxvin {
namespace {

using rec::ReadStatus;

bool in_range(int v, int lo, int hi) { return v >= lo && v <= hi; }

// The counts that index tables, checked as soon as they are read.
bool counts_ok(const Problem& p) {
  return in_range(p.npw, 0, kMaxPumping) && in_range(p.nrw, 0, kMaxRecharge);
}

bool ascending(const rec::Table<float, kMaxLines>& t, int n) {
  for (int i = 2; i <= n; ++i)
    if (!(t(i) > t(i - 1))) return false;
  return true;
}

bool positive(float v) { return std::isfinite(v) && v > 0; }

// The values the engine divides by or takes roots of, checked once the whole file is read.
bool values_ok(const Problem& p) {
  for (float v : {p.xmin, p.xmax, p.ymin, p.ymax})
    if (!std::isfinite(v)) return false;
  if (!(p.xmax > p.xmin) || !(p.ymax > p.ymin)) return false;
  for (int k = 1; k <= (p.iuaqfr == 1 ? 1 : p.nzones); ++k)
    if (!positive(p.zthk(k)) || !positive(p.zpor(k))) return false;
  bool flagged = false;
  for (int k = 1; k <= p.npw; ++k) flagged = flagged || p.pw(k).iczflg != 0;
  if (flagged && !(p.tcz > 0)) return false;  // a start circle of radius zero
  if (p.ivgen != 1) return true;

  if (!positive(p.dlmax)) return false;
  if (p.ibcode > 0 && !positive(p.stripw)) return false;
  if (p.ibcode > 0 && p.ibound != 0) return false;
  for (int k = 1; k <= p.npw; ++k)
    if (p.pw(k).iczflg != 0 && !positive(p.pw(k).rw)) return false;
  if (p.iaqtyp == 1 && (!positive(p.kprim) || !positive(p.bprim) || !positive(p.transm)))
    return false;
  if (p.iaqtyp == 2) {
    if (p.nrw > 0) return false;  // the unconfined solution has no recharge wells
    if (p.npw > 0 && (!positive(p.hzero) || !positive(p.zkx(1)))) return false;
  }
  if (p.ihcalc == 1) {
    if (!in_range(p.nhrows, 1, kMaxLines) || !in_range(p.nhcols, 1, kMaxLines)) return false;
    if (p.iaqtyp != 2 && !positive(p.transm)) return false;
    if (p.iaqtyp == 2 && (!positive(p.hzero) || !positive(p.zkx(1)))) return false;
  }
  return true;
}

}  // namespace

ReadStatus read_problem(std::istream& in, Problem& p) {
  rec::Reader rd(in);
  ReadStatus s;
#define LX_READ(...)                   \
  do {                                 \
    s = rd(__VA_ARGS__);               \
    if (s != ReadStatus::Ok) return s; \
  } while (0)
#define LX_CHECK(cond)                     \
  do {                                     \
    if (!(cond)) return ReadStatus::Error; \
  } while (0)

  LX_READ("(A50)", p.runttl);
  p.isol = 2;
  p.ivgen = 0;
  LX_READ("(8I5)", p.iaqtyp, p.iugrid, p.iuaqfr, p.ihdata, p.inumer, p.iunits, p.ibcode, p.ihcalc);
  LX_CHECK(in_range(p.iaqtyp, 0, 2) && in_range(p.ihdata, 0, 2) && in_range(p.ibcode, 0, 8));
  if (p.ihdata == 0) {
    p.isol = 1;
    p.ivgen = 1;
    p.iuaqfr = 1;
  }
  LX_READ("(4F10.0)", p.xmin, p.xmax, p.ymin, p.ymax);
  if (p.ivgen == 1) LX_READ("(F10.0)", p.dlmax);

  if (p.ihdata > 0) {
    LX_READ("(3I5)", p.ncols, p.nrows, p.numsch);
    // A grid needs two lines each way: one line has no cells and divides by zero.
    LX_CHECK(in_range(p.ncols, 2, kMaxLines) && in_range(p.nrows, 2, kMaxLines));
    if (p.iugrid == 1) {
      p.xgrid(1) = p.xmin;
      p.ygrid(1) = p.ymin;
      p.deltax = (p.xmax - p.xmin) / static_cast<float>(p.ncols - 1);
      p.deltay = (p.ymax - p.ymin) / static_cast<float>(p.nrows - 1);
      for (int i = 2; i <= p.ncols; ++i) p.xgrid(i) = p.xgrid(i - 1) + p.deltax;
      for (int j = 2; j <= p.nrows; ++j) p.ygrid(j) = p.ygrid(j - 1) + p.deltay;
    } else {
      std::span<float> xs = p.xgrid.range(1, p.ncols);
      std::span<float> ys = p.ygrid.range(1, p.nrows);
      LX_READ("(8F10.0)", xs);
      LX_READ("(8F10.0)", ys);
      p.xmin = p.xgrid(1);
      p.xmax = p.xgrid(p.ncols);
      p.ymin = p.ygrid(1);
      p.ymax = p.ygrid(p.nrows);
    }
    LX_CHECK(ascending(p.xgrid, p.ncols) && ascending(p.ygrid, p.nrows));
    p.nnod = p.nrows * p.ncols;
    p.nelem = (p.nrows - 1) * (p.ncols - 1);
  }

  if (p.iuaqfr == 1) {
    LX_READ("(4F10.0)", p.transm, p.thick, p.poros, p.stripw);
    p.nzones = 1;
    p.zthk(1) = p.thick;
    p.zpor(1) = p.poros;
    LX_CHECK(positive(p.thick));
    p.zkx(1) = p.zky(1) = p.transm / p.thick;
  } else {
    LX_READ("(I5)", p.nzones);
    LX_CHECK(in_range(p.nzones, 1, kMaxZones));
    for (int k = 1; k <= p.nzones; ++k) {
      int izone = 0;
      float tx = 0, ty = 0;
      LX_READ("(I5)", izone);
      LX_READ("(4F10.0)", p.zxl(k), p.zxr(k), p.zyb(k), p.zyt(k));
      LX_READ("(4F10.0)", tx, ty, p.thick, p.poros);
      p.zthk(k) = p.thick;
      p.zpor(k) = p.poros;
      LX_CHECK(positive(p.thick));
      p.zkx(k) = tx / p.thick;
      p.zky(k) = ty / p.thick;
    }
  }
  if (p.ihdata >= 1) LX_READ("(1X,A30)", p.hedfil);
  LX_READ("(2F10.0)", p.tmax, p.tcz);
  LX_READ("(2I5)", p.npw, p.nrw);
  LX_CHECK(counts_ok(p));
  for (int k = 1; k <= p.npw; ++k) {
    int iwell = 0;
    PumpingWell& w = p.pw(k);
    if (p.ivgen == 1)
      LX_READ("(I5,4F10.0,2I5,F10.0)", iwell, w.x, w.y, w.q, w.rw, w.iczflg, w.npath, w.rinf);
    else
      LX_READ("(I5,3F10.0,2I5)", iwell, w.x, w.y, w.q, w.iczflg, w.npath);
    LX_CHECK(w.npath <= kMaxPaths);
  }
  for (int k = 1; k <= p.nrw; ++k) {
    int iwell = 0;
    RechargeWell& w = p.rwl(k);
    if (p.ivgen == 1)
      LX_READ("(I5,4F10.0)", iwell, w.x, w.y, w.q, w.rw);
    else
      LX_READ("(I5,3F10.0)", iwell, w.x, w.y, w.q);
  }
  if (p.ivgen == 1) {
    LX_READ("(F10.0,F10.0,I5)", p.gradt, p.angle, p.ibound);
    LX_CHECK(in_range(p.ibound, -4, 4));
    if (p.iaqtyp == 1) LX_READ("(2F10.0)", p.kprim, p.bprim);
    if (p.iaqtyp == 2) LX_READ("(2F10.0)", p.wrech, p.hzero);
  }
  p.ifwd = 0;
  LX_READ("(I5)", p.nfwd);
  LX_CHECK(in_range(p.nfwd, 0, kMaxStart));
  if (p.nfwd > 0) {
    p.ifwd = 1;
    for (int j = 1; j <= p.nfwd; ++j) {
      int ipath = 0;
      LX_READ("(I5,2F10.0)", ipath, p.xfwd(j), p.yfwd(j));
    }
  }
  p.irev = 0;
  LX_READ("(I5)", p.nrev);
  LX_CHECK(in_range(p.nrev, 0, kMaxStart));
  if (p.nrev > 0) {
    p.irev = 1;
    for (int j = 1; j <= p.nrev; ++j) {
      int ipath = 0;
      LX_READ("(I5,2F10.0)", ipath, p.xrev(j), p.yrev(j));
    }
  }
  if (p.ihcalc == 1) LX_READ("(2I5,3F10.0)", p.nhrows, p.nhcols, p.xref, p.yref, p.href);
  // Heads on the head-plot grid come from the analytical solution: a numerical problem keeps no
  // head-plot grid, whatever flag it carries.
  if (p.ihdata > 0) p.ihcalc = 0;
  LX_CHECK(values_ok(p));
  return ReadStatus::Ok;
#undef LX_READ
#undef LX_CHECK
}

}  // namespace loxvin
