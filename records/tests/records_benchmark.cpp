// Throughput of the formatted writer and reader on the records the engines write most: curve
// points in (8F10.1) and head rows in (10F8.3).
#include <benchmark/benchmark.h>

#include <sstream>
#include <vector>

#include "records/records.h"

namespace {

std::vector<float> points(std::size_t n) {
  std::vector<float> v(n);
  for (std::size_t i = 0; i < n; ++i) v[i] = 1234.567f * static_cast<float>(i) / 7.0f - 500.0f;
  return v;
}

void WriteCurve1000Numbers(benchmark::State& state) {
  const std::vector<float> xy = points(1000);
  for (auto _ : state) benchmark::DoNotOptimize(rec::fmt("(8F10.1)", xy));
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(WriteCurve1000Numbers);

void ReadHeadRows(benchmark::State& state) {
  const std::vector<float> heads = points(1000);
  const std::string text = rec::fmt("(10F8.3)", heads);
  std::vector<float> back(1000);
  for (auto _ : state) {
    std::istringstream in(text);
    rec::Reader r(in);
    benchmark::DoNotOptimize(r("(10F8.3)", back));
  }
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(ReadHeadRows);

void FreeFormatRecords(benchmark::State& state) {
  const std::vector<float> v = points(300);
  for (auto _ : state) {
    std::string out;
    for (std::size_t i = 0; i < v.size(); i += 3)
      out += rec::FreeRecord().real(v[i]).real(v[i + 1]).real(v[i + 2]).str();
    benchmark::DoNotOptimize(out);
  }
  state.SetItemsProcessed(state.iterations() * 300);
}
BENCHMARK(FreeFormatRecords);

}  // namespace
