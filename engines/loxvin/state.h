// The state of one LOXVIN run: the problem as read, the numerical grid and its cell velocities,
// the tracking state of the pathline being traced, and the open output files. One object per
// run, so that tests can run the engine several times in one process.
#pragma once

#include <fstream>
#include <memory>
#include <string>

#include "engines/loxvin/loxvin_sav.h"
#include "records/table.h"
#include "screen/kit.h"

namespace loxvin {

inline constexpr int kMaxWells = kMaxPumping + kMaxRecharge;
inline constexpr int kMaxNodes = kMaxLines * kMaxLines;
inline constexpr int kMaxElements = (kMaxLines - 1) * (kMaxLines - 1);
inline constexpr int kMaxPts = 500;
inline constexpr int kMaxInter = 10;
inline constexpr int kMaxHeadPoints = kMaxLines * kMaxLines + 1;

// Constants as the engine stores them.
inline constexpr float kPi = 3.1416f;
inline constexpr float kTwoPi = 6.2832f;
inline constexpr float kDegPerRad = 57.29578f;

// The problem as read, with the conductivities the reader derives from the transmissivities:
// TX/THICK and TY/THICK per zone, TRANSM/THICK for the uniform aquifer.
struct Problem : SavProblem {
  rec::Table<float, kMaxZones> zkx, zky;
};

// Cell-face velocities of one element.
struct CellVelocity {
  float vx1 = 0, vx2 = 0, vy1 = 0, vy2 = 0, ax = 0, ay = 0, vxm = 0, vym = 0;
  int ipatx = 0, ipaty = 0, linx = 0, liny = 0;
};

// Nodes, elements, heads, zones and well points of the numerical option.
struct Grid {
  rec::Table<float, kMaxNodes> xnod, ynod, hnode;
  rec::Table2<int, kMaxElements, 4> nodel;
  rec::Table<float, kMaxElements> hcen, xcen, ycen;
  rec::Table<int, kMaxElements> iezone;
  rec::Table<int, kMaxNodes> idcode;  // per node (heads at nodes) or per element
  rec::Table<int, kMaxWells> nodew;
  rec::Table<CellVelocity, kMaxElements> cell;
};

// The pathline being traced and the element search of the numerical option.
struct Tracking {
  float xs = 0, ys = 0, xc = 0, yc = 0, telap = 0, dt = 0;
  bool ihalt = false;
  int idir = 1;
  int np = 0;
  rec::Table<float, kMaxPts> xp, yp;
  float dxel = 0, dyel = 0;
  float xlast = 0, ylast = 0;
  int ielno = 1, icol = 2, irow = 2;
  float xbl = 0, ybb = 0, xbr = 0, ybt = 0;
  float delx = 0, dely = 0;  // the last search's moves, for the termination block
  // Cell scalars of the last exit-time computation.
  float xl = 0, xr = 0, yb = 0, yt = 0, ax = 0, ay = 0, vxp = 0, vyp = 0;
  float xf = 0, yf = 0;  // the faces that the exit times lead to
  rec::Table<float, kMaxInter> xint, yint;
  bool sink_jump = false;  // the last cell step jumped to a sink cell's centre
  bool dewatered = false;  // the unconfined velocity found the aquifer dewatered
  long steps = 0;          // steps taken in the run, checked and cell steps (for benchmarks)
  long polls = 0;          // steps begun, for the break poll before every 64th
};

// Point wells of the semi-analytical velocity in the working frame, padded to whole groups of
// four for its vector pass (the lanes after the last well add nothing).
struct PointWells {
  alignas(16) float xw[kMaxPumping + 3] = {}, yw[kMaxPumping + 3] = {}, q[kMaxPumping + 3] = {};
  int n = 0;
};

struct Run {
  explicit Run(kit::Kit& k) : kit(k) {}
  kit::Kit& kit;
  Problem p;
  std::unique_ptr<Grid> g = std::make_unique<Grid>();
  Tracking t;

  // Working frame of the semi-analytical option.
  bool iswap = false, ishift = false;
  float xminu = 0, xmaxu = 0, yminu = 0, ymaxu = 0;
  float ux = 0, uy = 0;
  // The pumping and recharge wells and their images, set up with the working frame.
  PointWells pumping, recharge, pumping_images, recharge_images;
  float tlim = 0;
  int maxpts = kMaxPts;
  int step_divisor = 2;

  std::ofstream out;   // LOXVIN.OUT
  std::ofstream plt;   // ZORP.PLT
  std::ofstream surf;  // SURF.DAT
};

}  // namespace loxvin
