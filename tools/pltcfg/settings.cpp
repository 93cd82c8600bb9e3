#include "tools/pltcfg/settings.h"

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
  rec::Reader reader(in);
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
