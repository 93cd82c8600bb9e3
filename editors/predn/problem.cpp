#include "editors/predn/problem.h"

#include <string>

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

// The editor's checks of the reading: an aquifer type of 0 or 1, and counts within their tables.
void check(rec::ProblemReader& rd, Problem& p, drelan::SavPart part, int j) {
  switch (part) {
    case drelan::SavPart::General:
      if (p.iaqtyp != 0 && p.iaqtyp != 1) {
        p.iaqtyp = 0;
        rd.refuse("AQUIFER TYPE MUST BE 0 (CONFINED) OR 1 (LEAKY)");
      }
      require_count(rd, p.nuncp, kMaxParams, "MORE THAN 7 UNCERTAIN PARAMETERS");
      break;
    case drelan::SavPart::PercentileCount:
      require_count(rd, p.npctl, kMaxPercentiles, "MORE THAN 5 PERCENTILES");
      break;
    case drelan::SavPart::PairCount:
      require_count(rd, p.npairs(p.iparid(j)), kMaxPairs,
                    "MORE THAN 50 PAIRS IN AN EMPIRICAL TABLE");
      break;
    case drelan::SavPart::Percentiles:
    case drelan::SavPart::Parameter:
      break;
  }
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
  drelan::read_sav(rd, p, &rec::RecordFormat::edit,
                   [&](drelan::SavPart part, int j) { check(rd, p, part, j); });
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
