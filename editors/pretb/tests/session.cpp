/*
 * Runs the editor's entry function on a list of keys and builds Problem values in code, so tests
 * can vary the reference problem without editing file text.
 */
#include "editors/pretb/tests/session.h"

namespace pretb::test {

Session run_pretb(const std::vector<kit::Key>& keys) {
  return testsupport::run_session(&pretb_entry, keys);
}

// Must agree with the text of kHybrid; fields not set here keep the defaults of Problem.
Problem hybrid_problem() {
  Problem p;
  p.runttl = "T2 HYBRID";
  p.runttl.resize(kTitleLength, ' ');
  p.xmax = 2000;
  p.ymax = 2000;
  p.dlmax = 20;
  p.ihcalc = 1;
  p.nwells = 1;
  p.xw(1) = 1000;
  p.yw(1) = 1000;
  p.qw(1) = 500;
  p.transm(1) = 100;
  p.gradt(1) = 0.005f;
  p.poros(1) = 0.2f;
  p.thick(1) = 10;
  p.iczopt(1) = 1;
  p.ttime(1) = 3650;
  p.nhrows = 20;
  p.nhcols = 30;
  p.xref = 100;
  p.yref = 100;
  p.href = 50;
  return p;
}

// Copies well by well field and leaves nwells alone, so the caller sets the count. A new per-well
// field has to be added here.
void copy_well(Problem& p, int from, int to) {
  p.xw(to) = p.xw(from);
  p.yw(to) = p.yw(from);
  p.qw(to) = p.qw(from);
  p.transm(to) = p.transm(from);
  p.gradt(to) = p.gradt(from);
  p.angle(to) = p.angle(from);
  p.poros(to) = p.poros(from);
  p.thick(to) = p.thick(from);
  p.ibtype(to) = p.ibtype(from);
  p.dist(to) = p.dist(from);
  p.orient(to) = p.orient(from);
  p.iczopt(to) = p.iczopt(from);
  p.ttime(to) = p.ttime(from);
  p.npath(to) = p.npath(from);
  p.iplot(to) = p.iplot(from);
}

}  // namespace pretb::test
