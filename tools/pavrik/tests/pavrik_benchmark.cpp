// The conversion of a large listing: a 55 x 55 grid of crossings and 100,000 points on its
// nodes in random order, plus 1,000 points that match no node. Measures the whole conversion:
// reading the listing, the assignment, the grid head file and WARNING.DAT.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <sstream>
#include <stdexcept>

#include "records/records.h"
#include "tools/pavrik/conversion.h"
#include "tools/pavrik/tests/plain_scan.h"

namespace {

constexpr int kLines = 55;
constexpr int kOnNodes = 100000;
constexpr int kOffNodes = 1000;

std::vector<float> grid_lines() {
  std::vector<float> v;
  for (int i = 0; i < kLines; ++i) v.push_back(1000.0f * static_cast<float>(i));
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

// What one conversion gives: the nodes, the points read, the assignment and the texts of both
// files.
struct Conversion {
  pavrik::Nodes nodes;
  std::vector<pavrik::Point> points;
  pavrik::Assignment assignment;
  std::string heads, warnings;
};

Conversion convert(const std::string& text) {
  Conversion c;
  c.nodes = pavrik::nodes_of(grid_lines(), grid_lines(), false);
  std::istringstream in(text);
  int line = 0;
  if (!pavrik::read_points(in, c.points, line)) throw std::runtime_error("unreadable listing");
  c.assignment = pavrik::match_points(c.nodes, c.points);
  c.heads = pavrik::heads_text(c.assignment);
  c.warnings = pavrik::warning_text(c.nodes, c.points, c.assignment);
  return c;
}

// The conversion is checked once, before the timing, against the plain scan: the same heads
// from the same points, and the same files. Each timed conversion then reads the listing
// again, matches and builds both files' texts.
void BM_ConvertListing(benchmark::State& state) {
  const std::string text = listing();
  const Conversion checked = convert(text);
  const pavrik::Assignment& a = checked.assignment;
  const pavrik::Assignment r = pavrik::test::plain_scan(checked.nodes, checked.points);
  if (r.point_of != a.point_of || r.heads != a.heads || r.unmatched != a.unmatched ||
      r.replaced != a.replaced || r.headless != a.headless || r.stray != a.stray ||
      a.unmatched.size() != kOffNodes || pavrik::heads_text(r) != checked.heads ||
      pavrik::warning_text(checked.nodes, checked.points, r) != checked.warnings)
    throw std::runtime_error("the assignment differs from the plain scan");
  const std::size_t bytes = checked.heads.size() + checked.warnings.size();
  for (auto _ : state) {
    const Conversion c = convert(text);
    if (c.heads.size() + c.warnings.size() != bytes)
      throw std::runtime_error("a conversion differs from the one checked");
    benchmark::DoNotOptimize(c);
  }
  state.counters["output_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_ConvertListing)->Unit(benchmark::kMillisecond);

}  // namespace
