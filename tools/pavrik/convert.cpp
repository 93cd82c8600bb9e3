// The conversion's screens: the notice, the reading of the input head file, the assignment,
// the files written, and the screens that tell what did not fit.
#include <fstream>

#include "records/atomic_file.h"
#include "records/records.h"
#include "screen/screen_text.h"
#include "tools/pavrik/pavrik.h"

namespace pavrik {

namespace {

void notice(kit::Kit& kit) {
  kit.setattr(kit::attr::emphasis);
  kit.clr();
  kit::put(kit, 10, 5, "Assigning head data to nodal points, please wait...");
  kit.present();
}

// The input head file is not a listing of x, y, head: its name and the line, then the file
// names are asked again.
void unreadable_screen(Converter& c, int line, bool ended) {
  kit::Kit& kit = c.kit;
  kit.cursor();
  kit.beep();
  kit.setattr(kit::attr::error);
  kit.clr();
  kit::put(kit, 5, 8,
           ended ? "UNEXPECTED END OF FILE ENCOUNTERED WHILE READING HEAD FILE !!"
                 : "ERROR READING HEAD FILE !!");
  kit::put(kit, 6, 8, "Closely check file that contains the hydraulic head values:");
  kit::put(kit, 7, 8, std::string(kit::trim_right(c.infil)));
  if (!ended) kit::put(kit, 8, 8, rec::fmt("('line',I8)", line).substr(0, 12));
  kit::put(kit, 10, 10, "press any key to continue...");
  kit.anykey();
  kit.setattr(kit::attr::plain);
  kit.curson();
}

// A point on a grid column but on no grid row.
void stray_screen(Converter& c, const Point& p, double column) {
  kit::Kit& kit = c.kit;
  kit.setattr(kit::attr::emphasis);
  kit.clr();
  kit.beep();
  kit::put(kit, {{10, 8, "ERROR ENCOUNTERED WHILE PROCESSING HEAD FILE"},
                 {12, 8, "Could not find nodal y-coordinate that matched"},
                 {13, 8, "y-coordinate of"}});
  std::string y = rec::fmt("(' y = ',F10.2)", p.y);
  y.pop_back();
  kit.console(y);
  kit::put(kit, {{13, 43, "found in head file "}, {13, 62, std::string(kit::trim_right(c.infil))}});
  kit::put(kit, 14, 8, "Corresponding x-coordinate is ");
  std::string x = rec::fmt("(' x = ',F10.2)", column);
  x.pop_back();
  kit.console(x);
  kit::put(kit, 16, 10, "press any key to continue...");
  kit.anykey();
}

// The warning screen: the title, the lines that say what did not fit, and a key.
void warning_screen(Converter& c, std::initializer_list<kit::Text> lines) {
  kit::Kit& kit = c.kit;
  kit.setattr(kit::attr::error);
  kit.cursor();
  kit.clr();
  kit.beep();
  kit::put(kit, 9, 27, "! WARNING !");
  kit.setattr(kit::attr::emphasis);
  kit::put(kit, lines);
  kit::put(kit, 16, 8, "press any key to continue...");
  kit.anykey();
  kit.curson();
  kit.setattr(kit::attr::plain);
}

// The count of a warning in its field, without the record's line end.
std::string count_text(std::string_view fmt, int count) {
  std::string n = rec::fmt(fmt, count);
  n.pop_back();
  return n;
}

// Points that fit no node: the output is written, the completion screen is not shown.
void unmatched_screen(Converter& c, int count) {
  warning_screen(c, {{11, 8, "Could not match"},
                     {11, 23, count_text("(I3)", count)},
                     {11, 27, "point(s) found in head file"},
                     {11, 55, std::string(kit::trim_right(c.infil))},
                     {12, 8, "to a nodal point in the specified grid.  See file WARNING.DAT"},
                     {13, 8, "for a listing of the unmatched point(s)."}});
}

// Nodes without a head: the output is not written, since LOXVIN would take a head of zero or
// one that another run left for them.
void headless_screen(Converter& c, int count) {
  warning_screen(c, {{11, 8, "No head could be assigned to"},
                     {11, 37, count_text("(I5)", count)},
                     {11, 43, "node(s) of the specified grid."},
                     {12, 8, "The file"},
                     {12, 17, std::string(kit::trim_right(c.outfil))},
                     {12, 43, "has not been written."},
                     {13, 8, "See file WARNING.DAT for a listing of the node(s) and point(s)."}});
}

void write_or_stop(kit::Kit& kit, std::string_view name, const std::string& text,
                   const char* routine) {
  const int err = rec::write_atomically(kit::trim_right(name), text);
  if (err != 0) kit.runtime_error(routine, err);
}

}  // namespace

Outcome Converter::convert() {
  notice(kit);
  const bool block_centred = imodtp == 2;
  const Nodes nodes = nodes_of(xlines, ylines, block_centred);
  std::vector<Point> points;
  int line = 0;
  bool readable = false;
  {
    std::ifstream in(std::string(kit::trim_right(infil)), std::ios::binary);
    readable = in && read_points(in, points, line);
  }
  if (!readable) {
    unreadable_screen(*this, line, false);
    return Outcome::BackToNames;
  }
  Assignment a;
  if (iopt == 1) {
    if (!take_rows(static_cast<int>(nodes.x.size()), static_cast<int>(nodes.y.size()), points, a)) {
      unreadable_screen(*this, line, true);
      return Outcome::BackToNames;
    }
  } else {
    a = match_points(nodes, points);
    if (a.stray >= 0) {
      stray_screen(*this, points[static_cast<std::size_t>(a.stray)], a.stray_column);
      return Outcome::BackToGrid;
    }
  }
  const bool listed = iopt == 2 || !a.headless.empty();
  if (listed) write_or_stop(kit, kWarningFile, warning_text(nodes, points, a), "RANCON");
  if (!a.headless.empty()) {
    headless_screen(*this, static_cast<int>(a.headless.size()));
    return Outcome::NotWritten;
  }
  // The warning's key comes before the output is written, so a run stopped there leaves no
  // output (nor replaces an old one) that the user was warned about.
  const bool warned = !a.unmatched.empty() || !a.replaced.empty();
  if (warned) unmatched_screen(*this, static_cast<int>(a.unmatched.size() + a.replaced.size()));
  write_or_stop(kit, outfil, heads_text(a), iopt == 1 ? "MODCON" : "RANCON");
  return warned ? Outcome::Warned : Outcome::Complete;
}

}  // namespace pavrik
