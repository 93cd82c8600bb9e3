/*
 * Runs the capture-zone program from the stored problem to the percentile zones. main_program
 * opens the outputs, reads and checks the problem, and hands it to monte_carlo, or shows a message
 * screen instead. Each iteration draws a parameter set, traces a zone and reduces its end points
 * to one column of the radius table, which getrad finally sorts and turns into zones. All state
 * lives in one Run, and the tracing keeps pointers into it, so the Run must outlive the
 * iterations.
 */
#include "engines/drelan/drelan.h"

#include <cerrno>
#include <cmath>
#include <fstream>
#include <memory>

#include "engines/common/plot_records.h"
#include "engines/drelan/echo.h"
#include "engines/drelan/generator.h"
#include "engines/drelan/polar.h"
#include "engines/drelan/problem.h"
#include "engines/drelan/sampling.h"
#include "engines/drelan/zone.h"
#include "engines/tubra/capture.h"
#include "records/records.h"

namespace drelan {
namespace {

constexpr const char* kProblemFile = "DRELAN.SAV";
// A fixed seed makes repeated runs of the same problem draw the same random sequence.
constexpr std::int32_t kSeed = 1234567890;

// Everything one program run holds. The files close (and flush) when it is destroyed, which
// happens on every way out, the program's stops included.
struct Run {
  explicit Run(kit::Kit& k) : kit(k) {}
  kit::Kit& kit;
  Problem p;
  Generator gen;
  ParameterSet set;
  Tracing tracing;
  RadiusTable radii;
  PolarForm polar_form;
  std::ofstream report, plot;        // DRELAN.OUT, ZORP.PLT
  std::ofstream ranbnd, captur, dd;  // the listing files
};

void open_output(kit::Kit& kit, std::ofstream& f, const char* name) {
  f.open(name, std::ios::out | std::ios::trunc | std::ios::binary);
  // errno may be zero after a failed open, so 2 stands in as the error number.
  if (!f) kit.runtime_error("DRELAN", errno ? errno : 2);
}

// A write that failed (a full disk) ends the run as the run time would.
void check_written(Run& run) {
  for (std::ofstream* f : {&run.report, &run.plot, &run.ranbnd, &run.captur, &run.dd}) {
    // Files not open are skipped, as the listings are open only during the Monte Carlo part. A
    // stream's error state persists, so this flush check also catches writes that failed earlier.
    if (f->is_open() && !f->flush()) run.kit.runtime_error("DRELAN", errno ? errno : 5);
  }
}

// GETRAD: sorts every angle's radii over the runs and writes one zone per percentile.
void getrad(Run& run) {
  const Problem& p = run.p;
  run.report << rec::fmt("(//'COORDINATES OF MONTE CARLO CAPTURE ZONE(S)')");
  // Sorting must come first: percentile_index gives a rank among the nmcrun radii of an angle. It
  // also ends the link between a column and its run.
  sort_radii(run.radii, p.nmcrun);
  for (int k = 1; k <= p.npctl; ++k) {
    std::array<float, kZonePoints> x, y;
    percentile_zone(run.radii, percentile_index(p.nmcrun, p.pctl(k)), x, y);
    for (int i = 0; i < kZonePoints; ++i) {
      // Moves the point from well-based to map coordinates in place, using the orientation left by
      // the tracing.
      tubra::xytran(p.xw, p.yw, 0.0f, run.tracing.well.orient, x[i], y[i], x[i], y[i]);
    }
    plot::write_text_label(run.plot, "WELL NUMBER");
    // The marker is written once, with the first zone; later zones get only their label and curve.
    if (k == 1) plot::write_well_marker(run.plot, p.xw, p.yw);
    plot::write_curve(run.plot, std::span<const float>(x), std::span<const float>(y));
    run.report << rec::fmt("(/,2X,I3,' th PERCENTILE CAPTURE ZONE')", percent_of(p.pctl(k)));
    rec::Items points;
    for (int i = 0; i < kZonePoints; ++i) points.add(x[i]).add(y[i]);
    run.report << rec::fmt("(I10)", kZonePoints) << rec::format("(8F10.1)", points);
  }
}

// The Monte Carlo driver.
void monte_carlo(Run& run) {
  kit::Kit& kit = run.kit;
  const Problem& p = run.p;
  run.gen.ranset(kSeed);
  open_output(kit, run.ranbnd, "RANBND.LST");
  open_output(kit, run.captur, "CAPTUR.VAR");
  open_output(kit, run.dd, "DD.LST");

  plot::write_header(run.plot, p.xmin, p.xmax, p.ymin, p.ymax, p.iunits);
  Tracing& tr = run.tracing;
  tr.setup(&kit, p, &run.report);
  // An abort at the point-limit warning ends the program from inside the tracer, so the files are
  // flushed and checked here first.
  tr.tracer.on_abort = [&run] { check_written(run); };

  Sampler sampler(p, run.gen, Listings{&run.ranbnd, &run.captur, &run.dd, &run.report});
  sampler.poll = [&kit] { kit.poll_break(); };
  kit.clr();
  kit.locate(0, 0);
  for (int iter = 1; iter <= p.nmcrun; ++iter) {
    kit.poll_break();
    kit.console(rec::fmt("(1X,'MONTE CARLO RUN => ITERATION # ',I4,' OUT OF ',I4,' ITERATIONS')",
                         iter, p.nmcrun));
    sampler.rangen(iter, run.set);
    tr.take(run.set);
    // Set again for every run, after the new parameter set has been taken and before tracing.
    tr.well.npath = p.npath;
    tr.siaqxa();
    // After a point-limit warning the running notice stands on the screen: the progress lines go
    // on below it in the plain attribute.
    if (kit.attr() != kit::attr::plain) {
      int row = 0, col = 0;
      kit.cursor_position(row, col);
      kit.setattr(kit::attr::plain);
      kit.locate(row + 1, 0);
    }
    // The zone's end points are numbered from 1, and only the first nout belong to this run.
    const int n = tr.zone.nout;
    conpol(tr.zone.xend.range(1, n), tr.zone.yend.range(1, n), run.polar_form);
    polar(tr.zone.xend.range(1, n), tr.zone.yend.range(1, n), run.polar_form, run.radii, iter);
    check_written(run);
  }
  // A single run has nothing to rank, so no percentile zones are written.
  if (p.nmcrun > 1) getrad(run);
  run.ranbnd.close();
  run.captur.close();
  run.dd.close();
}

int main_program(kit::Kit& kit) {
  kit.spininit();
  const bool exists = kit.fexist(kProblemFile);
  const long size = exists ? std::lround(kit.filsiz(kProblemFile)) : 0;

  auto run = std::make_unique<Run>(kit);
  // Both outputs are truncated before the input is looked at, so a missing or refused problem
  // leaves no results from an earlier run behind.
  open_output(kit, run->report, "DRELAN.OUT");
  open_output(kit, run->plot, "ZORP.PLT");
  if (exists && size > 0) {
    rec::ReadOutcome outcome;
    {
      std::ifstream sav(kProblemFile, std::ios::in | std::ios::binary);
      outcome = tbrinp(sav, run->p);
    }
    if (outcome.ok()) {
      // The limits are checked only on a problem that was read completely; a refusal replaces the
      // outcome and so takes the place of the run.
      if (std::string why = refusal(run->p); !why.empty()) outcome = rec::ReadOutcome::refused(why);
    }
    switch (outcome.status) {
      case rec::ReadStatus::Ok:
        echo(run->report, run->p);
        kit.cursor();
        kit.setattr(kit::attr::plain);
        kit.clr();
        try {
          monte_carlo(*run);
        } catch (const StopRun& stop) {
          // Flushed and checked before stop(), which does not return.
          check_written(*run);
          kit.stop(stop.text);
        }
        break;
      case rec::ReadStatus::Error:
        engine::error_screen(kit, "TBRINP", outcome.reason);
        break;
      case rec::ReadStatus::End:
        engine::filend_screen(kit, "TBRINP");
        break;
    }
  } else {
    engine::missing_file_screen(kit, kProblemFile);
  }
  run->plot.close();
  run->report.close();
  // close() reports a failed last flush through the stream state, so the test has to follow both
  // closes.
  if (!run->plot || !run->report) kit.runtime_error("DRELAN", errno ? errno : 5);
  kit.curson();
  kit.setattr(kit::attr::plain);
  kit.spinexit();
  kit.stop();
}

}  // namespace
}  // namespace drelan

int drelan_entry(kit::Kit& kit) { return drelan::main_program(kit); }
