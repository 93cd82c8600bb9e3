// The help pages: one to three pages for each screen's help number, some chosen by the kind of
// problem.
#include <string>
#include <vector>

#include "editors/prelx/editor.h"
#include "forms/help_pages.h"

namespace prelx {

namespace {

// Both sketch painters use this one number and define the window again before drawing in it, so no
// sketch relies on the bounds or attribute that an earlier one left behind.
constexpr int kSketchWindow = 400;

using Page = std::vector<std::string>;

// A page's lines from window row 1 down: "#" starts a line at column 1 (headings and sketches),
// "<" at column 2 (beside a sketch), ">" at column 6, any other line at column 3.
const Page kUnits{"#Units:",
                  "",
                  "Any consistent set of units may be used for the input data,",
                  "but feet or meters with days give proper labels and scales",
                  "on the plots. Lengths, rates and aquifer properties on the",
                  "following screens are labelled in the units chosen here."};

// This page and kGridDiscretization carry no blank line in front, because help() appends one of
// them to a copy of kUnits after adding the blank line itself. With the 6 lines of kUnits and the
// blank, these 10 lines make a page of 17; the grid text's 7 lines make one of 14.
const Page kAquiferType{"#Aquifer Type:",
                        "",
                        "The semi-analytical option treats three aquifer conditions:",
                        "",
                        ">1) confined: the aquifer lies between two impermeable",
                        ">   layers and stays fully saturated;",
                        ">2) leaky confined: water leaks into the aquifer through a",
                        ">   confining bed from a layer above it;",
                        ">3) unconfined: the top of the saturated zone is a free",
                        ">   water table that falls as the wells pump."};

const Page kGridDiscretization{"#Grid Discretization (Numerical Option Only):",
                               "",
                               "The numerical option works on a rectangular grid, with",
                               "uniform or variable spacings, that must match the grid of",
                               "the ground-water flow model from which the heads come. The",
                               "origin of the grid is the lower left corner of the study",
                               "area."};

const Page kPropertiesAndHeads{"#Aquifer Properties:",
                               "",
                               "The aquifer properties may be uniform (a homogeneous",
                               "aquifer) or given as rectangular zones, each made of one or",
                               "more grid blocks, with properties of their own.",
                               "",
                               "#Hydraulic Head File:",
                               "",
                               "The numerical option needs the hydraulic heads at the nodes",
                               "of a rectangular mesh. They may be field values interpolated",
                               "onto the grid or, more commonly, the heads computed by a",
                               "ground-water flow model."};

// In the quoted format a pair takes 15 columns, 5 for the node number and 10 for the head, so a
// full line is 75 columns wide. A mesh of 12 nodes fills three lines, with 5, 5 and 2 pairs.
const Page kHeadsContinued{"#Hydraulic heads (continued)...",
                           "",
                           "The heads must be the steady-state heads of the model. The",
                           "file holds five pairs to a line, each a node number (which",
                           "may be a dummy) and the head at that node, in the",
                           "input format 5(I5,F10.3)",
                           "",
                           "The PAVRIK program makes this file from a list of x, y and",
                           "head values such as flow models write."};

// The counts are of lines, not blocks, hence the minus one in the spacings: NCOLS = 3 over x from
// 0 to 100 gives DELTAX = 100/2 = 50. When a problem is loaded, read_grid refuses a count below 2,
// which keeps both divisors at 1 or more.
const Page kGridLineCounts{"#Number of Grid-Line Rows:",
                           "#Number of Grid-Line Columns:",
                           "",
                           "The study area is divided into a rectangular grid. NROWS",
                           "and NCOLS are the numbers of rows and columns of the grid",
                           "plus one, the numbers of grid lines in each direction. The",
                           "spacings of a uniform grid are constant:",
                           "",
                           ">DELTAY=(YMAX-YMIN)/(NROWS-1)",
                           ">DELTAX=(XMAX-XMIN)/(NCOLS-1)"};

// The limit of 55 is plain text and does not follow kMaxLines, the bound read_grid checks the
// counts against. If the size of the line tables changes, this sentence has to be changed by hand.
const Page kNonuniformCounts{"#Number of Grid-Line Rows:",
                             "#Number of Grid-Line Columns:",
                             "",
                             "A nonuniform grid is given by the numbers of grid lines and",
                             "the coordinate of every grid line. NROWS and NCOLS are the",
                             "numbers of rows and columns of the grid plus one; at most",
                             "55 grid lines may be given in each direction, and the",
                             "lines of each direction must ascend."};

const Page kGridFile{"#Grid Input File:",
                     "",
                     "The coordinates may be typed on these screens or read from",
                     "a file prepared before. The file serves new problems best:",
                     "once read, the grid lines are saved with the problem. The",
                     "file holds one value at the start of each line:",
                     "",
                     ">    3        <= line 1: number of column lines (NCOLS)",
                     ">0.0          <= x of the first column line",
                     ">50.0",
                     ">100.0        <= x of the last column line",
                     ">    2        <= line NCOLS+2: number of row lines (NROWS)",
                     ">0.0          <= y of the first row line",
                     ">100.0        <= y of the last row line"};

// The limits of 50 and 20 are typed into the text, while read_wells checks the counts against
// kMaxPumping and kMaxRecharge; the wording and the constants have to be kept in step by hand.
const Page kWellCounts{"#Number of Pumping Wells:",
                       "",
                       "Up to 50 pumping wells may be entered. The semi-analytical",
                       "option accounts for their interference by superposition.",
                       "",
                       "#Number of Recharge Wells:",
                       "",
                       "Up to 20 recharge (injection) wells may be entered. They",
                       "shape the flow field but start no pathlines of their own."};

// The transmissivity text is common to all problems and ends in a blank line, so the heading added
// below it stands apart. The caller passes true when iaqtyp is 2; confined and leaky aquifers get
// the plain thickness text, and so does the numerical option, for which pikmod sets iaqtyp to 0.
Page transmissivity_page(bool unconfined) {
  Page page{"#Transmissivity:",
            "",
            "T = Kb, in ft**2/d or m**2/d, where K is the hydraulic",
            "conductivity and b the saturated thickness; the aquifer is",
            "taken as homogeneous.",
            ""};
  if (unconfined) {
    page.insert(page.end(), {"#Saturated Thickness Prior to Pumping:", "",
                             "The saturated thickness before pumping: the head far",
                             "enough from the wells to be undisturbed by them."});
  } else {
    page.insert(page.end(),
                {"#Thickness:", "", "The saturated thickness of the aquifer; where it varies,",
                 "an average thickness over the study area."});
  }
  return page;
}

// The gradient is an input of the semi-analytical option, whose problem file holds it in the flow
// record; a numerical problem has heads from a file instead. The common part has no blank line at
// its end, so the added part begins with one: 5 lines become 10.
Page porosity_page(bool semi) {
  Page page{"#Porosity:", "", "The effective porosity is the volume of the connected voids",
            "over the total volume; it is less than one, typically", "0.15-0.30."};
  if (semi) {
    page.insert(page.end(), {"", "#Hydraulic Gradient:", "",
                             "The ambient hydraulic gradient before pumping, read from a",
                             "map of the hydraulic heads of the area."});
  }
  return page;
}

// The types in iaqtyp count from 0 (confined, leaky, unconfined), one less than the numbers
// printed on the kAquiferType page. A confined aquifer needs no further input here, so its page
// ends after the direction text. The angle turns counterclockwise from east, which makes 180 due
// west and 270 due south.
Page flow_direction_page(int iaqtyp) {
  Page page{"#Direction of Ambient Ground-Water Flow:",
            "",
            "Ground water flows from high to low head, perpendicular to",
            "the head contours. The angle gives the direction; the direc-",
            "tion of flow may be 0-360 degrees, with 0=due east, 90=due",
            "north, etc.",
            ""};
  // These two cases match the extra records that read_problem and problem_text handle under the
  // same values of iaqtyp: one for the unconfined aquifer at 2, one for the leaky aquifer at 1. A
  // new aquifer type with inputs of its own needs a case here and in both of those.
  if (iaqtyp == 2) {
    page.insert(page.end(), {"#Areal Recharge Rate:", "",
                             "The recharge of the aquifer from rainfall over its area,",
                             "in m/d or ft/d; zero is allowed."});
  } else if (iaqtyp == 1) {
    page.insert(page.end(), {"#Thickness and Hydraulic Conductivity of Confining Bed:", "",
                             "The thickness and the vertical hydraulic conductivity of",
                             "the confining unit, generally much lower than the",
                             "aquifer's; the heads above the bed and in the aquifer are",
                             "taken as equal before pumping."});
  }
  return page;
}

// The three zones of the sketch beside the first two zone pages, each an unframed window 400.
void draw_zones(kit::Kit& kit, const char* properties) {
  // Zone 1's label stands on rows 13-14, which the other two zones leave free.
  const struct {
    // The four bounds are window coordinates for defwind, but label_row counts from the top of the
    // zone's own window, starting at 0. Zone 1 has its top at 9 and label row 4, which gives row
    // 13; zone 2 ends at row 12 and zone 3 starts at row 15.
    int top, left, bottom, right, attr, label_row;
    const char* label;
  } zones[] = {{9, 40, 19, 73, kit::attr::emphasis, 4, "Zone 1"},
               {9, 50, 12, 73, kit::attr::sketch_box, 1, "Zone 2"},
               {15, 40, 19, 59, kit::attr::form, 1, "Zone 3"}};
  // The order of the table matters. Zone 1 covers the whole area of the other two, so its clear
  // would wipe them out if it came later. Painting it first also shows what the kZones text says,
  // that later zones are overlaid on the first.
  for (const auto& z : zones) {
    kit.defwind(kSketchWindow, z.top, z.left, z.bottom, z.right, 0, z.attr);
    kit.clrb(kSketchWindow);
    kit.bldb(kSketchWindow, z.label_row, 2, z.label, 0);
    // The first zone page passes null and shows the labels alone; the second adds the parameter
    // list on the row below each label. For zone 1 that is row 14, the last row before zone 3
    // begins.
    if (properties != nullptr) kit.bldb(kSketchWindow, z.label_row + 1, 2, properties, 0);
  }
}

// The lines are broken short because the sketch from draw_zones stands to their right; a longer
// line would run into it. The limit of 200 is text too, apart from kMaxZones, which read_aquifer
// enforces together with a minimum of one zone.
const Page kZones{"#Aquifer Zones:",
                  "",
                  "<Heterogeneous properties are",
                  "<given as rectangular zones,",
                  "<each by the coordinates of",
                  "<two opposite corners. Zone 1",
                  "<is the whole study area; the",
                  "<other zones are overlaid on",
                  "<it in their order. The",
                  "<smallest zone is one grid",
                  "<block. At most 200 zones may",
                  "<be specified."};

// The user thinks in transmissivities, but Problem keeps conductivities: read_aquifer divides Tx
// and Ty by the thickness and write_aquifer multiplies them back. Tx = 500 with b = 50 is held as
// 10 and written as 500. An inactive zone's zeros stay zero both ways. The file's record has Tx
// and Ty before thickness and porosity, unlike the order shown in the sketch.
const Page kZoneParameters{"#Zonal Aquifer Parameters:",    "",
                           "<For every zone give the",      "<thickness (b), the porosity",
                           "<(theta) and the transmis-",    "<sivities Tx and Ty in the x",
                           "<and y directions; Tx = Ty",    "<where the aquifer is",
                           "<isotropic. Zones of inactive", "<cells get Tx = 0 and Ty = 0."};

const Page kZoneProperties{"#Transmissivity:",
                           "",
                           "T = Kb, where K is the hydraulic conductivity and b the",
                           "saturated thickness of the zone.",
                           "",
                           "#Thickness:",
                           "",
                           "The saturated thickness, which may vary from one region of",
                           "the aquifer to another.",
                           "",
                           "#Porosity:",
                           "",
                           "The effective porosity, less than one, typically",
                           "0.15-0.30."};

// Both options show this page, since both times are in the file for either kind of problem. The
// day ranges are years of 365 days: 10 x 365 = 3,650 and 25 x 365 = 9,125.
const Page kTimes{"#Simulation Time:",
                  "",
                  "The simulation time (days) limits the pathlines traced from",
                  "the start points given at the end of the input. It does not",
                  "affect the capture zones.",
                  "",
                  "#Capture-Zone Time:",
                  "",
                  "The travel time (days) of the time-related capture zones.",
                  "Its choice is a matter of policy and should reflect the",
                  "site; periods of 10-25 years (3,650-9,125 days) are",
                  "recommended."};

const Page kBoundaryConditions{"#Boundary Conditions:",
                               "",
                               "An aquifer of limited extent may be bounded by a",
                               "",
                               ">1) Stream boundary",
                               ">2) Barrier (no flow) boundary",
                               "",
                               "A stream supplies water to the aquifer; a barrier passes",
                               "none. Each is taken as straight and fully penetrating the",
                               "aquifer, which suits wide, deep streams far from the wells",
                               "best."};

// The edge codes are the ones drawn around the box by draw_orientation, so text and sketch have to
// change together. A strip between edges 1 and 2 is YMAX-YMIN wide and one between 3 and 4 is
// XMAX-XMIN wide; apply_writer_rules sets stripw to one of these from ibcode, and drops the strip
// when iaqtyp is above 0.
const Page kBoundaryOrientation{"#Boundary Orientation:",
                                "",
                                "A boundary lies along one edge of the study area, coded",
                                "1 = bottom, 2 = top, 3 = left, 4 = right. A strip aquifer",
                                "combines barrier and stream boundaries on opposite sides",
                                "(1 and 2, or 3 and 4)."};

// The window is cut to the size of the drawing: rows 11 to 19 hold its nine lines, and columns 38
// to 68 are 31 wide, the length of the middle line with the codes 3 and 4 at its ends. A larger
// sketch needs larger bounds.
void draw_orientation(kit::Kit& kit) {
  kit.defwind(kSketchWindow, 11, 38, 19, 68, 0, kit::attr::sketch);
  kit.clrb(kSketchWindow);
  const char* lines[] = {"              2",
                         "  +-------------------------+",
                         "  | * Pumping Well 1        |",
                         "  |                         |",
                         "3 |        * Pumping Well 2 | 4",
                         "  |                         |",
                         "  |   * Pumping Well 3      |",
                         "  +-------------------------+",
                         "              1"};
  // Rows and columns inside the window count from 0, so the lines land on rows 0 to 8 and the
  // leading spaces in the text do all the positioning.
  int row = 0;
  for (const char* line : lines) kit.bldb(kSketchWindow, row++, 0, line, 0);
}

const Page kWells{"#Well Location:",
                  "",
                  "An (x,y) pair within the study area, XMIN to XMAX and YMIN",
                  "to YMAX.",
                  "",
                  "#Well Discharge:",
                  "",
                  "One steady rate per well in ft**3/d or m**3/d, entered as a",
                  "positive number; the program sets its sign.",
                  "",
                  "#Number of Pathlines:",
                  "",
                  "The pathlines traced back from the well that outline its",
                  "capture zone. A minimum of 10 pathlines per",
                  "well is set by the code.  In general, 15-30 pathlines is",
                  "sufficient."};

// The default is the circle whose recharge balances the discharge, pi x R**2 x N = Q. With Q =
// 1000 and N = 0.001 in matching units, R is the root of about 318,310, or roughly 564. With N =
// 0, which the recharge text allows, the formula has no finite value, so the user has to supply R.
const Page kRadiusOfInfluence{"#Radius of Influence:",
                              "",
                              "R is the distance from the well at which it causes no",
                              "drawdown. Enter it for each well as if the well were",
                              "alone. With areal recharge N the default is",
                              "",
                              ">R = SQRT(Q/pi/N)",
                              "",
                              "It is worked out for each well; the computed default",
                              "value may be overridden if a smaller value is entered, but",
                              "R values larger than the default will not be accepted. R must",
                              "be entered by the user if no areal recharge is specified"};

const Page kForward{"#Forward Particle Tracking:", "",
                    "A forward pathline follows the flow from any start point and",
                    "is traced for the simulation time. It shows where water",
                    "from a possible source of contamination goes."};

const Page kReverse{"#Reverse Particle Tracking:",
                    "",
                    "A reverse pathline runs against the flow from any start",
                    "point and is traced for the simulation time. It helps find",
                    "the sources of contamination observed at wells or",
                    "elsewhere."};

// For NROWS = 3 and NCOLS = 4 the first formula gives 12 nodes and the second 2 x 3 = 6. The same
// two products are kept in Problem as nnod and nelem, worked out when a grid is loaded and again
// after the nonuniform grid screen.
const Page kModelType{"#Model (or Grid) Type Selection:",
                      "",
                      "Finite element and mesh-centred finite difference grids have",
                      "their nodes at the crossings of the grid lines; node-centred",
                      "(block-centred) grids have them at the centres of the blocks.",
                      "",
                      ">Finite Element or Mesh Centered:  NNOD = NROWS x NCOLS",
                      ">Node Centered:  NNOD = (NROWS-1)x(NCOLS-1)"};

}  // namespace

// This adds the title settings shared by every help page. The result steers help(), which goes on
// to a further page when it is true and stops when it is false; last tells the page that none
// follows. The extra callback draws what stands beside or below the text and is left out for plain
// pages.
bool Editor::help_page(const std::vector<std::string>& lines, bool last,
                       const std::function<void()>& extra) {
  return forms::help_page(forms, lines, last, {2, 33, "LOXVIN  HELP"}, extra);
}

// The number is the one a screen puts in forms.hlpnum, 10 in piknum for instance. Pages of one
// topic are chained with &&, so leaving a page early skips the rest. The choices read the problem
// as it stands now, so the help follows answers just given on the screens. A number above 10 also
// needs help_count raised in hooks_of.
void Editor::help(int n) {
  const auto well_window = [this] { forms::pumping_well_window(kit, 13); };
  const auto zones = [this] { draw_zones(kit, nullptr); };
  const auto zone_parameters = [this] { draw_zones(kit, "(B,theta,Tx,Ty)"); };
  const auto orientation = [this] { draw_orientation(kit); };
  // This is a copy because case 1 appends to it; the shared kUnits stays at its own 6 lines
  // however often the help is opened.
  Page first = kUnits;
  switch (n) {
    case 1:
      first.push_back("");
      // Both iterators have to come from the same page, so the two conditions must stay identical;
      // a range running from one vector into another is undefined behaviour.
      first.insert(first.end(), semi() ? kAquiferType.begin() : kGridDiscretization.begin(),
                   semi() ? kAquiferType.end() : kGridDiscretization.end());
      if (semi()) {
        help_page(first, true);
      } else {
        // The numerical option reads a head file made by another program, so its users get two
        // more pages on the aquifer properties and that file's layout. The semi-analytical text
        // ends with the first page.
        help_page(first, false) && help_page(kPropertiesAndHeads, false) &&
            help_page(kHeadsContinued, true);
      }
      break;
    case 2:
      // The well window belongs to the study-area page alone. The second page follows the inputs:
      // the step length is stored for semi-analytical problems, the grid-line counts for numerical
      // ones.
      help_page(forms::study_area_page(10), false, well_window) &&
          help_page(semi() ? forms::step_length_page() : kGridLineCounts, true);
      break;
    case 3:
      help_page(kNonuniformCounts, false) && help_page(kGridFile, true);
      break;
    case 4:
      help_page(kWellCounts, true);
      break;
    case 5:
      // The early break takes the place of the && chain here, because the pages after the first
      // differ between the two options.
      if (!help_page(transmissivity_page(p.iaqtyp == 2), false)) break;
      if (semi()) {
        help_page(porosity_page(true), false) && help_page(flow_direction_page(p.iaqtyp), true);
      } else {
        help_page(porosity_page(false), true);
      }
      break;
    case 6:
      help_page(kZones, false, zones) && help_page(kZoneParameters, false, zone_parameters) &&
          help_page(kZoneProperties, true);
      break;
    case 7:
      // The boundary pages are for the semi-analytical option. The numerical one stops after the
      // times, so kTimes has to be marked as the last page in that branch and as not the last in
      // the other.
      if (semi()) {
        help_page(kTimes, false) && help_page(kBoundaryConditions, false) &&
            help_page(kBoundaryOrientation, true, orientation);
      } else {
        help_page(kTimes, true);
      }
      break;
    case 8:
      // The default radius comes from areal recharge, which is an input of the unconfined aquifer,
      // so the radius page appears for type 2 and the well page is the last one for the others.
      if (p.iaqtyp == 2) {
        help_page(kWells, false) && help_page(kRadiusOfInfluence, true);
      } else {
        help_page(kWells, true);
      }
      break;
    case 9:
      help_page(kForward, false) && help_page(kReverse, true);
      break;
    case 10:
      help_page(kModelType, true);
      break;
    // Number 0, which pikmod sets for the first option screen, ends here and shows nothing.
    default:
      break;
  }
}

}  // namespace prelx
