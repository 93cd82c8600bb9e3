// The material zones of a zoned aquifer: their number, then per zone its rectangle and its
// properties, each with its own change-values prompt.
#include "editors/prelx/editor.h"

namespace prelx {

namespace {
// Window numbers: clrw wipes the form through 105, the zone banner is printed in 300, and the zone
// value fields are opened with 301.
constexpr int kForm = 105;
constexpr int kBanner = 300;
constexpr int kZoneField = 301;

}  // namespace

// The count is settled first because it bounds the zone loop. A false from a field, zone_geometry
// or zone_properties ends the whole screen at once: later zones are not visited, and values
// already entered stay in p.
void Editor::zonred() {
  forms.hlpnum = 6;
  const bool lclr = forms.begin_screen(oldprb);
  const auto zones = [this](int n) {
    // The limit is written out in the message text, so that text and kMaxZones have to change
    // together.
    if (n > kMaxZones) {
      kit.beep();
      kit.setattr(kit::attr::highlight);
      kit::put(kit, {{7, 54, "<= maximum allowable"}, {8, 54, "   zones = 200"}});
      kit.setattr(kit::attr::form);
      return false;
    }
    // A zoned aquifer needs at least one zone: the engine takes its properties from zone 1.
    if (n < 1) {
      kit.beep();
      return false;
    }
    return true;
  };
  for (;;) {
    kit.clrw(kForm);
    kit.setattr(kit::attr::highlight);
    kit::put(kit, {{4, 14, "   ** MATERIAL ZONE GEOMETRIES AND PROPERTIES **"}});
    kit.setattr(kit::attr::form);
    kit::put(kit, {{7, 22, "Number of material zones:"}});
    if (lclr) forms::show_int(kit, 7, 49, p.nzones);
    if (!forms::int_field(forms, lclr, 7, 49, 53, 5, p.nzones, zones, 2)) return;
    const char answer = forms.chang();
    // Done before the answer is tested, so rows 18 to 22 are clear either way. Anything but N
    // repaints the form and asks for the count again.
    kit.clrrect(18, 5, 22, 68);
    if (answer == 'N') break;
  }
  // Reaches column 73 because "<= maximum allowable" starts at column 54 and is 20 characters
  // long.
  kit.clrrect(6, 5, 22, 73);
  banner(kBanner, 8, 14, 67, " For the Rectangle Representing Zone Number    of");
  kit.locatew(kBanner, 0, 50);
  kit.printw(kBanner, forms::number_text(p.nzones));
  // The total is printed once, after "of"; the loop rewrites only the zone number in the gap
  // before it. k only grows, so a shorter number never has to cover a longer one.
  for (int k = 1; k <= p.nzones; ++k) {
    kit.clrrect(9, 5, 22, 68);
    kit.locatew(kBanner, 0, 44);
    kit.printw(kBanner, forms::number_text(k));
    do {
      if (!zone_geometry(lclr, k)) return;
    } while (forms.change_values(true));
    do {
      if (!zone_properties(lclr, k)) return;
    } while (forms.change_values(true));
  }
}

// The units change only the labels; no value is converted here.
bool Editor::zone_geometry(bool lclr, int k) {
  kit.clrrect(9, 5, 22, 68);
  kit.setattr(kit::attr::form);
  if (metric()) {
    kit::put(kit, {{11, 11, "    Minimum x-coordinate of the rectangle (m):"},
                   {13, 11, "    Maximum x-coordinate of the rectangle (m):"},
                   {15, 11, "    Minimum y-coordinate of the rectangle (m):"},
                   {17, 11, "    Maximum y-coordinate of the rectangle (m):"}});
  } else {
    kit::put(kit, {{11, 11, "   Minimum x-coordinate of the rectangle (ft):"},
                   {13, 11, "   Maximum x-coordinate of the rectangle (ft):"},
                   {15, 11, "   Minimum y-coordinate of the rectangle (ft):"},
                   {17, 11, "   Maximum y-coordinate of the rectangle (ft):"}});
  }
  if (lclr) {
    forms::show_real(kit, 11, 58, "(F10.1)", p.zxl(k));
    forms::show_real(kit, 13, 58, "(F10.1)", p.zxr(k));
    forms::show_real(kit, 15, 58, "(F10.1)", p.zyb(k));
    forms::show_real(kit, 17, 58, "(F10.1)", p.zyt(k));
  }
  // On failure the message stays until a key is pressed, then rows 19 and 20 are wiped and false
  // becomes the field's verdict.
  const auto check = [this](bool ok, const char* message) {
    if (ok) return true;
    kit.beep();
    kit.cursor();
    kit.setattr(kit::attr::highlight);
    kit::put(kit, {{19, 20, message}, {20, 20, "press any key to continue..."}});
    kit.setattr(kit::attr::form);
    kit.anykey();
    kit.curson();
    kit.clrrect(19, 10, 20, 65);
    return false;
  };
  const auto coordinate = within(loxvin::kMaxLength);
  // The size limit is tested first, so the study-area message in c appears only for values that
  // pass it. The inner check holds c by reference and is valid only during this real_field call.
  const auto field = [&](int row, float& v, const std::function<bool(float)>& c) {
    return forms::real_field(
        forms, lclr, row, 58, 67, 10, 0, v, [&](float x) { return coordinate(x) && c(x); },
        kZoneField);
  };
  // The && chain asks left, right, bottom, top and stops at the first field that returns false.
  // The study-area limits are inclusive: with xmin = 100, a left edge of 100 meets the check and
  // 99.9 fails it.
  return field(11, p.zxl(k),
               [&](float v) {
                 return check(v >= p.xmin, "ERROR!! X-COORDINATE OF ZONE LESS THAN XMIN");
               }) &&
         field(13, p.zxr(k),
               [&](float v) {
                 return check(v <= p.xmax, "ERROR!! X-COORDINATE OF ZONE GREATER THAN XMAX");
               }) &&
         field(15, p.zyb(k),
               [&](float v) {
                 return check(v >= p.ymin, "ERROR!! Y-COORDINATE OF ZONE LESS THAN YMIN");
               }) &&
         field(17, p.zyt(k), [&](float v) {
           return check(v <= p.ymax, "ERROR!! Y-COORDINATE OF ZONE GREATER THAN YMAX");
         });
}

// Uses the same rows 11 to 17 as zone_geometry, so the old labels and values must be wiped before
// the new ones are painted.
bool Editor::zone_properties(bool lclr, int k) {
  kit.clrrect(9, 5, 22, 68);
  kit.setattr(kit::attr::form);
  if (metric()) {
    kit::put(kit, {{11, 11, "       Transmissivity in X-Direction (m**2/d):"},
                   {13, 11, "       Transmissivity in Y-Direction (m**2/d):"},
                   {15, 11, "                        Aquifer Thickness (m):"}});
  } else {
    kit::put(kit, {{11, 11, "      Transmissivity in X-Direction (ft**2/d):"},
                   {13, 11, "      Transmissivity in Y-Direction (ft**2/d):"},
                   {15, 11, "                       Aquifer Thickness (ft):"}});
  }
  kit::put(kit, {{17, 11, "             Aquifer Porosity (dimensionless):"}});
  if (lclr) {
    forms::show_real(kit, 11, 58, "(F10.1)", p.tx(k));
    forms::show_real(kit, 13, 58, "(F10.1)", p.ty(k));
    forms::show_real(kit, 15, 58, "(F10.1)", p.thick(k));
    forms::show_real(kit, 17, 58, "(F10.2)", p.poros(k));
  }
  // One range serves both directions; within takes the upper limit first.
  const auto transmissivity = within(loxvin::kMaxTransmissivity, loxvin::kMinTransmissivity);
  if (!forms::real_field(forms, lclr, 11, 58, 67, 10, 1, p.tx(k), transmissivity, kZoneField) ||
      !forms::real_field(forms, lclr, 13, 58, 67, 10, 1, p.ty(k), transmissivity, kZoneField) ||
      !forms::real_field(forms, lclr, 15, 58, 67, 10, 2, p.thick(k),
                         within(loxvin::kMaxLength, loxvin::kMinLength), kZoneField)) {
    return false;
  }
  return forms::real_field(
      forms, lclr, 17, 58, 67, 10, 2, p.poros(k),
      [this](float v) { return forms::porosity_ok(forms, v, 20, kit::attr::form); }, kZoneField);
}

}  // namespace prelx
