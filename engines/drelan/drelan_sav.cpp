/*
 * Reads the records of DRELAN.SAV in file order into a SavProblem, handing control to the caller's
 * hook after the parts it may check. Counts are looked at only after the hook has seen them,
 * because they decide how many values the next statement reads.
 */
#include "engines/drelan/drelan_sav.h"

#include <vector>

namespace drelan {

namespace {

// A count as a table's range: one the hook left beyond the table, or below 0, reads none.
int within_table(int count, int most) { return count >= 0 && count <= most ? count : 0; }

// Record 7 of parameter k, and after an empirical one its pair count and pairs.
void read_parameter(rec::ProblemReader& rd, SavProblem& p, SavFormats formats, int k,
                    const std::function<void(SavPart part, int k)>& after) {
  if (!rd(sav::kParameter.*formats, p.iparid(k), p.itype(k), p.mean(k), p.sdev(k), p.lower(k),
          p.upper(k))) {
    return;
  }
  after(SavPart::Parameter, k);
  if (p.itype(k) != kEmpirical) return;
  const int id = p.iparid(k);
  // The identity picks the column of the pair tables, so it is checked before anything is stored
  // under it; k is only the record's position.
  if (!rd.require(id >= 1 && id <= kMaxParams,
                  "EMPIRICAL TABLE FOR A PARAMETER IDENTITY OUTSIDE 1 TO 7") ||
      !rd(sav::kPairCount.*formats, p.npairs(id))) {
    return;
  }
  after(SavPart::PairCount, k);
  const int n = within_table(p.npairs(id), kMaxPairs);
  std::vector<rec::Target> pairs;
  // The targets point straight into the problem's tables and alternate value and probability, the
  // order of the fields on each line.
  for (int j = 1; j <= n; ++j) {
    pairs.emplace_back(&p.pval(j, id));
    pairs.emplace_back(&p.cprob(j, id));
  }
  rd.read(sav::kPair.*formats, pairs);
}

}  // namespace

void read_sav(rec::ProblemReader& rd, SavProblem& p, SavFormats formats,
              const std::function<void(SavPart part, int k)>& after) {
  rd(sav::kTitle.*formats, p.runttl);
  // The title is padded or cut to 50 characters whether or not the read succeeded.
  p.runttl.resize(kTitleLength, ' ');
  if (rd(sav::kGeneral.*formats, p.xmin, p.xmax, p.ymin, p.ymax, p.dlmax, p.iunits, p.nuncp,
         p.nmcrun, p.iaqtyp)) {
    after(SavPart::General, 0);
  }
  rd(sav::kWell.*formats, p.xw, p.yw, p.rw, p.angle, p.maxdd);
  rd(sav::kZone.*formats, p.iczopt, p.ttime, p.npath);
  if (rd(sav::kPercentileCount.*formats, p.npctl)) after(SavPart::PercentileCount, 0);
  if (rd.ok() && rd.read(sav::kPercentiles.*formats,
                         {p.pctl.range(1, within_table(p.npctl, kMaxPercentiles))})) {
    after(SavPart::Percentiles, 0);
  }
  // A count of 9 left standing by the hook gives 0 here, so no parameter record is read.
  const int params = within_table(p.nuncp, kMaxParams);
  for (int k = 1; rd.ok() && k <= params; ++k) read_parameter(rd, p, formats, k, after);
}

}  // namespace drelan
