// The run report FENQAL.OUT: the header in metric or feet form, the front-times line, the well
// counts and tables, and per traced entry its streamline table.
#pragma once

#include <ostream>
#include <string>
#include <string_view>

#include "engines/fenqal/problem.h"

namespace fenqal {

// The unit texts chosen by the units flag, 10 characters each.
struct UnitTexts {
  std::string length, rate, velocity, time, radius, system;
};
UnitTexts unit_texts(int unitcd);

// PTIME: the one place where a time gets its unit text.
void ptime(float t, std::string& label, float& tout);

// The header; tlimit is the period studied as read (0 stays 0 here).
void write_header(std::ostream& out, const Problem& p, const UnitTexts& u, float tlimit);
// The front-times line, when there are front times.
void write_front_times(std::ostream& out, const Problem& p);
// PRINTWL: the well counts and the injection and production tables.
void printwl(std::ostream& out, const Problem& p, const UnitTexts& u);
// The heading of one traced entry's streamline table.
void write_streamline_heading(std::ostream& out, std::string_view wname);
// One streamline: its number, end text, arrival time and start angle in degrees.
void write_streamline_line(std::ostream& out, int j, std::string_view end_text, float t,
                           float degrees);

}  // namespace fenqal
