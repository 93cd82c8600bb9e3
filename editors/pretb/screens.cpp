// The four data-entry screens: general data, and per well the aquifer, boundary and
// capture-zone screens.
#include "editors/pretb/editor.h"

namespace pretb {

namespace {
constexpr int kForm = 105;
constexpr int kField = 300;
}  // namespace

void Editor::compose(int win, std::initializer_list<Text> texts) {
  kit.scndma(forms.scrbuf);
  kit.windbuf(forms.scrbuf);
  kit.clrb(win);
  // Windows 105, 107 and 108 share their frame at rows 2-23, columns 4-75: inner (0, 0) is
  // screen (3, 5).
  for (const Text& t : texts) kit.bldb(win, t.row - 3, t.col - 5, t.text, 0);
  kit.scnrest(forms.scrbuf);
}

void Editor::labels(std::initializer_list<Text> texts) {
  for (const Text& t : texts) {
    kit.locate(t.row, t.col);
    kit.prints(t.text);
  }
}

void Editor::refuse(std::initializer_list<Text> message, int r1, int c1, int r2, int c2) {
  kit.beep();
  kit.cursor();
  kit.setattr(28);
  labels(message);
  kit.setattr(31);
  kit.anykey();
  forms.clear(r1, c1, r2, c2);
  kit.curson();
}

void Editor::show_real(int row, int col, const char* fmt, float value) {
  kit.locate(row, col);
  kit.prints(forms::echotxt(fmt, 0, value, 1));
}

void Editor::show_int(int row, int col, int value) {
  kit.locate(row, col);
  kit.prints(forms::echotxt("(I10)", value, 0.0f, 0));
}

bool Editor::real_field(bool lclr, int row, int c1, int c2, int nch, int ichk, float& value,
                        const std::function<bool(float)>& check) {
  const float before = value;
  for (;;) {
    if (!forms.winred(lclr, row, c1, row, c2, kField, nch, ichk, value, forms::OnLeave::KeepOld)) {
      value = before;
      return false;
    }
    if (!check || check(value)) return true;
  }
}

bool Editor::int_field(bool lclr, int row, int c1, int c2, int nch, int& value,
                       const std::function<bool(int)>& accept) {
  return forms.winred_count(lclr, row, c1, row, c2, kField, nch, 1, value, accept);
}

std::string Editor::well_label(int k) const {
  char c1 = 0, c2 = 0;
  forms::ascii(k, c1, c2);
  return std::string{c1, c2};
}

// General data: title, units, number of wells, study area, step length, head calculation.
void Editor::tbmen0() {
  forms.hlpnum = 1;
  const bool lclr = forms.begin_screen(oldprb);
  const auto any = [](int) { return true; };
  const auto plotting_heads = [this] {
    kit.locate(12, 59);
    kit.prints("plotting heads!");
  };
  kit.setattr(7);
  kit.clr();
  compose(kForm, {{4, 14, "Run Title:"},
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
  kit.setattr(28);
  labels({{2, 35, "-- TUBRA --"}});
  kit.setattr(15);
  labels({{24, 5, "<Enter> = select value   <Esc> = options menu   <F1> = DOS shell"}});
  kit.setattr(31);
  if (lclr) {
    kit.locate(4, 25);
    kit.prints(p.runttl);
    show_int(6, 53, p.iunits);
    show_int(11, 53, p.nwells);
    show_real(13, 53, "(F10.1)", p.xmin);
    show_real(14, 53, "(F10.1)", p.xmax);
    show_real(15, 53, "(F10.1)", p.ymin);
    show_real(16, 53, "(F10.1)", p.ymax);
    show_real(18, 53, "(F10.1)", p.dlmax);
    show_int(20, 53, p.ihcalc);
  }

  // Refuses the second value of a pair that does not exceed the first; the pair is then read
  // again, and left by navigation it gets back the values it held before the refusal.
  const auto pair = [&](int row, float& lo, float& hi, const char* message) {
    const float lo0 = lo, hi0 = hi;
    bool refused = false;
    for (;;) {
      if (!real_field(lclr, row, 53, 62, 10, 0, lo) ||
          !real_field(lclr, row + 1, 53, 62, 10, 0, hi)) {
        if (refused && lo >= hi) {
          lo = lo0;
          hi = hi0;
        }
        return false;
      }
      if (lo < hi) return true;
      refused = true;
      refuse({{17, 15, message}}, 17, 15, 17, 70);
    }
  };

  for (;;) {
    // The title field takes all 50 characters of the title.
    if (!forms.wincrd(4, 25, 4, 74, kField, kTitleLength, 1)) return;
    if (!int_field(lclr, 6, 53, 53, 1, p.iunits, any)) return;
    const bool wells_ok = int_field(lclr, 11, 53, 55, 3, p.nwells, [&](int n) {
      if (n <= kMaxWells) return true;
      refuse({{12, 8, "Maximum of 50 pumping wells permitted!  press any key..."}}, 12, 8, 12, 72);
      plotting_heads();
      return false;
    });
    if (!wells_ok) return;
    if (!pair(13, p.xmin, p.xmax, "ERROR! XMAX MUST BE GREATER THAN XMIN  press any key")) return;
    if (!pair(15, p.ymin, p.ymax, "ERROR! YMAX MUST BE GREATER THAN YMIN  press any key")) return;
    if (!real_field(lclr, 18, 53, 62, 10, 1, p.dlmax)) return;
    // The width in double: for a study area wider than the range of a real its hundredth
    // still fits, where the difference alone would overflow to infinity.
    if (p.dlmax <= 1.0e-10f) {
      p.dlmax = static_cast<float>((static_cast<double>(p.xmax) - p.xmin) / 100.0);
    }
    if (!int_field(lclr, 20, 53, 53, 1, p.ihcalc, any)) return;
    if (!forms.change_values()) return;
  }
}

// Location and aquifer properties of well k.
void Editor::tbmen1(int k) {
  forms.hlpnum = 2;
  const bool lclr = forms.begin_screen(oldprb);
  const bool metric = p.iunits == 0;
  kit.clrw(kForm);
  kit.setattr(31);
  labels({{5, 15, "AQUIFER PROPERTIES AND LOCATION FOR WELL #"}});
  kit.setattr(28);
  kit.locate(5, 58);
  kit.prints(well_label(k));
  kit.setattr(31);
  if (metric) {
    labels({{11, 30, "X Coordinate (m):"},
            {12, 30, "Y Coordinate (m):"},
            {13, 18, "Well Discharge Rate (m**3/d):"},
            {14, 23, "Transmissivity (m**2/d):"},
            {18, 25, "Aquifer Thickness (m):"}});
  } else {
    labels({{11, 29, "X Coordinate (ft):"},
            {12, 29, "Y Coordinate (ft):"},
            {13, 17, "Well Discharge Rate (ft**3/d):"},
            {14, 22, "Transmissivity (ft**2/d):"},
            {18, 24, "Aquifer Thickness (ft):"}});
  }
  labels({{15, 12, "Hydraulic Gradient (dimensionless):"},
          {16, 15, "Angle of Ambient Flow (degrees):"},
          {17, 14, "Aquifer Porosity (dimensionless):"}});
  if (lclr) {
    show_real(11, 48, "(F10.1)", p.xw(k));
    show_real(12, 48, "(F10.1)", p.yw(k));
    show_real(13, 48, "(F10.1)", p.qw(k));
    show_real(14, 48, "(F10.1)", p.transm(k));
    show_real(15, 48, "(F10.6)", p.gradt(k));
    show_real(16, 48, "(F10.2)", p.angle(k));
    show_real(17, 48, "(F10.2)", p.poros(k));
    show_real(18, 48, "(F10.2)", p.thick(k));
  }

  const auto inside = [this](float lo, float hi, const char* message) {
    return [=, this](float v) {
      if (v >= lo && v <= hi) return true;
      refuse({{20, 8, message}}, 20, 7, 20, 74);
      return false;
    };
  };
  const auto porosity = [this](float v) {
    const char* message = nullptr;
    if (v >= 1.0f) {
      message = "Porosity must be less than 1.0!";
    } else if (v < 0.0099f) {
      message = "Porosity must be greater than or equal to 0.01!";
    } else {
      return true;
    }
    refuse({{20, 20, message}, {22, 20, "press any key to continue..."}}, 20, 20, 22, 70);
    kit.setattr(7);
    return false;
  };

  for (;;) {
    if (!real_field(lclr, 11, 48, 57, 10, 0, p.xw(k),
                    inside(p.xmin, p.xmax,
                           "ERROR! X-COORDINATE OF WELL OUTSIDE PROBLEM BOUNDARY press any key"))) {
      return;
    }
    if (!real_field(lclr, 12, 48, 57, 10, 0, p.yw(k),
                    inside(p.ymin, p.ymax,
                           "ERROR! Y-COORDINATE OF WELL OUTSIDE PROBLEM BOUNDARY press any key"))) {
      return;
    }
    if (!real_field(lclr, 13, 48, 57, 10, 2, p.qw(k))) return;
    if (!real_field(lclr, 14, 48, 57, 10, 2, p.transm(k))) return;
    if (!real_field(lclr, 15, 48, 57, 10, 1, p.gradt(k))) return;
    if (p.gradt(k) >= 0.1f) {
      kit.setattr(156);
      labels({{19, 18, "=>"}});
      kit.setattr(28);
      labels({{19, 21, "CAUTION: gradient is generally less than 0.1"}});
      kit.setattr(31);
    }
    if (!real_field(lclr, 16, 48, 57, 10, 0, p.angle(k))) return;
    if (!real_field(lclr, 17, 48, 52, 5, 2, p.poros(k), porosity)) return;
    if (!real_field(lclr, 18, 48, 57, 10, 2, p.thick(k))) return;
    if (!forms.change_values()) return;
  }
}

// Boundary of well k: none, a stream or a barrier, with its distance and orientation.
void Editor::tbmen2(int k) {
  forms.hlpnum = 3;
  const bool lclr = forms.begin_screen(oldprb);
  const auto any = [](int) { return true; };
  kit.cursor();
  kit.clrw(kForm);
  kit.setattr(28);
  labels({{4, 20, "BOUNDARY CONDITION INPUT FOR WELL #"}});
  kit.locate(4, 56);
  kit.prints(well_label(k));
  kit.setattr(31);
  labels({{7, 34, "Boundary Type:"},
          {9, 24, "0 = no boundary"},
          {10, 24, "1 = stream boundary"},
          {11, 24, "2 = barrier boundary"}});
  if (lclr) show_int(7, 50, p.ibtype(k));
  kit.curson();

  for (;;) {
    if (!int_field(lclr, 7, 50, 50, 1, p.ibtype(k), any)) return;
    if (p.ibtype(k) == 0) {
      p.dist(k) = 0.0f;
      p.orient(k) = 0.0f;
      // The distance fields of an earlier pass do not belong to a well without boundary.
      forms.clear(13, 17, 17, 70);
    } else {
      labels({{13, 20, "Perpendicular Distance from"},
              p.iunits == 0 ? Text{14, 27, "Well to Boundary (m):"}
                            : Text{14, 26, "Well to Boundary (ft):"},
              {16, 17, "Boundary Orientation (degrees):"},
              {17, 19, "default=0.0 => North-South"}});
      if (lclr) {
        show_real(14, 50, "(F10.2)", p.dist(k));
        show_real(16, 50, "(F10.2)", p.orient(k));
      }
      if (!real_field(lclr, 14, 50, 59, 10, 2, p.dist(k))) return;
      if (!real_field(lclr, 16, 50, 59, 10, 0, p.orient(k))) return;
    }
    if (!forms.change_values()) return;
  }
}

// Capture-zone type of well k, its travel time, pathlines and plot flag.
void Editor::tbmen3(int k) {
  forms.hlpnum = 4;
  const bool lclr = forms.begin_screen(oldprb);
  kit.cursor();
  kit.clrw(kForm);
  kit.setattr(28);
  labels({{4, 21, "CAPTURE-ZONE TYPE OPTION FOR WELL #"}});
  kit.locate(4, 57);
  kit.prints(well_label(k));
  kit.setattr(31);
  kit.curson();
  labels({{7, 24, "Capture-Zone Type Option:"},
          {9, 26, "0 = steady-state"},
          {10, 26, "1 = hybrid"},
          {11, 26, "2 = time-related"}});
  const bool barrier = p.ibtype(k) == 2;
  if (lclr && !barrier) show_int(7, 51, p.iczopt(k));

  // Types 0 to 2; steady-state and hybrid zones need an ambient flow.
  const auto zone_type = [&](int n) {
    if (n > 2) {
      kit.beep();
      return false;
    }
    if (p.gradt(k) <= 0.0f && (n == 0 || n == 1)) {
      kit.beep();
      kit.cursor();
      kit.setattr(28);
      labels({{9, 42, "Can not use the steady-state"},
              {10, 42, "or hybrid capture zone options"},
              {11, 42, "when gradient is zero!"},
              {13, 42, "press any key to continue..."}});
      kit.anykey();
      forms.clear(9, 42, 13, 73);
      kit.curson();
      kit.setattr(31);
      return false;
    }
    return true;
  };
  const auto pathlines = [this](int n) {
    if (n <= kMaxPathlines) return true;
    refuse({{18, 25, "Maximum of 100 Pathlines Permitted!"}, {19, 25, "press any key..."}}, 18, 24,
           19, 65);
    return false;
  };

  for (;;) {
    // 1. Type; a hybrid zone whose travel time is too short becomes time-related and the
    // type is asked again.
    for (;;) {
      if (barrier) {
        kit.locate(7, 51);
        kit.prints("2");
        p.iczopt(k) = 2;
        labels({{11, 42, "=> (must use if barrier"}, {12, 46, "boundary is present)"}});
      } else if (!int_field(lclr, 7, 51, 51, 1, p.iczopt(k), zone_type)) {
        return;
      }
      // 2. Travel time.
      if (p.iczopt(k) == 0) {
        p.ttime(k) = 50000.0f;
        break;
      }
      labels({{14, 30, "Travel Time (days):"}});
      // A time beyond 1.0E8 days shows as an empty field; left by navigation, the well keeps
      // it rather than the zero that no zone can use.
      const float stored = p.ttime(k);
      if (p.ttime(k) > 1.0e8f) p.ttime(k) = 0.0f;
      if (lclr) show_real(14, 51, "(F10.2)", p.ttime(k));
      if (!real_field(lclr, 14, 51, 60, 10, 2, p.ttime(k))) {
        p.ttime(k) = stored;
        return;
      }
      if (p.iczopt(k) != 1) break;
      const float u = p.transm(k) * p.gradt(k);
      const float tmin = p.poros(k) * p.qw(k) * p.thick(k) / (2.0f * 3.142f * (u * u));
      if (u > 0.0f && !(tmin > p.ttime(k))) break;
      p.iczopt(k) = 2;
      kit.beep();
      labels({{15, 21, "TIME TOO SHORT FOR HYBRID CAPTURE-ZONE DELINEATION-"},
              {16, 21, "INCREASE TIME VALUE OR USE TIME-RELATED OPTION"},
              {18, 21, "press any key to continue..."}});
      kit.anykey();
      forms.clear(14, 20, 18, 71);
    }
    // 3. Pathlines.
    const bool timed = p.iczopt(k) == 2;
    labels({{16, 21, "Number of Pathlines Desired:"}});
    forms.clear(17, 30, 17, 44);
    labels({timed ? Text{17, 30, "(default = 20)"} : Text{17, 31, "(default = 0)"}});
    if (!timed) forms.clear(18, 23, 19, 52);  // no plot flag for this type
    if (lclr) show_int(16, 51, p.npath(k));
    if (!int_field(lclr, 16, 51, 53, 3, p.npath(k), pathlines)) return;
    if (timed && p.npath(k) <= 0) p.npath(k) = 20;
    // 4. Plot flag of a time-related zone.
    if (timed) {
      labels({{18, 23, "Plot Capture Zone Boundary?"}, {19, 35, "(0=No, 1=Yes)"}});
      if (lclr) show_int(18, 51, p.iplot(k));
      if (!int_field(lclr, 18, 51, 51, 1, p.iplot(k), [](int) { return true; })) return;
    }
    if (!forms.change_values()) return;
  }
}

}  // namespace pretb
