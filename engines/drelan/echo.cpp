/*
 * Writes the problem as read to the report: general settings, well and zone data, a table of the
 * uncertain parameters, and then the value and probability pairs of each empirical one. Nothing in
 * the problem is changed; lognormal figures are converted in local copies. Parameter records are
 * reached by position k, but the pair tables by parameter identity, so the two indexes must not be
 * mixed.
 */
#include "engines/drelan/echo.h"

#include <cmath>
#include <string>

#include "records/records.h"

namespace drelan {
namespace {

// Row formats by record position; pair formats by parameter identity.
constexpr const char* kRowFormats[kMaxParams] = {
    "(1X,A22,7X,I1,6X,4(1X,F10.1))", "(1X,A22,7X,I1,6X,4(1X,F10.1))",
    "(1X,A22,7X,I1,6X,4(1X,F10.6))", "(1X,A22,7X,I1,6X,4(1X,F10.2))",
    "(1X,A22,7X,I1,6X,4(1X,F10.1))", "(1X,A22,7X,I1,6X,4(1X,F10.6))",
    "(1X,A22,7X,I1,6X,4(1X,F10.2))"};
constexpr const char* kPairFormats[kMaxParams] = {"(F10.1,F10.2)", "(F10.1,F10.2)", "(F10.6,F10.2)",
                                                  "(F10.2,F10.2)", "(F10.2,F10.2)", "(F10.5,F10.5)",
                                                  "(F10.2,F10.2)"};

}  // namespace

void echo(std::ostream& out, const Problem& p) {
  out << rec::fmt("(1X,A18,/)", "MONTE CARLO OUTPUT");
  out << rec::fmt(
      "(/1X,'UNITS USED FOR SIMULATION = ',I3,/,3X,'0 = METERS AND DAYS',/,3X,'1 = FEET AND "
      "DAYS')",
      p.iunits);
  out << rec::fmt(
      "(/1X,'COORDINATE LIMITS OF STUDY AREA',/5X,'XMIN = ',F10.1,/5X,'XMAX = ',F10.1,/5X,"
      "'YMIN = ',F10.1,/5X,'YMAX = ',F10.1)",
      p.xmin, p.xmax, p.ymin, p.ymax);
  out << rec::fmt("(/,' MAXIMUM STEP LENGTH = ',F10.1)", p.dlmax);
  out << rec::fmt("(/,' NO. OF MONTE CARLO RUNS = ',I5,/)", p.nmcrun);
  out << rec::fmt(
      "(/,30X,'X COORDINATE = ',F10.1,/,30X,'Y COORDINATE = ',F10.1,/,31X,'WELL RADIUS = ',"
      "F10.2,/,21X,'ANGLE OF AMBIENT FLOW = ',F10.2,/,8X,'MAXIMUM ALLOWABLE DRAWDOWN AT WELL = ',"
      "F10.2)",
      p.xw, p.yw, p.rw, p.angled, p.maxdd);
  out << rec::fmt("(/,4X,'                     CAPTURE ZONE TYPE = TIME-RELATED')");
  out << rec::fmt("(4X,'                     TRAVEL TIME VALUE = ',F10.2)", p.ttime);
  out << rec::fmt("(4X,'                   NUMBER OF PATHLINES = ',I10)", p.npath);
  out << rec::fmt(
      "(//,2X,'*************************************',/,4X,' UNCERTAIN MODEL INPUT PARAMETERS "
      "',/,2X,'*************************************',//,20X,'DISTRIBUTION TYPES',/,18X,'-------"
      "---------------',/,20X,'0 = CONSTANT VALUE',/20X,'1 = NORMAL',/20X,'2 = LOGNORMAL',/20X,"
      "'3 = EXPONENTIAL',/20X,'4 = UNIFORM',/20X,'5 = LOG10 UNIFORM',/20X,'6 = EMPIRICAL')");
  out << rec::fmt(
      "(//53X,'STANDARD',5X,'LOWER',6X,'UPPER'/,9X,'VARIABLE',7X,'DISTRIBUTION',5X,'MEAN',8X,"
      "'DEVIATION',4X,'BOUND',6X,'BOUND'/,9X,8('-'),6X,14('-'),3X,6('-'),6X,11('-'),2X,7('-'),"
      "4X,7('-')/)");
  // nuncp must not exceed kMaxParams, since k - 1 indexes the row formats.
  for (int k = 1; k <= p.nuncp; ++k) {
    float mean = p.mean(k), sdev = p.sdev(k);
    // The stored figures are the mean and deviation of the natural logarithm, and the table shows
    // those of the variable itself. With 0.0 and 1.0 stored, var is 1, the mean becomes exp(0.5) =
    // 1.649 and the deviation 1.649 * sqrt(e - 1) = 2.161. The bounds are printed as stored.
    if (p.itype(k) == kLognormal) {
      const float var = sdev * sdev;
      mean = std::exp(p.mean(k) + var / 2.0f);
      sdev = mean * std::sqrt(std::exp(var) - 1.0f);
    }
    out << rec::fmt(kRowFormats[k - 1], row_name(k), p.itype(k), mean, sdev, p.lower(k),
                    p.upper(k));
  }
  for (int k = 1; k <= p.nuncp; ++k) {
    if (p.itype(k) != kEmpirical) continue;
    // From here on the identity is the index: the pair count, both pair columns and the pair
    // format go by it, while the type above went by position.
    const int id = p.iparid(k);
    std::string name = empirical_name(id);
    // Brings the name to exactly the 25 characters of the A25 field, padding a short one with
    // blanks on the right.
    name.resize(25, ' ');
    out << rec::fmt("(/,1X,'EMPIRICAL DISTRIBUTION FOR ',A25/)", name);
    out << rec::fmt("(I10)", p.npairs(id));
    for (int j = 1; j <= p.npairs(id); ++j) {
      out << rec::fmt(kPairFormats[id - 1], p.pval(j, id), p.cprob(j, id));
    }
  }
}

}  // namespace drelan
