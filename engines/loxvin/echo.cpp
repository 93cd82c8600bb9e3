// The input echo at the head of LOXVIN.OUT: the problem as read, before any change of frame.
#include "engines/loxvin/engine.h"

namespace loxvin {
namespace {

// Shared by the forward and the reverse group in echo_start_points, which calls it only for a
// count above zero, so the heading never stands over an empty list. The tables are indexed from 1,
// and n must not exceed kMaxStart.
void start_points(std::ostream& o, int n, const rec::Table<float, kMaxStart>& x,
                  const rec::Table<float, kMaxStart>& y) {
  o << rec::fmt("(/15X,'PATHLINE NO.',4X,'STARTING X-COORD',5X,'STARTING Y-COORD'/)");
  // The number printed is the position in the table, not a number taken from the input: read_sav
  // reads one with each point and drops it.
  for (int j = 1; j <= n; ++j) o << rec::fmt("(10X,I10,10X,F10.3,5X,F10.3)", j, x(j), y(j));
}

// The solution option and, for the numerical one, the grid.
void echo_options(const Problem& p, std::ostream& o) {
  // IHDATA alone picks the option: 0 is semi-analytical, while 1 and 2 are the two kinds of head
  // file named in the numerical text below.
  if (p.ihdata == 0) {
    o << rec::fmt(
        "(/10X,'GENERAL CONTROL PARAMETERS FOR LOXVIN SEMI-ANALYTICAL SOLUTION'/10X,62('-'),//)");
    o << rec::fmt(
        "(15X,'VELOCITY GENERATION PARAMETER:  IVGEN(=1 YES,=0 NO)...',I5//15X,'                 "
        "AQUIFER TYPE: .......................',I5//15X,'            0 = CONFINED "
        "AQUIFER',/15X,'            1 = SEMI-CONFINED AQUIFER',/15X,'            2 = UNCONFINED "
        "AQUIFER',/)",
        p.ivgen, p.iaqtyp);
  } else {
    o << rec::fmt(
        "(/10X,'GENERAL CONTROL PARAMETERS FOR LOXVIN NUMERICAL SOLUTION'/10X,51('-')/15X,'UNIFORM "
        "GRID INDICATOR:  IUGRID(=1 YES,=0 NO).........',I5/15X,'UNIFORM AQUIFER INDICATOR:  "
        "IUAQFR(=1 YES,=0 NO)......',I5/15X,'HEAD DATA INPUT INDICATOR: "
        "...........................',I5/15X,'   IHDATA = 1  HEADS READ IN, FE OR MESH-CENTERED "
        "FD',/15X,'   IHDATA = 2  HEADS READ IN, BLOCK-CENTERED FD',//)",
        p.iugrid, p.iuaqfr, p.ihdata);
    o << rec::fmt(
        "(/15X,'GRID SPECIFICATION PARAMETERS'/15X,29('-')/15X,'NUMBER OF ROWS OF GRID LINES "
        "(NROWS)..................',I5/15X,'NUMBER OF COLUMNS OF GRID LINES "
        "(NCOLS)...............',I5/15X,'  - LOXVIN GRID NODES NUMBERED ALONG Y-AXIS -         "
        "',/15X,'NODAL NUMBERING SCHEME FOR INPUT HEADS............',I5/15X,' (0 = NUMBERED ALONG "
        "Y AXIS, 1 = NUMBERED ALONG X AXIS)')",
        p.nrows, p.ncols, p.numsch);
    // A uniform grid is fixed by its extent and line counts, so four numbers describe it.
    // Otherwise the lines are listed, and the extent shows as the first and last value of each
    // list, which is where read_sav takes it from.
    if (p.iugrid == 1) {
      o << rec::fmt(
          "(/15X,'STARTING X-COORDINATE (XMIN) ......................',F12.3/15X,'ENDING "
          "X-COORDINATE (XMAX) ........................',F12.3/15X,'STARTING Y-COORDINATE (YMIN) "
          "......................',F12.3/15X,'ENDING Y-COORDINATE (YMAX) "
          "........................',F12.3/)",
          p.xmin, p.xmax, p.ymin, p.ymax);
    } else {
      o << rec::fmt("(/15X,'LIST OF X-COORDINATES (METERS OR FT) OF ROW GRID LI','NES'/)");
      // One x for each column line, so the range ends at ncols, and the y list below ends at
      // nrows. The format puts ten values on a line: 23 columns give lines of 10, 10 and 3.
      o << rec::fmt("(10F12.3)", p.xgrid.range(1, p.ncols));
      o << rec::fmt("(/15X,'LIST OF Y-COORDINATES (METERS OR FT) OF ROW GRID LI','NES'/)");
      o << rec::fmt("(10F12.3)", p.ygrid.range(1, p.nrows));
    }
  }
}

// The uniform aquifer with its confining bed or recharge, or the material zones. The
// transmissivities are echoed as read: a thickness times its conductivity could move the last
// digit.
void echo_aquifer(const Problem& p, std::ostream& o) {
  // The semi-analytical option lands here too, because read_sav sets iuaqfr to 1 whenever ihdata
  // is 0. A uniform aquifer is kept as zone 1, hence thick(1) and poros(1).
  if (p.iuaqfr == 1) {
    o << rec::fmt(
        "(/15X,'TRANSMISSIVITY (M**2/DAY OR FT**2/DAY).............',F12.3/15X,'AQUIFER "
        "THICKNESS (METERS OR FT)...................',F12.3/15X,'EFFECTIVE POROSITY "
        "(DIMENSIONLESS).................',F12.3)",
        p.transm, p.thick(1), p.poros(1));
    // Both tests are needed: read_sav reads the confining bed only for a semi-analytical,
    // semi-confined problem, so in other cases these fields hold no input. The conductivity gets
    // six decimals because small values would vanish with three: 0.0004 would print as 0.000.
    if (p.ihdata == 0 && p.iaqtyp == 1)
      o << rec::fmt(
          "(15X,'CONFINING BED CONDUCTIVITY (M/DAY OR FT/DAY).......',F12.6/15X,'CONFINING BED "
          "THICKNESS (M OR FT)..................',F12.3/)",
          p.kprim, p.bprim);
    if (p.ihdata == 0 && p.iaqtyp == 2)
      o << rec::fmt(
          "(15X,'AREAL RECHARGE RATE (M/DAY OR FT/DAY)..............',F12.6/15X,'CONSTANT HEAD "
          "VALUE UNAFFECTED BY PUMPING (FT OR M)',F12.3/)",
          p.wrech, p.hzero);
  } else {
    o << rec::fmt("(/15X,'AQUIFER PROPERTIES'/15X,18('-')/)");
    // The zones are numbered by their order in the input, since read_sav does not keep the number
    // written in a zone's record.
    for (int k = 1; k <= p.nzones; ++k) {
      o << rec::fmt("(/15X,'ZONE NUMBER',I4/15X,15('-')/)", k);
      o << rec::fmt(
          "(/15X,'X-COORDINATE OF LEFT BOUNDARY (METERS OR FT).......',F12.3/15X,'X-COORDINATE OF "
          "RIGHT BOUNDARY (METERS OR FT)......',F12.3/15X,'Y-COORDINATE OF BOTTOM BOUNDARY "
          "(METERS OR FT).....',F12.3/15X,'Y-COORDINATE OF TOP BOUNDARY (METERS OR "
          "FT)........',F12.3/15X,'TRANSMISSIVITY IN X-DIRECTION (M**2 OR "
          "FT**2/DAY)..',F12.3/15X,'TRANSMISSIVITY IN Y-DIRECTION (M**2 OR "
          "FT**2/DAY)..',F12.3/15X,'AQUIFER THICKNESS (METERS OR "
          "FT)...................',F12.3/15X,'EFFECTIVE POROSITY "
          "(DIMENSIONLESS).................',F12.3/)",
          p.zxl(k), p.zxr(k), p.zyb(k), p.zyt(k), p.tx(k), p.ty(k), p.thick(k), p.poros(k));
    }
  }
}

// The travel times and the pumping and recharge wells.
void echo_wells(const Problem& p, std::ostream& o) {
  // run_driver uses the first time as the limit for the forward and reverse pathlines, and the
  // second for the capture zones.
  o << rec::fmt(
      "(/15X,'MAXIMUM TRAVEL TIME(DAYS) TO BE USED IN THE SIMULATION..',F12.2,/15X,'TRAVEL "
      "TIME(DAYS) FOR CAPTURE ZONE DELINEATION..........',F12.2)",
      p.tmax, p.tcz);
  o << rec::fmt(
      "(//15X,'WELL LOCATION AND FLOW RATE DATA'/15X,32('-')/15X,'NUMBER OF PUMPING "
      "WELLS................................',I5/15X,'NUMBER OF RECHARGE "
      "WELLS...............................',I5/)",
      p.npw, p.nrw);
  if (p.npw > 0) {
    // With heads read from a file the table leaves out the rates, although read_sav reads them for
    // that option as well.
    if (p.ihdata > 0) {
      o << rec::fmt("(/15X,'PUMPING WELL NO.',8X,'X-COORD',7X,'Y-COORD')");
      for (int k = 1; k <= p.npw; ++k)
        o << rec::fmt("(15X,I7,13X,F10.2,4X,F10.2)", k, p.pw(k).xw, p.pw(k).yw);
    } else {
      o << rec::fmt(
          "(/15X,'PUMPING WELL NO.',8X,'X-COORD   ',4X,'Y-COORD   ',4X,'PUMPING RATE (M**3 OR "
          "FT**3 /DAY)')");
      for (int k = 1; k <= p.npw; ++k)
        o << rec::fmt("(15X,I7,13X,F10.2,4X,F10.2,4X,F12.2)", k, p.pw(k).xw, p.pw(k).yw,
                      p.pw(k).qw);
    }
  }
  if (p.nrw > 0) {
    if (p.ihdata > 0) {
      o << rec::fmt("(/15X,'RECHARGE WELL NO.',8X,'X-COORD',7X,'Y-COORD')");
      // The number is one column wider than in the pumping table (I8 against I7) because this
      // heading is one letter longer, which keeps the coordinates under their titles.
      for (int k = 1; k <= p.nrw; ++k)
        o << rec::fmt("(15X,I8,13X,F10.2,4X,F10.2)", k, p.rw(k).xw, p.rw(k).yw);
    } else {
      o << rec::fmt(
          "(/15X,'RECHARGE WELL NO.',8X,'X-COORD',7X,'Y-COORD',7X,'INJECTION RATE (M**3 OR FT**3 "
          "/DAY)')");
      for (int k = 1; k <= p.nrw; ++k)
        o << rec::fmt("(15X,I8,13X,F10.2,4X,F10.2,4X,F12.2)", k, p.rw(k).xw, p.rw(k).yw,
                      p.rw(k).qw);
    }
  }
}

// The ambient flow of the semi-analytical option.
void echo_ambient_flow(const Problem& p, std::ostream& o) {
  // The angle must be printed before semi_analytical_setup, which converts it to radians in place
  // and, for an ibcode above 4, first takes off 90 degrees: an input of 120 would otherwise show
  // as about 0.52.
  if (p.ihdata != 0) return;
  o << rec::fmt(
      "(/15X,'AMBIENT GROUND-WATER FLOW DATA'/15X,30('-')/15X,'AMBIENT HYDRAULIC GRADIENT (M/M "
      "OR FT/FT)..........',F12.5/15X,'ANGLE OF AMBIENT GROUND-WATER FLOW "
      "(DEGREES).......',F12.2/15X,'FLOW BOUNDARY INDICATOR:  "
      "IBOUND......................',I5/)",
      p.gradt, p.angle, p.ibound);
}

// The user's forward and reverse start points; IFWD and IREV tell which groups exist.
void echo_start_points(Problem& p, std::ostream& o) {
  // More than output: run_driver calls frpath only if ifwd + irev is above zero, so the flags set
  // here decide whether pathlines are traced. With nfwd 3 and nrev 0 they become 1 and 0, and
  // tracing runs; with both counts 0 it is skipped.
  p.ifwd = 0;
  o << rec::fmt("(/15X,'NUMBER OF FORWARD TRACKED PATHLINES DESIRED....',I5/)", p.nfwd);
  if (p.nfwd > 0) {
    p.ifwd = 1;
    start_points(o, p.nfwd, p.xfwd, p.yfwd);
  }
  p.irev = 0;
  o << rec::fmt("(/15X,'NUMBER OF REVERSE TRACKED PATHLINES DESIRED....',I5/)", p.nrev);
  if (p.nrev > 0) {
    p.irev = 1;
    start_points(o, p.nrev, p.xrev, p.yrev);
  }
}

}  // namespace

// Has to run before the set-up steps in run_driver, because set_working_frame overwrites the
// extent, wells, start points and angle in place. The report stream must already be open, and the
// order of the calls is the order of the sections in the report.
void echo(Run& r) {
  Problem& p = r.p;
  std::ostream& o = r.out;
  o << rec::fmt("(///,20X,A50)", p.runttl);
  echo_options(p, o);
  echo_aquifer(p, o);
  echo_wells(p, o);
  echo_ambient_flow(p, o);
  echo_start_points(p, o);
}

}  // namespace loxvin
