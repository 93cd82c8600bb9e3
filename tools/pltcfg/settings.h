// The plot settings in PLOTSET.DAT: the screen device, the hard-copy device, its port and the
// pen-plotter settings, one record of 72 characters that the plotting program reads.
#pragma once

#include <istream>
#include <string>
#include <string_view>

namespace pltcfg {

inline constexpr const char* kSettingsFile = "PLOTSET.DAT";
inline constexpr const char* kRecordFormat = "(3(A9),2F10.1,5I5)";
inline constexpr std::size_t kRecordLength = 72;

// A device code or port as stored: letters and digits ending in the two characters backslash and
// zero (not a NUL byte), blank-padded to 9 characters ("EGA4\0     " is written "EGA4\\0").
std::string code(std::string_view text);

struct Settings {
  std::string scrdev = code("EGA4\\0");  // screen device
  std::string hcdev = code("HPGL1\\0");  // hard-copy device
  std::string port = code("COM1:\\0");   // output port
  float pltxln = 10.0f, pltyln = 8.0f;   // maximum plotting lengths, inches
  int iorig = 0;                         // plotter origin: 0 centre, 1 lower-left corner
  int iover = 0;                         // oversize plotting area: 0 no, 1 yes
  int icolor = 0;                        // 0 monochrome, 1 colour
  int npens = 1;                         // number of pens
  int ivel = 1;                          // pen velocity, inches per second
};

// The record of `s`, with its line end.
std::string record_text(const Settings& s);
// Reads the record; false when it is not one (letters in a number field, a record shorter than
// its 72 columns, no record at all).
bool read_record(std::istream& in, Settings& s);

}  // namespace pltcfg
