// LOXVIN.SAV as PRELX reads it at start and writes it at the save: the records of the engine's
// problem file in their order, each present under its condition.
#include "editors/prelx/problem.h"

#include <cmath>

#include "records/records.h"

namespace prelx {

namespace {

using rec::ReadStatus;

bool in_range(int v, int lo, int hi) { return v >= lo && v <= hi; }

// Reads the records one after the other and keeps the first failure; once a read has failed
// every later read does nothing, so the reader is a plain list of records.
class Records {
 public:
  explicit Records(std::istream& in) : rd_(in) {}
  template <class... T>
  bool operator()(std::string_view fmt, T&... targets) {
    if (status_ == ReadStatus::Ok) status_ = rd_(fmt, targets...);
    return status_ == ReadStatus::Ok;
  }
  // A count outside its table: refused as a read error and left at 0.
  bool count(int& n, int lo, int hi) {
    if (status_ != ReadStatus::Ok) return false;
    if (in_range(n, lo, hi)) return true;
    n = 0;
    status_ = ReadStatus::Error;
    return false;
  }
  ReadStatus status() const { return status_; }

 private:
  rec::Reader rd_;
  ReadStatus status_ = ReadStatus::Ok;
};

// The conductivity of a zone from its transmissivity; a zone without thickness has none.
float conductivity(float t, float thick) { return thick > 1.0e-10f ? t / thick : 0.0f; }

void uniform_lines(Problem& p) {
  p.xgrid(1) = p.xmin;
  p.ygrid(1) = p.ymin;
  p.deltax = (p.xmax - p.xmin) / static_cast<float>(p.ncols - 1);
  p.deltay = (p.ymax - p.ymin) / static_cast<float>(p.nrows - 1);
  for (int i = 2; i <= p.ncols; ++i) p.xgrid(i) = p.xgrid(i - 1) + p.deltax;
  for (int j = 2; j <= p.nrows; ++j) p.ygrid(j) = p.ygrid(j - 1) + p.deltay;
}

void read_grid(Records& r, Problem& p) {
  if (!r("(3I5)", p.ncols, p.nrows, p.numsch)) return;
  if (!r.count(p.ncols, 2, kMaxLines) || !r.count(p.nrows, 2, kMaxLines)) return;
  if (p.iugrid == 1) {
    // The lines are generated so that the grid-line screens can show them if the grid is
    // later made non-uniform.
    uniform_lines(p);
  } else {
    std::span<float> xs = p.xgrid.range(1, p.ncols);
    std::span<float> ys = p.ygrid.range(1, p.nrows);
    if (!r("(8F10.0)", xs) || !r("(8F10.0)", ys)) return;
    p.xmin = p.xgrid(1);
    p.xmax = p.xgrid(p.ncols);
    p.ymin = p.ygrid(1);
    p.ymax = p.ygrid(p.nrows);
  }
  p.nnod = p.nrows * p.ncols;
  p.nelem = (p.nrows - 1) * (p.ncols - 1);
}

void read_aquifer(Records& r, Problem& p) {
  if (p.iuaqfr == 1) {
    if (!r("(4F10.0)", p.transm, p.thick(1), p.poros(1), p.stripw)) return;
    p.kx(1) = p.ky(1) = conductivity(p.transm, p.thick(1));
    return;
  }
  if (!r("(I5)", p.nzones) || !r.count(p.nzones, 1, kMaxZones)) return;
  for (int k = 1; k <= p.nzones; ++k) {
    int izone = 0;
    float tx = 0, ty = 0;
    if (!r("(I5)", izone) || !r("(4F10.0)", p.zxl(k), p.zxr(k), p.zyb(k), p.zyt(k)) ||
        !r("(4F10.0)", tx, ty, p.thick(k), p.poros(k))) {
      return;
    }
    p.kx(k) = conductivity(tx, p.thick(k));
    p.ky(k) = conductivity(ty, p.thick(k));
  }
}

void read_wells(Records& r, Problem& p) {
  if (!r("(2I5)", p.npw, p.nrw)) return;
  if (!r.count(p.npw, 0, kMaxPumping) || !r.count(p.nrw, 0, kMaxRecharge)) return;
  const bool semi = p.ivgen == 1;
  for (int k = 1; k <= p.npw; ++k) {
    int iwell = 0;
    PumpingWell& w = p.pw(k);
    const bool ok =
        semi ? r("(I5,4F10.0,2I5,F10.0)", iwell, w.xw, w.yw, w.qw, w.rw, w.iczflg, w.npath, w.rinf)
             : r("(I5,3F10.0,2I5)", iwell, w.xw, w.yw, w.qw, w.iczflg, w.npath);
    if (!ok || !r.count(w.npath, 0, kMaxPathlines)) return;
  }
  for (int k = 1; k <= p.nrw; ++k) {
    int iwell = 0;
    RechargeWell& w = p.rw(k);
    const bool ok = semi ? r("(I5,4F10.0)", iwell, w.xw, w.yw, w.qw, w.rw)
                         : r("(I5,3F10.0)", iwell, w.xw, w.yw, w.qw);
    if (!ok) return;
  }
}

void read_points(Records& r, int& n, int& in_use, rec::Table<float, kMaxStart>& x,
                 rec::Table<float, kMaxStart>& y) {
  in_use = 0;
  if (!r("(I5)", n) || !r.count(n, 0, kMaxStart)) return;
  if (n > 0) in_use = 1;
  for (int j = 1; j <= n; ++j) {
    int ipath = 0;
    if (!r("(I5,2F10.0)", ipath, x(j), y(j))) return;
  }
}

}  // namespace

LoadResult read_problem(std::istream& in, Problem& p) {
  Records r(in);
  if (r("(A50)", p.runttl)) {
    p.runttl.resize(kTitleLength, ' ');
    p.ivgen = 0;
  }
  if (r("(8I5)", p.iaqtyp, p.iugrid, p.iuaqfr, p.ihdata, p.inumer, p.iunits, p.ibcode, p.ihcalc) &&
      p.ihdata == 0) {
    // The semi-analytical option always has a uniform aquifer, whatever was written.
    p.ivgen = 1;
    p.iuaqfr = 1;
  }
  r("(4F10.0)", p.xmin, p.xmax, p.ymin, p.ymax);
  if (p.ivgen == 1) r("(F10.0)", p.dlmax);
  if (p.ihdata > 0) read_grid(r, p);
  read_aquifer(r, p);
  if (p.ihdata >= 1 && r("(1X,A30)", p.hedfil)) p.hedfil.resize(kNameLength, ' ');
  r("(2F10.0)", p.tmax, p.tcz);
  read_wells(r, p);
  if (p.ivgen == 1) {
    r("(F10.0,F10.0,I5)", p.gradt, p.angle, p.ibound);
    if (p.iaqtyp == 1) r("(2F10.0)", p.kprim, p.bprim);
    if (p.iaqtyp == 2) r("(2F10.0)", p.wrech, p.hzero);
  }
  read_points(r, p.nfwd, p.ifwd, p.xfwd, p.yfwd);
  read_points(r, p.nrev, p.irev, p.xrev, p.yrev);
  if (p.ihcalc == 1 && r("(2I5,3F10.0)", p.nrows, p.ncols, p.xref, p.yref, p.href)) {
    r.count(p.nrows, 0, kMaxLines) && r.count(p.ncols, 0, kMaxLines);
  }
  switch (r.status()) {
    case ReadStatus::Ok:
      return LoadResult::Ok;
    case ReadStatus::End:
      return LoadResult::End;
    default:
      return LoadResult::Error;
  }
}

void move_off_wells(const Problem& p, float& x, float y) {
  const auto inside = [&](float xw, float yw, float rw) {
    return std::hypot(x - xw, y - yw) <= rw;
  };
  // Each pass moves the point off every well it lies in; a point moved into a neighbouring well
  // is moved again on the next pass. Wells that overlap so that no such point exists end the
  // moves after one pass per well.
  const int passes = p.npw + p.nrw + 1;
  for (int pass = 0; pass < passes; ++pass) {
    bool moved = false;
    for (int j = 1; j <= p.npw; ++j) {
      const PumpingWell& w = p.pw(j);
      if (inside(w.xw, w.yw, w.rw)) {
        x = w.xw + w.rw + 0.1f;
        moved = true;
      }
    }
    for (int j = 1; j <= p.nrw; ++j) {
      const RechargeWell& w = p.rw(j);
      if (inside(w.xw, w.yw, w.rw)) {
        x = w.xw + w.rw + 0.1f;
        moved = true;
      }
    }
    if (!moved) return;
  }
}

void apply_writer_rules(Problem& p) {
  if (p.ibcode >= 1 && p.ibcode <= 4) p.stripw = p.ymax - p.ymin;
  if (p.ibcode >= 5) p.stripw = p.xmax - p.xmin;
  if (p.iaqtyp == 2) p.nrw = 0;
  for (int j = 1; j <= p.nfwd; ++j) move_off_wells(p, p.xfwd(j), p.yfwd(j));
  for (int j = 1; j <= p.nrev; ++j) move_off_wells(p, p.xrev(j), p.yrev(j));
}

namespace {

void write_aquifer(std::string& out, const Problem& p, bool uniform) {
  if (uniform) {
    out += rec::fmt_stored("(4F10.2)", p.transm, p.thick(1), p.poros(1), p.stripw);
    return;
  }
  out += rec::fmt_stored("(I5)", p.nzones);
  for (int k = 1; k <= p.nzones; ++k) {
    out += rec::fmt_stored("(I5)", k);
    out += rec::fmt_stored("(4F10.1)", p.zxl(k), p.zxr(k), p.zyb(k), p.zyt(k));
    out += rec::fmt_stored("(3F10.1,F10.2)", p.kx(k) * p.thick(k), p.ky(k) * p.thick(k), p.thick(k),
                           p.poros(k));
  }
}

void write_wells(std::string& out, const Problem& p, bool semi) {
  out += rec::fmt_stored("(2I5)", p.npw, p.nrw);
  constexpr const char* kWell = "(I5,4F10.1,2I5,F10.1)";
  constexpr const char* kNumericalWell = "(I5,3F10.1,2I5)";
  for (int k = 1; k <= p.npw; ++k) {
    const PumpingWell& w = p.pw(k);
    out += semi ? rec::fmt_stored(kWell, k, w.xw, w.yw, w.qw, w.rw, w.iczflg, w.npath, w.rinf)
                : rec::fmt_stored(kNumericalWell, k, w.xw, w.yw, w.qw, w.iczflg, w.npath);
  }
  // A recharge well's line is written with the pumping wells' format and ends after its items.
  for (int k = 1; k <= p.nrw; ++k) {
    const RechargeWell& w = p.rw(k);
    out += semi ? rec::fmt_stored(kWell, k, w.xw, w.yw, w.qw, w.rw)
                : rec::fmt_stored(kWell, k, w.xw, w.yw, w.qw);
  }
}

void write_points(std::string& out, int n, const rec::Table<float, kMaxStart>& x,
                  const rec::Table<float, kMaxStart>& y) {
  out += rec::fmt_stored("(I5)", n);
  for (int j = 1; j <= n; ++j) out += rec::fmt_stored("(I5,2(F10.1))", j, x(j), y(j));
}

}  // namespace

std::string problem_text(Problem& p) {
  apply_writer_rules(p);
  // The readers take a semi-analytical problem's aquifer as uniform, and draw the head-plot grid
  // for semi-analytical problems only: the file says what they will read.
  const bool semi = p.ihdata == 0;
  const int iuaqfr = semi ? 1 : p.iuaqfr;
  const int ihcalc = semi ? p.ihcalc : 0;
  std::string runttl = p.runttl;
  runttl.resize(kTitleLength, ' ');
  std::string out = rec::fmt_stored("(A50)", runttl);
  out += rec::fmt_stored("(8I5)", p.iaqtyp, p.iugrid, iuaqfr, p.ihdata, p.inumer, p.iunits,
                         p.ibcode, ihcalc);
  out += rec::fmt_stored("(4F10.1)", p.xmin, p.xmax, p.ymin, p.ymax);
  if (semi) out += rec::fmt_stored("(F10.1)", p.dlmax);
  if (!semi) {
    out += rec::fmt_stored("(3I5)", p.ncols, p.nrows, p.numsch);
    if (p.iugrid != 1) {
      out +=
          rec::format("(8F10.1)", rec::Items(p.xgrid.range(1, p.ncols)), rec::RealPolicy::Stored);
      out +=
          rec::format("(8F10.1)", rec::Items(p.ygrid.range(1, p.nrows)), rec::RealPolicy::Stored);
    }
  }
  write_aquifer(out, p, iuaqfr == 1);
  if (!semi) {
    std::string hedfil = p.hedfil;
    hedfil.resize(kNameLength, ' ');
    out += rec::fmt_stored("(1X,A30)", hedfil);
  }
  out += rec::fmt_stored("(2F10.2)", p.tmax, p.tcz);
  write_wells(out, p, semi);
  if (semi) {
    out += rec::fmt_stored("(F10.6,F10.2,I5)", p.gradt, p.angle, p.ibound);
    if (p.iaqtyp == 1) out += rec::fmt_stored("(F10.6,F10.2)", p.kprim, p.bprim);
    if (p.iaqtyp == 2) out += rec::fmt_stored("(F10.6,F10.2)", p.wrech, p.hzero);
  }
  write_points(out, p.nfwd, p.xfwd, p.yfwd);
  write_points(out, p.nrev, p.xrev, p.yrev);
  if (ihcalc == 1) {
    out += rec::fmt_stored("(2I5,3F10.2)", p.nrows, p.ncols, p.xref, p.yref, p.href);
  }
  return out;
}

}  // namespace prelx
