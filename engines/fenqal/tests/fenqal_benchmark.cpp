// Tracing speed: 20 injection and 20 production wells in a regional flow, 36 streamlines from
// each traced well, with fronts, in both modes.
#include <benchmark/benchmark.h>

#include <cmath>
#include <sstream>

#include "engines/fenqal/problem_reader.h"
#include "engines/fenqal/run.h"
#include "engines/fenqal/tests/sav_builder.h"
#include "engines/fenqal/tracer.h"

namespace {

using fenqal::test::Sav;
using fenqal::test::SavWell;

// The problem goes through its file text and the real reader, so the well defaults, sign of
// injection rates and derived velocities match a normal run.
fenqal::Problem field(bool capture) {
  Sav s;
  s.lcapz = capture;
  s.gradt = 0.002f;
  s.angle = 30;
  for (int i = 0; i < 20; ++i) {
    const float x = -950.0f + 100.0f * static_cast<float>(i);
    s.injection.push_back(SavWell{.x = x, .y = -150, .q = 400, .npath = 36, .iplint = 4});
    // Each pumping well sits 50 to the right of its injection well, in a row 300 higher.
    s.pumping.push_back(SavWell{.x = x + 50, .y = 150, .q = 400, .npath = 36, .iplint = 4});
  }
  s.times = {100, 500, 1000};
  s.tlimit = 3000;
  s.dlmax = 2;
  s.xmin = s.ymin = -1000;
  s.xmax = s.ymax = 1000;
  std::istringstream in(s.text());
  fenqal::Problem p;
  fenqal::read_problem(in, p);
  return p;
}

void BM_TraceAllWells(benchmark::State& state) {
  const fenqal::Problem problem = field(state.range(0) != 0);
  for (auto _ : state) {
    // fenqa2 may change the time limit, so each pass runs on its own copy; the copying is part of
    // the measured time.
    fenqal::Problem p = problem;
    std::ostringstream out, plt;
    fenqal::fenqa2(p, out, plt);
    benchmark::DoNotOptimize(plt.str().size());
  }
  // Either mode traces one group of 20 wells, giving 720 streamlines per pass.
  state.counters["streamlines"] = 20 * 36;
}
BENCHMARK(BM_TraceAllWells)->Arg(0)->Arg(1)->ArgNames({"capture"})->Unit(benchmark::kMillisecond);

// The same streamlines traced alone, without the report and plot records.
void BM_TraceOnly(benchmark::State& state) {
  fenqal::Problem p = field(state.range(0) != 0);
  // The tracer is called directly here, so fenqa2's replacement of a missing limit is repeated;
  // the 3000 set above stays as it is.
  if (p.tlimit < 1.0E-8f) p.tlimit = 9.42E8f;
  const fenqal::WellTable& w = p.wells;
  for (auto _ : state) {
    fenqal::Tracer tr(p);
    float sum = 0;
    for (int k = p.first_traced(); k <= p.last_traced(); ++k) {
      const int npath = w.npath(k);
      const float r0 = std::fabs(w.qw(k)) < fenqal::kZeroRate ? 0.0f : w.rw(k);
      for (int j = 1; j <= npath; ++j) {
        // Start angles are spread evenly from the well's own angle: with 36 paths and an angle of
        // 0, j = 10 gives a quarter turn.
        const float a =
            std::fmod(static_cast<float>(j - 1) * fenqal::kTwoPi / static_cast<float>(npath) +
                          w.beta(k) * fenqal::kTwoPi / 360.0f,
                      fenqal::kTwoPi);
        // The start point is set again before every flow call, as in trace_entry.
        tr.xsl(1) = w.xw(k);
        tr.ysl(1) = w.yw(k);
        sum += tr.flow(r0, a, j).t;
      }
    }
    // Using the summed times keeps the compiler from dropping the tracing as unused work.
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_TraceOnly)->Arg(0)->Arg(1)->ArgNames({"capture"})->Unit(benchmark::kMillisecond);

}  // namespace
