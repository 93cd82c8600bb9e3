// The problem summary of the control menu, and the distribution of one parameter below it.
#include <array>
#include <string>

#include "editors/predn/editor.h"
#include "forms/editor.h"
#include "records/records.h"

namespace predn {

namespace {

// Paints the problem's main values as a form, then loops from a yes/no question to a parameter
// list, a one-key choice and the chosen parameter's distribution, and back to the question. sumry
// drives the loop; dispar paints one parameter, waits for a key and leaves the erasing to sumry.
// Both only read the problem p and draw over the same lower rows, so these are cleared before each
// new stage. Parameter numbers k count from 1, the tables here from 0.
constexpr std::array<const char*, kMaxParams> kListed = {
    "1 - Well Discharge",         "2 - Hydraulic Conductivity",
    "3 - Hydraulic Gradient",     "4 - Porosity",
    "5 - Aquifer Thickness",      "6 - Confining Bed Hydraulic Conductivity",
    "7 - Confining Bed Thickness"};

// Start columns are set so that each label ends at column 35 or 36, just left of the type name
// that dispar writes at column 38.
const std::array<kit::Text, kMaxParams> kParameterLabels = {{
    {16, 20, "WELL DISCHARGE =>"},
    {16, 12, "HYDRAULIC CONDUCTIVITY =>"},
    {16, 16, "HYDRAULIC GRADIENT =>"},
    {16, 26, "POROSITY =>"},
    {16, 17, "AQUIFER THICKNESS =>"},
    {16, 5, "CONFINING BED HYDRAULIC COND.=>"},
    {16, 10, "CONFINING BED THICKNESS =>"},
}};

// Indexed directly by the type number, so the order must follow the constants from kConstant to
// kEmpirical.
constexpr std::array<const char*, 7> kTypeNames = {"Constant",
                                                   "Normal Distribution",
                                                   "LogNormal Distribution",
                                                   "Exponential Distribution",
                                                   "Uniform Distribution",
                                                   "Log10 Uniform Distribution",
                                                   "Empirical Distribution"};

// The format a statistic of parameter k is shown with in the summary, with its unit.
std::string dispar_format(int k, bool metric) {
  // The default serves the two thicknesses, 5 and 7, which are plain lengths. Gradient and
  // porosity have no unit, so metric does not matter to them.
  switch (k) {
    case 1:
      return metric ? "(F10.0,' m**3/day')" : "(F10.0,' ft**3/day')";
    case 2:
      return metric ? "(F10.1,' m/day')" : "(F10.1,' ft/day')";
    case 3:
      return "(F10.6,' dimensionless')";
    case 4:
      return "(F10.3,' dimensionless')";
    case 6:
      return metric ? "(F10.5,' m/day')" : "(F10.5,' ft/day')";
    default:
      return metric ? "(F10.1,' m')" : "(F10.1,' ft')";
  }
}

}  // namespace

void Editor::sumry() {
  const bool metric = p.iunits == 0;
  // Closing half of a format: appended to "(F10.0," it makes "(F10.0,' m')", which shows 1000 as "
  // 1000. m".
  const std::string length = metric ? "' m')" : "' ft')";
  kit.setattr(kit::attr::plain);
  kit.clr();
  kit.cursor();
  forms::compose(forms, forms::kSummaryWindow,
                 {{3, 28, "DRELAN PROBLEM SUMMARY", kit::attr::summary},
                  {5, 37, "Aquifer Type:"},
                  {6, 29, "X Coordinate of Well:"},
                  {7, 29, "Y Coordinate of Well:"},
                  {8, 28, "Effective Well Radius:"},
                  {9, 28, "Angle of Ambient Flow:"},
                  {10, 15, "Maximum Permitted Drawdown at Well:"},
                  {11, 23, "Number of Monte Carlo Runs:"},
                  {12, 19, "Capture Zone Percentile Values:"},
                  {13, 32, "Capture Zone Time:"},
                  {14, 30, "Number of Pathlines:"}});
  const auto put = [this](int row, int col, const std::string& text) {
    // Callers give screen positions; the window's own start at row 3, column 5, so screen (5, 52)
    // becomes (2, 47).
    kit.locatew(forms::kSummaryWindow, row - 3, col - 5);
    kit.printw(forms::kSummaryWindow, text);
  };
  // The type's name as it stands: right-justified in 30 columns it would run past the window.
  put(5, 52, p.iaqtyp == 0 ? "confined" : "leaky-confined");
  put(6, 52, forms::written("(F10.0," + length, p.xw));
  put(7, 52, forms::written("(F10.0," + length, p.yw));
  // Two decimals: a radius is mostly below a metre.
  put(8, 52, forms::written("(F10.2," + length, p.rw));
  put(9, 52, forms::written("(F10.2,' degrees')", p.angle));
  put(10, 52, forms::written("(F10.0," + length, p.maxdd));
  put(11, 52, forms::written("(I10)", p.nmcrun));
  // Five fields of five columns take 25: from column 50 they end at 74, from 52 they would end at
  // 76.
  put(12, p.npctl == kMaxPercentiles ? 50 : 52,
      forms::written("(5F5.2)", p.pctl.range(1, p.npctl)));
  put(13, 52, forms::written("(F10.0,' days')", p.ttime));
  put(14, 52, forms::written("(I10)", p.npath));

  // The question beeps each time it is asked.
  const auto ask = [this] {
    kit.beep();
    kit.setattr(kit::attr::menu);
    kit::put(kit, 17, 17, "Display parameter-specific distributions? (Y/N)");
  };
  for (;;) {
    // The question is passed as a callback because a key other than Y or N makes it be asked
    // again.
    if (!forms::summary_answer(kit, ask)) {
      kit.setattr(kit::attr::form);
      return;
    }
    kit.clrrect(17, 15, 17, 70);
    const int count = p.iaqtyp == 0 ? kConfinedParams : kMaxParams;
    // Five entries fill rows 16 to 20 and seven fill rows 15 to 21, both clear of the prompt on
    // row 22.
    const int first_row = p.iaqtyp == 0 ? 16 : 15;
    kit.setattr(kit::attr::summary);
    for (int k = 1; k <= count; ++k) kit::put(kit, first_row + k - 1, 25, kListed[k - 1]);
    kit.setattr(kit::attr::menu);
    kit::put(kit, 22, 19,
             count == kConfinedParams ? "Select Parameter [1-5], <Esc=abort>"
                                      : "Select Parameter [1-7], <Esc=abort>");
    for (;;) {
      int ch = 0, klass = 0;
      kit.getch(ch, klass);
      // Esc here ends the whole summary, not just the list.
      if (klass == kit::kClassEsc) {
        kit.curson();
        return;
      }
      // A key that is not a digit becomes 0, which the range check below refuses.
      const int k = klass == kit::kClassNumeric
                        ? forms::nint(forms::val(kit, std::string(1, static_cast<char>(ch))))
                        : 0;
      // dispar indexes its label table without a check, so this test must come first. In a
      // confined problem 6 and 7 are refused too.
      if (k >= 1 && k <= count) {
        kit.clrrect(15, 10, 22, 70);
        dispar(k);
        // Leaves only the key loop; the outer loop then asks the question again. A refused key
        // stays in this loop with the list still shown.
        break;
      }
      kit.beep();
    }
    // Clears from column 5, not 10 as above, because the label of parameter 6 starts there.
    kit.clrrect(15, 5, 22, 70);
  }
}

// Needs k from 1 to kMaxParams.
void Editor::dispar(int k) {
  const bool metric = p.iunits == 0;
  kit.clrrect(17, 15, 19, 70);
  kit.setattr(kit::attr::summary);
  kit::put(kit, kParameterLabels[k - 1].row, kParameterLabels[k - 1].col,
           kParameterLabels[k - 1].text);
  kit.setattr(kit::attr::menu);
  const int type = p.itype(k);
  // A type outside the table gets no name and falls to the default below, leaving just the label
  // and the prompt.
  if (type >= kConstant && type <= kEmpirical) kit::put(kit, 16, 38, kTypeNames[type]);
  const std::string fmt = dispar_format(k, metric);
  const auto stat = [&](int row, int col, const char* label, float value) {
    kit::put(kit, row, col, label);
    kit::put(kit, row, 43, forms::written(fmt, value));
  };
  switch (type) {
    case kConstant:
      stat(17, 35, "Value:", p.mean(k));
      break;
    case kNormal:
    case kLognormal:
      // Lognormal statistics appear as typed, not in log space: a thickness of mean 5 and
      // deviation 1 shows "5.0 m" and "1.0 m".
      stat(17, 37, "Mean:", p.mean(k));
      stat(18, 23, "Standard Deviation:", p.sdev(k));
      stat(19, 30, "Lower Bound:", p.lower(k));
      stat(20, 30, "Upper Bound:", p.upper(k));
      break;
    case kExponential:
      // With no deviation to show, the bounds move up one row.
      stat(17, 37, "Mean:", p.mean(k));
      stat(18, 30, "Lower Bound:", p.lower(k));
      stat(19, 30, "Upper Bound:", p.upper(k));
      break;
    case kUniform:
    case kLog10Uniform:
      stat(17, 30, "Lower Bound:", p.lower(k));
      stat(18, 30, "Upper Bound:", p.upper(k));
      break;
    case kEmpirical:
      kit::put(kit, 17, 39, "Number of pairs =");
      // The pair count is looked up by the parameter's identity, whereas type and statistics go by
      // slot k.
      kit::put(kit, 17, 57, forms::written("(I2)", p.npairs(p.iparid(k))));
      break;
    default:
      break;
  }
  kit::put(kit, 22, 28, "<Press Any Key to Continue>");
  // Without this wait the caller would erase the display at once.
  kit.anykey();
}

}  // namespace predn
