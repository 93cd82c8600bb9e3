// Cost of the capture-zone tracing and of the head grid, for comparing later changes: a problem
// of 50 wells with time-related zones of 100 pathlines each, reported per well and per velocity
// evaluation, and the heads of a 75 x 75 grid.
#include <benchmark/benchmark.h>

#include <sstream>

#include "engines/tubra/tests/fixtures.h"

namespace tubra::test {
namespace {

ProblemInput fifty_wells() {
  ProblemInput s;
  s.xmin = -5000;
  s.xmax = 5000;
  s.ymin = -5000;
  s.ymax = 5000;
  for (int k = 0; k < 50; ++k) {
    WellInput w;
    w.xw = -4000.0f + 160.0f * k;
    w.yw = (k % 2 ? 1.0f : -1.0f) * 20.0f * k;
    w.angle = 7.0f * k;
    w.iczopt = 2;
    w.ttime = 365;
    w.npath = 100;
    w.iplot = 1;
    if (k % 5 == 1) {
      w.ibtype = 1;  // a stream 100 m away
      w.dist = 100;
      w.orient = 7.0f * k + 180;
    }
    s.wells.push_back(w);
  }
  return s;
}

void BM_TimeRelatedZones(benchmark::State& state) {
  const bool write = state.range(0) != 0;
  const Problem p = problem_of(fifty_wells());
  kit::HeadlessBackend backend;
  kit::Kit kit(backend);
  auto zone = std::make_unique<Zone>();
  zone->user = {p.xmin, p.xmax, p.ymin, p.ymax};
  // The report and plot records go to memory streams standing for the files. Each run writes
  // over the text of the one before, as a file's pages are written over, rather than growing a
  // new buffer, which would add the allocator's and the page faults' time.
  std::ostringstream report, plot;
  Tracer t;
  t.kit = &kit;
  if (write) {
    t.report = &report;
    t.plot = &plot;
  }
  long wells = 0;
  for (auto _ : state) {
    report.seekp(0);
    plot.seekp(0);
    for (int i = 1; i <= p.nwells; ++i) {
      Well w;
      load_well(p, zone->user, i, w, zone->local);
      siaqxa(t, w, *zone, i);
      ++wells;
    }
    benchmark::DoNotOptimize(plot.tellp());
  }
  state.counters["time_per_well"] = benchmark::Counter(
      static_cast<double>(wells), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["time_per_velocity"] =
      benchmark::Counter(static_cast<double>(t.evaluations),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
// Argument 1 writes the report and plot records as a run does; 0 traces only.
BENCHMARK(BM_TimeRelatedZones)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

void BM_HeadGrid(benchmark::State& state) {
  ProblemInput s = fifty_wells();
  s.wells[0].ibtype = 1;
  s.wells[0].dist = 100;
  const Problem p = problem_of(s);
  const int n = 75;
  const real dx = (p.xmax - p.xmin) / n, dy = (p.ymax - p.ymin) / n;
  for (auto _ : state) {
    const HeadField f = first_well_field(p);
    real sum = 0;
    for (int j = 1; j <= n; ++j) {
      for (int i = 1; i <= n; ++i) {
        const real x = p.xmin + (i - 0.5f) * dx, y = p.ymin + (j - 0.5f) * dy;
        if (!f.beyond_boundary(x, y)) sum += f.head(x, y);
      }
    }
    benchmark::DoNotOptimize(sum);
  }
  state.counters["time_per_node"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * n * n,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_HeadGrid)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tubra::test
