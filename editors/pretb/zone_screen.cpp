// The capture-zone screen of a well: its type, travel time, pathlines and plot flag.
#include "editors/pretb/editor.h"
#include "forms/editor.h"

namespace pretb {

namespace {
constexpr int kSteadyState = 0, kHybrid = 1, kTimeRelated = 2;
constexpr int kBarrier = 2;
}  // namespace

// The screen's steps in their order; after the change-values prompt Y edits them again.
void Editor::tbmen3(int k) {
  forms.hlpnum = 4;
  const bool lclr = forms.begin_screen(oldprb);
  draw_zone_screen(k, lclr);
  for (;;) {
    if (!zone_type_and_time(k, lclr)) return;
    if (!zone_pathlines(k, lclr)) return;
    if (!forms.change_values()) return;
  }
}

void Editor::draw_zone_screen(int k, bool lclr) {
  kit.cursor();
  kit.clrw(forms::kFormWindow);
  kit.setattr(kit::attr::highlight);
  kit::put(kit, {{4, 21, "CAPTURE-ZONE TYPE OPTION FOR WELL #"}});
  kit::put(kit, 4, 57, forms::number_text(k));
  kit.setattr(kit::attr::form);
  kit.curson();
  kit::put(kit, {{7, 24, "Capture-Zone Type Option:"},
                 {9, 26, "0 = steady-state"},
                 {10, 26, "1 = hybrid"},
                 {11, 26, "2 = time-related"}});
  if (lclr && p.ibtype(k) != kBarrier) forms::show_int(kit, 7, 51, p.iczopt(k));
}

// Types 0 to 2; steady-state and hybrid zones need an ambient flow.
bool Editor::zone_type_accepted(int k, int type) {
  if (type > kTimeRelated) {
    kit.beep();
    return false;
  }
  if (p.gradt(k) <= 0.0f && (type == kSteadyState || type == kHybrid)) {
    forms::refuse(forms,
                  {{9, 42, "Can not use the steady-state"},
                   {10, 42, "or hybrid capture zone options"},
                   {11, 42, "when gradient is zero!"},
                   {13, 42, "press any key to continue..."}},
                  9, 42, 13, 73);
    return false;
  }
  return true;
}

// The type, then the travel time of a zone that needs one. A well beside a barrier can only
// have a time-related zone; a hybrid zone whose travel time is too short becomes time-related
// and the type is asked again.
bool Editor::zone_type_and_time(int k, bool lclr) {
  for (;;) {
    if (p.ibtype(k) == kBarrier) {
      kit::put(kit, 7, 51, "2");
      p.iczopt(k) = kTimeRelated;
      kit::put(kit, {{11, 42, "=> (must use if barrier"}, {12, 46, "boundary is present)"}});
    } else if (!forms::int_field(forms, lclr, 7, 51, 51, 1, p.iczopt(k),
                                 [&](int type) { return zone_type_accepted(k, type); })) {
      return false;
    }
    if (p.iczopt(k) == kSteadyState) {
      p.ttime(k) = 50000.0f;
      return true;
    }
    if (!travel_time(k, lclr)) return false;
    if (p.iczopt(k) != kHybrid || hybrid_time_long_enough(k)) return true;
    p.iczopt(k) = kTimeRelated;
    kit.beep();
    kit::put(kit, {{15, 21, "TIME TOO SHORT FOR HYBRID CAPTURE-ZONE DELINEATION-"},
                   {16, 21, "INCREASE TIME VALUE OR USE TIME-RELATED OPTION"},
                   {18, 21, "press any key to continue..."}});
    kit.anykey();
    forms.clear(14, 20, 18, 71);
  }
}

bool Editor::travel_time(int k, bool lclr) {
  kit::put(kit, {{14, 30, "Travel Time (days):"}});
  // A time beyond 1.0E8 days shows as an empty field; left by navigation, the well keeps it
  // rather than the zero that no zone can use.
  const float stored = p.ttime(k);
  if (p.ttime(k) > 1.0e8f) p.ttime(k) = 0.0f;
  if (lclr) forms::show_real(kit, 14, 51, "(F10.2)", p.ttime(k));
  if (forms::real_field(forms, lclr, 14, 51, 60, 10, 2, p.ttime(k))) return true;
  p.ttime(k) = stored;
  return false;
}

// A hybrid zone needs a travel time of at least n b Q / (2 pi (T i)^2); without ambient flow
// no time is long enough.
bool Editor::hybrid_time_long_enough(int k) const {
  const float u = p.transm(k) * p.gradt(k);
  const float tmin = p.poros(k) * p.qw(k) * p.thick(k) / (2.0f * 3.142f * (u * u));
  return u > 0.0f && !(tmin > p.ttime(k));
}

// The number of pathlines (a time-related zone takes 20 for none), and a time-related zone's
// plot flag.
bool Editor::zone_pathlines(int k, bool lclr) {
  const bool timed = p.iczopt(k) == kTimeRelated;
  kit::put(kit, {{16, 21, "Number of Pathlines Desired:"}});
  forms.clear(17, 30, 17, 44);
  kit::put(kit, {timed ? kit::Text{17, 30, "(default = 20)"} : kit::Text{17, 31, "(default = 0)"}});
  if (!timed) forms.clear(18, 23, 19, 52);  // no plot flag for this type
  if (lclr) forms::show_int(kit, 16, 51, p.npath(k));
  const auto at_most_100 = [this](int n) { return forms::pathlines_permitted(forms, n, 18); };
  if (!forms::int_field(forms, lclr, 16, 51, 53, 3, p.npath(k), at_most_100)) return false;
  if (!timed) return true;
  if (p.npath(k) <= 0) p.npath(k) = 20;
  kit::put(kit, {{18, 23, "Plot Capture Zone Boundary?"}, {19, 35, "(0=No, 1=Yes)"}});
  if (lclr) forms::show_int(kit, 18, 51, p.iplot(k));
  return forms::int_field(forms, lclr, 18, 51, 51, 1, p.iplot(k), [](int) { return true; });
}

}  // namespace pretb
