// Throughput of the formatted writer and reader on the records the engines write most: curve
// points in (8F10.1) and head rows in (10F8.3). The field benchmarks set the writer beside
// std::to_chars with the same precision on the same values, per field: the writer's cost is the
// digits, their rounding half away from zero and the layout of the record.
#include <benchmark/benchmark.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <sstream>
#include <vector>

#include "records/records.h"

namespace {

constexpr std::size_t kFields = 1000;

std::vector<float> points(std::size_t n) {
  std::vector<float> v(n);
  for (std::size_t i = 0; i < n; ++i) v[i] = 1234.567f * static_cast<float>(i) / 7.0f - 500.0f;
  return v;
}

// Curve points of both signs about the origin, as the pathlines of a well field carry them.
std::vector<float> coordinates(std::size_t n) {
  std::vector<float> v(n);
  std::uint32_t state = 12345;
  for (std::size_t i = 0; i < n; ++i) {
    state = state * 1664525u + 1013904223u;
    v[i] = static_cast<float>(state >> 8) / static_cast<float>(1u << 24) * 10000.0f - 5000.0f;
  }
  return v;
}

// Heads of a few metres to a hundred, as in the head-grid rows.
std::vector<float> heads(std::size_t n) {
  std::vector<float> v(n);
  for (std::size_t i = 0; i < n; ++i) v[i] = 99.99f - 0.0973f * static_cast<float>(i);
  return v;
}

// Values over sixteen decades, both signs, as the exponent fields of the reports carry them.
std::vector<float> spread(std::size_t n) {
  std::vector<float> v(n);
  for (std::size_t i = 0; i < n; ++i) {
    const double e = -6.0 + 16.0 * static_cast<double>(i) / static_cast<double>(n);
    v[i] = static_cast<float>((i % 2 ? -1.0 : 1.0) * 3.7 * std::pow(10.0, e));
  }
  return v;
}

std::vector<int> counts(std::size_t n) {
  std::vector<int> v(n);
  for (std::size_t i = 0; i < n; ++i) v[i] = static_cast<int>((i * 2654435761u) % 1000000000u);
  return v;
}

template <class T>
void writer(benchmark::State& state, const char* format, const std::vector<T>& values) {
  for (auto _ : state) benchmark::DoNotOptimize(rec::fmt(format, values));
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(values.size()));
}

// The same values through std::to_chars with the field's precision.
void to_chars(benchmark::State& state, const std::vector<float>& values, std::chars_format form,
              int precision) {
  char buf[64];
  for (auto _ : state) {
    for (float v : values) {
      auto r = std::to_chars(buf, buf + sizeof buf, static_cast<double>(v), form, precision);
      benchmark::DoNotOptimize(r.ptr);
      benchmark::ClobberMemory();
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(values.size()));
}

void BM_WriterF10_1(benchmark::State& s) { writer(s, "(8F10.1)", points(kFields)); }
void BM_ToCharsF10_1(benchmark::State& s) {
  to_chars(s, points(kFields), std::chars_format::fixed, 1);
}
void BM_WriterF10_1BothSigns(benchmark::State& s) { writer(s, "(8F10.1)", coordinates(kFields)); }
void BM_ToCharsF10_1BothSigns(benchmark::State& s) {
  to_chars(s, coordinates(kFields), std::chars_format::fixed, 1);
}
void BM_WriterF8_3(benchmark::State& s) { writer(s, "(10F8.3)", heads(kFields)); }
void BM_ToCharsF8_3(benchmark::State& s) {
  to_chars(s, heads(kFields), std::chars_format::fixed, 3);
}
// 1PE12.4 has five significant digits, E12.4 four.
void BM_Writer1PE12_4(benchmark::State& s) { writer(s, "(3(2X,1PE12.4))", spread(kFields)); }
void BM_ToChars1PE12_4(benchmark::State& s) {
  to_chars(s, spread(kFields), std::chars_format::scientific, 4);
}
void BM_WriterE12_4(benchmark::State& s) { writer(s, "(6E12.4)", spread(kFields)); }
void BM_ToCharsE12_4(benchmark::State& s) {
  to_chars(s, spread(kFields), std::chars_format::scientific, 3);
}
void BM_WriterI10(benchmark::State& s) { writer(s, "(8I10)", counts(kFields)); }
void BM_ToCharsI10(benchmark::State& s) {
  const std::vector<int> values = counts(kFields);
  char buf[32];
  for (auto _ : s) {
    for (int v : values) {
      auto r = std::to_chars(buf, buf + sizeof buf, v);
      benchmark::DoNotOptimize(r.ptr);
      benchmark::ClobberMemory();
    }
  }
  s.SetItemsProcessed(s.iterations() * static_cast<std::int64_t>(values.size()));
}
BENCHMARK(BM_WriterF10_1);
BENCHMARK(BM_ToCharsF10_1);
BENCHMARK(BM_WriterF10_1BothSigns);
BENCHMARK(BM_ToCharsF10_1BothSigns);
BENCHMARK(BM_WriterF8_3);
BENCHMARK(BM_ToCharsF8_3);
BENCHMARK(BM_Writer1PE12_4);
BENCHMARK(BM_ToChars1PE12_4);
BENCHMARK(BM_WriterE12_4);
BENCHMARK(BM_ToCharsE12_4);
BENCHMARK(BM_WriterI10);
BENCHMARK(BM_ToCharsI10);

// One field to a record, as the report lines write most of their values.
void BM_WriterOneFieldF10_1(benchmark::State& state) {
  const std::vector<float> values = points(kFields);
  for (auto _ : state) {
    for (float v : values) benchmark::DoNotOptimize(rec::fmt("(F10.1)", v));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(values.size()));
}
BENCHMARK(BM_WriterOneFieldF10_1);

// Files read back: the stored policy checks that each value reads back within 1 %.
void BM_WriterStoredF10_1(benchmark::State& state) {
  const std::vector<float> values = points(kFields);
  for (auto _ : state)
    benchmark::DoNotOptimize(rec::format("(8F10.1)", rec::Items(values), rec::RealPolicy::Stored));
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(values.size()));
}
BENCHMARK(BM_WriterStoredF10_1);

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
