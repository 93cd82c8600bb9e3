// The data-entry screens of general data, and per well the aquifer and boundary screens.
#include <string>

#include "editors/pretb/editor.h"
#include "forms/editor.h"

namespace pretb {

// General data: title, units, number of wells, study area, step length, head calculation.
void Editor::tbmen0() {
  // The form is painted once, then the fields are asked in a loop until change_values returns
  // false. A field that returns false leaves the screen immediately and nothing is rolled back: p
  // keeps what the earlier fields stored.
  forms.hlpnum = 1;
  const bool lclr = forms.begin_screen(oldprb);
  // Used for the units and the head switch. The well screens treat iunits == 0 as metric and every
  // other value as feet, and run() opens the head-plot screen only when ihcalc is 1.
  const auto any = [](int) { return true; };
  // Puts back a label that the well-count refusal destroys: its message runs from column 8 to 63
  // of row 12 and the wipe reaches column 72, while this label starts at column 59 of that row.
  const auto plotting_heads = [this] { kit::put(kit, 12, 59, "plotting heads!"); };
  kit.setattr(kit::attr::plain);
  kit.clr();
  forms::compose(forms, forms::kFormWindow,
                 {{4, 14, "Run Title:"},
                  {6, 18, "Units to use for Current Problem:"},
                  {7, 26, "0 = meters and days"},
                  {8, 26, "1 = feet and days"},
                  {10, 25, "Number of Wells for which"},
                  {11, 25, "Capture-Zones are desired:"},
                  {11, 56, "<= Should be 1 if"},
                  {12, 59, "plotting heads!"},
                  {13, 30, "Minimum X-Coordinate:"},
                  {14, 30, "Maximum X-Coordinate:"},
                  {15, 30, "Minimum Y-Coordinate:"},
                  {16, 30, "Maximum Y-Coordinate:"},
                  {18, 23, "Maximum Spatial Step Length:"},
                  {20, 16, "Perform Hydraulic Head Calculation:"},
                  {21, 30, "(1 = yes, 0 = no)"}});
  kit.setattr(kit::attr::highlight);
  kit::put(kit, {{2, 35, "-- TUBRA --"}});
  kit.setattr(kit::attr::emphasis);
  kit::put(kit, {{24, 5, "<Enter> = select value   <Esc> = options menu   <F1> = DOS shell"}});
  kit.setattr(kit::attr::form);
  if (lclr) {
    kit::put(kit, 4, 25, p.runttl);
    forms::show_int(kit, 6, 53, p.iunits);
    forms::show_int(kit, 11, 53, p.nwells);
    forms::show_real(kit, 13, 53, "(F10.1)", p.xmin);
    forms::show_real(kit, 14, 53, "(F10.1)", p.xmax);
    forms::show_real(kit, 15, 53, "(F10.1)", p.ymin);
    forms::show_real(kit, 16, 53, "(F10.1)", p.ymax);
    forms::show_real(kit, 18, 53, "(F10.1)", p.dlmax);
    forms::show_int(kit, 20, 53, p.ihcalc);
  }

  // Handles two rows at once, row and row + 1, so pair(13, ...) covers both x limits and pair(15,
  // ...) both y limits. The message goes to row 17, which the form leaves free.
  const auto pair = [&](int row, float& lo, float& hi, const char* message) {
    return forms::ordered_fields(forms, lclr, row, 53, 62, lo, hi, {17, 15, message}, 70);
  };

  for (;;) {
    // The title field takes all 50 characters of the title.
    if (!forms.wincrd(4, 25, 4, 74, forms::kFieldWindow, kTitleLength, 1)) return;
    if (!forms::int_field(forms, lclr, 6, 53, 53, 1, p.iunits, any)) return;
    // Only the upper limit is checked. A count of 0 is accepted here, and run() raises it to 1
    // when the user moves forward. The 50 in the message is literal text and has to follow
    // kMaxWells.
    const bool wells_ok = forms::int_field(forms, lclr, 11, 53, 55, 3, p.nwells, [&](int n) {
      if (n <= kMaxWells) return true;
      forms::refuse(forms, {{12, 8, "Maximum of 50 pumping wells permitted!  press any key..."}},
                    12, 8, 12, 72);
      plotting_heads();
      return false;
    });
    if (!wells_ok) return;
    if (!pair(13, p.xmin, p.xmax, "ERROR! XMAX MUST BE GREATER THAN XMIN  press any key")) return;
    if (!pair(15, p.ymin, p.ymax, "ERROR! YMAX MUST BE GREATER THAN YMIN  press any key")) return;
    if (!forms::real_field(forms, lclr, 18, 53, 62, 10, 1, p.dlmax)) return;
    // A step of practically zero, as left by an empty field, is replaced by a hundredth of the
    // study area's width: 0 to 1000 gives 10. This has to come after the x limits are entered,
    // since it is computed from them.
    if (p.dlmax <= 1.0e-10f) p.dlmax = forms::default_step(p.xmin, p.xmax);
    if (!forms::int_field(forms, lclr, 20, 53, 53, 1, p.ihcalc, any)) return;
    if (!forms.change_values()) return;
  }
}

// Location and aquifer properties of well k.
void Editor::tbmen1(int k) {
  // Works on entry k of the well tables, with k counted from 1 by run(). The study area from
  // tbmen0 must already be set, because the well position is checked against it.
  forms.hlpnum = 2;
  const bool lclr = forms.begin_screen(oldprb);
  const bool metric = p.iunits == 0;
  kit.clrw(forms::kFormWindow);
  kit.setattr(kit::attr::form);
  kit::put(kit, {{5, 15, "AQUIFER PROPERTIES AND LOCATION FOR WELL #"}});
  kit.setattr(kit::attr::highlight);
  kit::put(kit, 5, 58, forms::number_text(k));
  kit.setattr(kit::attr::form);
  if (metric) {
    kit::put(kit, {{11, 30, "X Coordinate (m):"},
                   {12, 30, "Y Coordinate (m):"},
                   {13, 18, "Well Discharge Rate (m**3/d):"},
                   {14, 23, "Transmissivity (m**2/d):"},
                   {18, 25, "Aquifer Thickness (m):"}});
  } else {
    kit::put(kit, {{11, 29, "X Coordinate (ft):"},
                   {12, 29, "Y Coordinate (ft):"},
                   {13, 17, "Well Discharge Rate (ft**3/d):"},
                   {14, 22, "Transmissivity (ft**2/d):"},
                   {18, 24, "Aquifer Thickness (ft):"}});
  }
  kit::put(kit, {{15, 12, "Hydraulic Gradient (dimensionless):"},
                 {16, 15, "Angle of Ambient Flow (degrees):"},
                 {17, 14, "Aquifer Porosity (dimensionless):"}});
  if (lclr) {
    forms::show_real(kit, 11, 48, "(F10.1)", p.xw(k));
    forms::show_real(kit, 12, 48, "(F10.1)", p.yw(k));
    forms::show_real(kit, 13, 48, "(F10.1)", p.qw(k));
    forms::show_real(kit, 14, 48, "(F10.1)", p.transm(k));
    // Gradients are small numbers, hence six decimals: 0.005 is shown as 0.005000.
    forms::show_real(kit, 15, 48, "(F10.6)", p.gradt(k));
    forms::show_real(kit, 16, 48, "(F10.2)", p.angle(k));
    // The last argument matches the porosity field below, which is 5 columns wide (48 to 52) where
    // the others have 10.
    forms::show_real(kit, 17, 48, "(F10.2)", p.poros(k), 5);
    forms::show_real(kit, 18, 48, "(F10.2)", p.thick(k));
  }

  // A position beyond what TUBRA carries is refused before the study area is asked.
  const auto inside = [this](float lo, float hi, const char* axis, const char* message) {
    // The limits are copied into the returned check, which therefore outlives this call. axis and
    // message are copied only as pointers, so callers must pass text that lives on, such as string
    // literals. Both limits count as inside: with 0 to 1000, a well at 1000 is accepted and one at
    // 1000.5 is refused.
    return [=, this](float v) {
      const std::string why =
          rec::magnitude_refusal(v, tubra::kMaxPosition, std::string(axis) + "-COORDINATE OF WELL");
      if (why.empty() && v >= lo && v <= hi) return true;
      // A magnitude refusal takes precedence over the study-area message. It gets its "ERROR!" and
      // key prompt added here, whereas the messages passed in already contain theirs.
      const std::string text = why.empty() ? message : "ERROR! " + why + " press any key";
      forms::refuse(forms, {{20, 8, text}}, 20, 7, 20, 74);
      return false;
    };
  };
  const auto porosity = [this](float v) { return forms::porosity_ok(forms, v); };

  for (;;) {
    if (!forms::real_field(
            forms, lclr, 11, 48, 57, 10, 0, p.xw(k),
            inside(p.xmin, p.xmax, "X",
                   "ERROR! X-COORDINATE OF WELL OUTSIDE PROBLEM BOUNDARY press any key"))) {
      return;
    }
    if (!forms::real_field(
            forms, lclr, 12, 48, 57, 10, 0, p.yw(k),
            inside(p.ymin, p.ymax, "Y",
                   "ERROR! Y-COORDINATE OF WELL OUTSIDE PROBLEM BOUNDARY press any key"))) {
      return;
    }
    if (!forms::real_field(forms, lclr, 13, 48, 57, 10, 2, p.qw(k))) return;
    if (!forms::real_field(forms, lclr, 14, 48, 57, 10, 2, p.transm(k))) return;
    if (!forms::real_field(forms, lclr, 15, 48, 57, 10, 1, p.gradt(k))) return;
    // A caution, not a refusal: it runs after the field has accepted the value, so a gradient of
    // 0.1 or more stays in p and the next field is asked.
    if (p.gradt(k) >= 0.1f) forms::gradient_caution(kit);
    if (!forms::real_field(forms, lclr, 16, 48, 57, 10, 0, p.angle(k))) return;
    if (!forms::real_field(forms, lclr, 17, 48, 52, 5, 2, p.poros(k), porosity)) return;
    if (!forms::real_field(forms, lclr, 18, 48, 57, 10, 2, p.thick(k))) return;
    if (!forms.change_values()) return;
  }
}

// Boundary of well k: none, a stream or a barrier, with its distance and orientation.
void Editor::tbmen2(int k) {
  // The boundary type decides which fields exist, so the distance and orientation labels are
  // painted inside the loop, not with the rest of the form. Types 1 and 2 are asked the same
  // questions here; problem_text later applies the barrier rule to the well's zone type.
  forms.hlpnum = 3;
  const bool lclr = forms.begin_screen(oldprb);
  const auto any = [](int) { return true; };
  kit.cursor();
  kit.clrw(forms::kFormWindow);
  kit.setattr(kit::attr::highlight);
  kit::put(kit, {{4, 20, "BOUNDARY CONDITION INPUT FOR WELL #"}});
  kit::put(kit, 4, 56, forms::number_text(k));
  kit.setattr(kit::attr::form);
  kit::put(kit, {{7, 34, "Boundary Type:"},
                 {9, 24, "0 = no boundary"},
                 {10, 24, "1 = stream boundary"},
                 {11, 24, "2 = barrier boundary"}});
  if (lclr) forms::show_int(kit, 7, 50, p.ibtype(k));
  kit.curson();

  for (;;) {
    if (!forms::int_field(forms, lclr, 7, 50, 50, 1, p.ibtype(k), any)) return;
    if (p.ibtype(k) == 0) {
      // Zeroed so that no stale boundary data is saved. If a first pass gave a stream at distance
      // 100 and the user then changes the type to 0, the record is written with 0.00 for both
      // values.
      p.dist(k) = 0.0f;
      p.orient(k) = 0.0f;
      // The distance fields of an earlier pass do not belong to a well without boundary.
      forms.clear(13, 17, 17, 70);
    } else {
      // Painted again on each pass with a boundary, because a pass with type 0 wipes rows 13 to
      // 17.
      kit::put(kit, {{13, 20, "Perpendicular Distance from"},
                     p.iunits == 0 ? kit::Text{14, 27, "Well to Boundary (m):"}
                                   : kit::Text{14, 26, "Well to Boundary (ft):"},
                     {16, 17, "Boundary Orientation (degrees):"},
                     {17, 19, "default=0.0 => North-South"}});
      // Reads p afresh on each pass, so after a change from 0 back to 1 the fields show the zeros
      // stored above, not the earlier distance.
      if (lclr) {
        forms::show_real(kit, 14, 50, "(F10.2)", p.dist(k));
        forms::show_real(kit, 16, 50, "(F10.2)", p.orient(k));
      }
      if (!forms::real_field(forms, lclr, 14, 50, 59, 10, 2, p.dist(k))) return;
      if (!forms::real_field(forms, lclr, 16, 50, 59, 10, 0, p.orient(k))) return;
    }
    if (!forms.change_values()) return;
  }
}

}  // namespace pretb
