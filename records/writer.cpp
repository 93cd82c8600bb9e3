// The formatted writer: walks the compiled edits over the items of one write and builds each
// field at the end of the output text.
//
// Halves are rounded away from zero on the exact binary value. Most fields take a short road:
// the value times a power of ten that a double holds exactly, rounded to a whole number, whose
// digits are the field's whenever the product lies clearly away from a half. The others take
// their digits from std::to_chars, which rounds the exact binary value correctly but sends an
// exact tie to the even digit: a tie is found exactly beforehand from the bits of the value,
// written exactly with one digit more, and its last 5 rounded away from zero by hand.
#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <span>
#include <string>
#include <type_traits>

#include "records/decimal.h"
#include "records/format_program.h"
#include "records/number_text.h"
#include "records/records.h"

namespace rec {
namespace {

using detail::Edit;
using detail::Op;

// The powers of ten that a double holds exactly.
constexpr double kPow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                             1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr int kExactPowers = 22;
// The units of the last place of a fixed field of up to eight decimals, in its tenths' powers.
constexpr std::uint64_t kUnits[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000};

// The powers of five that a double's 53-bit significand can be a multiple of.
constexpr std::uint64_t kPow5[] = {1ULL,
                                   5ULL,
                                   25ULL,
                                   125ULL,
                                   625ULL,
                                   3125ULL,
                                   15625ULL,
                                   78125ULL,
                                   390625ULL,
                                   1953125ULL,
                                   9765625ULL,
                                   48828125ULL,
                                   244140625ULL,
                                   1220703125ULL,
                                   6103515625ULL,
                                   30517578125ULL,
                                   152587890625ULL,
                                   762939453125ULL,
                                   3814697265625ULL,
                                   19073486328125ULL,
                                   95367431640625ULL,
                                   476837158203125ULL,
                                   2384185791015625ULL};

// Whether ax * 10^places lies exactly halfway between two integers (ax finite, >= 0). With ax
// = m * 2^e, m odd, that is when e = -(places + 1) and, for places < 0, m is a multiple of
// 5^-places: ax * 10^places * 2 is then an odd integer. Exact, from the bits of ax.
bool is_tie(double ax, int places) {
  const std::uint64_t bits = std::bit_cast<std::uint64_t>(ax);
  const int biased = static_cast<int>(bits >> 52);
  std::uint64_t m = bits & ((1ULL << 52) - 1);
  int e = -1074;
  if (biased != 0) {
    m |= 1ULL << 52;
    e = biased - 1075;
  }
  if (m == 0) return false;
  const int zeros = std::countr_zero(m);
  if (e + zeros != -(places + 1)) return false;
  return places >= 0 || (-places <= kExactPowers && (m >> zeros) % kPow5[-places] == 0);
}

// Adds one at the last digit of a digit text, passing over a point; true when the carry runs
// out of the front.
bool increment(char* first, char* last) {
  for (char* p = last; p-- > first;) {
    if (*p == '.') continue;
    if (*p != '9') {
      ++*p;
      return false;
    }
    *p = '0';
  }
  return true;
}

// The eight decimal digits of v < 10^8 as characters in one word, the first in its lowest byte
// (the first in memory). Worked out in registers, a lane for each part: the halves of four
// digits, then pairs, then digits. The multiplications stand for exact divisions by 100 and
// by 10 over the lanes' ranges (below 10^4 and below 100), and no lane overflows into the next.
std::uint64_t eight_digits(std::uint32_t v) {
  std::uint64_t x = (v / 10000) | (static_cast<std::uint64_t>(v % 10000) << 32);
  const std::uint64_t hundreds = ((x * 10486) >> 20) & 0x0000007F0000007FULL;
  x = ((x - hundreds * 100) << 16) | hundreds;
  const std::uint64_t tens = ((x * 103) >> 10) & 0x000F000F000F000FULL;
  x = ((x - tens * 10) << 8) | tens;
  return x | 0x3030303030303030ULL;
}

// Writes the last n (at most ten) digits of v and returns the end. The last eight go in one
// store of a word built in registers, which may reach eight characters beyond the end: every
// buffer here has room for that.
char* last_digits(std::uint32_t v, std::size_t n, char* to) {
  static_assert(std::endian::native == std::endian::little);
  if (n > 8) {
    const std::uint32_t top = v / 100000000;
    if (n > 9) *to++ = static_cast<char>('0' + top / 10);
    *to++ = static_cast<char>('0' + top % 10);
    n = 8;
  }
  const std::uint64_t word = eight_digits(v % 100000000);
  const std::uint64_t last = n == 0 ? 0 : word >> (8 * (8 - n));
  std::memcpy(to, &last, sizeof last);
  return to + n;
}

// Short pieces of a field are copied and filled in blocks of this many characters (a few
// instructions, where a copy of a length known only at run time is a library call); every
// buffer they go to or come from keeps that much room beyond its end.
constexpr std::size_t kBlock = 16;

// Copies n characters from `from`, which has kBlock readable characters at least, to `to`.
// The first block is always copied whole, and only the rest of a longer piece takes a call.
char* copy_block(const char* from, std::size_t n, char* to) {
  std::memcpy(to, from, kBlock);
  if (n > kBlock) std::memcpy(to + kBlock, from + kBlock, n - kBlock);
  return to + n;
}

// Fills n characters at `to` with c, in the same way.
char* fill_block(std::size_t n, char c, char* to) {
  std::memset(to, c, kBlock);
  if (n > kBlock) std::memset(to + kBlock, c, n - kBlock);
  return to + n;
}

// A field's text in a reused buffer: begin() makes room for the longest text the field can
// take, so that the pieces go in without further checks.
class FieldText {
 public:
  void begin(std::size_t room) {
    if (buf_.size() < room + kBlock) buf_.resize(room + kBlock);
    end_ = buf_.data();
  }
  void put(char c) { *end_++ = c; }
  void put(std::string_view s) { end_ = std::copy(s.begin(), s.end(), end_); }
  void fill(std::size_t n, char c) { end_ = fill_block(n, c, end_); }
  // One character more at position `at`.
  void insert(std::size_t at, char c) {
    std::copy_backward(buf_.data() + at, end_, end_ + 1);
    buf_[at] = c;
    ++end_;
  }
  std::size_t size() const { return static_cast<std::size_t>(end_ - buf_.data()); }
  std::string_view view() const { return {buf_.data(), size()}; }

 private:
  std::string buf_;
  char* end_ = nullptr;
};

// The text of a write, grown in large steps and written through a pointer, so that a field goes
// in without a check for each character.
//
// The text is built in a buffer that the writes of the thread share, so that a write allocates
// only its result (none for a short one) and writes no characters it then throws away.
class Output {
 public:
  explicit Output(std::size_t expected) : text_(shared()) {
    if (text_.size() < expected) text_.resize(expected);
  }
  // Room for n more characters, and a block beyond them: where they go.
  char* room(std::size_t n) {
    if (used_ + n + 2 * kBlock > text_.size()) grow(n);
    return text_.data() + used_;
  }
  // The characters written up to `end` are kept.
  void keep(const char* end) { used_ = static_cast<std::size_t>(end - text_.data()); }
  std::string take() const { return std::string(text_.data(), used_); }

 private:
  static std::string& shared() {
    thread_local std::string text;
    return text;
  }
  [[gnu::noinline]] void grow(std::size_t n) {
    text_.resize(std::max(2 * text_.size(), used_ + n + 2 * kBlock));
  }

  std::string& text_;
  std::size_t used_ = 0;
};

// The fields of one write, built in reused buffers and appended to the output.
template <class Item>
class Writer {
 public:
  Writer(std::span<const Item> items, RealPolicy policy)
      : next_(items.data()),
        last_(items.data() + items.size()),
        policy_(policy),
        out_(64 + 12 * items.size()) {}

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
        end_line();
        e = first + p.revert;
        continue;
      }
      if (e->is_data()) {
        if (next_ == last_) break;
        item(*e, *next_++);
      } else if (!control(*e)) {
        return finish();
      }
      ++e;
    }
    return finish();
  }

 private:
  // A format of one data edit repeated, the curves' and grids' records: the items go one by
  // one into that edit, a new record after every so many, without the walk over the edits.
  // Reals in a fixed field that takes the direct road go to it without the questions of kind
  // and edit that each item would ask again.
  std::string run_repeated(const detail::Program& p) {
    const Edit& e = p.edits.front();
    const bool direct = std::is_floating_point_v<Item> && direct_edit(e);
    std::size_t in_record = 0;
    while (next_ != last_) {
      if (in_record == p.per_record) {
        end_line();
        in_record = 0;
      }
      if constexpr (std::is_floating_point_v<Item>) {
        if (direct) {
          const double x = *next_++;
          if (!direct_fixed(x, e.w, e.d)) built_real(e, x);
          ++in_record;
          continue;
        }
      }
      item(e, *next_++);
      ++in_record;
    }
    return finish();
  }

  // A control edit; false when a colon ends the record.
  bool control(const Edit& e) {
    switch (e.op) {
      case Op::Skip:
        pending_ += static_cast<std::size_t>(e.w);
        break;
      case Op::Literal:
        out_.keep(copy(e.text, begin_field(e.text.size())));
        break;
      case Op::NewLine:
        end_line();
        break;
      case Op::Scale:
        scale_ = e.w;
        break;
      case Op::Colon:
        return next_ != last_;
      default:
        break;
    }
    return true;
  }

  static char* copy(std::string_view s, char* to) {
    std::memcpy(to, s.data(), s.size());
    return to + s.size();
  }
  static char* fill(std::size_t n, char c, char* to) { return fill_block(n, c, to); }

  // Room for a field of n characters, after the blanks of X before it: blanks of X are written
  // only when something follows them on the line, so an X at the end of a record adds no
  // trailing blanks.
  [[gnu::always_inline]] char* begin_field(std::size_t n) {
    char* to = out_.room(pending_ + n);
    return pending_ == 0 ? to : pending_blanks(to);
  }
  [[gnu::noinline]] char* pending_blanks(char* to) {
    to = fill(pending_, ' ', to);
    pending_ = 0;
    return to;
  }
  void end_line() {
    *out_.room(1) = '\n';
    out_.keep(out_.room(1) + 1);
    pending_ = 0;
  }
  std::string finish() {
    end_line();
    return out_.take();
  }

  // Lw: T or F.
  void logical(bool value, int w) {
    field_.begin(1);
    field_.put(value ? 'T' : 'F');
    place(field_.view(), w);
  }

  // A text of field_ right-justified in w columns, or w asterisks when it does not fit.
  void place(std::string_view text, int w) {
    const std::size_t width = static_cast<std::size_t>(w);
    char* to = begin_field(width);
    if (text.size() > width) {
      out_.keep(fill(width, '*', to));
    } else {
      out_.keep(copy_block(text.data(), text.size(), fill(width - text.size(), ' ', to)));
    }
  }
  void stars(int w) {
    const std::size_t width = static_cast<std::size_t>(w);
    out_.keep(fill(width, '*', begin_field(width)));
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
        return integer(i, e);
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
        if (!std::isfinite(x) || std::fabs(x) >= 9.2e18) return stars(e.w);
        return integer(static_cast<std::int64_t>(std::llround(x)), e);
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
    if (w == 0) return out_.keep(copy(s, begin_field(s.size())));
    const std::size_t width = static_cast<std::size_t>(w);
    char* to = begin_field(width);
    if (s.size() >= width) return out_.keep(copy(std::string_view(s).substr(0, width), to));
    out_.keep(copy(s, fill(width - s.size(), ' ', to)));
  }

  // Iw[.m]: right-justified, at least m digits. The digits go straight to their place in the
  // output, their number known beforehand. The common field, Iw with a 32-bit number, has a
  // road of its own: blanks over the whole field in one store, then the digits and the sign
  // over their end.
  void integer(std::int64_t v, const Edit& e) {
    const std::uint64_t magnitude =
        v < 0 ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
    const std::size_t width = static_cast<std::size_t>(e.w);
    if (e.m >= 0 || magnitude > UINT32_MAX || width > kBlock) return padded_integer(v, e);
    const std::size_t n = digit_count(magnitude);
    if (n + (v < 0 ? 1 : 0) > width) return stars(e.w);
    char* to = begin_field(width);
    std::memset(to, ' ', kBlock);
    char* digits = to + width - n;
    last_digits(static_cast<std::uint32_t>(magnitude), n, digits);
    if (v < 0) digits[-1] = '-';
    out_.keep(to + width);
  }

  // Iw.m, a number beyond 32 bits or a field wider than a block: zeros in front up to m digits.
  [[gnu::noinline]] void padded_integer(std::int64_t v, const Edit& e) {
    const std::uint64_t magnitude =
        v < 0 ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
    const std::size_t n = v == 0 && e.m == 0 ? 0 : digit_count(magnitude);
    const std::size_t zeros = e.m > 0 && n < static_cast<std::size_t>(e.m) ? e.m - n : 0;
    const std::size_t length = (v < 0 ? 1 : 0) + zeros + n;
    const std::size_t width = static_cast<std::size_t>(e.w);
    if (length > width) return stars(e.w);
    char* to = fill(width - length, ' ', begin_field(width));
    if (v < 0) *to++ = '-';
    to = fill(zeros, '0', to);
    if (magnitude <= UINT32_MAX) {
      last_digits(static_cast<std::uint32_t>(magnitude), n, to);
    } else {
      std::to_chars(to, to + n, magnitude);
    }
    out_.keep(to + n);
  }

  // The number of decimal digits of m (one for zero): from its bit width, which gives it or one
  // more.
  static std::size_t digit_count(std::uint64_t m) {
    static constexpr std::uint64_t kPowers[] = {1ULL,
                                                10ULL,
                                                100ULL,
                                                1000ULL,
                                                10000ULL,
                                                100000ULL,
                                                1000000ULL,
                                                10000000ULL,
                                                100000000ULL,
                                                1000000000ULL,
                                                10000000000ULL,
                                                100000000000ULL,
                                                1000000000000ULL,
                                                10000000000000ULL,
                                                100000000000000ULL,
                                                1000000000000000ULL,
                                                10000000000000000ULL,
                                                100000000000000000ULL,
                                                1000000000000000000ULL,
                                                10000000000000000000ULL};
    const int t = (std::bit_width(m | 1) * 1233) >> 12;
    return static_cast<std::size_t>(t + 1 - ((m | 1) < kPowers[t] ? 1 : 0));
  }

  // Fw.d and Ew.d. Most fixed fields take the direct road (which also turns away a value that
  // is not finite); the others, kept apart so as not to weigh on it, build the field's text.
  [[gnu::always_inline]] void real(const Edit& e, double x) {
    if (direct_edit(e) && direct_fixed(x, e.w, e.d)) return;
    built_real(e, x);
  }
  [[gnu::noinline]] void built_real(const Edit& e, double x) {
    if (!std::isfinite(x)) return stars(e.w);
    if (e.op == Op::Exponent) {
      if (!exponent_text(x, e.w, e.d, scale_, e.letter, e.e)) return stars(e.w);
      return place(field_.view(), e.w);
    }
    fixed_field(x, e.w, e.d);
  }

  // Fw.d for a value the fixed form would lose. Too large for the field: the same width with
  // fewer decimals when a fixed form fits, else the exponent form. With the Stored policy also
  // a non-zero value that would read back as zero or more than 1 % off: more decimals where
  // they fit, else the exponent form. Asterisks only when nothing fits; a value that the fixed
  // form only rounds (it still reads back as a number) keeps that form when nothing better
  // fits, as asterisks would make the whole record unreadable.
  void fixed_field(double x, int w, int d) {
    if (!fixed_text(x, w, d)) {
      for (int fewer = d - 1; fewer >= 0; --fewer)
        if (fixed_text(x, w, fewer)) return place(field_.view(), w);
      if (exponent_fallback(x, w)) return place(field_.view(), w);
      return stars(w);
    }
    if (policy_ == RealPolicy::Report || x == 0.0 || reads_back(x, d))
      return place(field_.view(), w);
    if (more_decimals(x, w, d)) return place(field_.view(), w);
    if (!exponent_fallback(x, w)) fixed_text(x, w, d);
    place(field_.view(), w);
  }

  // The fixed text in field_ with more than d decimals for x: the fewest that read back as the
  // same float, so that a file read and written again keeps its text. When none fits the
  // field, the most that fit if they read back within 1 %, less the zeros at their end: the
  // same number, whose float the shorter text names again at the next write. False when
  // neither.
  bool more_decimals(double x, int w, int d) {
    int most = d;
    for (int more = d + 1; fixed_text(x, w, more); ++more) {
      if (reads_same(x, more)) return true;
      most = more;
    }
    if (most == d) return false;
    // fixed_text() left field_ alone when the text did not fit: it holds `most` decimals.
    const std::string_view text = field_.view();
    const std::size_t zeros = text.size() - 1 - text.find_last_not_of('0');
    const int kept = most - std::min(static_cast<int>(zeros), most - d - 1);
    if (kept != most) fixed_text(x, w, kept);
    return reads_back(x, kept);
  }

  // Whether the fixed text in field_ (d decimals) reads back as the same float as x, read as a
  // reader of the file with the same format would read it.
  bool reads_same(double x, int d) const {
    float back = 0.0f;
    return detail::read_real(field_.view(), d, scale_, back) && back == static_cast<float>(x);
  }

  // The fields of the direct road: Fw.d without a scale factor, a block wide at most, with up to
  // eight decimals.
  bool direct_edit(const Edit& e) const {
    return e.op == Op::Fixed && scale_ == 0 && static_cast<std::size_t>(e.w) <= kBlock && e.d <= 8;
  }

  // Fw.d of a field of the direct road, straight into the output: the short road's rounding to a
  // whole number n of units of the last place, and a text that fits as it stands (with the
  // stored policy also a value of 51 units at least, which reads back within 1 %). False, with
  // nothing written, for any other value; this road writes what fixed_field() would.
  bool direct_fixed(double x, int w, int d) {
    const std::size_t width = static_cast<std::size_t>(w);
    const double p = std::fabs(x) * kPow10[d];
    if (policy_ == RealPolicy::Stored && x != 0.0 && !(p >= 51.0)) return false;
    std::uint64_t n = 0;
    if (!units(p, n)) return false;
    const std::size_t decimals = static_cast<std::size_t>(d);
    // The digits written: n's own, and zeros in front up to the decimals.
    const std::size_t digits = std::max(digit_count(n), decimals);
    const std::size_t int_digits = n == 0 && d == 0 ? 0 : digits - decimals;
    const bool negative = x < 0;
    std::size_t length = (negative ? 1 : 0) + int_digits + 1 + decimals;
    const bool zero = int_digits == 0 && (length + 1 <= width || d == 0);
    if (zero) ++length;
    if (length > width) return false;
    // A number of nine digits or more, rarer, takes divisions by a power of ten, and one whose
    // whole part is beyond 32 bits the other road.
    if (n >= 100000000 && n / kUnits[d] > UINT32_MAX) return false;
    char* to = begin_field(width);
    std::memset(to, ' ', kBlock);
    char* point = to + width - decimals - 1;
    char* first = point - int_digits;
    if (n < 100000000) {
      point_digits(static_cast<std::uint32_t>(n), int_digits, decimals, first);
    } else {
      const std::uint64_t whole = n / kUnits[d];
      const std::uint32_t frac = static_cast<std::uint32_t>(n - whole * kUnits[d]);
      last_digits(static_cast<std::uint32_t>(whole), int_digits, first);
      *point = '.';
      if (d > 0) last_digits(frac, decimals, point + 1);
    }
    if (zero) *--first = '0';
    if (negative) *--first = '-';
    out_.keep(to + width);
    return true;
  }

  // The digits of n < 10^8 with a point before its last `decimals`, at `to`: from one word of
  // its eight digits, the whole part with the decimals after it (moved one place on by what
  // follows), the point, then the decimals on their own. Each store may run on beyond the end.
  static void point_digits(std::uint32_t n, std::size_t int_digits, std::size_t decimals,
                           char* to) {
    const std::uint64_t word = eight_digits(n);
    const std::size_t digits = int_digits + decimals;
    if (digits > 0) {
      const std::uint64_t all = word >> (8 * (8 - digits));
      std::memcpy(to, &all, sizeof all);
    }
    to[int_digits] = '.';
    if (decimals > 0) {
      const std::uint64_t last = word >> (8 * (8 - decimals));
      std::memcpy(to + int_digits + 1, &last, sizeof last);
    }
  }

  // Whether the fixed text in field_ (d decimals) reads back within 1 % of the non-zero x, and
  // not as zero. The text is read back as a reader of the file would: with its own point,
  // without the scale factor. A value of at least 51 units of the last place is within 1 %
  // whatever its rounding, without reading it.
  bool reads_back(double x, int d) const {
    const int places = d + scale_;
    if (places >= 0 && places <= kExactPowers && std::fabs(x) * kPow10[places] >= 51.0) return true;
    double back = 0.0;
    return parse_real(field_.view(), d, back) && back != 0.0 &&
           std::fabs(back * std::pow(10.0, -scale_) - x) <= 0.01 * std::fabs(x);
  }

  // The exponent form of Fw.d in field_: 1PEw.d with d = w - 7, or as many digits as fit; false
  // when none fits.
  bool exponent_fallback(double x, int w) {
    int digits = w - 7;
    if (digits < 0) digits = w - 6 - (x < 0 ? 1 : 0);
    return digits >= 0 && exponent_text(x, w, digits, 1, 'E', 0) &&
           field_.size() <= static_cast<std::size_t>(w);
  }

  // Fw.d with the scale factor in field_: the value times 10^k with d decimals; false when it
  // does not fit in w columns. The leading zero before the point is written when the field has
  // room for it and dropped otherwise (".500" in F4.3). A negative value that rounds to zero
  // keeps its minus sign ("-0.00" for -0.001 in F8.2), as the common Fortran processors write
  // it; a zero, also a negative zero, has none.
  bool fixed_text(double x, int w, int d) {
    std::string_view int_part, frac_part;
    digits(std::fabs(x), d, int_part, frac_part);
    const bool negative = x < 0;
    const std::size_t width = static_cast<std::size_t>(w);
    std::size_t length = (negative ? 1 : 0) + int_part.size() + 1 + frac_part.size();
    const bool zero = int_part.empty() && (length + 1 <= width || d == 0);
    if (zero) ++length;
    if (length > width) return false;
    field_.begin(length);
    if (negative) field_.put('-');
    if (zero) field_.put('0');
    field_.put(int_part);
    field_.put('.');
    field_.put(frac_part);
    return true;
  }

  // The digits of ax * 10^k rounded half away from zero to d decimals: the integer part without
  // leading zeros (empty below one) and exactly d fraction digits. A scale factor, which only
  // a format that writes an exponent field before its fixed fields has, takes the full decimal
  // expansion.
  void digits(double ax, int d, std::string_view& int_part, std::string_view& frac_part) {
    if (scale_ != 0) {
      scaled_ = detail::round_fixed(detail::exact_decimal(ax), d, scale_);
      int_part = scaled_.int_part;
      frac_part = scaled_.frac_part;
      return;
    }
    if (short_digits(ax, d, int_part, frac_part)) return;
    // A double has at most 309 digits before the point; one place more for a carry.
    reserve_digits(static_cast<std::size_t>(d) + 320);
    char* first = digits_.data() + 1;
    char* last = digits_.data() + digits_.size();
    // A tie ends exactly one place further in a 5: written exactly, that 5 is rounded away from
    // zero by hand.
    const bool tie = is_tie(ax, d);
    char* end = std::to_chars(first, last, ax, std::chars_format::fixed, tie ? d + 1 : d).ptr;
    if (tie) {
      end -= d == 0 ? 2 : 1;  // the 5, and for no decimals the point before it
      if (increment(first, end)) *--first = '1';
    }
    split(std::string_view(first, static_cast<std::size_t>(end - first)), d, d > 0, int_part,
          frac_part);
  }

  // The common case takes a short road: the nearest whole number to ax * 10^d, worked out in
  // double, is the exact value's own whenever the product lies clearly away from a half (a
  // double holds it to within half a unit in its last place). False for halves and
  // near-halves, and for products beyond the whole numbers a double holds.
  bool short_digits(double ax, int d, std::string_view& int_part, std::string_view& frac_part) {
    if (d > kExactPowers) return false;
    std::uint64_t n = 0;
    if (!nearest_whole(ax * kPow10[d], n)) return false;
    char number[24];
    char* end = std::to_chars(number, number + sizeof number, n).ptr;
    // The digits with zeros in front up to d of them, so that the last d are the decimals.
    const std::size_t length = static_cast<std::size_t>(end - number);
    const std::size_t places = static_cast<std::size_t>(d);
    const std::size_t zeros = length < places ? places - length : 0;
    reserve_digits(places + sizeof number);
    char* first = digits_.data();
    std::fill(first, first + zeros, '0');
    std::copy(number, end, first + zeros);
    split(std::string_view(first, zeros + length), d, false, int_part, frac_part);
    return true;
  }

  // The nearest whole number to p >= 0, which a double holds to within half a unit in its last
  // place: the exact value's own whenever p lies clearly away from a half. False for halves and
  // near-halves, and beyond the whole numbers a double holds.
  static bool nearest_whole(double p, std::uint64_t& n) {
    if (!(p < 4.0e15)) return false;
    // Below 2^52 the conversion's truncation is the floor, without the library call that
    // std::floor is on the base instruction set.
    // Signed conversions, as a double converts to and from an unsigned one in several steps;
    // the rounding up is added rather than chosen, as a branch on it would be mispredicted
    // for every other number.
    const std::int64_t whole = static_cast<std::int64_t>(p);
    const double frac = p - static_cast<double>(whole);
    if (std::fabs(frac - 0.5) <= p * 0x1p-51) return false;
    n = static_cast<std::uint64_t>(whole + static_cast<std::int64_t>(frac > 0.5));
    return true;
  }

  // The whole number of units of the last place nearest to p = |x| * 10^d (d <= 8), halves away
  // from zero. A float times such a power of ten is exact in a double (24 and 19 significant
  // bits), so that a half is a half and the near-halves need no other road.
  static bool units(double p, std::uint64_t& n) {
    if constexpr (std::is_same_v<Item, float>) {
      if (!(p < 4.0e15)) return false;
      const std::int64_t whole = static_cast<std::int64_t>(p);
      const double frac = p - static_cast<double>(whole);
      n = static_cast<std::uint64_t>(whole + static_cast<std::int64_t>(frac >= 0.5));
      return true;
    } else {
      return nearest_whole(p, n);
    }
  }

  // A digit text with d decimals at its end, with or without a point before them, as the integer
  // part without a lone zero and the fraction digits.
  static void split(std::string_view text, int d, bool point, std::string_view& int_part,
                    std::string_view& frac_part) {
    const std::size_t places = static_cast<std::size_t>(d);
    int_part = text.substr(0, text.size() - places - (point ? 1 : 0));
    if (int_part == "0") int_part = {};
    frac_part = text.substr(text.size() - places);
  }

  // Ew.d (Dw.d) with scale factor k in field_: k <= 0 gives 0.{|k| zeros}{d+k digits}, k > 0
  // gives k digits before the point and d-k+1 after. The exponent has two digits after its
  // letter, or three digits without the letter beyond 99; Ew.dEe gives e digits after the
  // letter. False when the field cannot be written.
  bool exponent_text(double x, int w, int d, int scale, char letter, int exp_digits) {
    if (scale <= -d || scale >= d + 2) return false;
    const int significant = scale > 0 ? d + 1 : d + scale;
    const double ax = std::fabs(x);
    int decimal_exponent = 0;
    const std::string_view mantissa = significant_digits(ax, significant, decimal_exponent);
    const int exponent = ax == 0.0 ? 0 : decimal_exponent + 1 - scale;
    field_.begin(mantissa.size() + static_cast<std::size_t>(std::abs(scale)) +
                 static_cast<std::size_t>(exp_digits) + 16);
    if (x < 0) field_.put('-');
    if (scale > 0) {
      field_.put(mantissa.substr(0, static_cast<std::size_t>(scale)));
      field_.put('.');
      field_.put(mantissa.substr(static_cast<std::size_t>(scale)));
    } else {
      field_.put('.');
      field_.fill(static_cast<std::size_t>(-scale), '0');
      field_.put(mantissa);
    }
    if (!exponent_part(exponent, letter, exp_digits)) return false;
    // The leading zero only when the field has room for it.
    if (scale <= 0 && field_.size() < static_cast<std::size_t>(w))
      field_.insert(x < 0 ? 1 : 0, '0');
    return true;
  }

  // The first `significant` digits of ax rounded half away from zero, and the decimal exponent
  // of the first: ax ~ d.ddd * 10^decimal_exponent.
  std::string_view significant_digits(double ax, int significant, int& decimal_exponent) {
    reserve_digits(static_cast<std::size_t>(significant) + 64);
    if (short_significant(ax, significant, decimal_exponent))
      return {digits_.data(), static_cast<std::size_t>(significant)};
    std::string_view digits = scientific(ax, significant - 1, decimal_exponent);
    // A tie that went to the even digit went towards zero, so the exponent is the value's own
    // and the tie lies just after the last digit: written exactly with one digit more, its last
    // 5 is rounded away from zero by hand.
    if (is_tie(ax, significant - 1 - decimal_exponent)) {
      digits = scientific(ax, significant, decimal_exponent);
      digits.remove_suffix(1);
      char* first = digits_.data() + (digits.data() - digits_.data());
      if (increment(first, first + digits.size())) {
        *first = '1';
        ++decimal_exponent;
      }
    }
    return digits;
  }

  // The short road of the exponent fields: with the decimal exponent X of ax known, the
  // nearest whole number to ax * 10^(significant - 1 - X), worked out in double with an exact
  // power of ten, has the digits wanted whenever it lies clearly away from a half. X is first
  // taken from the binary exponent, which gives it or one less; one less shows as one digit
  // too many, and is taken again one higher. False for halves and near-halves, and where the
  // power of ten or the whole number is beyond what a double holds exactly.
  bool short_significant(double ax, int significant, int& decimal_exponent) {
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(ax);
    const int biased = static_cast<int>(bits >> 52);
    if (biased == 0 || significant > 15) return false;
    // floor(e * log10(2)) for the binary exponent e, exact for |e| <= 2620.
    int exponent = ((biased - 1023) * 315653) >> 20;
    for (int attempt = 0; attempt < 2; ++attempt, ++exponent) {
      const int places = significant - 1 - exponent;
      if (places > kExactPowers || places < -kExactPowers) return false;
      const double p = places >= 0 ? ax * kPow10[places] : ax / kPow10[-places];
      const double whole = std::floor(p);
      const double frac = p - whole;
      if (std::fabs(frac - 0.5) <= p * 0x1p-51) return false;
      const std::uint64_t n = static_cast<std::uint64_t>(frac > 0.5 ? whole + 1 : whole);
      const std::uint64_t low = static_cast<std::uint64_t>(kPow10[significant - 1]);
      const std::uint64_t high = low * 10;
      if (n > high) continue;  // the exponent was one less than the value's
      if (n < low) return false;
      char* first = digits_.data();
      if (n == high) {
        // Rounded up to the next power of ten.
        first[0] = '1';
        std::fill_n(first + 1, significant - 1, '0');
        decimal_exponent = exponent + 1;
      } else {
        std::to_chars(first, first + digits_.size(), n);
        decimal_exponent = exponent;
      }
      return true;
    }
    return false;
  }

  // ax in scientific form with `precision` digits after the first: the digits without the point
  // (the first moved onto the point), and the exponent.
  std::string_view scientific(double ax, int precision, int& decimal_exponent) {
    char* first = digits_.data();
    char* end =
        std::to_chars(first, first + digits_.size(), ax, std::chars_format::scientific, precision)
            .ptr;
    const char* e = precision == 0 ? first + 1 : first + precision + 2;
    int exponent = 0;
    for (const char* p = e + 2; p < end; ++p) exponent = exponent * 10 + (*p - '0');
    decimal_exponent = e[1] == '-' ? -exponent : exponent;
    if (precision == 0) return {first, 1};
    first[1] = first[0];
    return {first + 1, static_cast<std::size_t>(precision) + 1};
  }

  // The buffer std::to_chars writes into, grown when a field needs more than it had.
  void reserve_digits(std::size_t n) {
    if (digits_.size() < n) digits_.resize(n);
  }

  // The exponent after the mantissa in field_; false when it does not fit its digits.
  bool exponent_part(int exponent, char letter, int exp_digits) {
    const int ae = std::abs(exponent);
    char buf[8];
    const std::size_t n =
        static_cast<std::size_t>(std::to_chars(buf, buf + sizeof buf, ae).ptr - buf);
    const char sign = exponent < 0 ? '-' : '+';
    if (exp_digits > 0) {
      if (n > static_cast<std::size_t>(exp_digits)) return false;
      field_.put(letter);
      field_.put(sign);
      field_.fill(static_cast<std::size_t>(exp_digits) - n, '0');
    } else if (ae <= 99) {
      field_.put(letter);
      field_.put(sign);
      if (ae < 10) field_.put('0');
    } else if (ae <= 999) {
      field_.put(sign);
    } else {
      return false;
    }
    field_.put(std::string_view(buf, n));
    return true;
  }

  // The items not yet written. Pointers rather than a vector and an index: the characters
  // written may alias any object, so a vector's size would be worked out again at each field.
  const Item* next_;
  const Item* const last_;
  RealPolicy policy_;
  int scale_ = 0;
  std::size_t pending_ = 0;
  Output out_;
  FieldText field_;       // the text of the field being built
  std::string digits_;    // the digits std::to_chars writes
  detail::Fixed scaled_;  // the digits of a scaled fixed field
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
