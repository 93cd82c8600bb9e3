// The per-well screens of the injection wells and the pumping wells.
#include <cmath>

#include "editors/prefnq/editor.h"
#include "engines/fenqal/fenqal_sav.h"
#include "forms/editor.h"

namespace prefnq {

namespace {
constexpr int kBanner = 300;

struct WellWords {
  const char* title;
  const char* banner;
  const char* rate_m;
  const char* rate_ft;
};

const WellWords& words_of(WellKind kind) {
  static const WellWords injection{
      "** INJECTION WELL PARAMETERS **", " Recharge Well Number ",
      "       Recharge Rate (m**3/d):", "      Recharge Rate (ft**3/d):"};
  static const WellWords pumping{
      "** PUMPING WELL PARAMETERS **", " Pumping Well Number ",
      "         Pumping Rate (m**3/d):", "        Pumping Rate (ft**3/d):"};
  return kind == WellKind::Injection ? injection : pumping;
}

// The well's number in the banner. The banner is defined again for each well, as the fields
// below it and a field read in the control menu's summary use window ids of their own.
void show_number(kit::Kit& kit, int k) {
  kit.defwind(kBanner, 6, 29, 6, 53, 0, kit::attr::banner);
  kit.locatew(kBanner, 0, 22);
  kit.printw(kBanner, forms::number_text(k));
}
}  // namespace

bool Editor::well_counts(bool lclr, Wells& w, int k) {
  bool warned = false;
  const auto pathlines = [&](int n) {
    if (n <= 100 || warned) return true;
    warned = true;
    forms::refuse(
        forms,
        {{18, 20, "Generally, 100 pathlines or less is sufficient!"}, {19, 20, "press any key..."}},
        18, 20, 19, 70);
    return false;
  };
  const auto any = [](int) { return true; };
  // The well record holds both counts in two columns.
  if (!forms::int_field(forms, lclr, 12, 50, 52, 3, w.npath(k), pathlines)) return false;
  w.npath(k) = stored_pathlines(w.npath(k));
  if (!forms::int_field(forms, lclr, 15, 50, 52, 3, w.iplint(k), any)) return false;
  w.iplint(k) = stored_interval(w.iplint(k));
  w.indic(k) = 0;
  return true;
}

void Editor::wells(WellKind kind) {
  Wells& w = kind == WellKind::Injection ? p.injection : p.pumping;
  auto& unrated = kind == WellKind::Injection ? p.unrated.injection : p.unrated.pumping;
  const int n = kind == WellKind::Injection ? p.nrw : p.npw;
  if (n == 0) return;
  forms.hlpnum = 3;
  const bool lclr = forms.begin_screen(oldprb);
  // Pathlines are traced from the pumping wells in capture-zone mode, from the injection wells
  // in front mode.
  const bool traced = p.lcapz == (kind == WellKind::Pumping);
  const WellWords& words = words_of(kind);
  kit.clrw(forms::kFormWindow);
  kit::put(kit, {{4, 29, words.title, kit::attr::highlight}});
  kit.setattr(kit::attr::form);
  if (metric()) {
    kit::put(kit, {{8, 19, "           X - Coordinate (m):"},
                   {9, 19, "           Y - Coordinate (m):"},
                   {10, 19, words.rate_m},
                   {11, 19, "              Well Radius (m):"}});
  } else {
    kit::put(kit, {{8, 19, "          X - Coordinate (ft):"},
                   {9, 19, "          Y - Coordinate (ft):"},
                   {10, 19, words.rate_ft},
                   {11, 19, "             Well Radius (ft):"}});
  }
  if (traced) {
    kit::put(kit, {{12, 19, "          Number of Pathlines:"},
                   {13, 19, "            (default = 20)    "},
                   {15, 19, "   Pathline Plotting Interval:"},
                   {16, 19, "            (default = 1)     "}});
  }
  kit.defwind(kBanner, 6, 29, 6, 53, 0, kit::attr::banner);
  kit::compose_window(kit, forms.scrbuf, kBanner, {{0, 0, words.banner}});

  const auto inside = [this](float lo, float hi, const char* message) {
    return [=, this](float v) {
      if (v >= lo && v <= hi) return true;
      forms::refuse(forms, {{14, 8, message}}, 14, 6, 14, 74);
      return false;
    };
  };
  // A rate of zero would make the well a start point of its group's streamlines.
  const auto rate_ok = [this, traced](float v) {
    if (!traced || v >= fenqal::kZeroRate) return true;
    kit.beep();
    return false;
  };

  for (int k = 1; k <= n; ++k) {
    // The well's values are drawn once: Y on its prompt brings back the screen with what was
    // typed, so Enter on each field keeps it.
    show_number(kit, k);
    kit.setattr(kit::attr::form);
    kit.clrrect(8, 50, 15, 61);
    if (lclr) {
      forms::show_real(kit, 8, 50, "(F10.1)", w.xw(k));
      forms::show_real(kit, 9, 50, "(F10.1)", w.yw(k));
      forms::show_real(kit, 10, 50, "(F10.1)", w.qw(k));
      forms::show_real(kit, 11, 50, "(F10.2)", w.rw(k));
      if (traced) {
        forms::show_int(kit, 12, 50, w.npath(k));
        forms::show_int(kit, 15, 50, w.iplint(k));
      }
    }
    for (;;) {
      kit.setattr(kit::attr::plain);
      if (!forms::real_field(
              forms, lclr, 8, 50, 59, 10, 0, w.xw(k),
              inside(p.xmin, p.xmax,
                     "ERROR! X-COORDINATE OF WELL OUTSIDE PROBLEM BOUNDARY press any key"))) {
        return;
      }
      if (!forms::real_field(
              forms, lclr, 9, 50, 59, 10, 0, w.yw(k),
              inside(p.ymin, p.ymax,
                     "ERROR! Y-COORDINATE OF WELL OUTSIDE PROBLEM BOUNDARY press any key"))) {
        return;
      }
      if (!forms::real_field(forms, lclr, 10, 50, 59, 10, 1, w.qw(k), rate_ok)) return;
      w.qw(k) = std::fabs(w.qw(k));
      unrated(k) = false;
      if (!forms::real_field(forms, lclr, 11, 50, 59, 10, 1, w.rw(k))) return;
      w.rw(k) = stored_radius(w.rw(k));
      if (traced && !well_counts(lclr, w, k)) return;
      const bool again = forms.change_values();
      forms.clear(20, 17, 22, 63);
      if (!again) break;
    }
  }
}

}  // namespace prefnq
