// The formatted writer: walks the compiled edits over the items of one write and builds each
// field at the end of the record text. The numbers' fields are in files of their own:
// integer_field.h, fixed_field.h (the direct road of Fw.d) and real_text.h (the other real
// fields, in fixed_field.cpp and exponent_field.cpp).
//
// Halves are rounded away from zero on the exact binary value. Most fields take a short road:
// the value times a power of ten that a double holds exactly, rounded to a whole number, whose
// digits are the field's whenever the product lies clearly away from a half. The others take
// their digits from std::to_chars, which rounds the exact binary value correctly but sends an
// exact tie to the even digit: a tie is found exactly beforehand from the bits of the value,
// written exactly with one digit more, and its last 5 rounded away from zero by hand.
#include <cmath>
#include <cstdint>
#include <span>
#include <string>
#include <type_traits>

#include "records/fixed_field.h"
#include "records/format_program.h"
#include "records/integer_field.h"
#include "records/real_text.h"
#include "records/record_text.h"
#include "records/records.h"

namespace rec {
namespace {

using detail::Edit;
using detail::Op;

// The fields of one write, appended to the record text.
template <class Item>
class Writer {
 public:
  Writer(std::span<const Item> items, RealPolicy policy)
      : next_(items.data()),
        last_(items.data() + items.size()),
        policy_(policy),
        out_(64 + 12 * items.size()),
        real_(policy) {}

  std::string run(const detail::Program& p) {
    if (p.per_record > 0) return run_repeated(p);
    const Edit* const first = p.edits.data();
    const Edit* const last = first + p.edits.size();
    const Edit* e = first;
    for (;;) {
      if (e == last) {
        // Items outlast the format: a new line, and the format again from its reversion point.
        if (next_ == last_) break;
        // A format that no longer takes items would repeat forever.
        if (!p.revert_has_data) throw FormatError("more items than the format can take");
        out_.end_line();
        e = first + p.revert;
        continue;
      }
      if (e->is_data()) {
        if (next_ == last_) break;
        item(*e, *next_++);
      } else if (!control(*e)) {
        return out_.finish();
      }
      ++e;
    }
    return out_.finish();
  }

 private:
  static constexpr bool kFloatItems = std::is_same_v<Item, float>;

  // A format of one data edit repeated, the curves' and grids' records: the items go one by
  // one into that edit, a new record after every so many, without the walk over the edits.
  // Reals in a fixed field that takes the direct road go to it without the questions of kind
  // and edit that each item would ask again.
  std::string run_repeated(const detail::Program& p) {
    const Edit& e = p.edits.front();
    const bool direct = std::is_floating_point_v<Item> && detail::direct_edit(e, real_.scale());
    std::size_t in_record = 0;
    while (next_ != last_) {
      if (in_record == p.per_record) {
        out_.end_line();
        in_record = 0;
      }
      if constexpr (std::is_floating_point_v<Item>) {
        if (direct) {
          const double x = *next_++;
          if (!detail::direct_fixed<kFloatItems>(out_, x, e.w, e.d, policy_)) built_real(e, x);
          ++in_record;
          continue;
        }
      }
      item(e, *next_++);
      ++in_record;
    }
    return out_.finish();
  }

  // A control edit; false when a colon ends the record.
  bool control(const Edit& e) {
    switch (e.op) {
      case Op::Skip:
        out_.skip(static_cast<std::size_t>(e.w));
        break;
      case Op::Literal:
        out_.keep(detail::copy_text(e.text, out_.begin_field(e.text.size())));
        break;
      case Op::NewLine:
        out_.end_line();
        break;
      case Op::Scale:
        real_.set_scale(e.w);
        break;
      case Op::Colon:
        return next_ != last_;
      default:
        break;
    }
    return true;
  }

  // Lw: T or F.
  void logical(bool value, int w) {
    const char text[detail::kBlock] = {value ? 'T' : 'F'};
    out_.place({text, 1}, w);
  }

  // One item in its field. Numbers of a write of numbers only are taken as items of them would
  // be: whole numbers as 64-bit integers, reals as doubles (a float converts exactly).
  void item(const Edit& e, const Value& v) {
    if (auto* i = std::get_if<std::int64_t>(&v)) return integer_item(e, *i);
    if (auto* x = std::get_if<double>(&v)) return real_item(e, *x);
    if (auto* b = std::get_if<bool>(&v); b && e.op == Op::Logical) return logical(*b, e.w);
    if (auto* s = std::get_if<std::string>(&v); s && e.op == Op::Text) return text(*s, e.w);
    wrong_kind();
  }
  template <class N>
  [[gnu::always_inline]] void item(const Edit& e, N v) {
    if constexpr (std::is_integral_v<N>) {
      integer_item(e, static_cast<std::int64_t>(v));
    } else {
      real_item(e, static_cast<double>(v));
    }
  }
  [[gnu::always_inline]] void integer_item(const Edit& e, std::int64_t i) {
    switch (e.op) {
      case Op::Integer:
        return detail::integer_field(out_, i, e);
      case Op::Fixed:
      case Op::Exponent:
        return real(e, static_cast<double>(i));
      case Op::Logical:
        return logical(i != 0, e.w);
      default:
        wrong_kind();
    }
  }
  [[gnu::always_inline]] void real_item(const Edit& e, double x) {
    switch (e.op) {
      case Op::Integer:
        if (!std::isfinite(x) || std::fabs(x) >= 9.2e18) return out_.stars(e.w);
        return detail::integer_field(out_, static_cast<std::int64_t>(std::llround(x)), e);
      case Op::Fixed:
      case Op::Exponent:
        return real(e, x);
      default:
        wrong_kind();
    }
  }
  [[noreturn]] static void wrong_kind() {
    throw FormatError("item of the wrong kind for its edit descriptor");
  }

  // Aw: a text longer than the field keeps its first w characters; a shorter one is
  // right-justified. A: the item's own length.
  void text(const std::string& s, int w) {
    using detail::copy_text;
    if (w == 0) return out_.keep(copy_text(s, out_.begin_field(s.size())));
    const std::size_t width = static_cast<std::size_t>(w);
    char* to = out_.begin_field(width);
    if (s.size() >= width) return out_.keep(copy_text(std::string_view(s).substr(0, width), to));
    out_.keep(copy_text(s, detail::fill_block(width - s.size(), ' ', to)));
  }

  // Fw.d and Ew.d. Most fixed fields take the direct road (which also turns away a value that
  // is not finite); the others, kept apart so as not to weigh on it, build the field's text.
  [[gnu::always_inline]] void real(const Edit& e, double x) {
    if (detail::direct_edit(e, real_.scale()) &&
        detail::direct_fixed<kFloatItems>(out_, x, e.w, e.d, policy_))
      return;
    built_real(e, x);
  }
  [[gnu::noinline]] void built_real(const Edit& e, double x) {
    if (!std::isfinite(x)) return out_.stars(e.w);
    const bool built = e.op == Op::Exponent ? real_.exponent(x, e.w, e.d, e.letter, e.e)
                                            : real_.fixed(x, e.w, e.d);
    if (!built) return out_.stars(e.w);
    out_.place(real_.text(), e.w);
  }

  // The items not yet written. Pointers rather than a vector and an index: the characters
  // written may alias any object, so a vector's size would be worked out again at each field.
  const Item* next_;
  const Item* const last_;
  RealPolicy policy_;
  detail::RecordText out_;
  detail::RealText real_;  // the real fields off the direct road
};

}  // namespace

std::string format(std::string_view fmt, const Items& items, RealPolicy policy) {
  return Writer<Value>(items.values(), policy).run(detail::compile(fmt));
}
std::string format(std::string_view fmt, std::span<const float> numbers, RealPolicy policy) {
  return Writer<float>(numbers, policy).run(detail::compile(fmt));
}
std::string format(std::string_view fmt, std::span<const double> numbers, RealPolicy policy) {
  return Writer<double>(numbers, policy).run(detail::compile(fmt));
}
std::string format(std::string_view fmt, std::span<const int> numbers, RealPolicy policy) {
  return Writer<int>(numbers, policy).run(detail::compile(fmt));
}

}  // namespace rec
