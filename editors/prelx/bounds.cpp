// The engine's bounds on the fields: a value LOXVIN would refuse at reading is refused where it
// is typed, with the engine's reason.
#include "editors/prelx/editor.h"
#include "records/problem_reader.h"

namespace prelx {

void Editor::refuse_bound(const std::string& why) {
  forms::refuse(forms, {{19, 20, why + "!"}, {20, 20, "press any key to continue..."}}, 19, 10, 20,
                70);
}

std::function<bool(float)> Editor::within(float max, float min) {
  return forms::refused_with_reason(
      [max, min](float v) { return rec::magnitude_refusal(v, max, "VALUE", min); },
      [this](const std::string& why) { refuse_bound(why); });
}

bool Editor::study_side(bool lclr, int row, float& lo, float& hi, const kit::Text& order,
                        bool strip_side) {
  const float lo0 = lo, hi0 = hi;
  bool refused = false;
  for (;;) {
    if (!forms::ordered_fields(forms, lclr, row, 50, 59, lo, hi, order, 70)) {
      // A side refused here and left by navigation keeps what it held before.
      if (refused) {
        lo = lo0;
        hi = hi0;
      }
      return false;
    }
    std::string why = loxvin::stored_side_refusal(lo, hi);
    if (why.empty() && strip_side) why = strip_refusal(p.ibcode);
    if (why.empty()) return true;
    refuse_bound(why);
    refused = true;
  }
}

std::string Editor::strip_refusal(int ibcode) const {
  // The writer saves a strip for a confined semi-analytical problem alone, its width the side
  // of the study area it spans.
  if (!semi() || p.iaqtyp > 0 || ibcode < 1 || ibcode > 8) return {};
  const float width = ibcode <= 4 ? p.ymax - p.ymin : p.xmax - p.xmin;
  return rec::magnitude_refusal(width, loxvin::kMaxLength, "STRIP WIDTH");
}

}  // namespace prelx
