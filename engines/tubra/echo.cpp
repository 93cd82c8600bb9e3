// The input echo of the run report.
#include "engines/tubra/run.h"
#include "records/records.h"

namespace tubra {

// Formats the problem as read-only text, first the run-wide values, then one block per well from 1
// to nwells. Which lines a block holds depends on the well's boundary type and capture zone
// option. Labels are padded so that each well value's equals sign falls in column 44, for example
// 30X plus the 12 letters of X COORDINATE and a space.
void echo(const Problem& p, std::ostream& out) {
  out << rec::fmt("(A50)", p.runttl);
  out << rec::fmt(
      "(/5X,'UNITS USED FOR SIMULATION = ',I3,/,8X,'0 = METERS AND DAYS',/,8X,'1 = FEET AND "
      "DAYS')",
      p.iunits);
  out << rec::fmt(
      "(/5X,'COORDINATE LIMITS OF STUDY AREA',/10X,'XMIN = ',F10.2,/10X,'XMAX = ',F10.2,/10X,"
      "'YMIN = ',F10.2,/10X,'YMAX = ',F10.2)",
      p.xmin, p.xmax, p.ymin, p.ymax);
  out << rec::fmt("(/,5X,'MAXIMUM STEP LENGTH = ',F10.2)", p.dlmax);
  out << rec::fmt("(/,5X,'NUMBER OF WELLS = ',I5)", p.nwells);
  for (int i = 1; i <= p.nwells; ++i) {
    out << rec::fmt("(/,33X,' WELL NUMBER ',I4)", i);
    // The gradient gets six decimals because a slope such as 0.001 would print as 0.00 under
    // F10.2. The angle comes from angled, while load_well() computes with angle, in radians.
    out << rec::fmt(
        "(/,30X,'X COORDINATE = ',F10.1,/,30X,'Y COORDINATE = ',F10.1,/,28X,'WELL DISCHARGE = "
        "',F10.1,/,28X,'TRANSMISSIVITY = ',F10.1,/,24X,'HYDRAULIC GRADIENT = ',F10.6,/,21X,"
        "'ANGLE OF AMBIENT FLOW = ',F10.2,/,26X,'AQUIFER POROSITY = ',F10.2,/25X,'AQUIFER "
        "THICKNESS = ',F10.2)",
        p.xw(i), p.yw(i), p.qw(i), p.transm(i), p.gradt(i), p.angled(i), p.poros(i), p.thick(i));
    // A code other than 0, 1 or 2 prints no boundary line at all; distance and orientation appear
    // only with a boundary.
    const int ib = p.ibtype(i);
    if (ib == 0) {
      out << rec::fmt("(4X,'                         BOUNDARY TYPE = NO BOUNDARY')");
    } else if (ib == 1 || ib == 2) {
      out << rec::fmt(ib == 1 ? "(4X,'                         BOUNDARY TYPE = STREAM BOUNDARY')"
                              : "(4X,'                         BOUNDARY TYPE = BARRIER BOUNDARY')");
      out << rec::fmt("(4X,'        DISTANCE FROM WELL TO BOUNDARY = ',F10.2)", p.dist(i));
      out << rec::fmt("(4X,'ORIENTATION OF LOCAL COORDINATE SYSTEM = ',F10.2)", p.oriend(i));
    }
    const int cz = p.iczopt(i);
    if (cz == 0) {
      out << rec::fmt("(4X,'          SELECTED CAPTURE ZONE OPTION = STEADY-STATE')");
    } else if (cz == 1 || cz == 2) {
      out << rec::fmt(cz == 1 ? "(4X,'          SELECTED CAPTURE ZONE OPTION = HYBRID')"
                              : "(4X,'          SELECTED CAPTURE ZONE OPTION = TIME-RELATED')");
      out << rec::fmt("(4X,'                     TRAVEL TIME VALUE = ',F10.2)", p.ttime(i));
      // Only an iplot of exactly 1 reads as YES; the blank in "NO " fills the A3 field.
      if (cz == 2) {
        out << rec::fmt("(4X,' CAPTURE ZONE BOUNDARY PLOTTING OPTION = ',A3)",
                        p.iplot(i) == 1 ? "YES" : "NO ");
      }
    }
    out << rec::fmt("(4X,'                   NUMBER OF PATHLINES = ',I10)", p.npath(i));
  }
}

}  // namespace tubra
