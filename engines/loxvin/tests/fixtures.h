// Small LOXVIN problems for the tests: the problem file written with the editor's record
// formats, grid head files, an in-process run of the whole program, and a Run set up by hand
// for the routines that are tested on their own.
#pragma once

#include <cmath>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engines/loxvin/engine.h"
#include "records/records.h"
#include "screen/headless.h"
#include "testsupport/plot_grammar.h"
#include "testsupport/testsupport.h"

namespace loxvin::test {

using Point = std::pair<float, float>;

struct Pumping {
  float x = 0, y = 0, q = 1000, rw = 0.5f;
  int flag = 1, npath = 20;
  float rinf = 0;
};

struct Recharge {
  float x = 0, y = 0, q = 1000, rw = 0.5f;
};

struct Zone {
  float xl, xr, yb, yt, tx, ty, thick, poros;
};

// A problem of either option. Semi-analytical unless ihdata > 0.
struct ProblemInput {
  std::string title = "LOXVIN TEST PROBLEM";
  int iaqtyp = 0, iugrid = 1, iuaqfr = 1, ihdata = 0, iunits = 0, ibcode = 0, ihcalc = 0;
  float xmin = -2000, xmax = 2000, ymin = -2000, ymax = 2000, dlmax = 10;
  int ncols = 0, nrows = 0, numsch = 1;
  std::vector<float> xgrid, ygrid;  // typed grid lines (iugrid = 0)
  float transm = 100, thick = 10, poros = 0.25f, stripw = 0;
  std::vector<Zone> zones;  // iuaqfr != 1
  std::string hedfil = "HEADS.DAT";
  float tmax = 3650, tcz = 3650;
  std::vector<Pumping> pumping;
  std::vector<Recharge> recharge;
  float gradt = 0, angle = 0;
  int ibound = 0;
  float kprim = 0, bprim = 0, wrech = 0, hzero = 0;
  std::vector<Point> fwd, rev;
  int nhrows = 0, nhcols = 0;
  float xref = 0, yref = 0, href = 0;
};

inline std::string sav_text(const ProblemInput& s) {
  const bool semi = s.ihdata == 0;
  std::string t = rec::fmt("(A50)", s.title);
  t += rec::fmt("(8I5)", s.iaqtyp, s.iugrid, s.iuaqfr, s.ihdata, 0, s.iunits, s.ibcode, s.ihcalc);
  t += rec::fmt_stored("(4F10.1)", s.xmin, s.xmax, s.ymin, s.ymax);
  if (semi) t += rec::fmt_stored("(F10.1)", s.dlmax);
  if (!semi) {
    t += rec::fmt("(3I5)", s.ncols, s.nrows, s.numsch);
    if (s.iugrid != 1) {
      t += rec::format("(8F10.1)", rec::Items(s.xgrid), rec::RealPolicy::Stored);
      t += rec::format("(8F10.1)", rec::Items(s.ygrid), rec::RealPolicy::Stored);
    }
  }
  if (semi || s.iuaqfr == 1) {
    t += rec::fmt_stored("(4F10.2)", s.transm, s.thick, s.poros, s.stripw);
  } else {
    t += rec::fmt("(I5)", static_cast<int>(s.zones.size()));
    int k = 0;
    for (const Zone& z : s.zones) {
      t += rec::fmt("(I5)", ++k);
      t += rec::fmt_stored("(4F10.1)", z.xl, z.xr, z.yb, z.yt);
      t += rec::fmt_stored("(3F10.1,F10.2)", z.tx, z.ty, z.thick, z.poros);
    }
  }
  if (!semi) {
    std::string name = s.hedfil;  // a name field of 30 characters, filled with blanks
    name.resize(30, ' ');
    t += rec::fmt("(1X,A30)", name);
  }
  t += rec::fmt_stored("(2F10.2)", s.tmax, s.tcz);
  t += rec::fmt("(2I5)", static_cast<int>(s.pumping.size()), static_cast<int>(s.recharge.size()));
  int k = 0;
  for (const Pumping& w : s.pumping) {
    ++k;
    if (semi)
      t +=
          rec::fmt_stored("(I5,4F10.1,2I5,F10.1)", k, w.x, w.y, w.q, w.rw, w.flag, w.npath, w.rinf);
    else
      t += rec::fmt_stored("(I5,3F10.1,2I5)", k, w.x, w.y, w.q, w.flag, w.npath);
  }
  k = 0;
  for (const Recharge& w : s.recharge) {
    ++k;
    if (semi)
      t += rec::fmt_stored("(I5,4F10.1,2I5,F10.1)", k, w.x, w.y, w.q, w.rw);
    else
      t += rec::fmt_stored("(I5,3F10.1,2I5)", k, w.x, w.y, w.q);
  }
  if (semi) {
    t += rec::fmt_stored("(F10.6,F10.2,I5)", s.gradt, s.angle, s.ibound);
    if (s.iaqtyp == 1) t += rec::fmt_stored("(F10.6,F10.2)", s.kprim, s.bprim);
    if (s.iaqtyp == 2) t += rec::fmt_stored("(F10.6,F10.2)", s.wrech, s.hzero);
  }
  t += rec::fmt("(I5)", static_cast<int>(s.fwd.size()));
  k = 0;
  for (const Point& pt : s.fwd) t += rec::fmt_stored("(I5,2(F10.1))", ++k, pt.first, pt.second);
  t += rec::fmt("(I5)", static_cast<int>(s.rev.size()));
  k = 0;
  for (const Point& pt : s.rev) t += rec::fmt_stored("(I5,2(F10.1))", ++k, pt.first, pt.second);
  if (s.ihcalc == 1)
    t += rec::fmt_stored("(2I5,3F10.2)", s.nhrows, s.nhcols, s.xref, s.yref, s.href);
  return t;
}

// A grid head file in the head converter's numbering along x: point k is column j, row i with
// k = (i - 1)·ncols + j. `head` gets the point's coordinates.
inline std::string heads_text(const std::vector<float>& xs, const std::vector<float>& ys,
                              const std::function<double(double, double)>& head) {
  rec::Items pairs;
  int k = 0;
  for (float y : ys)
    for (float x : xs) pairs.add(++k).add(head(x, y));
  return rec::format("(5(I5,F10.3))", pairs);
}

inline std::vector<float> lines(float from, float to, int n) {
  std::vector<float> v;
  for (int i = 0; i < n; ++i) v.push_back(from + (to - from) * static_cast<float>(i) / (n - 1));
  return v;
}

inline std::vector<float> centres(const std::vector<float>& l) {
  std::vector<float> v;
  for (std::size_t i = 0; i + 1 < l.size(); ++i) v.push_back((l[i] + l[i + 1]) / 2);
  return v;
}

// A backend that keeps the screen shown at every key read.
class RecordingBackend : public kit::HeadlessBackend {
 public:
  std::vector<std::string> screens;
  std::optional<kit::Key> read_key(int timeout_ms) override {
    screens.push_back(screen_text());
    return HeadlessBackend::read_key(timeout_ms);
  }
};

struct Curve {
  std::string label;
  std::vector<std::pair<double, double>> points;
};
struct Curves {
  std::vector<Curve> curves;
};

// The curves of a plot file, each with the label in force. The full grammar check is
// testsupport::check_plot_file; this only reads what the engine's curves hold.
inline Curves read_curves(const std::string& text) {
  Curves c;
  std::istringstream in(text);
  std::string line, label;
  std::getline(in, line);  // the plot header
  while (std::getline(in, line)) {
    if (line.rfind(" GRID & HEADS", 0) == 0) break;
    if (line.rfind(" ", 0) == 0 && line.find_first_not_of(" 0123456789") != std::string::npos) {
      label = line.substr(1);
      continue;
    }
    Curve curve{label, {}};
    const int n = std::stoi(line);
    for (int read = 0; read < n;) {
      std::getline(in, line);
      for (std::size_t col = 0; col + 20 <= line.size() && read < n; col += 20, ++read)
        curve.points.emplace_back(std::stod(line.substr(col, 10)),
                                  std::stod(line.substr(col + 10, 10)));
    }
    c.curves.push_back(std::move(curve));
  }
  return c;
}

// The whole program run in the current directory on a problem file (and a head file).
struct Result {
  kit::ProgramExit end;
  std::string out, plt, surf;
  Curves plot;
  RecordingBackend backend;
};

inline void run_in(Result& r, const std::string& sav, const std::string& heads = "",
                   const std::string& hedfil = "HEADS.DAT") {
  testsupport::write_file("LOXVIN.SAV", sav);
  if (!heads.empty()) testsupport::write_file(hedfil, heads);
  r.end = kit::run_program(r.backend, &loxvin_entry);
  namespace fs = std::filesystem;
  if (fs::exists("LOXVIN.OUT")) r.out = testsupport::read_file("LOXVIN.OUT");
  if (fs::exists("ZORP.PLT")) r.plt = testsupport::read_file("ZORP.PLT");
  if (fs::exists("SURF.DAT")) r.surf = testsupport::read_file("SURF.DAT");
  r.plot = read_curves(r.plt);
}

// The curves that follow a label ("FORWARD PATHS", "REVERSE PATHS", "WELL NUMBER    1").
inline std::vector<Curve> curves_of(const Result& r, const std::string& label) {
  std::vector<Curve> v;
  for (const auto& c : r.plot.curves)
    if (c.label.find(label) != std::string::npos) v.push_back(c);
  return v;
}

// The end points of a well's capture-zone pathlines (the outline's vertices).
inline std::vector<std::pair<double, double>> vertices(const Result& r, int well) {
  std::vector<std::pair<double, double>> v;
  for (const auto& c : curves_of(r, rec::fmt("(1X,'WELL NUMBER ',I4)", well).substr(1, 16)))
    v.push_back(c.points.back());
  return v;
}

// Area of a closed polygon by the shoelace formula.
inline double polygon_area(const std::vector<std::pair<double, double>>& v) {
  double a = 0;
  for (std::size_t i = 0; i < v.size(); ++i) {
    const auto& p = v[i];
    const auto& q = v[(i + 1) % v.size()];
    a += p.first * q.second - q.first * p.second;
  }
  return std::fabs(a) / 2;
}

// A Run whose problem is read from a input, for the routines tested on their own.
struct Bench {
  kit::HeadlessBackend backend;
  kit::Kit kit{backend};
  std::unique_ptr<Run> run = std::make_unique<Run>(kit);
  explicit Bench(const ProblemInput& s) {
    std::istringstream in(sav_text(s));
    if (!read_problem(in, run->p).ok()) throw std::runtime_error("unreadable");
    run->out.open("/dev/null");
    if (run->p.ivgen == 1) semi_analytical_setup(*run);
  }
  // The numerical option: heads read from a grid head file's text, the grid set up and the
  // cell velocities computed, as the main program and the driver do.
  Bench(const ProblemInput& s, const std::string& heads) : Bench(s) {
    std::istringstream in(heads);
    if (!read_heads(in, *run).ok()) throw std::runtime_error("unreadable heads");
    if (run->p.numsch == 1) switch_numbering(*run);
    numerical_setup(*run);
    vcalbl(*run, run->p.nrows - 1);
  }
  Run& operator*() { return *run; }
};

}  // namespace loxvin::test
