// The well counts and aquifer parameters, the times and boundary with the strip-aquifer
// picture, and the material zones of a zoned aquifer.
#include "editors/prelx/editor.h"

namespace prelx {

namespace {
// Window cleared by both form screens before they draw; the strip picture clears the whole screen
// instead.
constexpr int kForm = 105;

const auto kAny = [](int) { return true; };
}  // namespace

// Draws the labels, shows the stored values when lclr is set, then reads the fields until the user
// wants no more changes. Labels, shown values and input fields are tied together by row numbers
// alone, here and in aquifer_fields, so moving a row means changing all three. Leaving any field
// by navigation ends the screen at once, and what earlier fields took stays in the problem.
void Editor::lxmen3() {
  const bool lclr = forms.begin_screen(oldprb);
  // With iuaqfr zero this screen asks for the well counts alone; the aquifer rows are neither
  // labelled, shown nor read.
  const bool uniform = p.iuaqfr != 0;
  kit.clrw(kForm);
  kit.setattr(kit::attr::highlight);
  kit::put(kit, {{5, 16, " ** NUMBER OF WELLS AND AQUIFER PARAMETERS **"}});
  kit.setattr(kit::attr::form);
  kit::put(kit, {{8, 12, " Number of Pumping Wells in study area:"}});
  if (p.iaqtyp != 2) {
    kit::put(kit, {{10, 12, "Number of Recharge Wells in study area:"}});
  } else {
    // Opening the screen for an unconfined aquifer is enough to drop the recharge wells. The count
    // is zeroed before the values are shown, so row 10 displays 0, and the loop below skips its
    // field.
    p.nrw = 0;
    kit::put(kit, {{10, 6, "<Recharge Wells not permitted for unconfined aquifer case>"}});
  }
  if (uniform) {
    kit::put(kit, {metric() ? kit::Text{12, 12, "               Transmissivity (m**2/d):"}
                            : kit::Text{12, 12, "              Transmissivity (ft**2/d):"}});
    // Row 13 serves two quantities: the thickness of zone 1, or for iaqtyp 2 the saturated
    // thickness held in hzero. The value shown and the field read below make the same choice.
    if (p.iaqtyp < 2) {
      kit::put(kit, {metric() ? kit::Text{13, 12, "                 Aquifer Thickness (m):"}
                              : kit::Text{13, 12, "                Aquifer Thickness (ft):"}});
    } else {
      kit::put(kit,
               {metric() ? kit::Text{13, 5, "     Saturated Thickness Prior to Pumping (m):"}
                         : kit::Text{13, 5, "    Saturated Thickness Prior to Pumping (ft):"}});
    }
    kit::put(kit, {{14, 12, "      Aquifer Porosity (dimensionless):"}});
    if (semi()) {
      kit::put(kit, {{15, 12, "    Hydraulic Gradient (dimensionless):"},
                     {16, 12, "       Angle of Ambient Flow (degrees):"}});
      // Rows 17 and 18 are shared by aquifer type: type 1 uses both for the confining layer, type
      // 2 uses row 17 for areal recharge, and type 0 leaves them blank.
      if (p.iaqtyp == 1) {
        kit::put(kit,
                 {metric() ? kit::Text{17, 5, " Confining Layer Hydraulic Conductivity (m/d):"}
                           : kit::Text{17, 5, "Confining Layer Hydraulic Conductivity (ft/d):"},
                  metric() ? kit::Text{18, 9, "            Confining Layer Thickness (m):"}
                           : kit::Text{18, 9, "           Confining Layer Thickness (ft):"}});
      } else if (p.iaqtyp == 2) {
        kit::put(kit, {metric() ? kit::Text{17, 9, "                Areal Recharge Rate (m/d):"}
                                : kit::Text{17, 9, "               Areal Recharge Rate (ft/d):"}});
      }
    }
  }
  if (lclr) {
    forms::show_int(kit, 8, 52, p.npw);
    forms::show_int(kit, 10, 52, p.nrw);
    if (uniform) {
      forms::show_real(kit, 12, 52, "(F10.1)", p.transm);
      forms::show_real(kit, 13, 52, "(F10.1)", p.iaqtyp == 2 ? p.hzero : p.thick(1));
      forms::show_real(kit, 14, 52, "(F10.2)", p.poros(1));
      if (semi()) {
        forms::show_real(kit, 15, 52, "(F10.6)", p.gradt);
        forms::show_real(kit, 16, 52, "(F10.2)", p.angle);
        if (p.iaqtyp == 1) {
          forms::show_real(kit, 17, 52, "(F10.6)", p.kprim);
          forms::show_real(kit, 18, 52, "(F10.2)", p.bprim);
        } else if (p.iaqtyp == 2) {
          forms::show_real(kit, 17, 52, "(F10.6)", p.wrech);
        }
      }
    }
  }

  // The limit is written out in the message as well, so a change to kMaxPumping needs the text
  // changed with it. The rectangle handed to refuse ends at row 9, which is why the key prompt on
  // row 11 is cleared separately.
  const auto pumping = [this](int n) {
    if (n <= kMaxPumping) return true;
    forms::refuse(forms,
                  {{8, 56, "<= must be less"}, {9, 56, "   than 51"}, {11, 56, "<press any key>"}},
                  8, 56, 9, 72);
    forms.clear(11, 56, 11, 72);
    return false;
  };
  // Works like the pumping check, but the key prompt starts at column 40, left of the rectangle
  // handed to refuse, so row 11 is cleared from there.
  const auto recharge = [this](int n) {
    if (n <= kMaxRecharge) return true;
    forms::refuse(
        forms, {{10, 56, "<= must be less"}, {11, 56, "   than 21"}, {11, 40, "<press any key>"}},
        10, 56, 11, 72);
    forms.clear(11, 40, 11, 72);
    return false;
  };
  for (;;) {
    // Set again on each pass, because aquifer_fields leaves the help number at 5 and a repeat
    // starts back at the well counts.
    forms.hlpnum = 4;
    if (!forms::int_field(forms, lclr, 8, 52, 54, 3, p.npw, pumping, 1)) return;
    if (p.iaqtyp != 2 && !forms::int_field(forms, lclr, 10, 52, 54, 3, p.nrw, recharge, 1)) return;
    if (uniform && !aquifer_fields(lclr)) return;
    if (!forms.change_values()) return;
  }
}

// Reads the uniform aquifer's fields on the rows lxmen3 has labelled. False means a field was left
// by navigation, and lxmen3 then leaves too; the cautions about gradient and recharge do not
// affect the result.
bool Editor::aquifer_fields(bool lclr) {
  forms.hlpnum = 5;
  // The arguments run maximum first, then minimum. A zero passes the minimum test, so the lower
  // bound alone does not force a value to be entered.
  const auto thickness = within(loxvin::kMaxLength, loxvin::kMinLength);
  if (!forms::real_field(forms, lclr, 12, 52, 61, 10, 2, p.transm,
                         within(loxvin::kMaxTransmissivity, loxvin::kMinTransmissivity))) {
    return false;
  }
  if (p.iaqtyp == 2) {
    if (!forms::real_field(forms, lclr, 13, 52, 61, 10, 2, p.hzero, thickness)) return false;
    // Zone 1's thickness follows the saturated thickness once that is accepted: 50 typed for hzero
    // makes thick(1) 50 as well.
    p.thick(1) = p.hzero;
  } else if (!forms::real_field(forms, lclr, 13, 52, 61, 10, 2, p.thick(1), thickness)) {
    return false;
  }
  if (!forms::real_field(forms, lclr, 14, 52, 61, 10, 2, p.poros(1), [this](float v) {
        return forms::porosity_ok(forms, v, 18, kit::attr::form);
      })) {
    return false;
  }
  // A numerical problem has no gradient, angle, confining layer or recharge rows on this screen,
  // so its fields end with the porosity.
  if (!semi()) return true;
  if (!forms::real_field(forms, lclr, 15, 52, 61, 10, 1, p.gradt)) return false;
  // A caution, not a refusal: the value is kept and input moves on to the angle. 0.1 itself
  // triggers it, 0.05 does not.
  if (p.gradt >= 0.1f) {
    kit.beep();
    kit.cursor();
    kit.setattr(kit::attr::highlight);
    kit::put(kit, {{19, 9, "CAUTION: gradient is generally less than 0.1! press any key"}});
    kit.anykey();
    kit.clrrect(19, 9, 19, 73);
    kit.curson();
    kit.setattr(kit::attr::form);
  }
  if (!forms::real_field(forms, lclr, 16, 52, 61, 10, 0, p.angle)) return false;
  if (p.iaqtyp == 1) {
    // The thickness field is reached when the conductivity was accepted; leaving either one by
    // navigation gives false.
    return forms::real_field(forms, lclr, 17, 52, 61, 10, 2, p.kprim) &&
           forms::real_field(forms, lclr, 18, 52, 61, 10, 2, p.bprim, thickness);
  }
  if (p.iaqtyp == 2) {
    if (!forms::real_field(forms, lclr, 17, 52, 61, 10, 1, p.wrech)) return false;
    // Also just a caution, and here the limit itself passes: 0.015 is silent, 0.02 shows the note
    // and is still kept.
    if (p.wrech > 0.015f) {
      kit.beep();
      kit.setattr(kit::attr::highlight);
      kit::put(kit, {{17, 62, "<=very large;"},
                     {18, 62, "  check value"},
                     {19, 8, "Note that recharge must be in ft/d or m/d! Press any key..."}});
      kit.anykey();
      kit.setattr(kit::attr::form);
      kit.clrrect(17, 62, 18, 74);
      kit.clrrect(19, 6, 19, 74);
    }
  }
  return true;
}

// Reads the two times and, for the semi-analytical solution (isol 1), the boundary. The type shown
// on row 10 is not stored in the problem: it is worked out from ibound and ibcode on entry, and
// boundary() turns the answer back into those two.
void Editor::lxmen4() {
  forms.hlpnum = 7;
  const bool lclr = forms.begin_screen(oldprb);
  kit.clrw(kForm);
  kit.setattr(kit::attr::highlight);
  kit::put(kit, {{4, 22, "** TIME AND BOUNDARY PARAMETERS **"}});
  kit.setattr(kit::attr::form);
  kit::put(kit, {{6, 16, "   Time Limit for Simulation (days): "},
                 {8, 16, "Time Value for Capture Zones (days):"}});
  if (isol == 1) {
    kit::put(kit, {{10, 16, "      Input Boundary Condition Type:"},
                   {11, 16, "             0 = no boundary     "},
                   {12, 16, "             1 = one stream boundary "},
                   {13, 16, "             2 = one barrier boundary"},
                   {14, 16, "             3 = strip aquifer"}});
    if (p.iaqtyp > 0) {
      kit.setattr(kit::attr::highlight);
      kit::put(kit,
               {{14, 47, "<= not available for semi-"}, {15, 47, "and unconfined aquifer cases"}});
      kit.setattr(kit::attr::form);
    }
  }
  // The sign of ibound tells stream from barrier and its size gives the side: -3 is a stream on
  // the left, type 1, and 3 a barrier there, type 2. The strip test comes last, so an ibcode of 1
  // to 8 wins over any ibound. With neither set the type stays 0.
  int type = 0;
  if (p.ibound >= -4 && p.ibound <= -1) type = 1;
  if (p.ibound >= 1 && p.ibound <= 4) type = 2;
  if (p.ibcode >= 1 && p.ibcode <= 8) type = 3;
  if (lclr) {
    forms::show_real(kit, 6, 54, "(F10.2)", p.tmax);
    forms::show_real(kit, 8, 54, "(F10.2)", p.tcz);
    if (isol == 1) forms::show_int(kit, 10, 54, type);
  }

  // Refuses a strip for any aquifer type above 0, in step with the note drawn beside that choice.
  const auto boundary_type = [this](int n) {
    if (n <= 3 && !(n == 3 && p.iaqtyp > 0)) return true;
    kit.beep();
    return false;
  };
  for (;;) {
    if (!forms::real_field(forms, lclr, 6, 54, 63, 10, 2, p.tmax)) return;
    if (!forms::real_field(forms, lclr, 8, 54, 63, 10, 1, p.tcz)) return;
    if (isol == 1) {
      if (!forms::int_field(forms, lclr, 10, 54, 54, 1, type, boundary_type, 1)) return;
      if (!boundary(lclr, type)) return;
    }
    if (!forms.change_values()) return;
  }
}

// The boundary of the chosen type: none, a stream or barrier on one side, or a strip aquifer.
bool Editor::boundary(bool lclr, int type) {
  // Each type clears the fields of the others, so that ibound and ibcode do not both describe a
  // boundary.
  if (type == 0) {
    p.ibound = 0;
    p.ibcode = 0;
    p.stripw = 0;
    return true;
  }
  if (type == 3) {
    p.ibound = 0;
    strip();
    // strip() returns nothing, so the navigation state tells whether an option was accepted or the
    // picture was left.
    if (forms.left()) return false;
    // Options 5 to 8 are the vertical strips. The note appears when ihcalc is 1, and the choice
    // stands after the key press.
    if (p.ibcode > 4 && p.ihcalc == 1) {
      kit.beep();
      kit.cursor();
      kit.setattr(kit::attr::highlight);
      kit::put(kit, {{16, 8, "NOTE: Heads may not be plotted using using the VUMO module"},
                     {17, 8, "      for vertical strip aquifers.  Heads are written to SURF.DAT"},
                     {18, 8, "      plotting file.     <press any key... >"}});
      kit.anykey();
      kit.setattr(kit::attr::form);
      kit.clrrect(16, 8, 18, 74);
      kit.curson();
    }
    return true;
  }
  // A leftover ibcode of 1 to 8 would make lxmen4 show this problem as a strip aquifer the next
  // time it opens.
  p.ibcode = 0;
  p.stripw = 0;
  kit::put(kit, {{16, 16, "            Input Boundary Location:"},
                 {17, 16, "            1 = bottom"},
                 {18, 16, "            2 = top "},
                 {17, 42, "3 = left"},
                 {18, 42, "4 = right"}});
  // The side is edited as a plain number from 1 to 4 and the sign is put back at the end: side 2
  // becomes -2 for a stream, 2 for a barrier. Switching between stream and barrier therefore
  // offers the same side again, and leaving the field by navigation keeps the old ibound. With no
  // earlier boundary the number starts at 0, which side() refuses.
  int location = p.ibound < 0 ? -p.ibound : p.ibound;
  if (lclr) forms::show_int(kit, 16, 54, location);
  const auto side = [this](int n) {
    if (n >= 1 && n <= 4) return true;
    kit.beep();
    return false;
  };
  if (!forms::int_field(forms, lclr, 16, 54, 54, 1, location, side, 2)) return false;
  p.ibound = type == 1 ? -location : location;
  return true;
}

// Covers the form with a picture of the eight strips and reads the option into ibcode. The form
// underneath is held in saved and must be restored on both ways out, since lxmen4 goes on using
// its rows.
void Editor::strip() {
  forms::SavedScreen saved(forms);
  kit.cursor();
  const bool lclr = forms.begin_screen(oldprb);
  kit.setattr(kit::attr::emphasis);
  kit.clr();
  const std::string barrier(27, '+'), stream(27, '-');
  const auto line = [this](int row, int col, int attr, const std::string& text) {
    kit.setattr(attr);
    kit.locate(row, col);
    kit.prints(text);
  };
  // Options 1 to 4 are pairs of horizontal lines: 1 has two barriers, 2 two streams, 3 a barrier
  // above a stream, 4 a stream above a barrier.
  for (int row : {2, 4, 12, 19}) line(row, 5, kit::attr::emphasis, barrier);
  for (int row : {7, 9, 14, 17}) line(row, 5, kit::attr::emphasis, stream);
  // Options 5 to 8 are pairs of columns, where a stream is drawn with | instead of the dash in the
  // key: 5 has two barriers, 6 two streams, 7 a barrier left of a stream, 8 the reverse.
  for (int row = 2; row <= 9; ++row)
    line(row, 40, kit::attr::emphasis, "+       +         +       |");
  for (int row = 12; row <= 19; ++row)
    line(row, 40, kit::attr::emphasis, "|       |         |       +");
  line(5, 5, kit::attr::heading, "            (1)            ");
  line(10, 5, kit::attr::heading, "            (2)            ");
  line(15, 5, kit::attr::heading, "            (3)            ");
  line(20, 5, kit::attr::heading, "            (4)            ");
  line(10, 40, kit::attr::heading, "   (5)               (7)   ");
  line(20, 40, kit::attr::heading, "   (6)               (8)   ");
  line(22, 7, kit::attr::error, "KEY");
  line(23, 4, kit::attr::error, "Stream  => ");
  line(24, 4, kit::attr::error, "Barrier => ");
  line(23, 15, kit::attr::emphasis, "-------------");
  line(24, 15, kit::attr::emphasis, "+++++++++++++");
  line(24, 34, kit::attr::emphasis, "Enter strip aquifer option [1-8]:");
  if (lclr) forms::show_int(kit, 24, 68, p.ibcode);
  const auto option = [this](int n) {
    // The range has to be tested first: strip_refusal gives an empty reason for a number outside 1
    // to 8, which would read as acceptance.
    if (n < 1 || n > 8) {
      kit.beep();
      return false;
    }
    // The width depends on the option: 3 measures the study area's y side, 6 its x side. One
    // option can thus be refused as too wide while another is taken.
    const std::string why = strip_refusal(n);
    if (why.empty()) return true;
    // The engine's reason beside the legend, cleared again in the picture's attribute.
    kit.beep();
    kit.cursor();
    kit::put(kit, {{22, 34, why + "!", kit::attr::error},
                   {23, 34, "press any key to continue...", kit::attr::error}});
    kit.anykey();
    kit.setattr(kit::attr::emphasis);
    kit.clrrect(22, 34, 23, 79);
    kit.curson();
    return false;
  };
  const bool taken = forms::int_field(forms, lclr, 24, 68, 68, 1, p.ibcode, option, 0);
  if (taken) kit.curson();
  saved.restore();
}

}  // namespace prelx
