#include "editors/prefnq/problem.h"

#include <algorithm>
#include <cmath>

#include "engines/fenqal/sort1.h"

namespace prefnq {

namespace {

using rec::ReadStatus;

// A count read from the file: kept when it lies within 0..limit, else refused and left at 0.
ReadStatus within(int& count, int limit) {
  if (count >= 0 && count <= limit) return ReadStatus::Ok;
  count = 0;
  return ReadStatus::Error;
}

ReadStatus read_wells(rec::Reader& read, Wells& w, int n) {
  for (int k = 1; k <= n; ++k) {
    const ReadStatus s = read("(A10,3F10.1,3F10.2,3I2)", w.wname(k), w.xw(k), w.yw(k), w.qw(k),
                              w.rw(k), w.conc(k), w.beta(k), w.npath(k), w.iplint(k), w.indic(k));
    w.wname(k).resize(10, ' ');
    if (s != ReadStatus::Ok) return s;
    w.qw(k) = std::fabs(w.qw(k));
  }
  return ReadStatus::Ok;
}

// Of a start-point record only the coordinates are taken.
ReadStatus read_starts(rec::Reader& read, forms::StartTable& x, forms::StartTable& y, int n) {
  for (int k = 1; k <= n; ++k) {
    if (const ReadStatus s = read("(10X,2F10.1)", x(k), y(k)); s != ReadStatus::Ok) return s;
  }
  return ReadStatus::Ok;
}

// Records 1 to 3; the start-point count of the other mode is dropped.
ReadStatus read_general(rec::Reader& read, Problem& p) {
  ReadStatus s = read("(A50)", p.runttl);
  p.runttl.resize(kTitleLength, ' ');
  if (s != ReadStatus::Ok) return s;
  s = read("(2I5,2F10.0,A10,3I5,L5,I5)", p.nrw, p.npw, p.cinit, p.cinj, p.cunit, p.unitcd, p.nfwd,
           p.nrev, p.lcapz, p.ihcalc);
  p.cunit.resize(10, ' ');
  if (s != ReadStatus::Ok) return s;
  (p.lcapz ? p.nfwd : p.nrev) = 0;
  for (int* count : {&p.nrw, &p.npw}) {
    if (within(*count, kWellTable) != ReadStatus::Ok) return ReadStatus::Error;
  }
  for (int* count : {&p.nfwd, &p.nrev}) {
    if (within(*count, forms::kMaxStartPoints) != ReadStatus::Ok) return ReadStatus::Error;
  }
  return read("(6F10.0)", p.transm, p.thick, p.poros, p.gradt, p.angle, p.adsorb);
}

// Records 8 to 11.
ReadStatus read_run(rec::Reader& read, Problem& p) {
  ReadStatus s = read.read("(I5,5X,7F10.0)", {&p.ntime, p.times.all()});
  if (s != ReadStatus::Ok) return s;
  if (within(p.ntime, kMaxTimes) != ReadStatus::Ok) return ReadStatus::Error;
  fenqal::sort1(p.times.all(), p.ntime);
  int ignored = 0;
  if (s = read("(2F10.0,2I5)", p.tlimit, p.dlmax, ignored, ignored); s != ReadStatus::Ok) return s;
  if (s = read("(4F10.0)", p.xmin, p.xmax, p.ymin, p.ymax); s != ReadStatus::Ok) return s;
  if (p.dlmax < 1.0E-8f) p.dlmax = (p.xmax - p.xmin) / 200.0f;
  if (p.ihcalc != 1) return ReadStatus::Ok;
  return read("(2I5,3F10.0)", p.nhrows, p.nhcols, p.xref, p.yref, p.href);
}

// Moves a start point that lies on a well's centre off it in x by the well's radius, and by at
// least 0.1 so that the move outlasts the file's one decimal: a streamline cannot start at the
// centre of a well.
void move_off_wells(const Wells& w, int n, float& x, float y) {
  for (int k = 1; k <= n; ++k) {
    if (std::fabs(w.xw(k) - x) < 0.001f && std::fabs(w.yw(k) - y) < 0.001f) {
      x += std::max(w.rw(k), 0.1f);
    }
  }
}

void write_wells(std::string& out, const Wells& w, int n) {
  for (int k = 1; k <= n; ++k) {
    out += rec::fmt_stored("(A10,3F10.1,3F10.2,3I2)", w.wname(k), w.xw(k), w.yw(k), w.qw(k),
                           w.rw(k), w.conc(k), w.beta(k), w.npath(k), w.iplint(k), w.indic(k));
  }
}

void write_starts(std::string& out, const char* name, const forms::StartTable& x,
                  const forms::StartTable& y, int n) {
  for (int k = 1; k <= n; ++k) {
    out += rec::fmt_stored("(A10,6F10.1,3I2)", name, x(k), y(k), 0.0f, 0.5f, 0.0f, 0.0f, 0, 0, 0);
  }
}

}  // namespace

ReadStatus read_problem(std::istream& in, Problem& p) {
  rec::Reader read(in);
  ReadStatus s = read_general(read, p);
  if (s == ReadStatus::Ok) s = read_wells(read, p.injection, p.nrw);
  if (s == ReadStatus::Ok) s = read_starts(read, p.xfwd, p.yfwd, p.nfwd);
  if (s == ReadStatus::Ok) s = read_wells(read, p.pumping, p.npw);
  if (s == ReadStatus::Ok) s = read_starts(read, p.xrev, p.yrev, p.nrev);
  if (s == ReadStatus::Ok) s = read_run(read, p);
  return s;
}

void prepare_for_save(Problem& p) {
  (p.lcapz ? p.nfwd : p.nrev) = 0;
  // The times are saved in the order every reader sorts them to, so a problem read back and
  // saved again gives the same file.
  fenqal::sort1(p.times.all(), p.ntime);
  const auto move = [&p](forms::StartTable& x, forms::StartTable& y, int n) {
    for (int k = 1; k <= n; ++k) {
      move_off_wells(p.pumping, p.npw, x(k), y(k));
      move_off_wells(p.injection, p.nrw, x(k), y(k));
    }
  };
  move(p.xrev, p.yrev, p.nrev);
  move(p.xfwd, p.yfwd, p.nfwd);
}

std::string problem_text(const Problem& p) {
  std::string runttl = p.runttl;
  runttl.resize(kTitleLength, ' ');
  std::string out = rec::fmt_stored("(A50)", runttl);
  out += rec::fmt_stored("(2I5,2F10.2,A10,3I5,L5,I5)", p.nrw, p.npw, p.cinit, p.cinj, p.cunit,
                         p.unitcd, p.nfwd, p.nrev, p.lcapz, p.ihcalc);
  out += rec::fmt_stored("(3F10.2,F10.6,2F10.2)", p.transm, p.thick, p.poros, p.gradt, p.angle,
                         p.adsorb);
  write_wells(out, p.injection, p.nrw);
  write_starts(out, "AMBIENT   ", p.xfwd, p.yfwd, p.nfwd);
  write_wells(out, p.pumping, p.npw);
  write_starts(out, "   AMBIENT", p.xrev, p.yrev, p.nrev);
  out += rec::format("(I5,5X,7F10.2)", rec::Items(p.ntime, p.times.range(1, p.ntime)),
                     rec::RealPolicy::Stored);
  out += rec::fmt_stored("(2F10.2,2I5)", p.tlimit, p.dlmax, p.ipltsl, p.ipltfr);
  out += rec::fmt_stored("(4F10.1)", p.xmin, p.xmax, p.ymin, p.ymax);
  if (p.ihcalc == 1) {
    out += rec::fmt_stored("(2I5,3F10.2)", p.nhrows, p.nhcols, p.xref, p.yref, p.href);
  }
  return out;
}

}  // namespace prefnq
