#include "forms/help_pages.h"

#include "screen/screen_text.h"

namespace forms {

namespace {
constexpr int kWellWindow = 400;
// The window row of a help page's prompt; a page's lines start on row 1.
constexpr int kPromptRow = 19;
}  // namespace

std::vector<std::string> study_area_page(int corner_row) {
  const std::string side = "|" + std::string(50, ' ') + "|";
  const std::string pad(11, ' ');
  const std::string top = pad + "+" + std::string(50, '-') + "+";
  std::string upper = pad + side;
  upper.replace(pad.size() + 39, 11, "(XMAX,YMAX)");
  std::string lower = pad + side;
  lower.replace(pad.size() + 2, 11, "(XMIN,YMIN)");
  std::vector<std::string> page{"#Definition of Study Area:",
                                "",
                                "XMIN, XMAX, YMIN and YMAX bound a rectangle, the study area.",
                                "Its lower left corner (XMIN,YMIN) is the origin of the",
                                "coordinate system, generally zero, tied to a known point of",
                                "the base map. Wells are located in this system."};
  // The page's lines start on window row 1: the top of the sketch goes one row above its corner.
  while (static_cast<int>(page.size()) < corner_row - 2) page.emplace_back();
  for (const std::string& line : {top, upper, pad + side, pad + side, pad + side, lower, top}) {
    page.push_back("#" + line);
  }
  // A blank row before the note unless the note would then reach the prompt's row.
  if (static_cast<int>(page.size()) + 3 < kPromptRow) page.emplace_back();
  page.emplace_back("Note:  Put the origin at a corner of the base map, so that");
  page.emplace_back("the whole study area lies in one quadrant.");
  return page;
}

void pumping_well_window(kit::Kit& kit, int top) {
  kit.defwind(kWellWindow, top, 35, top + 4, 50, kit::kFramed, kit::attr::menu);
  kit.clrb(kWellWindow);
  kit.bldb(kWellWindow, 1, 0, " * pumping", 0);
  kit.bldb(kWellWindow, 2, 0, "   well", 0);
}

const std::vector<std::string>& step_length_page() {
  static const std::vector<std::string> page{
      "#Spatial Step Length:",
      "",
      "DLMAX is the largest distance that a particle may move in",
      "one iteration along a pathline. Too small a step makes the",
      "tracing slow; too large a step gives errors in the computed",
      "pathlines. A step of one 50th to one 100th of the longest",
      "axis of the study area generally works well.",
      "",
      "Note:  If the step length is left blank, a default value of",
      "one 100th of the x-axis length ((XMAX-XMIN)/100) will",
      "be used."};
  return page;
}

}  // namespace forms
