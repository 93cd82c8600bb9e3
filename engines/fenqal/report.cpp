/*
 * Turns the problem and the tracing results into report text, each line built from a Fortran-style
 * format and streamed at once. Nothing is kept between calls, so the order of calls is the order
 * of the report: fenqa2 writes the header, front times and wells, then a heading and its
 * streamline lines per traced entry. The unit texts are chosen once and passed in, while front and
 * arrival times get theirs from ptime.
 */
#include "engines/fenqal/report.h"

#include "records/records.h"

namespace fenqal {
namespace {

// One entry "time unit" of the front-times line, without its line end.
std::string time_entry(float time) {
  std::string label;
  float t = 0;
  ptime(time, label, t);
  std::string text = rec::fmt("(1PE9.2,1X,A8)", t, label);
  // The formatted text ends in a line end, which must go so that further entries can follow on the
  // same line.
  text.pop_back();
  return text;
}

}  // namespace

// Any flag but 1 selects feet; the reader has already reduced the flag to 1 or 2.
UnitTexts unit_texts(int unitcd) {
  if (unitcd == 1) {
    return {"METERS    ", "M3/DAY    ", "M/DAY     ", "DAYS      ", "  M       ", " M AND DAY"};
  }
  return {"FEET      ", "FT3/DAY   ", "FT/DAY    ", "DAYS      ", "FEET      ", "FT AND DAY"};
}

void ptime(float t, std::string& label, float& tout) {
  tout = t;
  label = "DAYS    ";
}

void write_header(std::ostream& out, const Problem& p, const UnitTexts& u, float tlimit) {
  // Metric reports give the lengths, velocity and time in exponent form, feet reports fixed.
  const bool metric = p.unitcd == 1;
  // The label becomes a quoted literal inside the format, so it must hold no apostrophe. A value
  // of 12.5 shows as 1.250E+01 in a metric report and as 12.50 in feet.
  auto measure = [&](std::string_view label, float value, const std::string& unit) {
    const std::string f =
        std::string("('") + std::string(label) + "'," + (metric ? "1PE10.3" : "F10.2") + ",1X,A8)";
    out << rec::fmt(f, value, unit);
  };
  out << rec::fmt("(A80)", p.runttl) << "\n";
  out << rec::fmt("(3X,A10,' SYSTEM OF UNITS IS USED')", u.system);
  measure(" REGIONAL FLOW, PORE VELOCITY    =", p.porvel, u.velocity);
  out << rec::fmt("(' ORIENTATION OF REGIONAL FLOW    =',3X,F7.2,' DEGREES')", p.angle);
  measure(" THICKNESS OF THE AQUIFER        =", p.thick, u.length);
  out << rec::fmt("(' POROSITY                        =',3X,F7.2,' PERCENT')", p.poros * 100.0f);
  // A limit of 0 prints as 0 only because fenqa2 calls this before it replaces such a limit with
  // 9.42E8.
  measure(" PERIOD STUDIED                  =", tlimit, u.time);
  out << rec::fmt("(' INITIAL AQUIFER CONCENTRATION   =',1PE10.3,1X,A8)", p.cinit, p.cunit);
  out << rec::fmt("(' DEFAULT INJECTION CONCENTRATION =',1PE10.3,1X,A8)", p.cinj, p.cunit);
  measure(" STREAMLINE STEP LENGTH          =", p.dlmax, u.length);
  out << rec::fmt("(' ADSORPTION CAPACITY OF ROCK     =',3X,F7.2,' PERCENT')", p.adsorb * 100.0f);
}

void write_front_times(std::ostream& out, const Problem& p) {
  if (p.ntime <= 0) return;
  std::string line = rec::fmt("(1X,I2,' FRONTS ARE PLOTTED AT ')", p.ntime);
  line.pop_back();
  out << "\n";
  for (int i = 1; i <= p.ntime; ++i) {
    // Three times on the first line, then continuation lines of four.
    if (i > 3 && (i - 4) % 4 == 0) {
      // Breaks fall before times 4 and 8, so seven times print as three and four.
      out << line << "\n";
      line = std::string(10, ' ');
    }
    line += time_entry(p.times(i));
  }
  out << line << "\n";
}

void printwl(std::ostream& out, const Problem& p, const UnitTexts& u) {
  const WellTable& w = p.wells;
  const bool metric = p.unitcd == 1;
  out << "\n"
      << rec::fmt("(1X,'NUMBER OF INJECTION WELLS = ',I2)", p.nrw)
      << rec::fmt("(1X,'NUMBER OF PUMPING WELLS   = ',I2)", p.npw) << "\n";
  if (p.nrw > 0) {
    out << rec::fmt("('1',28X,I2,' INJECTION WELLS')", p.nrw)
        << rec::fmt(
               "('  WELL NAME       X          Y       FLOW-RATE CONCENTRATION RADIUS "
               "INDICATOR')")
        << rec::fmt("(14X,5(3X,A8))", u.length, u.length, u.rate, p.cunit, u.radius) << "\n";
  }
  for (int k = 1; k <= p.ntot; ++k) {
    if (k <= p.nrw) {
      // Injection rates are held negative: 500 in the file is stored as -500 and turned back here.
      const float rate = -w.qw(k);
      out << (metric ? rec::fmt("(1X,A10,2X,5(2X,1PE9.2),4X,I2)", w.wname(k), w.xw(k), w.yw(k),
                                rate, w.conc(k), w.rw(k), w.indic(k))
                     : rec::fmt("(1X,A10,2X,3(F10.2,1X),2(2X,1PE9.2),4X,I2)", w.wname(k), w.xw(k),
                                w.yw(k), rate, w.conc(k), w.rw(k), w.indic(k)));
      continue;
    }
    // The heading waits for the first pumping entry, so a problem without one gets no production
    // table.
    if (k == p.nrw + 1) {
      // The digit lands in column one as Fortran carriage control: 1 starts a page, 0 leaves a
      // blank line. Two injection entries and one pumping entry give 0; no injection table, or 51
      // entries in all, gives 1.
      const int page = (p.nrw == 0 || p.ntot >= 51) ? 1 : 0;
      out << "\n"
          << rec::fmt("(I1,27X,I2,' PRODUCTION WELLS')", page, p.npw)
          << rec::fmt("('  WELL NAME       X          Y       FLOW-RATE    RADIUS  INDICATOR')")
          << rec::fmt("(14X,4(3X,A8))", u.length, u.length, u.rate, u.radius) << "\n";
    }
    out << (metric ? rec::fmt("(1X,A10,2X,4(2X,1PE9.2),5X,I2)", w.wname(k), w.xw(k), w.yw(k),
                              w.qw(k), w.rw(k), w.indic(k))
                   : rec::fmt("(1X,A10,2X,3(F10.2,1X),2X,1PE9.2,5X,I2)", w.wname(k), w.xw(k),
                              w.yw(k), w.qw(k), w.rw(k), w.indic(k)));
  }
}

void write_streamline_heading(std::ostream& out, std::string_view wname) {
  out << "\n"
      << rec::fmt("(1X,'STREAMLINES DEPARTING FROM INJECTION WELL ',A10)", wname) << "\n"
      << "  NUMBER OF     WELL        TIME OF        ANGLE BETA\n"
      << " STREAMLINE   REACHED       ARRIVAL        IN DEGREES\n"
      << "\n";
}

void write_streamline_line(std::ostream& out, int j, std::string_view end_text, float t,
                           float degrees) {
  std::string label;
  float tout = 0;
  ptime(t, label, tout);
  out << rec::fmt("(4X,I2,6X,A10,2X,F7.1,1X,A8,4X,F5.1)", j, end_text, tout, label, degrees);
}

}  // namespace fenqal
