// The results: the user's forward and reverse pathlines, and the capture zones of the flagged
// pumping wells, traced back from a small circle around each well for the capture-zone time.
#include <algorithm>
#include <cmath>

#include "engines/loxvin/engine.h"

namespace loxvin {
namespace {

void points_numbered(Run& r, int np) {
  rec::Items items;
  for (int i = 1; i <= np; ++i) items.add(i).add(r.t.xp(i)).add(r.t.yp(i));
  r.out << rec::format("(4(I5,2F10.1))", items);
}

void to_user(Run& r, int np) {
  if (r.iswap || r.ishift) global(r, np);
}

// The element search seed of a capture zone on the grid, and the start radius that the well's
// node or cell gives it.
void grid_seed(const Run& r, int k, ZoneStart& s) {
  const Problem& p = r.p;
  const Grid& g = *r.g;
  const int point = g.nodew(k);
  int je = 0, ie = 0;
  if (p.ihdata == 1) {
    // The element whose lower-left node is the well node; a node on the top row or the right
    // column takes the element below or left of it. The area spans the neighbouring nodes, one
    // side only at the grid's edge.
    const int j = (point - 1) / p.nrows + 1, i = (point - 1) % p.nrows + 1;
    je = std::min(j, p.ncols - 1);
    ie = std::min(i, p.nrows - 1);
    const float a = (p.xgrid(std::min(j + 1, p.ncols)) - p.xgrid(std::max(j - 1, 1))) *
                    (p.ygrid(std::min(i + 1, p.nrows)) - p.ygrid(std::max(i - 1, 1)));
    s.rstart = std::sqrt(std::fabs(a) / kPi) / 2;
  } else {
    je = (point - 1) / (p.nrows - 1) + 1;
    ie = (point - 1) % (p.nrows - 1) + 1;
    const float a = (p.xgrid(je + 1) - p.xgrid(je)) * (p.ygrid(ie + 1) - p.ygrid(ie));
    s.rstart = std::sqrt(std::fabs(a) / kPi);
  }
  s.element = (je - 1) * (p.nrows - 1) + ie;
  s.icol = je + 1;
  s.irow = ie + 1;
  const int zone = p.iuaqfr == 1 ? 1 : g.iezone(s.element);
  s.porosity = p.poros(zone);
  s.thickness = p.thick(zone);
}

void apply_seed(Run& r, const ZoneStart& s, const PumpingWell& w) {
  const Grid& g = *r.g;
  Tracking& t = r.t;
  t.xlast = w.xw;
  t.ylast = w.yw;
  t.ielno = s.element;
  t.icol = s.icol;
  t.irow = s.irow;
  const float wdt = g.xnod(g.nodel(s.element, 3)) - g.xnod(g.nodel(s.element, 1));
  const float hgt = g.ynod(g.nodel(s.element, 3)) - g.ynod(g.nodel(s.element, 1));
  set_search_box(r, s.element, 0.01f * wdt, 0.01f * hgt);
}

}  // namespace

namespace {

// What differs between the forward and the reverse pathlines: direction, texts and start points.
struct UserPaths {
  int idir;            // +1 along the flow, -1 against it
  int kind;            // the point-limit warning's kind
  const char* label;   // plot label
  const char* count;   // report: the number of pathlines
  const char* limit;   // report: the point-limit warning
  const char* header;  // report: one pathline's heading
  bool numbered;       // the points are listed with their numbers
  int n;
  const rec::Table<float, kMaxStart>&xs, &ys;
};

void user_pathlines(Run& r, const UserPaths& u) {
  Tracking& t = r.t;
  r.out << rec::fmt(u.count, u.n);
  plot_label(r, u.label);
  // The reverse pathlines run on the grid's cell velocities turned against the flow.
  if (u.idir == -1 && r.p.ihdata > 0) vrevrs(r);
  t.idir = u.idir;
  for (int j = 1; j <= u.n; ++j) {
    t.xs = u.xs(j);
    t.ys = u.ys(j);
    int np = 0, limit = 0;
    ptrack(r, 1, np, limit);
    if (limit == 1) {
      r.out << rec::fmt(u.limit, j, t.telap);
      iwarn(r, j, u.kind, 0);
    }
    to_user(r, np);
    r.out << rec::fmt(u.header, j);
    const std::string curve = plot_curve(r, np);
    if (u.numbered) {
      points_numbered(r, np);
    } else {
      r.out << curve;
    }
  }
}

}  // namespace

void frpath(Run& r) {
  Problem& p = r.p;
  if (p.ifwd == 1) {
    user_pathlines(
        r,
        {1, 1, "FORWARD PATHS", "(/15X,'NUMBER OF FORWARD TRACKED PATHLINES = ',I5/15X,44('-')/)",
         "(//10X,'WARNING: MAXIMUM NO. OF ALLOWABLE POINTS FOR ','FORWARD PATHLINE NO.',I5,"
         "'EXCEEDED'/,10X,' *** PATHLINE TERMINATED EARLY AT ',F10.1,' DAYS')",
         "(/15X,'FORWARD TRACKED PATHLINE NUMBER',I5/15X,'LIST OF POINT NUMBER AND "
         "COORDINATES'/)",
         true, p.nfwd, p.xfwd, p.yfwd});
  }
  if (p.irev == 1) {
    user_pathlines(
        r,
        {-1, 2, "REVERSE PATHS", "(/15X,'NUMBER OF REVERSE TRACKED PATHLINES = ',I5/15X,44('-')/)",
         "(//10X,'WARNING: MAXIMUM NO. OF ALLOWABLE POINTS FOR ','REVERSE PATHLINE NO.',I5,"
         "'EXCEEDED'/,10X,' *** PATHLINE TERMINATED EARLY AT ',F10.1,' DAYS')",
         "(/15X,'REVERSE TRACKED PATHLINE NUMBER',I5,' COORDINATES')", false, p.nrev, p.xrev,
         p.yrev});
  }
}

void cpzone(Run& r) {
  Problem& p = r.p;
  Tracking& t = r.t;
  if (p.irev != 1) {
    if (p.ihdata > 0) vrevrs(r);
    t.idir = -1;
  }
  // The outline holds one vertex per pathline and the closing vertex.
  rec::Table<float, kMaxPaths + 1> zx, zy;
  for (int k = 1; k <= p.npw; ++k) {
    const PumpingWell& w = p.pw(k);
    if (w.iczflg == 0) continue;
    plot_well_label(r, k);
    const ZoneStart start = zone_start(r, k);
    const int n = start.n;
    r.out << rec::fmt(
        "(////15X,'CAPTURE ZONE DELINEATION RESULTS FOR WELL NUMBER',I5/15X,53('-')/)", k);
    for (int m = 1; m <= n; ++m) {
      start_zone_pathline(r, start, k, m);
      int np = 1, limit = 0;
      ptrack(r, 0, np, limit);
      if (limit == 1) {
        r.out << rec::fmt(
            "(//10X,'WARNING: MAXIMUM NO. OF ALLOWABLE POINTS FOR ','PATHLINE NO.',I3,' FOR WELL "
            "NO. ',I3,'EXCEEDED'/,10X,' *** PATHLINE TERMINATED EARLY AT ',F10.1,' DAYS')",
            m, k, t.telap);
        iwarn(r, m, 3, k);
      }
      to_user(r, np);
      zx(m) = t.xp(np);
      zy(m) = t.yp(np);
      r.out << rec::fmt("(/15X,'REVERSE TRACKED PATHLINE NUMBER',I5,' COORDINATES')", m);
      r.out << plot_curve(r, np);
    }
    zx(n + 1) = zx(1);
    zy(n + 1) = zy(1);
    r.out << rec::fmt("(/15X,'LIST OF CAPTURE ZONE COORDINATES ',49('-')/)");
    rec::Items outline;
    for (int i = 1; i <= n + 1; ++i) outline.add(zx(i)).add(zy(i));
    r.out << rec::format("(8F10.1)", outline);
  }
}

ZoneStart zone_start(const Run& r, int k) {
  const Problem& p = r.p;
  const PumpingWell& w = p.pw(k);
  ZoneStart s;
  s.n = w.npath <= 2 ? 20 : w.npath;
  const float qabs = std::fabs(w.qw) < 1e-5f ? 0.1f : std::fabs(w.qw);
  if (p.ivgen == 1) {
    s.rstart = w.rw;
    s.porosity = p.poros(1);
    s.thickness = p.thick(1);
  } else {
    grid_seed(r, k, s);
  }
  // The circle never uses up more than a tenth of the capture-zone time (on the grid too,
  // where a coarse cell would otherwise start the pathlines beyond the time limit).
  s.tstart = kPi * s.rstart * s.rstart * s.porosity * s.thickness / qabs;
  if (s.tstart > 0.1f * p.tcz) {
    s.tstart = 0.1f * p.tcz;
    s.rstart = std::sqrt(s.tstart * qabs / (kPi * s.porosity * s.thickness));
  }
  return s;
}

void start_zone_pathline(Run& r, const ZoneStart& s, int k, int m) {
  const Problem& p = r.p;
  const PumpingWell& w = p.pw(k);
  Tracking& t = r.t;
  const float ang = static_cast<float>(m - 1) * kTwoPi / static_cast<float>(s.n);
  t.telap = s.tstart;
  float xs = w.xw + s.rstart * std::cos(ang), ys = w.yw + s.rstart * std::sin(ang);
  if (p.ivgen != 1) {
    // The grid ends at the study area: the part of a well's start circle that lies beyond
    // its edge (a well on or next to the edge) starts on the edge, not where no head is.
    xs = std::clamp(xs, p.xmin, p.xmax);
    ys = std::clamp(ys, p.ymin, p.ymax);
  }
  t.ihalt = false;
  t.xp(1) = xs;
  t.yp(1) = ys;
  t.xc = xs;
  t.yc = ys;
  if (p.ivgen != 1) apply_seed(r, s, w);
}

}  // namespace loxvin
