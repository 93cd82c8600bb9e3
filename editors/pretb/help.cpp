// The help pages: three pages for each of the four data screens.
#include <string>
#include <vector>

#include "editors/pretb/editor.h"
#include "forms/editor.h"
#include "forms/help_pages.h"

namespace pretb {

namespace {

using Page = std::vector<std::string>;

// A page's lines from window row 1 down: a line beginning with "#" starts at column 1 (headings
// and sketches), one beginning with ">" at column 6 (indented continuations), any other at
// column 3; an empty line leaves its row blank.
const Page kUnits{"#Units:",
                  "",
                  "Any consistent set of units may be used for the input data,",
                  "but feet or meters with days give correct results with the",
                  "automatic scaling of the plots. Lengths, rates and aquifer",
                  "properties are labelled in the units chosen here.",
                  "",
                  "#Number of Wells:",
                  "",
                  "Up to 50 pumping wells may be entered. The capture zone of",
                  "each well is delineated independently of the others, with",
                  "its own set of input parameters (aquifer, boundary and",
                  "capture-zone type). The coordinates of every well must lie",
                  "within the study area defined on this screen."};

// These lines describe what the well screen does, such as asking again for a location outside the
// study area, so a change in that behaviour has to be carried over here by hand.
const Page kLocation{"#Well Location:",
                     "",
                     "The location of the well is an (x,y) pair that must lie",
                     "inside the study area given on the first screen; otherwise",
                     "an error prompt asks for it again.",
                     "",
                     "#Well Discharge:",
                     "",
                     "One discharge rate per well, in ft**3/d or m**3/d, for a",
                     "steady flow field. All wells are pumping wells: the sign of",
                     "the rate does not matter.",
                     "",
                     "#Transmissivity:",
                     "",
                     "T = Kb, the hydraulic conductivity times the saturated",
                     "thickness of the aquifer, in ft**2/d or m**2/d."};

// The flow angle is counted counter-clockwise from east, unlike the boundary angle explained in
// kDistance, where 0 is a line to the left of the well. The line breaks are set by hand, even
// within a word ("direc-" and "tion"), so rewording one string can mean resetting its neighbours.
const Page kGradient{"#Gradient:",
                     "",
                     "The ambient (pre-pumping) hydraulic gradient, dimensionless,",
                     "taken from a map of the piezometric surface or of the water",
                     "table of the aquifer.",
                     "",
                     "#Direction of Ground-Water Flow:",
                     "",
                     "Ground water flows from high to low head; in a homogeneous,",
                     "isotropic aquifer it flows perpendicular to the head",
                     "contours. Use the average, dominant direction. The direc-",
                     "tion of flow may be 0-360 degrees, with 0=due east, 90=due",
                     "north, etc."};

// Closes the help for the well and aquifer data; help() passes it with the last-page flag set, so
// a page added after it has to take over that flag.
const Page kPorosity{"#Porosity:",
                     "",
                     "The porosity is the volume of the voids divided by the total",
                     "volume of the aquifer material. It is always less than one;",
                     "typical values lie between 0.15 and 0.30.",
                     "",
                     "#Thickness:",
                     "",
                     "The saturated thickness of the aquifer, in ft or m. Where it",
                     "varies, use an average value near the pumping well."};

// The two list items carry the ">" marker themselves, which indents them as a whole. The
// capture-zone pages do it differently: there the numbered line is unmarked and its continuations
// are indented.
const Page kBoundaries{"#Boundary Conditions:",
                       "",
                       "Two types of boundary may be given for an aquifer of limited",
                       "extent:",
                       "",
                       ">1) Stream boundary",
                       ">2) Barrier (no flow) boundary",
                       "",
                       "A stream supplies water to the aquifer and limits the extent",
                       "of the capture zone; a barrier passes no flow and enlarges",
                       "it. Each boundary is taken as a straight line that fully",
                       "penetrates the aquifer, an assumption that suits wide, deep",
                       "streams far from the well best."};

// The distance explained here is the one marked DSW in the sketches, between the well (*) and the
// boundary line. The closing sentence refers to the next page, so orientations() has to follow
// directly in help().
const Page kDistance{"#Distance from the Well to the Boundary:",
                     "",
                     "The shortest (perpendicular) distance from the well to the",
                     "boundary, in ft or m.",
                     "",
                     "#Orientation of the Boundary:",
                     "",
                     "The boundary may lie at any angle from 0 to 360 degrees.",
                     "An angle of 0 degrees is a boundary running north-south to",
                     "the left of the well; 90 degrees is a boundary running",
                     "east-west below the well. The next page shows the diagram."};

// The four orientations side by side, two to a row of sketches.
Page orientations() {
  // Angle 0 puts the boundary to the left of the well, 90 below it, 180 to the right and 270 above
  // it, as kDistance says in words. The two sketches that share a row must have the same number of
  // lines, because the loops below index both with the size of the left one.
  const std::vector<std::string> left0{"   |", "   |", "   |<---DSW--->*", "   |", "   |"};
  const std::vector<std::string> right90{"          *", "          ^", "         DSW",
                                         "          v", "   ---------------"};
  const std::vector<std::string> left180{"               |", "               |", "   *<---DSW--->|",
                                         "               |", "               |"};
  const std::vector<std::string> right270{"   ---------------", "          ^", "         DSW",
                                          "          v", "          *"};
  // Joins two half lines into one row that starts at column 1. The left half is padded to 35
  // characters, so the right halves line up: the 19 characters of "ANGLE = 0.0 degrees" get 16
  // blanks. A left half longer than 35 would be cut off.
  const auto pair = [](const std::string& a, const std::string& b) {
    std::string line = a;
    line.resize(35, ' ');
    return "#" + line + b;
  };
  // The rows add up to 16: a caption, a blank, five sketch lines, two blanks, then a caption, a
  // blank and five more sketch lines. That is as many as kLocation has, so a taller sketch
  // lengthens the page beyond the other pages written here.
  Page page{pair("ANGLE = 0.0 degrees", "ANGLE = 90 degrees"), ""};
  for (std::size_t i = 0; i < left0.size(); ++i) page.push_back(pair(left0[i], right90[i]));
  page.push_back("");
  page.push_back("");
  page.push_back(pair("ANGLE = 180 degrees", "ANGLE = 270 degrees"));
  page.push_back("");
  // The lower pair follows the same pattern, with left180 setting the count for right270 as well.
  for (std::size_t i = 0; i < left180.size(); ++i) page.push_back(pair(left180[i], right270[i]));
  return page;
}

// The number and its blank take three characters from column 3, so the continuations at column 6
// line up with the text of the item.
const Page kZoneTypes{"#CAPTURE ZONE TYPE OPTIONS",
                      "",
                      "1) Steady-state capture zone:",
                      ">the area that supplies water to the well over an",
                      ">infinite time. The zone is open-ended upstream, no",
                      ">time value is needed, and all pathlines are computed",
                      ">automatically.",
                      "",
                      "2) Time-related capture zone:",
                      ">the area that supplies water to the well within a",
                      ">given time. It is always a closed shape."};

// The page opens in the middle of item 2, with indented lines that carry on from the end of
// kZoneTypes, so the two pages make sense only in this order.
const Page kZoneTypesMore{"#CAPTURE ZONE TYPE OPTIONS (continued)",
                          "",
                          ">Time-related zones are smaller (less conservative)",
                          ">than steady-state and hybrid zones; near the well the",
                          ">difference vanishes as the time grows. The number of",
                          ">pathlines of a time-related zone is chosen by the user.",
                          "",
                          "3) Hybrid capture zone:",
                          ">the nose and sides of the steady-state zone, with a",
                          ">cap at the distance reached in the given time. It is",
                          ">a practical alternative to the steady-state zone."};

// The days in brackets are the years times 365: 10 years give 3,650 and 25 years give 9,125. Both
// figures have to change together.
const Page kTimeValue{"#Time Value:",
                      "",
                      "A time in days is needed for time-related and hybrid zones.",
                      "The choice is a matter of policy and should reflect the",
                      "site; periods of 10-25 years (3,650-9,125 days) are",
                      "recommended.",
                      "",
                      "#Number of Pathlines:",
                      "",
                      "The pathlines needed for the zone boundaries are generated",
                      "automatically. Further pathlines may be asked for, mostly",
                      "for time-related zones, where 15-30 are generally enough."};

}  // namespace

// Shows up to three pages for the given help number, passing each to forms::help_page() with the
// same title. Nothing is returned, so the caller does not learn how far the user read.
void Editor::help(int n) {
  // Handed over as the extra drawing step of the study-area page alone; the other pages leave that
  // step empty.
  const auto well_window = [this] { forms::pumping_well_window(kit, 13); };
  const kit::Text title{2, 33, "TUBRA  HELP"};
  // Fills in the arguments that do not change from page to page. The returned value decides
  // whether the chains below go on.
  const auto page = [&](const Page& lines, bool last, const std::function<void()>& extra = {}) {
    return forms::help_page(forms, lines, last, title, extra);
  };
  switch (n) {
    case 1:
      // The && chain is used for its order, and its final value is dropped: the next page is shown
      // only if the one before returned true. The third page alone has the last-page flag set,
      // here and in the other cases.
      page(kUnits, false) && page(forms::study_area_page(10), false, well_window) &&
          page(forms::step_length_page(), true);
      break;
    case 2:
      page(kLocation, false) && page(kGradient, false) && page(kPorosity, true);
      break;
    case 3:
      // The sketches are put together only when the user gets as far as the third page, since &&
      // does not evaluate its right side earlier.
      page(kBoundaries, false) && page(kDistance, false) && page(orientations(), true);
      break;
    case 4:
      page(kZoneTypes, false) && page(kZoneTypesMore, false) && page(kTimeValue, true);
      break;
    // A number outside 1 to 4 shows no page and leaves the screen as it is.
    default:
      break;
  }
}

}  // namespace pretb
