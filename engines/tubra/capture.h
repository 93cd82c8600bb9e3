// Capture-zone tracing of one well in uniform regional flow, in the well's local frame: the
// velocity field, the transforms to the user's coordinates, stagnation points, fixed-step
// tracking with midpoint correction, the dividing streamlines of steady-state and hybrid zones,
// backward pathlines and the time-related outline, and the screens the engines share.
//
// Local frame: the well lies at (DIST, 0); a stream or barrier boundary is the local y axis; the
// ambient flow runs in the direction FLOWAN. Everything is traced in this frame and turned into
// the user's coordinates only when the tracer says so.
//
// Every routine takes a Tracer, which names what differs between the engines that use them: the
// program name in the texts, the velocity routine, the start radius of the pathlines, the stop
// distance at a stagnation point, whether points are turned into user coordinates and written,
// and how the step check reports its limit.
#pragma once

#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "engines/common/screens.h"
#include "records/table.h"
#include "screen/kit.h"

namespace tubra {

using real = float;

// Constants as the programs store them.
inline constexpr real kPi = 3.1416f;
inline constexpr real kTwoPi = 6.2832f;
inline constexpr real kDegree = 0.0174533f;

inline constexpr int kMaxPts = 500;        // points per traced line
inline constexpr int kDivLines = 8;        // dividing streamlines of one well (at most 7 used)
inline constexpr int kBoundPts = 12;       // collected stream-boundary points
inline constexpr int kCapPts = 4;          // capping points of a hybrid zone
inline constexpr int kArcPts = 21;         // points of the capping arc
inline constexpr int kAngleSlots = 120;    // start angles: 100 + 4 per stagnation point
inline constexpr int kOutlineSlots = 240;  // outline: angles + closing point + refinement
inline constexpr int kAdjLines = 4;        // neighbouring pathlines kept for the outline

// The record of the well being processed (the single-well block).
struct Well {
  real xw = 0, yw = 0;  // user frame
  real qw = 0;          // pumping rate, > 0 draws water in
  real u = 0;           // ambient flow per unit width, TRANSM * GRADT
  real thick = 0, dist = 0, poros = 0;
  int npath = 0;
  real dlmax = 0;
  real flowan = 0;  // ambient-flow direction in the local frame, radians
  real orient = 0;  // direction of the local x axis in the user frame, radians
  real qparm = 0;   // QW / (pi U DIST); 0 without boundary
  int ibtype = 0;   // 0 none, 1 stream, 2 barrier
  int iplot = 0;
  real ttime = 0;
  int iczopt = 0;  // 0 steady-state, 1 hybrid, 2 time-related
  real condkx = 0;
  // The velocity's constants, set by flow_constants() once the values above are in: the ambient
  // flow U along FLOWAN and 1 / (THICK POROS).
  real ux = 0, uy = 0, cflow = 0;
};

struct Limits {
  real xmin = 0, xmax = 0, ymin = 0, ymax = 0;
};

// One traced line of at most kMaxPts points, counted from 1.
struct Line {
  rec::Table<real, kMaxPts> x, y;
  int n = 0;
};

// Pore velocity (vx, vy) at a point (x, y) of the local frame.
using Velocity = std::function<void(real x, real y, real& vx, real& vy)>;

// What differs between the engines that trace with these routines.
struct Tracer {
  kit::Kit* kit = nullptr;         // none: the tracing runs without screens or key waits
  std::string program = "TUBRA";   // in the point-limit warning and the running notice
  Velocity velocity;               // empty: vsiaq() of the traced well
  real start_radius = 1.0f;        // pathlines start on this circle round the well
  real stag_stop = 2.0f;           // pathlines end this close to a stagnation point
  bool to_user = true;             // turn the curves into user coordinates and write them
  bool check_on_screen = true;     // step-check limit: screen, report and key (else report only)
  bool always_refine = false;      // refine a time-related outline even when IPLOT is not 1
  std::optional<real> clip_x;      // left clip abscissa of pathlines, when the caller fixes it
  std::ostream* report = nullptr;  // run report; nullptr writes nothing
  std::ostream* plot = nullptr;    // plot file; nullptr writes nothing
  // Called before the program stops on Esc at the point-limit warning (closes the files).
  std::function<void()> on_abort;

  // Velocity evaluations made so far (for benchmarks), and steps begun (for the break poll).
  long evaluations = 0;
  long steps = 0;
};

// Per-well working data of the zone routines, reset or overwritten for each well.
struct Zone {
  Limits local;  // study area in the local frame (XMINL..YMAXL)
  Limits user;   // study area in the user frame (XMINO..YMAXO)
  int maxpts = kMaxPts;
  real xscale = 0, dstart = 0;

  int nstag = 0;  // stagnation points, local frame
  rec::Table<real, 2> xstg, ystg;
  real xa = 0, ya = 0;  // bounding point of a stream capture zone

  int nline = 0;  // dividing streamlines
  rec::Table<Line, kDivLines> div;
  int nbnd = 0;  // stream-boundary points, local frame
  rec::Table<real, kBoundPts> xbnd, ybnd;
  int strhit = 0;

  int ncap = 0;  // capping points: 1 in user coordinates, the others local
  rec::Table<real, kCapPts> xcap, ycap;
  real xtmsla = 0, ytmsla = 0, rtmsla = 0;
  rec::Table<real, kArcPts> xarc, yarc;
  real thstr = 0;

  // Backward pathlines.
  rec::Table<real, kAngleSlots> theta;
  rec::Table<int, 2> istg;
  Line trk;
  rec::Table<real, kOutlineSlots> xend, yend;
  int nout = 0;
  rec::Table<Line, kAdjLines> adj;
  int nadj = 0;
  real tdfac = 0, tdim = 0;
};

// --- Flow field ---------------------------------------------------------------------------

// Sets the well's velocity constants from U, FLOWAN, THICK and POROS.
void flow_constants(Well& w);
// Pore velocity of the well, the ambient flow and the image of a boundary.
void vsiaq(const Well& w, real x, real y, real& vx, real& vy);
// The tracer's velocity (counts the evaluation).
void velocity(Tracer& t, const Well& w, real x, real y, real& vx, real& vy);

// Local point to user coordinates for a well at (x0, y0) with distance d and orientation theta.
void xytran(real x0, real y0, real d, real theta, real xl, real yl, real& xu, real& yu);
// The first n points of a line, in place.
void xytran(real x0, real y0, real d, real theta, int n, Line& line);

// Image-well position in the user's frame; theta is increased by pi.
void findimg(const Well& w, real& xi, real& yi, double& theta);

// True when the closed-form stagnation points apply (flow along the local -x axis).
bool closed_form_applies(const Well& w);
// The closed-form stagnation points; `xscale` is the single-well stagnation distance.
void closed_form_stagnation(const Well& w, real xscale, Zone& z);
// Stagnation points in the general case, and the stream's bounding point (with its report block).
void stagpt(Tracer& t, const Well& w, Zone& z);
// Tests the stagnation points against the user study area; iout = 1 when one lies outside.
void ckstag(Tracer& t, const Well& w, Zone& z, int well_number, int& iout);

// --- Tracking ------------------------------------------------------------------------------

// Midpoint correction of one step from (x, y), halving it up to 20 times.
void check(Tracer& t, const Well& w, real& dt, real& dl, real x, real y, real& xn, real& yn,
           real& dx, real& dy, int dir);
// Traces dividing streamline `nline` from (x0, y0), along (+1) or against (-1) the flow.
void aktrak(Tracer& t, const Well& w, Zone& z, int nline, int maxpts, int dir, real x0, real y0);
// The point-limit warning; caller 1 = dividing streamline, 2 = pathline. Esc stops the program.
void iwarn(Tracer& t, int nline, int maxpts, int caller);

// --- Zones ---------------------------------------------------------------------------------

// What a run of backward pathlines traces.
enum class Backtrack {
  Pathlines,           // the well's pathlines and a time-related zone's outline
  TravelTime,          // the travel-time streamline of a hybrid zone (its terminal point)
  StreamContribution,  // the streamline that bounds a stream's contribution
};
void bktrak(Tracer& t, Well& w, Zone& z, real xscale, int maxpts, Backtrack mode);
// Refines the outline xend/yend(1..nout) at the stagnation directions; distances are measured
// from (wx, wy), the well in the outline's frame.
void czintp(Zone& z, int& nout, int nstag, real wx, real wy);
// The capping arc of a hybrid zone, narc points in user coordinates.
void cinter(const Well& w, Zone& z, int narc);
// The capture zone of one well; `well_number` is used in messages.
void siaqxa(Tracer& t, Well& w, Zone& z, int well_number);

// --- Screens shared with DRELAN ------------------------------------------------------------

// A steady-state or hybrid zone asked for without ambient flow; waits for a key.
void zero_gradient_screen(kit::Kit& kit);

}  // namespace tubra
