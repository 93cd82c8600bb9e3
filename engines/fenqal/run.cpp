#include "engines/fenqal/run.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engines/common/plot_records.h"
#include "engines/fenqal/heads.h"
#include "engines/fenqal/report.h"
#include "engines/fenqal/tracer.h"
#include "records/records.h"
#include "screen/kit.h"

namespace fenqal {
namespace {

// The label that opens entry k's curves: its number while no start point has been met, the
// path label at the first start point, nothing for the later ones.
void write_label(std::ostream& plt, const Problem& p, int k) {
  if (k < p.first_start) {
    plt << rec::fmt("(' WELL NUMBER  ',I5)", k);
  } else if (k == p.first_start) {
    plot::write_text_label(plt, p.lcapz ? "FORWARD PATHS" : "REVERSE PATHS");
  }
}

// A streamline goes to the plot file thinned to its stored points 1, 4, 7, ...
void write_streamline_curve(std::ostream& plt, const Tracer& tr) {
  std::vector<float> xs, ys;
  const int m = (tr.npts + 2) / 3;
  xs.reserve(m);
  ys.reserve(m);
  for (int i = 1; i <= m; ++i) {
    xs.push_back(tr.xsl(3 * i - 2));
    ys.push_back(tr.ysl(3 * i - 2));
  }
  plot::write_curve(plt, xs, ys);
}

// The fronts of an entry: one closed curve per front time through its streamlines' points.
void write_fronts(std::ostream& plt, const Problem& p, Tracer& tr, int k) {
  const WellTable& w = p.wells;
  if (w.npath(k) <= 4 || w.indic(k) == -1 || p.ipltfr == -1 || p.ntime <= 0) return;
  const int n = w.npath(k) + 1;
  plot::write_text_label(plt, "WELL NUMBER         --- FRONTS");
  std::vector<float> xs(n), ys(n);
  for (int t = 1; t <= p.ntime; ++t) {
    tr.xfr(n, t) = tr.xfr(1, t);
    tr.yfr(n, t) = tr.yfr(1, t);
    for (int j = 1; j <= n; ++j) {
      xs[j - 1] = tr.xfr(j, t);
      ys[j - 1] = tr.yfr(j, t);
    }
    plot::write_curve(plt, xs, ys);
  }
}

void trace_entry(std::ostream& out, std::ostream& plt, const Problem& p, Tracer& tr, int k) {
  const WellTable& w = p.wells;
  write_label(plt, p, k);
  const int npath = w.npath(k);
  if (npath == 0) return;
  int next_plot = std::min(1, w.iplint(k));
  const float r0 = std::fabs(w.qw(k)) < kZeroRate ? 0.0f : w.rw(k);
  write_streamline_heading(out, w.wname(k));
  for (int j = 1; j <= npath; ++j) {
    const float a = std::fmod(static_cast<float>(j - 1) * kTwoPi / static_cast<float>(npath) +
                                  w.beta(k) * kTwoPi / 360.0f,
                              kTwoPi);
    tr.xsl(1) = w.xw(k);
    tr.ysl(1) = w.yw(k);
    const FlowResult f = tr.flow(r0, a, j);
    std::string end_text = "+++NONE+++";
    if (!(f.t >= p.tlimit)) end_text = f.ireach != 0 ? w.wname(f.ireach) : "STAGNATION";
    write_streamline_line(out, j, end_text, f.t, a * 360.0f / kTwoPi);
    if (j == next_plot && p.ipltsl != -1) {
      next_plot += w.iplint(k);
      write_streamline_curve(plt, tr);
    }
  }
  write_fronts(plt, p, tr, k);
}

}  // namespace

void fenqa2(Problem& p, std::ostream& out, std::ostream& plt, kit::Kit* kit) {
  const UnitTexts units = unit_texts(p.unitcd);
  write_header(out, p, units, p.tlimit);
  write_front_times(out, p);
  // A problem without a time limit traces until its streamlines end by themselves.
  if (p.tlimit < 1.0E-8f) p.tlimit = 9.42E8f;
  printwl(out, p, units);
  plot::write_header(plt, p.xmin, p.xmax, p.ymin, p.ymax, p.unitcd == 2 ? 1 : 0);
  Tracer tr(p, kit);
  for (int k = p.first_traced(); k <= p.last_traced(); ++k) trace_entry(out, plt, p, tr, k);
}

void headc(const Problem& p, std::ostream& plt, std::ostream& surf, kit::Kit* kit) {
  const HeadField field(p);
  // Values so large that a node's squared distances or terms overflow a real (a study area
  // beyond about 1E19) give no head there: the node is one without a head, as the plot file
  // provides for, with no SURF.DAT record and HSENT in the block, so no output carries an
  // infinity or a NaN. Refusing the file instead would catch only the wide study area, not a
  // distant well, a huge rate or a tiny conductivity, and such values are neither a division by
  // zero nor an endless loop. The range is over the nodes that have a head, the reference head
  // when none has, and HSENT must be known before the first row is written.
  std::vector<float> heads;
  heads.reserve(static_cast<std::size_t>(p.nhrows) * p.nhcols);
  bool any = false;
  float hmin = p.href, hmax = p.href;
  for (int i = 1; i <= p.nhrows; ++i) {
    if (kit) kit->poll_break();
    const float y = p.ymin + (static_cast<float>(i) - 0.5f) * p.dy;
    for (int j = 1; j <= p.nhcols; ++j) {
      const float x = p.xmin + (static_cast<float>(j) - 0.5f) * p.dx;
      const float h = field.head(x, y);
      heads.push_back(h);
      if (!std::isfinite(h)) continue;
      plot::write_surf_record(surf, x, y, h);
      if (!any) {
        hmin = hmax = h;
        any = true;
      } else {
        if (h < hmin) hmin = h;
        if (h > hmax) hmax = h;
      }
    }
  }
  const float hsent = plot::head_sentinel(hmin, 99.99f);
  plot::write_head_grid_start(plt, p.nhrows, p.nhcols, p.dx, p.dy, plot::CountOrder::RowsFirst);
  rec::Table<float, kMaxHeadCols> row;
  for (int i = 1; i <= p.nhrows; ++i) {
    for (int j = 1; j <= p.nhcols; ++j) {
      const float h = heads[static_cast<std::size_t>(i - 1) * p.nhcols + (j - 1)];
      row(j) = std::isfinite(h) ? h : hsent;
    }
    plot::write_head_row(plt, row.range(1, p.nhcols));
  }
  plot::write_head_range(plt, hmin, hmax, hsent, 0);
}

}  // namespace fenqal
