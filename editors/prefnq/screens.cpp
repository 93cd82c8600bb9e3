// The general screen, the aquifer screen, the time screen and the start-point screen.
#include <algorithm>
#include <cstdlib>
#include <string>

#include "editors/prefnq/editor.h"
#include "forms/editor.h"
#include "forms/start_points.h"

namespace prefnq {

namespace {
// Each method lets the user edit one part of p, and a value that is taken goes into p during the
// visit, not at its end. The three fenmen methods share one course: draw the labels, paint the
// stored values if lclr is set, then run through the fields in order until change_values returns
// false. A field that returns false leaves the method at once, and what was stored before it
// stays. Later screens depend on earlier ones: the study area from fenmen1 bounds the start
// points, and lcapz from fenmen2 chooses the wording of fenmen4 and the table that start_points
// edits.
constexpr int red = kit::attr::highlight;

// A rounded number on one row, without a sign check.
bool any_number(forms::Forms& f, bool lclr, int row, int col, int& value) {
  // The field is a single cell, since its first and last row and column are the same. The check
  // accepts any value, so a caller that allows only certain numbers must map the rest itself, as
  // fenmen1 does for the units.
  return f.winred_count(lclr, row, col, row, col, forms::kFieldWindow, 1, 0, value,
                        [](int) { return true; });
}

// The step is shown with one decimal, or with the file's two when the second one counts, so
// Enter on it keeps what was saved.
const char* step_format(float step) {
  // The step is formatted and read back as a number, so the comparison below is between values and
  // not between texts. A step of 12.5 reads 12.5 both ways and gets one decimal; 2.75 reads 2.8
  // and 2.75, so it gets two.
  const auto shown = [step](const char* fmt) {
    return std::strtof(forms::echotxt(fmt, 0, step, 1).c_str(), nullptr);
  };
  return shown("(F10.1)") == shown("(F10.2)") ? "(F10.1)" : "(F10.2)";
}
}  // namespace

// Title, units, study area, head calculation and step length.
void Editor::fenmen1() {
  kit.curson();
  forms.hlpnum = 1;
  const bool lclr = forms.begin_screen(oldprb);
  kit.setattr(kit::attr::plain);
  kit.clr();
  forms::compose(forms, forms::kFormWindow,
                 {{4, 12, "  Run Title:"},
                  {6, 16, "  Units to use for Current Problem:"},
                  {7, 16, "          0 = meters and days      "},
                  {8, 16, "          1 = feet and days        "},
                  {11, 16, "              Minimum X-Coordinate:"},
                  {12, 16, "              Maximum X-Coordinate:"},
                  {13, 16, "              Minimum Y-Coordinate:"},
                  {14, 16, "              Maximum Y-Coordinate:"},
                  {16, 16, "Perform Hydraulic Head Calculation:"},
                  {17, 16, "              (1 = yes, 0 = no)    "},
                  {19, 16, "       Maximum Spatial Step Length:"}});
  kit::put(kit, {{2, 34, "-- FENQAL --", red},
                 {24, 5, "<Enter> = select value   <Esc> = options menu   <F1> = DOS shell",
                  kit::attr::emphasis}});
  kit.setattr(kit::attr::form);
  // The screen and the record number the units differently: 0 on the screen is unitcd 1 (meters),
  // and 1 on the screen is unitcd 2 (feet).
  int units = p.unitcd == 1 ? 0 : 1;
  // Without lclr only the labels appear, so a value already in p is not shown before its field is
  // reached.
  if (lclr) {
    kit::put(kit, 4, 25, p.runttl);
    forms::show_int(kit, 6, 53, units);
    forms::show_real(kit, 11, 53, "(F10.1)", p.xmin);
    forms::show_real(kit, 12, 53, "(F10.1)", p.xmax);
    forms::show_real(kit, 13, 53, "(F10.1)", p.ymin);
    forms::show_real(kit, 14, 53, "(F10.1)", p.ymax);
    forms::show_int(kit, 16, 53, p.ihcalc);
    forms::show_real(kit, 19, 53, step_format(p.dlmax), p.dlmax);
  }
  kit.setattr(kit::attr::plain);

  // Each pass goes through all the fields again from the title. The early returns skip the rest of
  // the pass, including the step correction at its end.
  for (;;) {
    // The title field takes all 50 characters of the title.
    if (!forms.wincrd(4, 25, 4, 74, forms::kFieldWindow, fenqal::kTitleLength, 1)) return;
    if (!any_number(forms, lclr, 6, 53, units)) return;
    // Any number other than 0 means feet, and the next line turns it back into the screen's 1: an
    // entry of 7 stores unitcd 2 and leaves units at 1. Only the code changes here; no length or
    // rate is converted.
    p.unitcd = units == 0 ? 1 : 2;
    units = p.unitcd == 1 ? 0 : 1;
    if (!forms::ordered_fields(forms, lclr, 11, 53, 62, p.xmin, p.xmax,
                               {15, 15, "ERROR! XMAX MUST BE GREATER THAN XMIN  press any key..."},
                               70)) {
      return;
    }
    if (!forms::ordered_fields(forms, lclr, 13, 53, 62, p.ymin, p.ymax,
                               {15, 15, "ERROR! YMAX MUST BE GREATER THAN YMIN  press any key..."},
                               70)) {
      return;
    }
    if (!any_number(forms, lclr, 16, 53, p.ihcalc)) return;
    if (!forms::real_field(forms, lclr, 19, 53, 62, 10, 0, p.dlmax)) return;
    // The step is held below XMAX itself; the width in double, so a study area wider than the
    // range of a real still gets a step that fits.
    if (!(p.dlmax < p.xmax) || p.dlmax <= 1.0e-10f) {
      // With XMIN 0 and XMAX 2000, a step of 0 becomes 2000 / 200 = 10. The negated less-than in
      // the test also catches a step equal to XMAX and one that is not a number, which a plain >=
      // would let through.
      p.dlmax = static_cast<float>((static_cast<double>(p.xmax) - p.xmin) / 200.0);
    }
    if (!forms.change_values()) return;
  }
}

// Well counts, the option and the aquifer.
void Editor::fenmen2() {
  forms.hlpnum = 2;
  const bool lclr = forms.begin_screen(oldprb);
  kit.clrw(forms::kFormWindow);
  kit.setattr(kit::attr::form);
  kit::put(kit, {{6, 12, " Number of Pumping Wells in study area:"},
                 {7, 12, "Number of Recharge Wells in study area:"},
                 {9, 12, "   Delineate Capture Zones for pumping "},
                 {10, 12, "   wells (1) or Contaminant Fronts for "},
                 {11, 12, "                   injection wells (2):"},
                 {13, 12,
                  metric() ? "               Transmissivity (m**2/d):"
                           : "              Transmissivity (ft**2/d):"},
                 {14, 12,
                  metric() ? "                 Aquifer Thickness (m):"
                           : "                Aquifer Thickness (ft):"},
                 {15, 12, "      Aquifer Porosity (dimensionless):"},
                 {16, 12, "    Hydraulic Gradient (dimensionless):"},
                 {17, 12, "       Angle of Ambient Flow (degrees):"}});
  // The option is edited in a local copy, and lcapz changes only after option_ok has accepted it.
  // Leaving from the option field therefore keeps the old mode.
  int option = p.lcapz ? 1 : 2;
  if (lclr) {
    forms::show_int(kit, 6, 52, p.npw);
    forms::show_int(kit, 7, 52, p.nrw);
    forms::show_int(kit, 11, 52, option);
    forms::show_real(kit, 13, 52, "(F10.2)", p.transm);
    forms::show_real(kit, 14, 52, "(F10.2)", p.thick);
    forms::show_real(kit, 15, 52, "(F10.2)", p.poros, 5);
    forms::show_real(kit, 16, 52, "(F10.6)", p.gradt);
    forms::show_real(kit, 17, 52, "(F10.2)", p.angle);
  }
  kit.setattr(kit::attr::plain);

  // Builds the check for one well count. The limit is the size the caller names for that kind of
  // well, so an accepted count does not run past its table; the message is put up and cleared on
  // row 8, between the counts and the option.
  const auto count = [&](int row, int& n, int limit, const char* message) {
    return forms::int_field(forms, lclr, row, 52, 63, 5, n, [&, limit, message](int v) {
      if (v <= limit) return true;
      forms::refuse(forms, {{8, 10, message}}, 8, 10, 8, 70);
      return false;
    });
  };
  // An option needs at least one well of its kind: with 0 pumping wells and 2 injection wells, 1
  // is refused and 2 passes. The check reads the counts from p, so both count fields must come
  // before the option in each pass.
  const auto option_ok = [this](int v) {
    if (v != 1 && v != 2) {
      // The clear takes the whole message, so no "y..." is left behind.
      forms::refuse(forms, {{12, 25, "Must use option (1) or (2)!  press any key..."}}, 12, 25, 12,
                    69);
    } else if (v == 1 && p.npw < 1) {
      forms::refuse(forms, {{12, 10, "Option (1) requires 1 or more pumping wells! press any key"}},
                    12, 10, 12, 72);
    } else if (v == 2 && p.nrw < 1) {
      forms::refuse(forms,
                    {{12, 10, "Option (2) requires 1 or more injection wells! press any key"}}, 12,
                    10, 12, 74);
    } else {
      return true;
    }
    return false;
  };
  const auto porosity = [this](float v) { return forms::porosity_ok(forms, v); };
  // The adsorbed part of the flow is a fraction: above 1 the flow would run backwards. Both
  // fractions are held well within what FENQAL carries.
  static_assert(1.0 <= fenqal::kMaxFraction);
  // Exactly 1, total adsorption, still passes; 1.01 only beeps, without a message. This check sets
  // the upper bound alone.
  const auto fraction = [this](float v) {
    if (v <= 1.0f) return true;
    kit.beep();
    return false;
  };

  for (;;) {
    if (!count(6, p.npw, fenqal::kMaxPumping,
               "Maximum of 50 pumping wells permitted!  press any key")) {
      return;
    }
    if (!count(7, p.nrw, fenqal::kMaxInjection,
               "Maximum of 20 injection wells permitted! press any key")) {
      return;
    }
    if (!forms.winred_count(lclr, 11, 52, 11, 63, forms::kFieldWindow, 1, 1, option, option_ok)) {
      return;
    }
    // Set before the aquifer fields because the end of this pass already depends on it: the mode
    // decides whether the adsorption coefficient is asked for at all.
    p.lcapz = option == 1;
    if (!forms::real_field(forms, lclr, 13, 52, 61, 10, 2, p.transm)) return;
    if (!forms::real_field(forms, lclr, 14, 52, 61, 10, 2, p.thick)) return;
    if (!forms::real_field(forms, lclr, 15, 52, 56, 5, 2, p.poros, porosity)) return;
    if (!forms::real_field(forms, lclr, 16, 52, 61, 10, 1, p.gradt)) return;
    // The caution comes after the gradient has been stored and is handed only the kit, so it
    // cannot alter the value. An entry of 0.1 or more is kept and the angle is asked next.
    if (p.gradt >= 0.1f) forms::gradient_caution(kit);
    if (!forms::real_field(forms, lclr, 17, 52, 61, 10, 0, p.angle)) return;
    if (p.lcapz) {
      // Capture zones take no adsorption, so a coefficient entered earlier for fronts is wiped
      // here and does not come back if the mode is switched again.
      p.adsorb = 0;
    } else {
      kit::put(kit, {{18, 16, "            Adsorbtion Coefficient:", kit::attr::form},
                     {19, 16, "0=no adsorbtion, 1=total adsorbtion", kit::attr::form}});
      if (lclr) {
        kit.setattr(kit::attr::form);
        forms::show_real(kit, 18, 52, "(F10.2)", p.adsorb);
      }
      if (!forms::real_field(forms, lclr, 18, 52, 61, 10, 1, p.adsorb, fraction)) return;
    }
    if (!forms.change_values()) return;
  }
}

// The time limit and the front times.
void Editor::fenmen4() {
  forms.hlpnum = 4;
  const bool lclr = forms.begin_screen(oldprb);
  kit.clrw(forms::kFormWindow);
  kit.setattr(kit::attr::form);
  kit::put(kit,
           {{4, 25, "** TEMPORAL PARAMETERS **", red},
            {6, 19, "Time Limit for Simulation (days): "},
            {8, 23, p.lcapz ? "Number of Capture Zones with" : "Number of Contaminant Fronts"},
            {9, 23, p.lcapz ? "       Different Time Values:" : "  with Different Time Values:"}});
  if (lclr) {
    forms::show_real(kit, 6, 54, "(F10.2)", p.tlimit);
    forms::show_int(kit, 9, 54, p.ntime);
  }
  kit.setattr(kit::attr::plain);

  // The limit keeps the loops below inside the times table, and the list inside rows 13 to 19,
  // clear of the message on row 21.
  const auto times_ok = [this](int n) {
    if (n <= fenqal::kMaxTimes) return true;
    forms::refuse(forms, {{11, 12, "MAXIMUM OF 7 TIME VALUES PERMITTED!  press any key..."}}, 11,
                  10, 11, 72);
    return false;
  };
  // FENQAL carries front times up to its bound.
  const auto time_ok = [this](float t) {
    // The message formats the bound from the constant itself, so the two cannot drift apart. The
    // order of the times is not checked here; prepare_for_save sorts them.
    if (t <= fenqal::kMaxTime) return true;
    forms::refuse(forms,
                  {{21, 12,
                    "MAXIMUM TIME VALUE IS " + forms::written("(1PE7.1)", fenqal::kMaxTime) +
                        " DAYS!  press any key..."}},
                  21, 10, 21, 72);
    return false;
  };
  // The list's rows drawn so far in this visit: a later pass labels only the rows it adds.
  int drawn = 0;
  for (;;) {
    if (!forms::real_field(forms, lclr, 6, 54, 63, 10, 2, p.tlimit)) return;
    if (!forms::int_field(forms, lclr, 9, 54, 54, 1, p.ntime, times_ok)) return;
    // The list's window is set up once in a visit, on the first pass with a count above 0. With a
    // count of 0 neither the window nor any time field appears.
    if (p.ntime > 0 && drawn == 0) {
      kit.defwind(301, 11, 28, 11, 53, 0, kit::attr::banner);
      kit::compose_window(
          kit, forms.scrbuf, 301,
          {{0, 1, p.lcapz ? "  Capture Zone Time(s)" : "Contaminant Front Time(s)"}});
    }
    for (int i = drawn + 1; i <= p.ntime; ++i) {
      kit::put(kit, {{12 + i, 32, "Time Value # " + std::to_string(i), kit::attr::form}});
      if (lclr) {
        kit.setattr(kit::attr::form);
        forms::show_real(kit, 12 + i, 48, "(F10.2)", p.times(i));
      }
    }
    // The highest count so far is kept. Going from 5 times to 3 and back to 5 finds rows 4 and 5
    // already labelled, so they are not painted over again.
    drawn = std::max(drawn, p.ntime);
    // Only the first ntime values are asked for. Lowering the count leaves the later entries in
    // p.times untouched.
    for (int i = 1; i <= p.ntime; ++i) {
      if (!forms::real_field(forms, lclr, 12 + i, 48, 57, 10, 2, p.times(i), time_ok)) return;
    }
    if (!forms.change_values()) return;
  }
}

// Edits the start points of the current mode, reverse for capture zones and forward for fronts,
// and leaves the other group alone.
void Editor::start_points() {
  const forms::Extent area{p.xmin, p.xmax, p.ymin, p.ymax};
  Wells& starts = p.lcapz ? p.reverse : p.forward;
  // The screen edits tables of its own size, which hold every point a problem of this editor has.
  forms::StartTable x, y;
  // Every slot is copied, not just those in use, because the whole tables are written back
  // afterwards. A partial copy would overwrite the unused entries with whatever x and y began
  // with.
  for (int k = 1; k <= forms::kMaxStartPoints; ++k) {
    x(k) = starts.xw(k);
    y(k) = starts.yw(k);
  }
  if (p.lcapz) {
    forms::start_points(forms, {forms::Tracking::Reverse, 6}, area, oldprb, {p.nrev, x, y});
  } else {
    forms::start_points(forms, {forms::Tracking::Forward, 5}, area, oldprb, {p.nfwd, x, y});
  }
  // The copy back runs however the screen was left, so edits made before leaving it are kept.
  for (int k = 1; k <= forms::kMaxStartPoints; ++k) {
    starts.xw(k) = x(k);
    starts.yw(k) = y(k);
  }
}

}  // namespace prefnq
