// The distribution screen: for each uncertain parameter its distribution type, chosen from a
// menu, and the statistics of that type or an empirical table.
#include <array>
#include <string>
#include <vector>

#include "editors/predn/editor.h"
#include "forms/editor.h"

namespace predn {

namespace {
constexpr int kNameWindow = 300;
constexpr int kPairWindow = 301;
constexpr int kOptionsItem = 7;

constexpr std::array<const char*, 8> kMenuItems = {"CONSTANT VALUE", "NORMAL",      "LOGNORMAL",
                                                   "EXPONENTIAL",    "UNIFORM",     "LOG10 UNIFORM",
                                                   "EMPIRICAL",      "options menu"};

// The parameter names of the name window, by identity, with their leading blanks.
const std::string& parameter_name(int id) {
  static const std::array<std::string, kMaxParams> names = {
      std::string(12, ' ') + "DISCHARGE RATE",
      std::string(8, ' ') + "HYDRAULIC CONDUCTIVITY",
      std::string(10, ' ') + "HYDRAULIC GRADIENT",
      std::string(14, ' ') + "POROSITY",
      std::string(10, ' ') + "AQUIFER THICKNESS",
      std::string(2, ' ') + "CONFINING BED HYDRAULIC CONDUCTIVITY",
      std::string(7, ' ') + "CONFINING BED THICKNESS"};
  return names[static_cast<std::size_t>(id - 1)];
}

// One slot's distribution, kept so that a parameter left half edited can be put back.
struct Slot {
  int itype;
  float mean, sdev, lower, upper;
  int npairs;
  std::array<float, kMaxPairs> pval, cprob;

  static Slot of(const Problem& p, int j) {
    Slot s{p.itype(j), p.mean(j), p.sdev(j), p.lower(j), p.upper(j), p.npairs(j), {}, {}};
    for (int i = 1; i <= kMaxPairs; ++i) {
      s.pval[static_cast<std::size_t>(i - 1)] = p.pval(i, j);
      s.cprob[static_cast<std::size_t>(i - 1)] = p.cprob(i, j);
    }
    return s;
  }
  void put_back(Problem& p, int j) const {
    p.itype(j) = itype;
    p.mean(j) = mean;
    p.sdev(j) = sdev;
    p.lower(j) = lower;
    p.upper(j) = upper;
    p.npairs(j) = npairs;
    for (int i = 1; i <= kMaxPairs; ++i) {
      p.pval(i, j) = pval[static_cast<std::size_t>(i - 1)];
      p.cprob(i, j) = cprob[static_cast<std::size_t>(i - 1)];
    }
  }
};
}  // namespace

// Runs the type menu of slot j until a type is chosen (its value) or the screen is left from the
// options item's control menu (-1).
int Editor::choose_type(int j, bool lclr) {
  for (;;) {
    for (int v = 0; v < static_cast<int>(kMenuItems.size()); ++v) {
      kit.domenu(kMenuItems[static_cast<std::size_t>(v)], 10 + v, 32, v, ' ');
    }
    const int type = p.itype(j);
    std::string label = lclr && type >= kConstant && type <= kEmpirical
                            ? kMenuItems[static_cast<std::size_t>(type)]
                            : std::string(14, ' ');
    int value = 0;
    kit.runmenu(value, label, kit::attr::form, 0);
    if (value != kOptionsItem) return value;
    {
      forms::SavedScreen saved(forms);
      forms.conmen();
      if (!forms.entrd) saved.restore();
    }
    if (forms.left()) return -1;
  }
}

// The statistics of slot j's type, each in its field at column 50; the statistics the type does
// not use become 0.0 once its last field is done.
bool Editor::edit_statistics(int j, bool lclr) {
  struct Stat {
    int row, col;
    const char* label;
    float* value;
  };
  float* mean = &p.mean(j);
  float* sdev = &p.sdev(j);
  float* lower = &p.lower(j);
  float* upper = &p.upper(j);
  std::vector<Stat> stats;
  std::vector<float*> unused;
  const int type = p.itype(j);
  switch (type) {
    case kConstant:
      stats = {{11, 42, "VALUE:", mean}};
      unused = {sdev, lower, upper};
      break;
    case kNormal:
    case kLognormal:
      stats = {{11, 43, "MEAN:", mean},
               {12, 29, "STANDARD DEVIATION:", sdev},
               {13, 36, "LOWER BOUND:", lower},
               {14, 36, "UPPER BOUND:", upper}};
      break;
    case kExponential:
      stats = {{11, 43, "MEAN:", mean},
               {12, 36, "LOWER BOUND:", lower},
               {13, 36, "UPPER BOUND:", upper}};
      unused = {sdev};
      break;
    default:
      stats = {{11, 36, "LOWER BOUND:", lower}, {12, 36, "UPPER BOUND:", upper}};
      unused = {mean, sdev};
      break;
  }
  // A log10-uniform bound must be positive.
  const int ichk = type == kLog10Uniform ? 2 : 0;
  kit.setattr(kit::attr::form);
  for (const Stat& s : stats) {
    kit::put(kit, s.row, s.col, s.label);
    if (lclr) forms::show_real(kit, s.row, 50, stat_format(j), *s.value);
  }
  for (const Stat& s : stats) {
    if (!forms::real_field(forms, lclr, s.row, 50, 59, 10, ichk, *s.value)) return false;
  }
  for (float* v : unused) *v = 0.0f;
  return true;
}

// The empirical table of slot j: the number of pairs, then each value and its cumulative
// probability; the first probability becomes 0.0 and the last 1.0.
bool Editor::edit_table(int j, bool lclr) {
  const int id = p.iparid(j);
  kit.setattr(kit::attr::form);
  kit::put(kit, 10, 26, "NUMBER OF ENTRY PAIRS:");
  if (lclr) forms::show_int(kit, 10, 50, p.npairs(id));
  const auto count = [this](int n) {
    if (n >= kMinPairs && n <= kMaxPairs) return true;
    forms::refuse(
        forms, {{19, 15, "An empirical table takes 2 to 50 pairs!"}, {20, 15, "press any key..."}},
        19, 15, 20, 70);
    kit.setattr(kit::attr::form);
    return false;
  };
  if (!forms.winred_count(lclr, 10, 50, 10, 52, forms::kFieldWindow, 3, 2, p.npairs(id), count)) {
    return false;
  }
  kit.defwind(kPairWindow, 12, 45, 12, 57, 0, kit::attr::banner);
  kit.clrw(kPairWindow);
  kit.locatew(kPairWindow, 0, 1);
  kit.printw(kPairWindow, "Pair No.");
  kit.setattr(kit::attr::form);
  kit::put(kit, {{13, 25, "AQUIFER PARAMETER VALUE:"},
                 {14, 26, "CUMULATIVE PROBABILITY:"},
                 {16, 15, "Note: The first and last cumulative probability"},
                 {17, 19, "values must equal 0.0 and 1.0 respectively"}});
  const int n = p.npairs(id);
  for (int i = 1; i <= n; ++i) {
    kit.locatew(kPairWindow, 0, 10);
    kit.printw(kPairWindow, forms::written("(I2)", i));
    forms.clear(13, 50, 14, 62);
    kit.setattr(kit::attr::form);
    if (lclr) {
      forms::show_real(kit, 13, 50, stat_format(j), p.pval(i, id));
      forms::show_real(kit, 14, 50, "(F10.2)", p.cprob(i, id));
    }
    if (!forms::real_field(forms, lclr, 13, 50, 59, 10, 1, p.pval(i, id))) return false;
    if (!forms::real_field(forms, lclr, 14, 50, 59, 10, 1, p.cprob(i, id))) return false;
  }
  p.cprob(1, id) = 0.0f;
  p.cprob(n, id) = 1.0f;
  return true;
}

// The fields of slot j's type, until DRELAN could draw from what they hold: a refusal names what
// is wrong and the fields are edited again, showing what was typed.
bool Editor::edit_type_fields(int j, bool lclr) {
  for (;;) {
    const bool done = p.itype(j) == kEmpirical ? edit_table(j, lclr) : edit_statistics(j, lclr);
    if (!done) return false;
    const std::string why = distribution_refusal(p, j);
    if (why.empty()) return true;
    forms::refuse(forms, {{19, 15, "ERROR! " + why}, {20, 15, "press any key to continue..."}}, 19,
                  15, 20, 70);
    kit.setattr(kit::attr::form);
    lclr = true;
  }
}

void Editor::vardist() {
  p.nuncp = p.iaqtyp == 1 ? kMaxParams : kConfinedParams;
  forms.hlpnum = 4;
  // Y on one parameter shows the values held from then on, on the parameters after it as well.
  bool lclr = forms.begin_screen(oldprb);
  for (int k = 1; k <= p.nuncp; ++k) p.iparid(k) = k;
  kit.clrw(forms::kFormWindow);
  kit.setattr(kit::attr::highlight);
  kit::put(kit, 4, 15, "** UNCERTAIN INPUT PARAMETER DISTRIBUTION DATA **");
  forms.clear(8, 18, 8, 71);

  for (int j = 1; j <= p.nuncp; ++j) {
    for (;;) {
      forms.hlpnum = 4;
      forms.clear(9, 5, 22, 71);
      // The fields are edited in window 300 as well: the name window is laid over its row anew.
      kit.defwind(kNameWindow, 8, 21, 8, 60, 0, kit::attr::banner);
      kit.clrw(kNameWindow);
      kit.locatew(kNameWindow, 0, 0);
      kit.printw(kNameWindow, parameter_name(j));
      kit.setattr(kit::attr::form);
      kit::put(kit, 19, 32, "[\x18\x19] move cursor");
      const int type = choose_type(j, lclr);
      if (type < 0) return;
      const Slot before = Slot::of(p, j);
      p.itype(j) = type;
      forms.hlpnum = 5;
      forms.clear(9, 5, 22, 71);
      if (!edit_type_fields(j, lclr)) {
        // Left half edited, a table goes back to what it was, and so does a parameter that
        // DRELAN could not draw from.
        if (type == kEmpirical || !distribution_refusal(p, j).empty()) before.put_back(p, j);
        return;
      }
      if (!forms.change_values()) break;
      lclr = true;
    }
  }
}

}  // namespace predn
