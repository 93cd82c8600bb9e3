// Drawing and screening one parameter set per Monte Carlo run, with the three listing files
// that record the accepted sets and the rejected draws.
#pragma once

#include <functional>
#include <ostream>
#include <string>

#include "engines/drelan/generator.h"
#include "engines/drelan/problem.h"

namespace drelan {

// The accepted set of the current run. A parameter the problem does not list keeps its value.
struct ParameterSet {
  float qw = 0, condkx = 0, gradt = 0, poros = 0, thick = 0, kprim = 0, bprim = 0;
  float transm = 0;  // THICK * CONDKX
  float u = 0;       // TRANSM * GRADT, the ambient Darcy flux per unit width
};

// Ends the program with a text (after the reports have been written).
struct StopRun {
  std::string text;
};

struct Listings {
  std::ostream* ranbnd = nullptr;  // draws rejected by the bounds test
  std::ostream* captur = nullptr;  // accepted sets
  std::ostream* dd = nullptr;      // sets rejected by the drawdown screen
  std::ostream* report = nullptr;  // the run report, for the texts written before a stop
};

// Rejected draws allowed in one program run, over all its Monte Carlo runs: every value drawn
// again (outside its bounds or its range) and every set drawn again (over the drawdown screen)
// spends one. Each bounds or drawdown rejection writes a listing line pair of about 90 bytes, so
// the listings stay below 5 MB; a problem that spends them all can in practice never complete.
inline constexpr long kMaxRejections = 50000;
// Uniform deviates one empirical draw may take until one falls in its table's range; none of
// them is listed.
inline constexpr long kMaxEmpiricalTries = 100000;

class Sampler {
 public:
  Sampler(const Problem& problem, Generator& gen, Listings files,
          long max_rejections = kMaxRejections)
      : p_(problem), gen_(gen), files_(files), rejections_left_(max_rejections) {}

  // RANGEN: draws run `iter`'s set until it passes every screen, writes the listings.
  // Throws StopRun when the rejections of the program run are spent: the reason names the
  // drawdown screen once it has rejected a set of this run, else the value being drawn.
  void rangen(int iter, ParameterSet& set);

  // Called before every draw of a value, so that Ctrl-Break can end a run whose redraws take
  // long (up to the rejection limit, with listing lines for each rejection).
  std::function<void()> poll;

 private:
  float uniform(float xl, float xu);
  float log10u(float xl, float xu);
  float empcal(int id);
  float draw(int k);                      // one value of record k by its distribution
  bool chkbnd(int k, int iter, float x);  // true when the bounds reject x
  bool spent();  // spends one rejection of the program run; true when none is left
  [[noreturn]] void stop(const std::string& text);

  const Problem& p_;
  Generator& gen_;
  Listings files_;
  long rejections_left_;
  float v_ = 0;  // the last value drawn, kept by a record of unknown type
};

}  // namespace drelan
