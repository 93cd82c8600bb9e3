#include "tools/pltcfg/settings.h"

#include <sstream>

#include "records/records.h"

namespace pltcfg {

std::string code(std::string_view text) {
  std::string s(text);
  s.resize(9, ' ');
  return s;
}

std::string record_text(const Settings& s) {
  return rec::fmt_stored(kRecordFormat, s.scrdev, s.hcdev, s.port, s.pltxln, s.pltyln, s.iorig,
                         s.iover, s.icolor, s.npens, s.ivel);
}

bool read_record(std::istream& in, Settings& s) {
  // A record that does not reach its last column is damaged: read blank-padded, it would give
  // blank codes and zero lengths, pens and velocity.
  std::string line;
  if (!rec::Reader(in).read_line(line) || line.size() < kRecordLength) return false;
  std::istringstream text(line);
  rec::Reader reader(text);
  Settings r;
  if (reader(kRecordFormat, r.scrdev, r.hcdev, r.port, r.pltxln, r.pltyln, r.iorig, r.iover,
             r.icolor, r.npens, r.ivel) != rec::ReadStatus::Ok)
    return false;
  // The texts keep their 9 columns, so a record read is written back unchanged.
  r.scrdev = code(r.scrdev);
  r.hcdev = code(r.hcdev);
  r.port = code(r.port);
  s = r;
  return true;
}

}  // namespace pltcfg
