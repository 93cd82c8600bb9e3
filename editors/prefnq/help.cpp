// The help pages of the six help numbers: the general screen, the aquifer screen, the well
// screens, the time screen and the forward and reverse start-point screens.
#include <string>
#include <vector>

#include "editors/prefnq/editor.h"
#include "forms/editor.h"

namespace prefnq {

namespace {

// The number of the sketch's own window. It has to differ from forms::kHelpWindow, because the
// sketch draws in both.
constexpr int kWellWindow = 400;

using Page = std::vector<std::string>;

// A page's lines from window row 1 down: a line beginning with "#" starts at column 1
// (headings), any other at column 3; an empty line leaves its row blank. The lines beside the
// small study-area window of the first page stop short of it.
const Page kUnitsAndArea{"#Units:",
                         "Any consistent set of units may be used with FENQAL.  Length",
                         "units of feet or meters and time in days are recommended, so",
                         "that the plots are labelled properly; these units also suit",
                         "most ZORP delineation problems.",
                         "",
                         "",
                         "#Definition of Study Area:",
                         "The minimum and maximum coordinates of the",
                         "study area bound the rectangle within which",
                         "the capture zones are delineated.  Its lower",
                         "left corner is the origin of the coordinate",
                         "system and must correspond to a known point",
                         "on the ZORP study base map,",
                         "best a corner of the base map or another prominent point."};

// The figures in the text, worked for an x-axis from 0 to 2000 that is also the longest axis: the
// rule of thumb gives steps of 40 down to 20, and a blank field gives 2000/200 = 10. The Note's
// second and third lines carry seven blanks of their own to line up under its text.
const Page kStepLength{"#Step Length:",
                       "The step length DLMAX is the largest distance that a particle",
                       "may move in one iteration.  Too small a step makes the path-",
                       "lines slow to compute; too large a step gives errors in",
                       "them.  As a rule of thumb, one 50th to one 100th of the",
                       "longest coordinate axis works well.",
                       "",
                       "",
                       "",
                       "",
                       "",
                       "Note:  If the step length is left blank, a default value of",
                       "       one 200th of the x-axis length ((XMAX-XMIN)/200) will",
                       "       be used."};

// The last sentence breaks off at "is" and goes on in the first line of kOptions, so the two pages
// must stay next to each other and in this order.
const Page kWells{"#Number of Pumping Wells:",
                  "FENQAL can delineate time-related capture zones for a maximum",
                  "of 50 pumping wells.",
                  "The interference of the wells is accounted for by superposing",
                  "the solutions of the single wells.  Pathlines from pumping",
                  "wells are traced only in the capture zone option.",
                  "",
                  "",
                  "#Number of Recharge Wells:",
                  "A maximum of 50 recharge (injection) wells may be specified",
                  "Pathlines from injection wells are traced only in the",
                  "contaminant front option.",
                  "",
                  "",
                  "#Capture Zone or Contaminant Front Delineation:",
                  "Two options are offered.  In the capture zone option (1) the",
                  "time-related capture zone of one or more pumping wells is"};

// The first line finishes the sentence begun on kWells. It has no "#" and so stands at the text
// column like any other line. The option numbers 1 and 2 are the ones kWells introduces.
const Page kOptions{"delineated.  Injection wells then shape the flow field, but",
                    "no pathlines are traced from them, and a pathline traced back",
                    "from a pumping well may end at an injection well.  In the",
                    "contaminant front option (2) the fronts from one or more",
                    "injection wells are delineated, and a pathline traced forward",
                    "from an injection well may end at a pumping well.  The front",
                    "option is offered for users who have worked with the FENQA",
                    "code before; it is of little use in most ZORP delineation",
                    "problems.",
                    "",
                    "",
                    "",
                    "#Transmissivity:",
                    "Transmissivity measures how easily water moves through the",
                    "aquifer, often T = Kb (K the hydraulic conductivity, b the",
                    "aquifer thickness), in ft**2/d or m**2/d."};

// Three topics share the page, parted by pairs of empty lines that take up rows like any text. A
// gradient as described here is a head drop over a distance: 5 ft over 1000 ft is 0.005, the same
// number in meters.
const Page kThicknessPorosityGradient{
    "#Thickness:",
    "The thickness of the aquifer in ft or m.  Where it varies",
    "over the study area, use an average thickness.",
    "",
    "",
    "#Porosity:",
    "Porosity (dimensionless) is the volume of the voids over the",
    "total volume of the aquifer material; by definition it is",
    "always less than one.  Typical values are 0.15-0.30.",
    "",
    "",
    "#Gradient:",
    "The hydraulic gradient (ft/ft or m/m, dimensionless) is",
    "mostly read from a map of the piezometric surface or of",
    "water-table elevations.  The average ambient gradient is",
    "wanted: the gradient before pumping, or outside the cones",
    "of depression."};

// The angle turns counterclockwise from east, so 180 is due west and 270 due south. Words are
// split by hand at line ends, as in "direc-", so rewording a line may mean moving the break.
const Page kDirection{"#Direction of Ambient Ground-Water Flow:",
                      "Ground water flows from high to low hydraulic head; in a",
                      "homogeneous isotropic aquifer it flows perpendicular to the",
                      "head contours.  Where the direction varies at a site, use",
                      "the average, most dominant direction.  The direc-",
                      "tion of flow may be 0-360 degrees, with 0=due east, 90=due",
                      "north, etc."};

// The text speaks of pumping and injection rates alike, because one help number serves the screens
// of both well kinds.
const Page kWellData{"#Well Location:",
                     "Each well is located by a coordinate pair (x,y) inside the",
                     "study area; a location outside it gives an error prompt.",
                     "",
                     "",
                     "#Well Discharge:",
                     "The rate of each well in ft**3/d or m**3/d.  The flow field",
                     "is steady, so each well has one rate.",
                     "The sign of the pumping/injection rate does not",
                     "matter, it is set automatically by the code.",
                     "",
                     "",
                     "#Well Radius:",
                     "The radius of the well in feet or meters; at a regional",
                     "scale it is unimportant.  A default radius",
                     "of 1 foot or 1 meter is assumed if the radius is not entered."};

// An interval thins out what is plotted, not the number of pathlines: with 21 pathlines and an
// interval of 3, every third one makes 7 on the plot.
const Page kPathlines{"#Number of Pathlines:",
                      "The number of pathlines that define each capture zone may",
                      "be given by the user.  The default value used by the",
                      "code is 20.  In general, 15-30 pathlines are sufficient.",
                      "",
                      "#Pathline Plotting Interval:",
                      "The plotting interval determines the number of path-",
                      "lines that will be plotted.  The default value is 1, in which",
                      "case all of the pathlines will be plotted.  If the plot int-",
                      "erval is 3, only every third pathline would be plotted, etc."};

// The periods at the end are years of 365 days: 10 x 365 = 3,650 and 25 x 365 = 9,125.
const Page kTimes{"#Simulation Time Value:",
                  "A simulation time in days must be given.  It need not equal",
                  "the capture zone or front times; when it is greater than the",
                  "largest of them, the pathlines do not end at the boundary of",
                  "the capture zone or front.",
                  "",
                  "",
                  "",
                  "",
                  "#Capture Zone/Contaminant Front Time Values:",
                  "Up to 7 time values (in days) may be specified for the delin-",
                  "eation of time-related capture zones or contaminant fronts.",
                  "The values are a policy decision, which should to some",
                  "extent reflect the conditions observed at the site.",
                  "",
                  "Periods of 10-25 years (3,650-9,125 days) are worth",
                  "considering."};

// Worded in parallel with kReverse, so a change to the number of pathlines, the starting points or
// the tracking period usually belongs in both.
const Page kForward{"#Forward Particle Tracking:",
                    "Forward tracking traces a pathline in the direction of",
                    "ground-water flow from any location in the study area.  The",
                    "user gives the number of pathlines and the starting point",
                    "of each.  Each pathline is the distance travelled by a water",
                    "particle from (x,y) during a period equal to the simulation",
                    "time.  Forward tracking is useful to follow the water that",
                    "leaves a possible source of contamination."};

const Page kReverse{"#Reverse Particle Tracking:",
                    "Reverse tracking traces a pathline against the direction of",
                    "ground-water flow from any location in the study area.  The",
                    "user gives the number of pathlines and the starting point",
                    "of each.  Each particle is tracked for a period equal to the",
                    "simulation time.  Reverse tracking is useful to find the",
                    "sources of contamination, by releasing particles at the",
                    "locations where contamination was found."};

// The small study-area window of the first page, with its corner labels.
void study_area_sketch(kit::Kit& kit) {
  // The sketch takes two windows: the framed box holds the well, while the corner labels lie
  // outside its frame and are written into the help window, with that window's rows and columns.
  // The positions depend on the text of kUnitsAndArea. Its row 14 reads "on the ZORP study base
  // map,", 27 characters from column 3 to 29, which leaves column 45 free for the lower left
  // label. Longer or moved lines there can run into the labels or the box.
  kit.defwind(kWellWindow, 12, 53, 16, 68, kit::kFramed, kit::attr::menu);
  kit.clrb(kWellWindow);
  kit.bldb(kWellWindow, 1, 1, " * pumping", 0);
  kit.bldb(kWellWindow, 2, 1, "   well   ", 0);
  kit.bldb(forms::kHelpWindow, 8, 56, "(XMAX,YMAX)", 0);
  kit.bldb(forms::kHelpWindow, 14, 45, "(XMIN,YMIN)", 0);
}

}  // namespace

// Shows the pages of one help number in order, each through forms::help_page, and returns when the
// last is done or the user leaves early. A number outside 1 to 6 shows nothing.
void Editor::help(int n) {
  // The position in the table is the help number less one, so the order of the entries is fixed by
  // the callers' numbers. The table is static and built on the first call, copying the page
  // constants above.
  static const std::vector<Page> pages[] = {
      {kUnitsAndArea, kStepLength},
      {kWells, kOptions, kThicknessPorosityGradient, kDirection},
      {kWellData, kPathlines},
      {kTimes},
      {kForward},
      {kReverse}};
  // Keeps the index below inside the table: 0 would read before it and 7 past its end. The upper
  // limit must grow with the table.
  if (n < 1 || n > 6) return;
  const std::vector<Page>& list = pages[n - 1];
  const kit::Text title{2, 33, "FENQAL  HELP"};
  // The prompt stands after 10 blanks, on a last page after 19 (18 on the aquifer pages, 17 on
  // the time page), from the text column 3.
  const int last_blanks = n == 2 ? 18 : n == 4 ? 17 : 19;
  for (std::size_t i = 0; i < list.size(); ++i) {
    // The last page has its own prompt column. Help 2 has four pages: the first three put the
    // prompt at 3 + 10 = 13, the fourth at 3 + 18 = 21. A help number with a single page, such as
    // 4, uses the last-page column at once, 3 + 17 = 20.
    const bool last = i + 1 == list.size();
    // The sketch belongs to the first page of help 1 alone, the one whose lines are kept short to
    // make room for it.
    const bool sketch = n == 1 && i == 0;
    const auto extra = [this] { study_area_sketch(kit); };
    // The empty std::function on the other branch gives the conditional its type, to which the
    // lambda converts, and stands for a page with nothing extra to draw. A false result ends the
    // help at once and skips the pages left; after the last page the result makes no difference.
    if (!forms::help_page(forms, list[i], last, title, sketch ? extra : std::function<void()>{},
                          3 + (last ? last_blanks : 10))) {
      return;
    }
  }
}

}  // namespace prefnq
