// The general-data, well, run-settings and capture-zone screens.
#include <functional>
#include <string>

#include "editors/predn/editor.h"
#include "engines/drelan/drelan_sav.h"
#include "forms/editor.h"

namespace predn {

namespace {
// Window of the percentile counter in dnpar, a single row at row 11. The run title has no part in
// it: that is typed through kFieldWindow in tbmen0.
constexpr int kTitleWindow = 299;
// Fixed text, since a DRELAN run takes one well only; the headings of tbmen1 and tbmen3 both show
// it.
constexpr const char* kWellLabel = "1";

namespace bounds = drelan::bounds;

// A field's check against DRELAN's bound of its quantity: a value beyond it is refused by
// `refusal`, which shows the reason in the screen's own form of input error.
std::function<bool(float)> within(const drelan::Bound& bound,
                                  std::function<void(const std::string&)> refusal) {
  // The closure keeps its own copy of the bound and takes over the refusal, so the function
  // returned can outlive this call's arguments.
  return forms::refused_with_reason([bound](float v) { return bound.refusal(v); },
                                    std::move(refusal));
}
}  // namespace

// Run title, units, aquifer type, study area and step length.
void Editor::tbmen0() {
  // Selects the help page for this screen. The five screens use 1 to 6 in their order, vardist
  // taking both 4 and 5, so a new page in between shifts the numbers after it.
  forms.hlpnum = 1;
  const bool lclr = forms.begin_screen(oldprb);
  // The units field has no check of its own: tbmen1 labels its fields in metres for 0 and in feet
  // for any other number.
  const auto any = [](int) { return true; };
  kit.setattr(kit::attr::plain);
  kit.clr();
  forms::compose(forms, forms::kFormWindow,
                 {{4, 14, "Run Title:"},
                  {6, 18, "Units to use for Current Problem:"},
                  {7, 16, "(0 = meters and days, 1 = feet and days)"},
                  {9, 28, "Aquifer Type Selection:"},
                  {10, 16, "(0 = confined, 1 = leaky-confined)"},
                  {13, 30, "Minimum X-Coordinate:"},
                  {14, 30, "Maximum X-Coordinate:"},
                  {15, 30, "Minimum Y-Coordinate:"},
                  {16, 30, "Maximum Y-Coordinate:"},
                  {18, 23, "Maximum Spatial Step Length:"}});
  kit.setattr(kit::attr::highlight);
  kit::put(kit, 2, 34, "-- DRELAN --");
  kit.setattr(kit::attr::emphasis);
  kit::put(kit, 24, 5, "<Enter> = select value   <Esc> = options menu   <F1> = DOS shell");
  kit.setattr(kit::attr::form);
  if (lclr) {
    kit::put(kit, 4, 25, p.runttl);
    forms::show_int(kit, 6, 53, p.iunits);
    forms::show_int(kit, 9, 53, p.iaqtyp);
    forms::show_real(kit, 13, 53, "(F10.1)", p.xmin);
    forms::show_real(kit, 14, 53, "(F10.1)", p.xmax);
    forms::show_real(kit, 15, 53, "(F10.1)", p.ymin);
    forms::show_real(kit, 16, 53, "(F10.1)", p.ymax);
    forms::show_real(kit, 18, 53, "(F10.1)", p.dlmax);
  }
  // Only 0 and 1 may pass, because the value decides how many uncertain parameters there are:
  // vardist and settle take seven for 1 and five for anything else.
  const auto aquifer = [this](int n) {
    if (n == 0 || n == 1) return true;
    kit.beep();
    return false;
  };
  // Row 17 is the free row between the Y bounds and the step length, so the message covers neither
  // field.
  const auto refusal = [this](const std::string& why) {
    forms::refuse(forms, {{17, 15, "ERROR! " + why + "  press any key"}}, 17, 15, 17, 70);
  };

  // Each field that reports false ends the screen at once, and what earlier fields stored in the
  // problem stays. A yes to changing values starts again at the title.
  for (;;) {
    if (!forms.wincrd(4, 25, 4, 74, forms::kFieldWindow, kTitleLength, 1)) return;
    if (!forms::int_field(forms, lclr, 6, 53, 53, 1, p.iunits, any)) return;
    if (!forms::int_field(forms, lclr, 9, 53, 53, 1, p.iaqtyp, aquifer)) return;
    // Minimum and maximum are edited as a pair on rows 13 and 14, because the rule that XMAX
    // exceeds XMIN needs both. The well's location check in tbmen1 later relies on this range.
    if (!forms::ordered_fields(forms, lclr, 13, 53, 62, p.xmin, p.xmax,
                               {17, 15, "ERROR! XMAX MUST BE GREATER THAN XMIN  press any key"}, 70,
                               within(bounds::kStudyArea, refusal))) {
      return;
    }
    if (!forms::ordered_fields(forms, lclr, 15, 53, 62, p.ymin, p.ymax,
                               {17, 15, "ERROR! YMAX MUST BE GREATER THAN YMIN  press any key"}, 70,
                               within(bounds::kStudyArea, refusal))) {
      return;
    }
    if (!forms::real_field(forms, lclr, 18, 53, 62, 10, 1, p.dlmax,
                           within(bounds::kStepLength, refusal))) {
      return;
    }
    // A step length of practically zero means none was given, and the default comes from the X
    // range alone, so this must follow the X fields. settle repeats the test for a screen left
    // before this point.
    if (p.dlmax <= 1.0e-10f) p.dlmax = forms::default_step(p.xmin, p.xmax);
    if (!forms.change_values()) return;
  }
}

// The well: location, radius, direction of the ambient flow, and the drawdown allowed.
void Editor::tbmen1() {
  forms.hlpnum = 2;
  const bool lclr = forms.begin_screen(oldprb);
  // The units change the labels only; no stored number is converted when they differ.
  const bool metric = p.iunits == 0;
  kit.clrw(forms::kFormWindow);
  kit.setattr(kit::attr::highlight);
  kit::put(kit, {{5, 15, "AQUIFER PROPERTIES AND LOCATION FOR WELL #"}, {5, 58, kWellLabel}});
  kit.setattr(kit::attr::form);
  kit::put(kit, {{7, 12, "Note: restricted to one well only per DRELAN run"},
                 {12, 15, "Angle of Ambient Flow (degrees):"},
                 {14, 20, "Maximum Permitted Drawdown"}});
  // The feet labels are one character longer and start one column further left, so that in both
  // cases the colon stands in column 46, two columns before the fields at 48.
  if (metric) {
    kit::put(kit, {{9, 30, "X Coordinate (m):"},
                   {10, 30, "Y Coordinate (m):"},
                   {11, 21, "Effective Well Radius (m):"},
                   {15, 23, "at the Pumping Well (m):"}});
  } else {
    kit::put(kit, {{9, 29, "X Coordinate (ft):"},
                   {10, 29, "Y Coordinate (ft):"},
                   {11, 20, "Effective Well Radius (ft):"},
                   {15, 22, "at the Pumping Well (ft):"}});
  }
  if (lclr) {
    forms::show_real(kit, 9, 48, "(F10.1)", p.xw);
    forms::show_real(kit, 10, 48, "(F10.1)", p.yw);
    forms::show_real(kit, 11, 48, "(F10.2)", p.rw);
    forms::show_real(kit, 12, 48, "(F10.2)", p.angle);
    forms::show_real(kit, 15, 48, "(F10.2)", p.maxdd);
  }
  const auto refusal = [this](const std::string& message) {
    forms::refuse(forms, {{17, 11, message}, {19, 11, "press any key to continue..."}}, 17, 11, 19,
                  72);
  };
  // Both limits are included, so a well on the edge of the study area is accepted: with bounds 0
  // and 1000, 1000 passes and 1000.1 is refused. The limits are copied when the check is built.
  const auto inside = [=](float lo, float hi, const char* message) {
    return [=](float v) {
      if (v >= lo && v <= hi) return true;
      refusal(message);
      return false;
    };
  };
  // Adds this screen's error prefix to the reason that DRELAN's bound gives, so both kinds of
  // check share one message box.
  const auto bound = [=](const drelan::Bound& b) {
    return within(b, [=](const std::string& why) { refusal("ERROR!! " + why); });
  };

  for (;;) {
    if (!forms::real_field(
            forms, lclr, 9, 48, 57, 10, 0, p.xw,
            inside(p.xmin, p.xmax, "ERROR!! X-COORDINATE OF WELL OUTSIDE PROBLEM BOUNDARY"))) {
      return;
    }
    if (!forms::real_field(
            forms, lclr, 10, 48, 57, 10, 0, p.yw,
            inside(p.ymin, p.ymax, "ERROR!! Y-COORDINATE OF WELL OUTSIDE PROBLEM BOUNDARY"))) {
      return;
    }
    // Check 2 asks for a positive number, as for the log10-uniform bounds in edit_statistics. A
    // radius still at 0 because the screen was left earlier is made 1.0 by settle.
    if (!forms::real_field(forms, lclr, 11, 48, 57, 10, 2, p.rw, bound(bounds::kWellRadius))) {
      return;
    }
    if (!forms::real_field(forms, lclr, 12, 48, 57, 10, 0, p.angle, bound(bounds::kFlowAngle))) {
      return;
    }
    if (!forms::real_field(forms, lclr, 15, 48, 57, 10, 1, p.maxdd, bound(bounds::kMaxDrawdown))) {
      return;
    }
    if (!forms.change_values()) return;
  }
}

// One percentile, typed as a percentage (95) or a fraction (0.95) and kept as a fraction
// strictly between 0 and 1; it shows as the percentage. Enter on the value shown keeps the
// fraction it came from, so no revisit changes it.
bool Editor::percentile_field(bool lclr, int i) {
  // Percentile 1 is on row 13 and percentile 5 on row 17; dnpar places its labels and clears
  // dropped rows by the same rule.
  const int row = 13 + i - 1;
  const float stored = p.pctl(i);
  const float shown = stored * 100.0f;
  const std::string text = forms::field_echo("(F10.2)", shown, 5);
  if (lclr) kit::put(kit, row, 44, text);
  // The comparison needs the number as the text reads back, not the unrounded percentage. A stored
  // 0.12346 is 12.346 percent but shows as 12.35; without this, Enter on it would store 0.1235.
  const float shown_back = static_cast<float>(forms::val(kit, text));
  float typed = stored;
  const auto fraction = [&](float v) {
    // Applies only if the value was really on the screen and is itself a valid fraction, so an
    // unset 0 still falls through to the range test and is refused.
    if (lclr && v == shown_back && stored > 0.0f && stored < 1.0f) {
      typed = stored;
      return true;
    }
    // A whole percentage of 1 or more is divided by 100: a typed 1 is the 1st percentile.
    typed = v >= 1.0f ? v / 100.0f : v;
    // Typed 95 and 0.95 both arrive here as 0.95. Typed 0 stays 0 and 100 becomes 1, and both are
    // refused with a beep.
    if (typed > 0.0f && typed < 1.0f) return true;
    kit.beep();
    return false;
  };
  // The field edits a local percentage. The problem receives the fraction left in `typed`, and
  // only after the field is accepted, so leaving it midway keeps the old percentile.
  float value = shown;
  if (!forms::real_field(forms, lclr, row, 44, 48, 5, 1, value, fraction)) return false;
  p.pctl(i) = typed;
  return true;
}

// The Monte Carlo run settings: the number of runs and the capture-zone percentiles.
void Editor::dnpar() {
  forms.hlpnum = 3;
  bool lclr = forms.begin_screen(oldprb);
  // Despite its name it checks both ends, each included; with a low end of 1, neither count on
  // this screen can be 0.
  const auto at_most = [this](int lo, int hi) {
    return [=, this](int n) {
      if (n >= lo && n <= hi) return true;
      kit.beep();
      return false;
    };
  };
  kit.clrw(forms::kFormWindow);
  kit.setattr(kit::attr::highlight);
  kit::put(kit, 4, 21, "** MONTE CARLO RUN SPECIFICATIONS **");
  kit.setattr(kit::attr::form);
  kit::put(kit, {{6, 22, "Number of Monte Carlo Runs:"},
                 {8, 23, "Number of Desired Capture:"},
                 {9, 32, "Zone Percentiles:"}});
  if (lclr) {
    forms::show_int(kit, 6, 50, p.nmcrun);
    forms::show_int(kit, 9, 50, p.npctl);
  }
  // Y at the end edits the screen as it stands again, from the number of runs.
  for (;;) {
    if (!forms::int_field(forms, lclr, 6, 50, 54, 5, p.nmcrun, at_most(1, kMaxRuns))) return;
    // Taken before the field overwrites the count, for the undo when the percentiles are left
    // unfinished.
    const int count_before = p.npctl;
    if (!forms::int_field(forms, lclr, 9, 50, 50, 1, p.npctl, at_most(1, kMaxPercentiles))) return;
    // A count lowered on a second pass leaves no rows of the percentiles it dropped.
    if (p.npctl < kMaxPercentiles) forms.clear(13 + p.npctl, 25, 13 + kMaxPercentiles - 1, 53);
    kit.setattr(kit::attr::form);
    kit.defwind(kTitleWindow, 11, 30, 11, 50, 0, kit::attr::banner);
    kit.clrw(kTitleWindow);
    kit.locatew(kTitleWindow, 0, 0);
    kit.printw(kTitleWindow, " Percentile No.");
    for (int i = 1; i <= p.npctl; ++i) {
      kit.locatew(kTitleWindow, 0, 17);
      kit.printw(kTitleWindow, forms::number_text(i));
      kit::put(kit, 13 + i - 1, 25, "Percentile Value:");
      if (!percentile_field(lclr, i)) {
        // A count raised and left before its new percentiles were given goes back.
        for (int k = i; k <= p.npctl; ++k) {
          // The old count returns only if a percentile from the current one on is still unusable.
          // Raised from 2 to 4 and left at the third with nothing in it, the count is 2 again; if
          // the third and fourth already hold valid fractions, it stays 4. The negated test also
          // catches a NaN.
          if (!(p.pctl(k) > 0.0f && p.pctl(k) < 1.0f)) p.npctl = count_before;
        }
        return;
      }
    }
    if (!forms.change_values()) return;
    // The next pass must show the fractions just entered, which also lets Enter keep them in
    // percentile_field.
    lclr = true;
  }
}

// The capture zone: always time-related, with its travel time and pathlines.
void Editor::tbmen3() {
  forms.hlpnum = 6;
  const bool lclr = forms.begin_screen(oldprb);
  kit.cursor();
  kit.clrw(forms::kFormWindow);
  kit.setattr(kit::attr::highlight);
  kit::put(kit, {{4, 21, "CAPTURE-ZONE TYPE OPTION FOR WELL #"}, {4, 57, kWellLabel}});
  kit.setattr(kit::attr::form);
  kit.curson();
  kit::put(kit, {{7, 26, "Capture-Zone Type Option:"},
                 {9, 29, "0 = steady-state"},
                 {10, 29, "1 = hybrid"},
                 {11, 29, "2 = time-related"},
                 {7, 52, "2"},
                 {11, 46, "<= (must use for Monte"},
                 {12, 50, "Carlo option)"},
                 {15, 32, "Travel Time (days):"},
                 {17, 23, "Number of Pathlines Desired:"},
                 {18, 28, "(default = 20)"}});
  // The type is printed as fixed text, not edited, so it is set here; settle sets it too, for a
  // run that never reaches this screen.
  p.iczopt = 2;
  if (lclr) {
    forms::show_real(kit, 15, 52, "(F10.2)", p.ttime);
    forms::show_int(kit, 17, 52, p.npath);
  }
  const auto refusal = [this](const std::string& message) {
    forms::refuse(forms, {{19, 25, message}, {20, 25, "press any key..."}}, 19, 24, 20, 65);
  };
  const auto pathlines = [this](int n) { return forms::pathlines_permitted(forms, n, 19); };
  // Travel time is held to DRELAN's own bound, and the field's check 2 also asks for a positive
  // number.
  const auto time_within =
      within(bounds::kTravelTime, [=](const std::string& why) { refusal("ERROR! " + why); });

  for (;;) {
    if (!forms::real_field(forms, lclr, 15, 52, 61, 10, 2, p.ttime, time_within)) return;
    if (!forms.winred_count(lclr, 17, 52, 17, 54, forms::kFieldWindow, 3, 0, p.npath, pathlines)) {
      return;
    }
    // DRELAN traces the pathlines in pairs about the flow direction.
    if (p.npath == 0) p.npath = 20;
    // An odd count is raised, not lowered: 15 becomes 16. Zero is even and would pass unchanged,
    // which is why the default has to be filled in separately.
    if (p.npath % 2 != 0) ++p.npath;
    if (!forms.change_values()) return;
  }
}

}  // namespace predn
