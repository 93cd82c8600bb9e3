// Streamline tracing: the velocity of the regional flow and all wells (VXVY), the arrival test
// against the other group's wells (TESTAR), one streamline with its adaptive predictor-corrector
// steps and front crossings (FLOW), and the thinning of the stored points (WEED).
#pragma once

#include "engines/fenqal/problem.h"
#include "records/table.h"

namespace kit {
class Kit;
}

namespace fenqal {

// 2 pi as the tracing stores it.
inline constexpr float kTwoPi = 6.2831855f;

struct Velocity {
  float x = 0, y = 0;
};

struct Arrival {
  int ireach = 0;  // table index of the well reached, 0 = none
  float d = 0, xr = 0, yr = 0, rr = 0;
};

struct FlowResult {
  int ireach = 0;
  float t = 0;
};

class Tracer {
 public:
  // Sets the regional velocity and the well factor from the problem. A kit, when given, lets
  // Ctrl-Break end a long streamline.
  explicit Tracer(const Problem& p, kit::Kit* kit = nullptr);

  Velocity vxvy(float x, float y) const;
  Arrival testar(float x, float y) const;
  // Traces streamline j of the entry whose centre the caller has put into point 1.
  FlowResult flow(float r0, float a, int j);
  // Thins the stored points: keeps 1 to 3 and every second point from the fifth on.
  static int weed(rec::Table<float, kMaxPts>& xs, rec::Table<float, kMaxPts>& ys, int n);

  float vx0 = 0, vy0 = 0, wcoef = 0;
  rec::Table<float, kMaxPts> xsl, ysl;
  int npts = 0;
  rec::Table2<float, kMaxFront, kMaxTimes> xfr, yfr;

 private:
  struct Walk;
  enum class Correction { Accepted, Halved, Ended };
  void store(float x, float y);
  float front_time(int i) const;
  // The start of streamline j at angle a, r0 from the centre in point 1, and its first step.
  Walk first_step(float r0, float a);
  // Fronts crossed by the step just taken, which began at time tp.
  void cross_fronts(Walk& w, float tp, int j);
  // True when the step reached a well of the other group: the streamline ends on its radius.
  bool arrive(Walk& w, FlowResult& res);
  // The next step, predicted along the last velocity and corrected along the mean; false when
  // the streamline has come to rest.
  bool next_step(Walk& w) const;
  Correction correct(Walk& w, const Velocity& v1) const;

  const Problem& p_;
  kit::Kit* kit_;
  long steps_ = 0;
};

}  // namespace fenqal
