// The conversion of a large listing: a 55 x 55 grid of crossings and 100,000 points on its
// nodes in random order, plus 1,000 points that match no node. Measures the whole conversion:
// reading the listing, the assignment, the grid head file and WARNING.DAT.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <sstream>
#include <stdexcept>

#include "records/records.h"
#include "tools/pavrik/conversion.h"

namespace {

constexpr int kLines = 55;
constexpr int kOnNodes = 100000;
constexpr int kOffNodes = 1000;

std::vector<double> grid_lines() {
  std::vector<double> v;
  for (int i = 0; i < kLines; ++i) v.push_back(1000.0 * i);
  return v;
}

std::string listing() {
  std::mt19937 rng(55);
  std::uniform_int_distribution<int> node(0, kLines - 1);
  std::vector<std::string> lines;
  for (int k = 0; k < kOnNodes; ++k) {
    const int i = node(rng), j = node(rng);
    lines.push_back(rec::fmt("(3F14.3)", 1000.0 * i, 1000.0 * j, 0.001 * k));
  }
  for (int k = 0; k < kOffNodes; ++k)
    lines.push_back(rec::fmt("(3F14.3)", 1000.0 * node(rng) + 500.0, 1000.0 * node(rng), 1.0));
  std::shuffle(lines.begin(), lines.end(), rng);
  std::string text;
  for (const std::string& l : lines) text += l;
  return text;
}

// The assignment as a plain scan states it, to check the benchmarked one against.
pavrik::Assignment reference(const pavrik::Nodes& n, const std::vector<pavrik::Point>& p) {
  pavrik::Assignment a;
  a.heads.assign(static_cast<std::size_t>(n.count()), 0.0);
  a.point_of.assign(a.heads.size(), -1);
  std::vector<bool> used(p.size());
  for (std::size_t i = 0; i < n.x.size(); ++i)
    for (std::size_t k = 0; k < p.size(); ++k) {
      if (used[k] || std::fabs(p[k].x - n.x[i]) >= pavrik::kTolerance) continue;
      for (std::size_t j = 0; j < n.y.size(); ++j) {
        if (std::fabs(p[k].y - n.y[j]) >= pavrik::kTolerance) continue;
        a.point_of[j * n.x.size() + i] = static_cast<int>(k);
        a.heads[j * n.x.size() + i] = p[k].head;
        used[k] = true;
        break;
      }
    }
  for (std::size_t k = 0; k < p.size(); ++k)
    if (!used[k]) a.unmatched.push_back(static_cast<int>(k));
  return a;
}

void BM_ConvertListing(benchmark::State& state) {
  const std::string text = listing();
  const pavrik::Nodes nodes = pavrik::nodes_of(grid_lines(), grid_lines(), false);
  std::size_t bytes = 0;
  for (auto _ : state) {
    std::istringstream in(text);
    std::vector<pavrik::Point> points;
    int line = 0;
    if (!pavrik::read_points(in, points, line)) throw std::runtime_error("unreadable listing");
    const pavrik::Assignment a = pavrik::match_points(nodes, points);
    const std::string heads = pavrik::heads_text(a);
    const std::string warnings = pavrik::warning_text(nodes, points, a);
    bytes = heads.size() + warnings.size();
    benchmark::DoNotOptimize(bytes);
    state.PauseTiming();
    const pavrik::Assignment r = reference(nodes, points);
    if (r.point_of != a.point_of || r.heads != a.heads || r.unmatched != a.unmatched ||
        a.unmatched.size() != kOffNodes)
      throw std::runtime_error("the assignment differs from the plain scan");
    state.ResumeTiming();
  }
  state.counters["output_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_ConvertListing)->Unit(benchmark::kMillisecond);

}  // namespace
