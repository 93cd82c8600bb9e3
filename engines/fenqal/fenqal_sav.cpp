/*
 * Walks through the stored records in file order for both readers, picking each format text by who
 * is reading. Values go straight into the problem record, and the caller's hook runs between
 * records, so what it changes or refuses steers the reading that follows.
 */
#include "engines/fenqal/fenqal_sav.h"

namespace fenqal {
namespace {

// Records 4 to 7 of one group.
void read_group(rec::ProblemReader& rd, SavReader reader, WellTable& w, int count, SavPart part,
                const std::function<void(SavPart part, int k)>& after) {
  const bool start = part == SavPart::Forward || part == SavPart::Reverse;
  // A count above 140 reads no record at all, not the first 140, and a negative one never enters
  // the loop.
  const int n = count <= kMaxWells ? count : 0;
  for (int k = 1; rd.ok() && k <= n; ++k) {
    bool read = false;
    // The editor's format skips the ten name columns and yields two numbers; the entry's other
    // fields keep what they held.
    if (start && reader == SavReader::Editor) {
      read = rd(sav::kStartPoint.edit, w.xw(k), w.yw(k));
    } else {
      const rec::RecordFormat& f = start ? sav::kStartPoint : sav::kWell;
      read = rd(reader == SavReader::Engine ? f.read : f.edit, w.wname(k), w.xw(k), w.yw(k),
                w.qw(k), w.rw(k), w.conc(k), w.beta(k), w.npath(k), w.iplint(k), w.indic(k));
    }
    if (read) after(part, k);
  }
}

}  // namespace

void copy_record(const WellTable& from, int i, WellTable& to, int j) {
  to.wname(j) = from.wname(i);
  to.xw(j) = from.xw(i);
  to.yw(j) = from.yw(i);
  to.qw(j) = from.qw(i);
  to.rw(j) = from.rw(i);
  to.conc(j) = from.conc(i);
  to.beta(j) = from.beta(i);
  to.npath(j) = from.npath(i);
  to.iplint(j) = from.iplint(i);
  to.indic(j) = from.indic(i);
}

void read_sav(rec::ProblemReader& rd, SavReader reader, SavProblem& p,
              const std::function<void(SavPart part, int k)>& after) {
  const auto fmt = [reader](const rec::RecordFormat& f) {
    return reader == SavReader::Engine ? f.read : f.edit;
  };
  rd(fmt(sav::kTitle), p.runttl);
  if (rd(fmt(sav::kGeneral), p.nrw, p.npw, p.cinit, p.cinj, p.cunit, p.unitcd, p.nfwd, p.nrev,
         p.lcapz, p.ihcalc)) {
    after(SavPart::General, 0);
  }
  if (rd(fmt(sav::kAquifer), p.transm, p.thick, p.poros, p.gradt, p.angle, p.adsorb)) {
    after(SavPart::Aquifer, 0);
  }
  // The engine's hook numbers its well table by the order of these calls: 2 injection wells, 1
  // forward start point and 3 pumping wells put the pumping wells at entries 4 to 6.
  read_group(rd, reader, p.injection, p.nrw, SavPart::Injection, after);
  read_group(rd, reader, p.forward, p.nfwd, SavPart::Forward, after);
  read_group(rd, reader, p.pumping, p.npw, SavPart::Pumping, after);
  read_group(rd, reader, p.reverse, p.nrev, SavPart::Reverse, after);
  if (rd.read(fmt(sav::kTimes), {&p.ntime, p.times.all()})) after(SavPart::Times, 0);
  rd(fmt(sav::kRun), p.tlimit, p.dlmax, p.ipltsl, p.ipltfr);
  if (rd(fmt(sav::kStudyArea), p.xmin, p.xmax, p.ymin, p.ymax)) after(SavPart::StudyArea, 0);
  // Testing ihcalc first means a file without this record does not fail when no head grid is
  // wanted.
  if (p.ihcalc == 1 && rd(fmt(sav::kHeadGrid), p.nhrows, p.nhcols, p.xref, p.yref, p.href)) {
    after(SavPart::HeadGrid, 0);
  }
}

}  // namespace fenqal
