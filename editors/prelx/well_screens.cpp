// The pumping-well and recharge-well screens: one well at a time, each with its change-values
// prompt.
#include <cmath>

#include "editors/prelx/editor.h"

namespace prelx {

namespace {
constexpr int kForm = 105;
constexpr int kBanner = 300;
constexpr int kWellField = 301;
constexpr float kPi = 3.1416f;
constexpr float kTwoPi = 6.2832f;
}  // namespace

// Makes a one-row window and writes the caption from its first column. The callers add the well
// number themselves at window column 22, which is screen column 51 for a window starting at 29.
void Editor::banner(int win, int row, int c1, int c2, const char* text) {
  kit.defwind(win, row, c1, row, c2, 0, kit::attr::banner);
  kit::compose_window(kit, forms.scrbuf, win, {{0, 0, text}});
}

// x and y of a well within the study area (its bounds included).
bool Editor::well_place(bool lclr, float& x, float& y, int y_message_col) {
  // Builds the check for one coordinate. The returned closure outlives this call, so it holds its
  // own copies of the bounds, column and message. A refusal waits for a key, wipes the message row
  // and returns false, so that the field is asked again.
  const auto inside = [this](float lo, float hi, int col, const char* message) {
    return [=, this](float v) {
      if (v >= lo && v <= hi) return true;
      kit.beep();
      kit.cursor();
      kit.setattr(kit::attr::highlight);
      kit::put(kit, {{12, col, message}});
      kit.setattr(kit::attr::form);
      kit.anykey();
      kit.clrrect(12, 6, 12, 70);
      kit.curson();
      return false;
    };
  };
  // False means that the screen is being left, not that a value was refused. The && then skips y,
  // and the calling screen returns at once.
  return forms::real_field(forms, lclr, 8, 50, 59, 10, 0, x,
                           inside(p.xmin, p.xmax, 10,
                                  "ERROR! X-COORDINATE OUTSIDE PROBLEM BOUNDARY  press any key..."),
                           kWellField) &&
         forms::real_field(forms, lclr, 9, 50, 59, 10, 0, y,
                           inside(p.ymin, p.ymax, y_message_col,
                                  "ERROR! Y-COORDINATE OUTSIDE PROBLEM BOUNDARY  press any key..."),
                           kWellField);
}

// Draws the labels once, then goes through the wells, rewriting just the number and the values.
// The fields work on p.pw(k) itself, so leaving midway keeps what was already accepted. With npw
// at 0 the loop does not run and nothing is asked.
void Editor::inpwell() {
  forms.hlpnum = 8;
  const bool lclr = forms.begin_screen(oldprb);
  const bool unconfined = semi() && p.iaqtyp == 2;
  kit.clrw(kForm);
  kit.setattr(kit::attr::highlight);
  kit::put(kit, {{4, 25, "** PUMPING WELL PARAMETERS **"}});
  kit.setattr(kit::attr::form);
  banner(kBanner, 6, 29, 53, " Pumping Well Number ");
  if (metric()) {
    kit::put(kit, {{8, 28, " X - Coordinate (m):"},
                   {9, 28, " Y - Coordinate (m):"},
                   {10, 28, " Discharge (m**3/d):"}});
  } else {
    kit::put(kit, {{8, 28, "X - Coordinate (ft):"},
                   {9, 28, "Y - Coordinate (ft):"},
                   {10, 28, "Discharge (ft**3/d):"}});
  }
  if (semi()) {
    kit::put(kit, {metric() ? kit::Text{11, 29, "   Well Radius (m):"}
                            : kit::Text{11, 29, "  Well Radius (ft):"}});
    if (unconfined) {
      kit::put(kit, {metric() ? kit::Text{12, 11, " Radius of Influence of the Well (m):"}
                              : kit::Text{12, 11, "Radius of Influence of the Well (ft):"}});
    }
  }
  kit::put(kit, {{14, 11, "Delineate Capture Zone for this Well:"},
                 {15, 30, " 1 = Yes, 0 = No"},
                 {17, 11, "         Number of Pathlines Desired:"},
                 {18, 11, "                  (Default = 20)"}});

  const auto flag = [this](int n) {
    if (n <= 1) return true;
    kit.beep();
    return false;
  };
  const auto pathlines = [this](int n) { return forms::pathlines_permitted(forms, n, 19); };
  for (int k = 1; k <= p.npw; ++k) {
    PumpingWell& w = p.pw(k);
    // Wipes the previous well's values only; the labels end left of column 50 and stay for the
    // next well.
    kit.clrrect(8, 50, 17, 59);
    kit.locatew(kBanner, 0, 22);
    kit.printw(kBanner, forms::number_text(k));
    if (lclr) {
      forms::show_real(kit, 8, 50, "(F10.1)", w.xw);
      forms::show_real(kit, 9, 50, "(F10.1)", w.yw);
      forms::show_real(kit, 10, 50, "(F10.1)", w.qw);
      if (semi()) {
        forms::show_real(kit, 11, 50, "(F10.1)", w.rw);
        if (unconfined) forms::show_real(kit, 12, 50, "(F10.1)", w.rinf);
      }
      forms::show_int(kit, 14, 50, w.iczflg);
      forms::show_int(kit, 17, 50, w.npath);
    }
    // Goes over the same well again until the change prompt is answered N, which moves on to the
    // next well. Leaving from a field returns from the whole screen instead.
    for (;;) {
      if (!well_place(lclr, w.xw, w.yw, 10)) return;
      if (!forms::real_field(forms, lclr, 10, 50, 59, 10, 2, w.qw, within(loxvin::kMaxRate),
                             kWellField))
        return;
      if (semi()) {
        if (!forms::real_field(forms, lclr, 11, 50, 59, 10, 1, w.rw, within(loxvin::kMaxLength),
                               kWellField))
          return;
        // A radius under 0.0001, such as 0, becomes 1, while 0.5 stands. This has to come before
        // drawdown_caution, which takes the logarithm of a ratio with this radius on top.
        if (w.rw < 1.0e-4f) w.rw = 1.0f;
      }
      // Asked after the rate and the well radius because both helpers compute from them: R0 needs
      // the rate, the drawdown needs both as well as the radius of influence settled just before.
      if (unconfined) {
        if (!radius_of_influence(lclr, k)) return;
        drawdown_caution(k);
      }
      if (!forms::int_field(forms, lclr, 14, 50, 50, 1, w.iczflg, flag, 1, kWellField)) return;
      // The pathline count is asked only for a flagged well, and 0 then becomes 20. An unflagged
      // well keeps the count it had.
      if (w.iczflg == 1) {
        if (!forms::int_field(forms, lclr, 17, 50, 52, 3, w.npath, pathlines, 1, kWellField))
          return;
        if (w.npath == 0) w.npath = 20;
      }
      // The form is captured before the prompt is drawn and put back after it, so another round or
      // the next well starts from a clean form.
      forms::SavedScreen saved(forms);
      const char answer = forms.chang();
      saved.restore();
      if (answer == 'N') break;
    }
  }
}

// The radius of influence of an unconfined aquifer's well: at most the radius R0 over which
// the areal recharge balances the well's rate, and R0 itself when none is given.
bool Editor::radius_of_influence(bool lclr, int k) {
  PumpingWell& w = p.pw(k);
  // Ignores its argument and reads w.rinf, so it depends on the field having stored the entry
  // before the check runs.
  const auto check = [this, &w](float) {
    // A rate of 100 with recharge 0.0011 gives sqrt(100 / 3.1416 / 0.0011) = 170.11. With no
    // recharge the quotient has no use, and both branches below test the recharge before they use
    // r0.
    const float r0 = std::sqrt(w.qw / kPi / p.wrech);
    // An entry under 0.001 counts as not given. It is replaced by R0 when there is recharge to
    // derive it from, and refused when there is none.
    if (w.rinf < 1.0e-3f) {
      if (p.wrech < 1.0e-8f) {
        kit.beep();
        kit.cursor();
        kit.setattr(kit::attr::highlight);
        kit::put(kit,
                 {{13, 8, "Must input R when zero areal recharge is specified!  press any key"}});
        kit.anykey();
        kit.clrpart(13, 6, 73);
        kit.setattr(kit::attr::form);
        kit.curson();
        return false;
      }
      w.rinf = r0;
      forms::show_real(kit, 12, 50, "(F10.1)", w.rinf);
      return true;
    }
    // Without recharge there is no upper limit from R0, so 300 stands. With it, a radius equal to
    // R0 passes, and 200 against 170.11 is refused.
    if (p.wrech < 1.0e-8f || !(r0 < w.rinf)) return true;
    // The refusal stores R0's whole part and shows the stored value, so that Enter on it is
    // taken.
    w.rinf = std::trunc(r0);
    kit.beep();
    kit.cursor();
    kit.setattr(kit::attr::highlight);
    kit::put(kit, {{13, 7, "R may not be larger than"}});
    kit.locate(13, 32);
    kit.prints(forms::echotxt("(F10.0)", 0, r0, 1) + "! See help screen. Press any key...");
    kit.anykey();
    kit.clrpart(13, 6, 74);
    kit.setattr(kit::attr::form);
    // Cutting off the fraction keeps the stored value within R0: 170.6 gives 170, where rounding
    // to 171 would be refused again. An R0 below 1 is stored as 0, which the next Enter treats as
    // not given and replaces by R0.
    forms::show_real(kit, 12, 50, "(F10.0)", w.rinf);
    kit.curson();
    return false;
  };
  const auto bounded = within(loxvin::kMaxLength);
  // The length bound is tested first, so a value it refuses does not reach check, which can
  // overwrite w.rinf and show its own message.
  return forms::real_field(
      forms, lclr, 12, 50, 59, 10, 1, w.rinf, [&](float v) { return bounded(v) && check(v); },
      kWellField);
}

// The drawdown at the well bore from the unconfined solution with areal recharge: a warning when
// it reaches the aquifer's saturated thickness. The values stand.
void Editor::drawdown_caution(int k) {
  const PumpingWell& w = p.pw(k);
  const float kx = uniform_kx(p);
  // Both are divisors below. Written as negated comparisons, the tests also stop on a NaN.
  if (!(kx > 0.0f) || !(w.rinf > 0.0f)) return;
  // The ratio is squared, so its logarithm is twice that of rw / rinf; this is why c divides by 2
  // pi and not by pi. The extra 1 - r in the first form of h2 is the share of the recharge.
  const float r = (w.rw / w.rinf) * (w.rw / w.rinf);
  const float c = w.qw / (kTwoPi * kx);
  const float h2 = p.wrech > 1.0e-8f ? p.hzero * p.hzero + c * (std::log(r) + 1.0f - r)
                                     : p.hzero * p.hzero + c * std::log(r);
  // A negative h2 has no real root and means the well is dry, so the drawdown is the full
  // thickness. With rate 2000, kx 10, hzero 10, rw 0.5, rinf 300 and no recharge, c is 31.83, the
  // logarithm -12.79 and h2 about -307.
  const float s = h2 > 0.0f ? p.hzero - std::sqrt(h2) : p.hzero;
  // The drawdown cannot exceed hzero, so a test for more than the full thickness would not fire;
  // 99 percent of it is the trigger.
  if (!(s > 0.99f * p.hzero)) return;
  kit.beep();
  kit.cursor();
  forms::SavedScreen saved(forms);
  kit.setattr(kit::attr::highlight);
  kit::put(kit,
           {{11, 9, "WARNING! Approximate drawdown at well bore > aquifer thickness!"},
            {12, 5, "Double check that you entered a reasonable pumping rate. Press any key"}});
  kit.anykey();
  kit.curson();
  kit.setattr(kit::attr::form);
  saved.restore();
}

// Works like inpwell, one well at a time on p.rw(k), but asks for no capture zone or radius of
// influence.
void Editor::inrwell() {
  forms.hlpnum = 8;
  const bool lclr = forms.begin_screen(oldprb);
  kit.clrw(kForm);
  kit.setattr(kit::attr::highlight);
  kit::put(kit, {{4, 24, "** RECHARGE WELL PARAMETERS **"}});
  kit.setattr(kit::attr::form);
  banner(kBanner, 6, 29, 53, " Recharge Well Number ");
  if (metric()) {
    kit::put(kit, {{8, 28, " X - Coordinate (m):"},
                   {9, 28, " Y - Coordinate (m):"},
                   {10, 29, " Recharge (m**3/d):"}});
  } else {
    kit::put(kit, {{8, 28, "X - Coordinate (ft):"},
                   {9, 28, "Y - Coordinate (ft):"},
                   {10, 29, "Recharge (ft**3/d):"}});
  }
  // The same condition guards the label here, the stored value and the field below; they must
  // agree, or a value would stand without its label.
  if (isol <= 1) {
    kit::put(kit, {metric() ? kit::Text{11, 30, "  Well Radius (m):"}
                            : kit::Text{11, 30, " Well Radius (ft):"}});
  }
  for (int k = 1; k <= p.nrw; ++k) {
    RechargeWell& w = p.rw(k);
    kit.locatew(kBanner, 0, 22);
    kit.printw(kBanner, forms::number_text(k));
    kit.clrrect(8, 50, 11, 59);
    if (lclr) {
      forms::show_real(kit, 8, 50, "(F10.1)", w.xw);
      forms::show_real(kit, 9, 50, "(F10.1)", w.yw);
      forms::show_real(kit, 10, 50, "(F10.1)", w.qw);
      if (isol <= 1) forms::show_real(kit, 11, 50, "(F10.1)", w.rw);
    }
    for (;;) {
      if (!well_place(lclr, w.xw, w.yw, 7)) return;
      if (!forms::real_field(forms, lclr, 10, 50, 59, 10, 1, w.qw, within(loxvin::kMaxRate),
                             kWellField))
        return;
      if (isol <= 1) {
        if (!forms::real_field(forms, lclr, 11, 50, 59, 10, 1, w.rw, within(loxvin::kMaxLength),
                               kWellField))
          return;
        // The same replacement as for pumping wells: a radius of 0 is stored as 1.
        if (w.rw < 1.0e-4f) w.rw = 1.0f;
      }
      forms::SavedScreen saved(forms);
      const char answer = forms.chang();
      saved.restore();
      if (answer == 'N') break;
    }
  }
}

}  // namespace prelx
