// The formatted writer: walks the compiled edits over the items of one write.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "records/decimal.h"
#include "records/format_program.h"
#include "records/records.h"

namespace rec {
namespace {

using detail::Edit;
using detail::Op;

std::string stars(int w) { return std::string(static_cast<std::size_t>(w), '*'); }

std::string right(const std::string& s, int w) {
  if (static_cast<int>(s.size()) > w) return stars(w);
  return std::string(static_cast<std::size_t>(w) - s.size(), ' ') + s;
}

// Iw[.m]: right-justified, at least m digits.
std::string write_integer(std::int64_t v, const Edit& e) {
  std::string digits = std::to_string(v < 0 ? -(v + 1) + 1ULL : static_cast<std::uint64_t>(v));
  if (e.m >= 0) {
    if (v == 0 && e.m == 0) digits.clear();
    if (static_cast<int>(digits.size()) < e.m) digits.insert(0, e.m - digits.size(), '0');
  }
  return right((v < 0 ? "-" : "") + digits, e.w);
}

// Fw.d with scale factor k: the value times 10^k. The leading zero before the point is written
// when the field has room for it and dropped otherwise (".500" in F4.3). A negative value that
// rounds to zero keeps its minus sign ("-0.00" for -0.001 in F8.2), as the common Fortran
// processors write it; a zero, also a negative zero, has none.
//
// The common case takes a short road to the field: the nearest whole number to |x|·10^d,
// worked out in double, is the exact value's own whenever the product lies clearly away from a
// half (a double holds it to within half a unit in its last place); halves and near-halves,
// and texts too wide for the field, take the exact road.
bool short_fixed(double x, int w, int d, std::string& field) {
  static constexpr double kPow10[] = {1e0, 1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,
                                      1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17};
  if (d > 17) return false;
  const double p = std::fabs(x) * kPow10[d];
  if (!(p < 4.0e15)) return false;
  const double whole = std::floor(p);
  const double frac = p - whole;
  if (std::fabs(frac - 0.5) <= p * 0x1p-51) return false;
  char digits[24];
  const auto r = std::to_chars(digits, digits + sizeof digits,
                               static_cast<std::uint64_t>(frac > 0.5 ? whole + 1 : whole));
  const int n = static_cast<int>(r.ptr - digits);
  const int before = n > d ? n - d : 0;  // digits before the point; none: a leading zero
  const int len = (x < 0 ? 1 : 0) + (before > 0 ? before : 1) + 1 + d;
  if (len > w) return false;
  field.assign(static_cast<std::size_t>(w - len), ' ');
  if (x < 0) field += '-';
  if (before > 0) {
    field.append(digits, static_cast<std::size_t>(before));
  } else {
    field += '0';
  }
  field += '.';
  if (n < d) field.append(static_cast<std::size_t>(d - n), '0');
  field.append(digits + before, static_cast<std::size_t>(n - before));
  return true;
}

std::string fixed_text(double x, int w, int d, int scale) {
  if (!std::isfinite(x)) return stars(w);
  if (std::string field; scale == 0 && short_fixed(x, w, d, field)) return field;
  detail::Fixed f = detail::round_fixed(detail::decimal_to_place(x, d + scale + 1), d, scale);
  std::string sign = x < 0 ? "-" : "";
  std::string body = f.int_part + "." + f.frac_part;
  if (f.int_part.empty()) {
    std::string with_zero = sign + "0" + body;
    if (static_cast<int>(with_zero.size()) <= w || d == 0) return right(with_zero, w);
  }
  return right(sign + body, w);
}

// Ew.d (Dw.d) with scale factor k: k <= 0 gives 0.{|k| zeros}{d+k digits}, k > 0 gives k digits
// before the point and d-k+1 after. The exponent has two digits after its letter, or three
// digits without the letter beyond 99; Ew.dEe gives e digits after the letter.
std::string exponent_text(double x, int w, int d, int scale, char letter, int exp_digits) {
  if (!std::isfinite(x)) return stars(w);
  if (scale <= -d || scale >= d + 2) return stars(w);
  int significant = scale > 0 ? d + 1 : d + scale;
  detail::Decimal v = detail::exact_decimal(x);
  detail::Decimal r = detail::round_significant(v, significant);
  int exponent = v.digits.empty() ? 0 : r.point - scale;
  std::string mantissa;
  if (scale > 0) {
    mantissa = r.digits.substr(0, static_cast<std::size_t>(scale)) + "." +
               r.digits.substr(static_cast<std::size_t>(scale));
  } else {
    mantissa.assign(1, '.');
    mantissa.append(static_cast<std::size_t>(-scale), '0');
    mantissa += r.digits;
  }
  int ae = std::abs(exponent);
  std::string exp_text;
  std::string es = std::to_string(ae);
  if (exp_digits > 0) {
    if (static_cast<int>(es.size()) > exp_digits) return stars(w);
    exp_text = std::string(1, letter) + (exponent < 0 ? "-" : "+") +
               std::string(exp_digits - es.size(), '0') + es;
  } else if (ae <= 99) {
    exp_text = std::string(1, letter) + (exponent < 0 ? "-" : "+") + (ae < 10 ? "0" : "") + es;
  } else if (ae <= 999) {
    exp_text = std::string(exponent < 0 ? "-" : "+") + es;
  } else {
    return stars(w);
  }
  std::string sign = x < 0 ? "-" : "";
  std::string text = sign + mantissa + exp_text;
  if (scale <= 0 && static_cast<int>(text.size()) < w) text = sign + "0" + mantissa + exp_text;
  return right(text, w);
}

// Whether a fixed-field text reads back within 1 % of the non-zero value x, and not as zero.
// The text is read back as a reader of the file would: with its own point, without the scale
// factor.
bool reads_back(const std::string& text, double x, int d, int scale) {
  double back = 0.0;
  return parse_real(text, d, back) && back != 0.0 &&
         std::fabs(back * std::pow(10.0, -scale) - x) <= 0.01 * std::fabs(x);
}

// The exponent form of Fw.d: 1PEw.d with d = w - 7, or as many digits as fit; empty when none
// fits.
std::string exponent_fallback(double x, int w) {
  int digits = w - 7;
  if (digits < 0) digits = w - 6 - (x < 0 ? 1 : 0);
  if (digits < 0) return {};
  std::string text = exponent_text(x, w, digits, 1, 'E', 0);
  return text.front() == '*' ? std::string() : text;
}

// Fw.d for a value the fixed form would lose. Too large for the field: the same width with
// fewer decimals when a fixed form fits, else the exponent form. With the Stored policy also a
// non-zero value that would read back as zero or more than 1 % off: the fewest more decimals
// that read back within 1 %, else the exponent form. Asterisks only when nothing fits; a value
// that the fixed form only rounds (it still reads back as a number) keeps that form when
// nothing better fits, as asterisks would make the whole record unreadable.
std::string fixed_field_text(double x, int w, int d, int scale, RealPolicy policy) {
  std::string text = fixed_text(x, w, d, scale);
  if (!std::isfinite(x)) return text;
  if (text.front() == '*') {
    for (int fewer = d - 1; fewer >= 0; --fewer) {
      std::string shorter = fixed_text(x, w, fewer, scale);
      if (shorter.front() != '*') return shorter;
    }
    std::string exponent = exponent_fallback(x, w);
    return exponent.empty() ? text : exponent;
  }
  if (policy == RealPolicy::Report || x == 0.0 || reads_back(text, x, d, scale)) return text;
  for (int more = d + 1;; ++more) {
    std::string longer = fixed_text(x, w, more, scale);
    if (longer.front() == '*') break;
    if (reads_back(longer, x, more, scale)) return longer;
  }
  std::string exponent = exponent_fallback(x, w);
  return exponent.empty() ? text : exponent;
}

class Writer {
 public:
  Writer(const std::vector<Value>& items, RealPolicy policy) : items_(items), policy_(policy) {}

  std::string run(const detail::Program& p) {
    std::size_t pos = 0;
    for (;;) {
      if (pos == p.edits.size()) {
        // Items outlast the format: a new line, and the format again from its reversion point.
        if (next_ == items_.size()) break;
        // A format that no longer takes items would repeat forever.
        if (!p.revert_has_data) throw FormatError("more items than the format can take");
        end_line();
        pos = p.revert;
        continue;
      }
      const Edit& e = p.edits[pos];
      if (e.is_data()) {
        if (next_ == items_.size()) break;
        put(field(e, items_[next_++]));
      } else {
        switch (e.op) {
          case Op::Skip:
            pending_ += static_cast<std::size_t>(e.w);
            break;
          case Op::Literal:
            put(e.text);
            break;
          case Op::NewLine:
            end_line();
            break;
          case Op::Scale:
            scale_ = e.w;
            break;
          case Op::Colon:
            if (next_ == items_.size()) return finish();
            break;
          default:
            break;
        }
      }
      ++pos;
    }
    return finish();
  }

 private:
  // Blanks of X are written only when something follows them on the line, so an X at the end
  // of a record adds no trailing blanks.
  void put(const std::string& s) {
    line_.append(pending_, ' ');
    pending_ = 0;
    line_ += s;
  }
  void end_line() {
    out_ += line_;
    out_ += '\n';
    line_.clear();
    pending_ = 0;
  }
  std::string finish() {
    end_line();
    return std::move(out_);
  }

  std::string field(const Edit& e, const Value& v) {
    switch (e.op) {
      case Op::Integer:
        if (auto* i = std::get_if<std::int64_t>(&v)) return write_integer(*i, e);
        if (auto* x = std::get_if<double>(&v)) {
          if (!std::isfinite(*x) || std::fabs(*x) >= 9.2e18) return stars(e.w);
          return write_integer(static_cast<std::int64_t>(std::llround(*x)), e);
        }
        break;
      case Op::Fixed:
      case Op::Exponent:
        if (auto* x = std::get_if<double>(&v)) return real(e, *x);
        if (auto* i = std::get_if<std::int64_t>(&v)) return real(e, static_cast<double>(*i));
        break;
      case Op::Logical:
        if (auto* b = std::get_if<bool>(&v)) return right(*b ? "T" : "F", e.w);
        if (auto* i = std::get_if<std::int64_t>(&v)) return right(*i != 0 ? "T" : "F", e.w);
        break;
      case Op::Text:
        if (auto* s = std::get_if<std::string>(&v)) {
          if (e.w == 0) return *s;
          std::size_t w = static_cast<std::size_t>(e.w);
          // A text longer than the field keeps its first w characters; a shorter one is
          // right-justified.
          return s->size() >= w ? s->substr(0, w) : std::string(w - s->size(), ' ') + *s;
        }
        break;
      default:
        break;
    }
    throw FormatError("item of the wrong kind for its edit descriptor");
  }

  std::string real(const Edit& e, double x) {
    if (e.op == Op::Fixed) return fixed_field_text(x, e.w, e.d, scale_, policy_);
    return exponent_text(x, e.w, e.d, scale_, e.letter, e.e);
  }

  const std::vector<Value>& items_;
  RealPolicy policy_;
  std::size_t next_ = 0;
  int scale_ = 0;
  std::size_t pending_ = 0;
  std::string line_;
  std::string out_;
};

}  // namespace

std::string format(std::string_view fmt, const Items& items, RealPolicy policy) {
  return Writer(items.values(), policy).run(detail::compile(fmt));
}

}  // namespace rec
