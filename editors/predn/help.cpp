// The help pages of the six help numbers: the general data, the well, the run settings, the
// distribution menu, the distribution statistics and the capture zone.
#include <string>
#include <vector>

#include "editors/predn/editor.h"
#include "forms/editor.h"
#include "forms/help_pages.h"

namespace predn {

namespace {

using Page = std::vector<std::string>;

// A page's lines from window row 1 down: a line beginning with "#" starts at column 1
// (headings), any other at column 3; an empty line leaves its row blank.
const Page kUnits{"#Units:",
                  "",
                  "Any consistent set of units may be used, but feet or meters",
                  "with days give the plots their correct labels and scaling.",
                  "",
                  "#Aquifer Type:",
                  "",
                  "Two aquifer types may be chosen:",
                  "1) confined: no leakage reaches the aquifer. This type also",
                  "   serves for an unconfined aquifer as long as the drawdown",
                  "   stays below about 0.1 of the initial saturated thickness;",
                  "2) leaky confined: water leaks into the aquifer through a",
                  "   confining bed above or below it."};

// Seventeen lines, so rows 1 to 17 of the window, the longest of these page constants. The angle
// convention here is the one the user types by: counterclockwise from east, so a flow due west is
// 180 and one due south 270.
const Page kWell{"#Well Location:",
                 "",
                 "The location of the well is an (x,y) pair that must lie",
                 "within the study area given on the first screen.",
                 "",
                 "#Effective Well Radius:",
                 "",
                 "For a well that is uncased or screened without a gravel",
                 "pack, the radius of the bore; otherwise the radius that",
                 "includes the gravel pack.",
                 "",
                 "#Direction of Ground-Water Flow:",
                 "",
                 "Ground water flows from high to low head. The average",
                 "dominant direction of flow in the area of the well",
                 "should be used. The direction may be 0-360 deg., with 0=due",
                 "east, 90=due north, etc."};

// Second page of help 2, because the permitted drawdown is kept and stored with the well:
// problem_text() writes maxdd in the same record as xw, yw, rw and angle.
const Page kDrawdown{"#Maximum Permitted Drawdown:",
                     "",
                     "A Monte Carlo run whose drawdown at the well would exceed",
                     "this value is discarded and a new set of parameters drawn.",
                     "Unreasonable combinations, such as a low transmissivity",
                     "with a low gradient, are so left out, at the price of some",
                     "correlation induced between the parameters. The value",
                     "should come from the site and its",
                     "specific conditions.  This check can be circumvented by",
                     "inputting a large value (e.g. 10,000)."};

// The limits are typed into the text, not taken from kMaxRuns and kMaxPercentiles, so a change to
// either constant has to be made here by hand. Problem::pctl holds fractions: an entry of 95 and
// one of 0.95 both mean 0.95, while an entry of 1 means 1 percent, not 100.
const Page kRuns{"#Number of Monte Carlo Runs:",
                 "",
                 "The maximum number of Monte Carlo runs that may be specified",
                 "is 1,000.",
                 "Use the maximum for final analyses; about 250-500 runs are",
                 "enough for screening.",
                 "",
                 "#Capture Zone Percentiles:",
                 "",
                 "A maximum of 5 capture zone percentiles may be specified.",
                 "Percentiles may be entered as fractions or",
                 "as percentages (e.g. the 95 th percentile may be entered as",
                 "95 or 0.95).",
                 "A value of 1 or more is taken as a percentage; a percentile",
                 "lies above 0 and below 100%. The 90th or the 95th",
                 "percentile is the usual choice for regulation."};

// Help 4 takes the parameters in slot order, as the distribution screen does: slots 1 to 3 begin
// here, 4 and 5 follow in kParametersMore, and 6 and 7 share kConfiningBed.
const Page kParameters{"#Well Discharge:",
                       "",
                       "One discharge rate in ft**3/d or m**3/d gives a steady flow",
                       "field. The well is a pumping well: give its rate as a",
                       "positive number.",
                       "",
                       "#Hydraulic Conductivity:",
                       "",
                       "K in ft/d or m/d; the transmissivity T = Kb is computed",
                       "from it and the aquifer thickness.",
                       "",
                       "#Hydraulic Gradient:",
                       "",
                       "The ambient gradient (dimensionless), read from a map of",
                       "the piezometric surface or of the water table."};

// Opens without a heading because its first two lines finish the hydraulic gradient text of
// kParameters. It makes sense only directly after that page.
const Page kParametersMore{"The gradient is the one before pumping, or outside the cone",
                           "of depression of the well.",
                           "",
                           "#Porosity:",
                           "",
                           "The effective porosity is always below one, typically",
                           "0.15-0.30.",
                           "",
                           "#Aquifer Thickness:",
                           "",
                           "The thickness in ft or m, averaged near the well where it",
                           "varies."};

// These are slots 6 and 7, which vardist() reaches only when iaqtyp is 1; a confined aquifer stops
// at kConfinedParams, 5.
const Page kConfiningBed{"#Thickness and Hydraulic Conductivity of Confining Bed:",
                         "",
                         "For a leaky (semi-confined) aquifer, the thickness (m or ft)",
                         "and the vertical hydraulic conductivity (m/d or ft/d) of the",
                         "confining unit. Its conductivity is typically 100 times or",
                         "more below that of the aquifer. The heads of the aquifer and",
                         "of the adjacent aquifer are taken as equal."};

// The 7 types are DistType 0 to 6, and the type menu returns the same numbers. The promise that
// only needed statistics are asked is kept by edit_statistics(): a uniform type gets the two bound
// fields, and its mean and standard deviation are set to 0.0 afterwards.
const Page kDistributions{"#Distribution Type:",
                          "",
                          "Each uncertain parameter (discharge, conductivity, gradient,",
                          "porosity, thickness) takes one of the 7 distribution types.",
                          "Use type 0 (constant) for a parameter that is not uncertain.",
                          "Only the statistics a type needs are asked: a uniform",
                          "distribution, for instance, needs only its bounds.",
                          "",
                          "#Upper and Lower Distribution Bounds:",
                          "",
                          "Bounds may limit a distribution that has none by its",
                          "definition, such as a normally distributed pumping rate."};

// Continues the bounds section of kDistributions, hence no heading. The 0.0 default for both
// bounds does not extend to the log10-uniform type: distribution_refusal() turns it down unless
// both bounds are above 0.
const Page kBounds{"Bounds bias the sampling: set them as far from the mean as is",
                   "physically reasonable.",
                   "",
                   "Note: If the lower and upper bounds of a distribution are set",
                   "equal to one another, DRELAN will not constrain the",
                   "generated random variables to lie within any bounds.",
                   "Therefore, if bounds are not desired simply select the",
                   "default (0.0) for each bound."};

// The zone type is no real choice: settle() sets iczopt to 2 before each save. The day counts are
// years of 365 days: 10 * 365 = 3,650 and 25 * 365 = 9,125.
const Page kZone{"#Capture Zone Type:",
                 "",
                 "DRELAN requires that a time-related capture zone be used.",
                 "",
                 "#Time Value:",
                 "",
                 "A travel time in days is needed. It is a policy choice that",
                 "should reflect the site; periods of 10-25 years (3,650-9,125",
                 "days) are recommended.",
                 "",
                 "#Number of Pathlines:",
                 "",
                 "15-30 pathlines are generally enough; more are traced",
                 "automatically where the zone needs them."};

}  // namespace

// Reached through the help hook set up in hooks_of(). Each case chains its pages with &&, so a
// page that returns false keeps the later ones from being shown; the chain's own result is not
// needed.
void Editor::help(int n) {
  // Passed on as a callback, not called here, so that the help page code decides when the window
  // is drawn.
  const auto well_window = [this] { forms::pumping_well_window(kit, 14); };
  const kit::Text title{2, 33, "DRELAN  HELP"};
  // Supplies the forms state and the shared title, and must return help_page()'s result, since the
  // && chains depend on it. Set last to true on the final page of a chain only.
  const auto page = [&](const Page& lines, bool last, const std::function<void()>& extra = {}) {
    return forms::help_page(forms, lines, last, title, extra);
  };
  switch (n) {
    case 1:
      // Only the study area page gets the well window; the others leave extra empty.
      page(kUnits, false) && page(forms::study_area_page(11), false, well_window) &&
          page(forms::step_length_page(), true);
      break;
    case 2:
      page(kWell, false) && page(kDrawdown, true);
      break;
    case 3:
      page(kRuns, true);
      break;
    // vardist() sets hlpnum to 4 for the type menu and to 5 for the fields, so cases 4 and 5 serve
    // the two steps of one screen. All three pages are offered whatever the aquifer type.
    case 4:
      page(kParameters, false) && page(kParametersMore, false) && page(kConfiningBed, true);
      break;
    case 5:
      page(kDistributions, false) && page(kBounds, true);
      break;
    case 6:
      page(kZone, true);
      break;
    // A number outside 1 to 6 shows nothing. A new help number needs a case here and a higher
    // kHelpPages in predn.cpp.
    default:
      break;
  }
}

}  // namespace predn
