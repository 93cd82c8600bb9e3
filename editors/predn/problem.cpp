#include "editors/predn/problem.h"

#include <span>
#include <string>
#include <vector>

#include "forms/editor.h"
#include "records/records.h"

namespace predn {

namespace sav = drelan::sav;

namespace {

// A count read from the file that must lie in 0..most: one beyond is refused and left at 0.
void require_count(rec::ProblemReader& rd, int& count, int most, const char* reason) {
  if (count > most) {
    count = 0;
    rd.refuse(reason);
  } else if (count < 0) {
    count = 0;
  }
}

// Records 1 to 6: the title, the study area and run settings, the well, the zone and the
// percentiles.
void read_general(rec::ProblemReader& rd, Problem& p) {
  rd(sav::kTitle.edit, p.runttl);
  p.runttl.resize(kTitleLength, ' ');
  if (rd(sav::kGeneral.edit, p.xmin, p.xmax, p.ymin, p.ymax, p.dlmax, p.iunits, p.nuncp, p.nmcrun,
         p.iaqtyp)) {
    if (p.iaqtyp != 0 && p.iaqtyp != 1) {
      p.iaqtyp = 0;
      rd.refuse("AQUIFER TYPE MUST BE 0 (CONFINED) OR 1 (LEAKY)");
    }
    require_count(rd, p.nuncp, kMaxParams, "MORE THAN 7 UNCERTAIN PARAMETERS");
  }
  rd(sav::kWell.edit, p.xw, p.yw, p.rw, p.angle, p.maxdd);
  rd(sav::kZone.edit, p.iczopt, p.ttime, p.npath);
  if (rd(sav::kPercentileCount.edit, p.npctl)) {
    require_count(rd, p.npctl, kMaxPercentiles, "MORE THAN 5 PERCENTILES");
  }
  if (rd.ok()) rd.read(sav::kPercentiles.edit, {p.pctl.range(1, p.npctl)});
}

// Record 7 of slot j, and after an empirical one its pair count and pairs.
void read_parameter(rec::ProblemReader& rd, Problem& p, int j) {
  if (!rd(sav::kParameter.edit, p.iparid(j), p.itype(j), p.mean(j), p.sdev(j), p.lower(j),
          p.upper(j)) ||
      p.itype(j) != kEmpirical) {
    return;
  }
  const int id = p.iparid(j);
  if (!rd.require(id >= 1 && id <= kMaxParams,
                  "EMPIRICAL TABLE FOR A PARAMETER IDENTITY OUTSIDE 1 TO 7") ||
      !rd(sav::kPairCount.edit, p.npairs(id))) {
    return;
  }
  require_count(rd, p.npairs(id), kMaxPairs, "MORE THAN 50 PAIRS IN AN EMPIRICAL TABLE");
  std::vector<rec::Target> pairs;
  for (int i = 1; i <= p.npairs(id); ++i) {
    pairs.emplace_back(&p.pval(i, id));
    pairs.emplace_back(&p.cprob(i, id));
  }
  rd.read(sav::kPair.edit, pairs);
}

// A percentile in its ten columns with the decimals it needs to read back as the fraction typed,
// two at least: 0.50 and 0.95 as the layout writes them, 0.995 and 0.975 as typed, where two
// decimals would make 0.995 the 100th percentile.
std::string percentile_text(float pctl) {
  constexpr int kMostDecimals = 8;  // "0.12345679" fills the ten columns
  for (int d = 2; d <= kMostDecimals; ++d) {
    std::string text = rec::fmt("(F10." + std::to_string(d) + ")", pctl);
    text.pop_back();
    double back = 0;
    if (rec::parse_real(text, 0, back) && static_cast<float>(back) == pctl) return text;
  }
  std::string text = rec::fmt_stored(sav::kPercentile.write, pctl);
  text.pop_back();
  return text;
}

// The percentiles record, one line of NPCTL fields (an empty line for none).
std::string percentiles_record(const Problem& p) {
  std::string line;
  for (int i = 1; i <= p.npctl; ++i) line += percentile_text(p.pctl(i));
  return line + "\n";
}

}  // namespace

const char* stat_format(int j) {
  return j == 3 || j == 6 ? "(F10.6)" : j == 4 ? "(F10.2)" : "(F10.1)";
}

rec::ReadOutcome read_problem(std::istream& in, Problem& p) {
  rec::ProblemReader rd(in);
  read_general(rd, p);
  for (int j = 1; rd.ok() && j <= p.nuncp; ++j) read_parameter(rd, p, j);
  return rd.outcome();
}

void settle(Problem& p) {
  p.nuncp = p.iaqtyp == 1 ? kMaxParams : kConfinedParams;
  if (p.rw <= 0.0f) p.rw = 1.0f;
  // DRELAN traces only time-related zones, whether or not the zone's screen was reached.
  p.iczopt = 2;
  if (p.dlmax <= 1.0e-10f) p.dlmax = forms::default_step(p.xmin, p.xmax);
  for (int j = 1; j <= p.nuncp; ++j) {
    p.iparid(j) = j;
    // A table left before its last pair still runs from 0 to 1, so every draw finds a pair.
    const int n = p.npairs(j);
    if (p.itype(j) == kEmpirical && n >= 1 && n <= kMaxPairs) {
      p.cprob(1, j) = 0.0f;
      p.cprob(n, j) = 1.0f;
    }
  }
}

std::string problem_text(Problem& p) {
  settle(p);
  std::string runttl = p.runttl;
  runttl.resize(kTitleLength, ' ');
  std::string out = rec::fmt_stored(sav::kTitle.write, runttl);
  out += rec::fmt_stored(sav::kGeneral.write, p.xmin, p.xmax, p.ymin, p.ymax, p.dlmax, p.iunits,
                         p.nuncp, p.nmcrun, p.iaqtyp);
  out += rec::fmt_stored(sav::kWell.write, p.xw, p.yw, p.rw, p.angle, p.maxdd);
  out += rec::fmt_stored(sav::kZone.write, p.iczopt, p.ttime, p.npath);
  out += rec::fmt_stored(sav::kPercentileCount.write, p.npctl);
  out += percentiles_record(p);
  for (int j = 1; j <= p.nuncp; ++j) {
    if (p.itype(j) != kEmpirical) {
      out += rec::fmt_stored(sav::parameter_write(j), p.iparid(j), p.itype(j), p.mean(j), p.sdev(j),
                             p.lower(j), p.upper(j));
      continue;
    }
    out += rec::fmt_stored(sav::kEmpiricalParameterWrite, p.iparid(j), p.itype(j));
    const int id = p.iparid(j);
    out += rec::fmt_stored(sav::kPairCount.write, p.npairs(id));
    rec::Items pairs;
    for (int i = 1; i <= p.npairs(id); ++i) pairs.add(p.pval(i, id)).add(p.cprob(i, id));
    out += rec::format(sav::pair_write(j), pairs, rec::RealPolicy::Stored);
  }
  return out;
}

}  // namespace predn
