// The cost of one Monte Carlo run (draw and screen a set, trace its zone, reduce it to radii)
// for a leaky aquifer with 20 pathlines, alone and inside the whole 1000-run program.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "engines/drelan/drelan.h"
#include "engines/drelan/polar.h"
#include "engines/drelan/sampling.h"
#include "engines/drelan/tests/fixtures.h"
#include "engines/drelan/zone.h"
#include "screen/headless.h"

namespace {

// Times the same leaky problem at two scales: one run on its own, and the whole program in a
// scratch directory. leaky_problem() supplies the data to both, either parsed straight from memory
// or written out as DRELAN.SAV. In the single-run loop the order matters: a set is drawn, handed
// to the tracing, traced into an outline, and the outline is then reduced to radii.
drelan_test::Sav leaky_problem() {
  drelan_test::Sav s;
  s.nmcrun = 1000;
  s.pctl = {0.1f, 0.5f, 0.9f};
  s.params = {{1, 1, 1000, 100, 0, 0},
              {2, 4, 0, 0, 5, 15},
              {3, 4, 0, 0, 0.0005f, 0.0015f},
              {4, 0, 0.25f},
              {5, 0, 20},
              {6, 4, 0, 0, 0.0005f, 0.002f},
              {7, 0, 5}};
  s.iaqtyp = 1;
  return s;
}

void BM_OneRun(benchmark::State& state) {
  std::istringstream in(leaky_problem().text());
  drelan::Problem p;
  drelan::tbrinp(in, p);
  drelan::Generator gen;
  gen.ranset(1234567890);
  // All four listing streams are null here, so writing listings is no part of the timing.
  drelan::Sampler sampler(p, gen, drelan::Listings{});
  auto tr = std::make_unique<drelan::Tracing>();
  tr->setup(nullptr, p, nullptr);
  auto radii = std::make_unique<drelan::RadiusTable>();
  drelan::PolarForm pf;
  drelan::ParameterSet set;
  long evaluations = 0;
  for (auto _ : state) {
    // The generator is not reseeded between passes, so each pass times a newly drawn set; only the
    // run number stays fixed.
    sampler.rangen(2, set);
    tr->take(set);
    tr->well.npath = p.npath;
    // Cleared before each trace, because the sum below must add this run's evaluations only.
    tr->tracer.evaluations = 0;
    tr->siaqxa();
    evaluations += tr->tracer.evaluations;
    const int n = tr->zone.nout;
    // conpol fills pf from the outline and polar reads it, so the two calls cannot be swapped.
    drelan::conpol(tr->zone.xend.range(1, n), tr->zone.yend.range(1, n), pf);
    drelan::polar(tr->zone.xend.range(1, n), tr->zone.yend.range(1, n), pf, *radii, 1);
    benchmark::DoNotOptimize(radii.get());
  }
  state.counters["velocity_evaluations_per_run"] =
      benchmark::Counter(static_cast<double>(evaluations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_OneRun)->Unit(benchmark::kMillisecond);

void BM_Program1000Runs(benchmark::State& state) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("drelan-bench-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const fs::path previous = fs::current_path();
  // The problem file is written and found by its bare name, so the directory must change first.
  fs::current_path(dir);
  std::ofstream("DRELAN.SAV", std::ios::binary) << leaky_problem().text();
  for (auto _ : state) {
    kit::HeadlessBackend backend;
    const kit::ProgramExit end = kit::run_program(backend, &drelan_entry);
    if (end.code != 0) state.SkipWithError(end.text.c_str());
  }
  // The inverted rate is elapsed seconds over runs: one pass of 2 s gives 2 / 1000 = 0.002 s.
  state.counters["time_per_run"] = benchmark::Counter(
      1000.0 * state.iterations(), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  // Go back first, or the process would be left in a directory that no longer exists.
  fs::current_path(previous);
  fs::remove_all(dir);
}
BENCHMARK(BM_Program1000Runs)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
