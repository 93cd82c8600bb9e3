// Cost of the tracking, for comparing later changes: the capture zones of 50 wells with 100
// pathlines each, in the semi-analytical field of the 50 wells and on a 55 x 55 grid of heads
// from the same field, reported per pathline step.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engines/loxvin/tests/fixtures.h"

namespace loxvin::test {
namespace {

// 50 pumping wells spread over a 10 km square in a uniform regional flow.
ProblemInput fifty_wells(int ihdata) {
  ProblemInput s;
  s.ihdata = ihdata;
  s.xmin = s.ymin = 0;
  s.xmax = s.ymax = 10000;
  s.dlmax = 20;
  s.gradt = 0.001f;
  s.angle = 20;
  s.tcz = 5000;
  s.ncols = s.nrows = 55;
  for (int k = 0; k < 50; ++k) {
    const float x = 1000 + 1600 * static_cast<float>(k % 6) + 40 * static_cast<float>(k / 6);
    const float y = 700 + 1100 * static_cast<float>(k / 6);
    s.pumping.push_back(Pumping{x, y, 300 + 10 * static_cast<float>(k), 0.5f, 1, 100, 0});
  }
  return s;
}

double field_head(const ProblemInput& s, double x, double y) {
  double h = 100 - 0.001 * (x * std::cos(20 / 57.29578) + y * std::sin(20 / 57.29578));
  for (const Pumping& w : s.pumping)
    h += w.q / (2 * 3.14159265 * 100) * std::log(std::max(std::hypot(x - w.x, y - w.y), 0.5));
  return h;
}

// Scripted keys for any step-check message or point-limit warning on the way.
void feed_keys(Bench& b) {
  for (int i = 0; i < 100000; ++i) b.backend.push_text(" ");
}

void report(benchmark::State& state, long steps) {
  state.counters["steps"] = static_cast<double>(steps);
  state.counters["per_step"] =
      benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kIsIterationInvariantRate |
                                                         benchmark::Counter::kInvert);
}

// One evaluation of the semi-analytical velocity of the 50 wells.
void BM_SemiAnalyticalVelocity(benchmark::State& state) {
  testsupport::TempDir dir;
  Bench b(fifty_wells(0));
  Run& r = *b;
  float x = 10, y = 20, sum = 0;
  for (auto _ : state) {
    float vx, vy;
    convel(r, x, y, vx, vy);
    sum += vx + vy;
    x = x < 9990 ? x + 7.3f : 10;
    y = y < 9990 ? y + 3.1f : 20;
  }
  benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_SemiAnalyticalVelocity);

// The capture-zone pathlines of the run traced alone, from the same start circles and start
// times as the zones, without the report and plot records.
void trace_zones(Run& r) {
  if (r.p.ihdata > 0) vrevrs(r);
  r.t.idir = -1;
  for (int k = 1; k <= r.p.npw; ++k) {
    if (r.p.pw(k).iczflg == 0) continue;
    const ZoneStart start = zone_start(r, k);
    for (int m = 1; m <= start.n; ++m) {
      start_zone_pathline(r, start, k, m);
      int np = 1, limit = 0;
      ptrack(r, 0, np, limit);
    }
  }
}

// The capture zones of the 50 wells, in the semi-analytical field (ihdata 0) or on the grid of
// its heads (ihdata 2), by the engine (cpzone) or traced alone; the set-up is not timed.
void zones(benchmark::State& state, int ihdata, void (*work)(Run&)) {
  testsupport::TempDir dir;
  const ProblemInput s = fifty_wells(ihdata);
  std::string heads;
  if (ihdata > 0) {
    const std::vector<float> c = centres(lines(0, 10000, 55));
    heads = heads_text(c, c, [&](double x, double y) { return field_head(s, x, y); });
  }
  long steps = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto b = ihdata > 0 ? std::make_unique<Bench>(s, heads) : std::make_unique<Bench>(s);
    feed_keys(*b);
    b->run->tlim = s.tcz;
    state.ResumeTiming();
    work(**b);
    steps = b->run->t.steps;
  }
  report(state, steps);
}

void BM_SemiAnalyticalZones(benchmark::State& state) { zones(state, 0, cpzone); }
BENCHMARK(BM_SemiAnalyticalZones)->Unit(benchmark::kMillisecond)->Iterations(1);
void BM_SemiAnalyticalTracing(benchmark::State& state) { zones(state, 0, trace_zones); }
BENCHMARK(BM_SemiAnalyticalTracing)->Unit(benchmark::kMillisecond)->Iterations(1);
void BM_NumericalZones(benchmark::State& state) { zones(state, 2, cpzone); }
BENCHMARK(BM_NumericalZones)->Unit(benchmark::kMillisecond);
void BM_NumericalTracing(benchmark::State& state) { zones(state, 2, trace_zones); }
BENCHMARK(BM_NumericalTracing)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace loxvin::test
