// The routines of the LOXVIN engine, grouped by the file that holds them. All work on one Run.
#pragma once

#include <istream>
#include <string>
#include <string_view>

#include "engines/loxvin/state.h"
#include "records/problem_reader.h"
#include "records/records.h"

namespace loxvin {

// problem_file.cpp: LOXVIN.SAV. Ok, or Error for a malformed field or a value the engine cannot
// use (a count beyond its table, a zero thickness ...) with its reason, or End for a file that
// ends early.
rec::ReadOutcome read_problem(std::istream& in, Problem& p);

// echo.cpp: the input echo at the head of LOXVIN.OUT.
void echo(Run& r);

// screens.cpp: the engine's full screens.
// The read-error screen (with the reason of a refused value) or the end-of-file screen.
void show_read_error(kit::Kit& kit, const rec::ReadOutcome& read);
void show_missing_heads(kit::Kit& kit);
void show_head_read_error(kit::Kit& kit, const rec::ReadOutcome& read);
[[noreturn]] void stop_unlocated_point(Run& r);
// The point-limit warning; returns when the user continues, ends the run on Esc.
void iwarn(Run& r, int j, int kind, int iw);
// The step check's iteration message, on screen and in the report, with a key wait.
void iteration_message(Run& r);

// frame.cpp: the working frame of the semi-analytical option and the way back.
void set_working_frame(Run& r);
void to_user_frame(const Run& r, float& x, float& y);
void global(Run& r, int np);

// velocity.cpp: seepage velocity of the semi-analytical option (working frame).
void convel(Run& r, float x, float y, float& vx, float& vy);
void lconvel(Run& r, float x, float y, float& vx, float& vy);
void uncvel(Run& r, float x, float y, float& vx, float& vy);
void dfxfy(const Run& r, float xw, float yw, float x, float y, float c, float& fx, float& fy);
void lcf(const Run& r, float x, float y, float q, float xw, float yw, float& fx, float& fy);
void analytic_velocity(Run& r, float x, float y, float& vx, float& vy);
// The point wells of the velocity, once the wells are in the working frame.
void set_point_wells(Run& r);
// The image of (xw, yw) in the straight boundary on side |IBOUND| of the study area.
void image_of(const Problem& p, float xw, float yw, float& xi, float& yi);

// grid.cpp: the grid head file and the numerical grid.
rec::ReadOutcome read_heads(std::istream& in, Run& r);
void switch_numbering(Run& r);
void gridgn(Run& r);
void hedctr(Run& r);
void elprop(Run& r);
void wniden(Run& r);

// cell_velocity.cpp
void vcalbl(Run& r, int nry);
void vrevrs(Run& r);
void vintq(const Run& r, float x, float y, int iel, float& vx, float& vy);

// cell_tracking.cpp
void dtcomp(Run& r, int iel, float x, float y, float& dtx, float& dty, float& dte, float& vx1e,
            float& vy1e);
void ptram(Run& r, float x, float y, float& xe, float& ye, int iel, int ni, int& ieln, float tlim,
           float& telap, int& istop, int nry);
void pliden(Run& r, float x, float y);
void seed_search(Run& r);
void set_search_box(Run& r, int iel, float margin_x, float margin_y);

// tracking.cpp
void ptrack(Run& r, int init, int& np, int& limit);
void hltchk(Run& r, int np);
bool pcheck(Run& r, float& xn, float& yn, float& vx, float& vy);

// pathlines.cpp
void frpath(Run& r);
void cpzone(Run& r);
// The start circle of a capture zone: its pathlines, radius and start time, and on the grid the
// element search seed of the well and the porosity and thickness there.
struct ZoneStart {
  int n = 0;
  float rstart = 0, tstart = 0;
  int element = 1, icol = 2, irow = 2;
  float porosity = 0, thickness = 0;
};
ZoneStart zone_start(const Run& r, int k);
// Sets the tracking up for capture-zone pathline m of well k, from its start circle.
void start_zone_pathline(Run& r, const ZoneStart& s, int k, int m);

// head_surface.cpp
void headc(Run& r);
float hdstrp(const Run& r, float xw, float yw, float x, float y, float q, float rw, float b,
             float k);

// plot_output.cpp: ZORP.PLT records.
void plot_header(Run& r);
void plot_label(Run& r, std::string_view text);
void plot_well_label(Run& r, int well);
// Writes the curve of the pathline's np points; returns its points in "(8F10.1)".
std::string plot_curve(Run& r, int np);

// loxvin.cpp: the run driver, and its set-up of the semi-analytical option (working frame,
// flow angle in radians, ambient velocity).
void semi_analytical_setup(Run& r);
// ... and of the numerical option (nodes, elements, centre heads, zones, well points).
void numerical_setup(Run& r);
void run_driver(Run& r);

}  // namespace loxvin

// The program entry.
int loxvin_entry(kit::Kit& kit);
