// Formatted records: the programs' files are written and read through format texts such as
// "(4F10.0,I5)" or "(/5X,'WELL NUMBER',I4)", quoted verbatim where a record is written or read.
//
// Writer: Iw[.m], Fw.d, Ew.d[Ee], Dw.d, kP scale, Aw (A), Lw, wX, 'literals', n(...) groups,
// "/", ":", format reversion. Halves are rounded away from zero on the exact binary value. A
// value too large for its Fw.d field is written in the same width with fewer decimals when a
// fixed form fits ("5123456.79" in F10.3), else in exponent form (1PEw.d with d = w - 7, fewer
// digits when needed); asterisks only when nothing fits, and for NaN and infinities. A
// negative value that rounds to zero keeps its sign ("-0.00"); zero, also a negative zero, has
// none. Blanks of wX are written only when something follows them on the line, so a record
// ends without trailing blanks from X.
// Reader: fixed fields by the same texts; a blank field reads 0; blanks inside a number are
// ignored; a point in the field wins over the format's decimals; an exponent is accepted in an
// F field; a read error and an end of file are told apart; lines may end in CR LF; a short line
// reads its missing fields as blank; a Ctrl-Z ends the file.
// Free format: one leading blank, integers in 11 columns, reals in 16 (shortest text that reads
// back to the same float, fixed form for 0.1 <= |x| < 1.0E6, else exponent form).
#pragma once

#include <cstdint>
#include <istream>
#include <ostream>
#include <ranges>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace rec {

// A format text that cannot be compiled, or an item of the wrong kind for its field (a text in
// an I field): a fault of the calling code, not of the data.
struct FormatError : std::invalid_argument {
  using std::invalid_argument::invalid_argument;
};

// One item written by a format. Reals are held as double; a float converts exactly.
using Value = std::variant<std::int64_t, double, std::string, bool>;

// How a Fw.d field treats a value it would damage.
enum class RealPolicy {
  Report,  // only a value too large for the field is written with fewer decimals
  // Also a non-zero value that would read back as zero or more than 1 % off is written with
  // the decimals it needs to read back as the same float where they fit, so that a file read
  // and written again is unchanged; else with the most decimals that fit when they read back
  // within 1 %, else in exponent form.
  Stored,
};

// The items of one write: scalars, texts, logicals, and ranges of them (each element an item).
class Items {
 public:
  Items() = default;
  template <class... A>
  explicit Items(const A&... a) {
    (add(a), ...);
  }
  template <class T>
  Items& add(const T& v) {
    if constexpr (std::is_same_v<T, bool>) {
      values_.emplace_back(v);
    } else if constexpr (std::is_integral_v<T>) {
      values_.emplace_back(static_cast<std::int64_t>(v));
    } else if constexpr (std::is_floating_point_v<T>) {
      values_.emplace_back(static_cast<double>(v));
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
      values_.emplace_back(std::string(std::string_view(v)));
    } else {
      if constexpr (requires { v.size(); }) values_.reserve(values_.size() + v.size());
      for (const auto& e : v) add(e);
    }
    return *this;
  }
  const std::vector<Value>& values() const { return values_; }
  // Room for n items, for a write of many.
  void reserve(std::size_t n) { values_.reserve(n); }

 private:
  std::vector<Value> values_;
};

// The text of one formatted write: every line ends in "\n".
std::string format(std::string_view fmt, const Items& items,
                   RealPolicy policy = RealPolicy::Report);
// The same for a write of numbers only, as the curves and grids are: the numbers are taken
// where they are, without their conversion into items.
std::string format(std::string_view fmt, std::span<const float> numbers,
                   RealPolicy policy = RealPolicy::Report);
std::string format(std::string_view fmt, std::span<const double> numbers,
                   RealPolicy policy = RealPolicy::Report);
std::string format(std::string_view fmt, std::span<const int> numbers,
                   RealPolicy policy = RealPolicy::Report);

namespace detail {
// A contiguous range of numbers that a write takes without items.
template <class R>
concept NumberRange = std::ranges::contiguous_range<const R> && std::ranges::sized_range<const R> &&
    (std::is_same_v<std::ranges::range_value_t<R>, float> ||
     std::is_same_v<std::ranges::range_value_t<R>, double> ||
     std::is_same_v<std::ranges::range_value_t<R>, int>);

// A write of the arguments: one range of numbers as it is, anything else as items.
template <class... A>
std::string format_arguments(std::string_view format_text, RealPolicy policy, const A&... a) {
  if constexpr (sizeof...(A) == 1 && (NumberRange<A> && ...)) {
    return format(format_text, std::span(std::ranges::data(a), std::ranges::size(a))..., policy);
  } else {
    return format(format_text, Items(a...), policy);
  }
}
}  // namespace detail

template <class... A>
std::string fmt(std::string_view format_text, const A&... a) {
  return detail::format_arguments(format_text, RealPolicy::Report, a...);
}
// The same for files the package reads back (RealPolicy::Stored).
template <class... A>
std::string fmt_stored(std::string_view format_text, const A&... a) {
  return detail::format_arguments(format_text, RealPolicy::Stored, a...);
}

// Writes one formatted record (lines) to a stream.
template <class... A>
void write(std::ostream& out, std::string_view format_text, const A&... a) {
  out << fmt(format_text, a...);
}

// A free-format record: " " then the items; ends in "\n".
class FreeRecord {
 public:
  FreeRecord& text(std::string_view s);
  FreeRecord& integer(std::int64_t i);  // 11 columns
  FreeRecord& real(float x);            // 16 columns
  std::string str() const;              // with the leading blank and the "\n"

 private:
  std::string line_;
};
// The 16-column text of one free-format real (without the record's leading blank).
std::string free_real(float x);

// Result of a read.
enum class ReadStatus {
  Ok,
  Error,  // a field that is not a number of its kind (letters in a number field)
  End,    // the file ended before the record was complete
};

// A target of a read: a scalar or a range of scalars.
using Target = std::variant<int*, float*, double*, std::string*, bool*, std::span<int>,
                            std::span<float>, std::span<double>>;

// Reads formatted records from a text stream, line by line (LF or CR LF; a trailing Ctrl-Z
// counts as the end of the file).
class Reader {
 public:
  explicit Reader(std::istream& in);
  ReadStatus read(std::string_view fmt, const std::vector<Target>& targets);
  template <class... T>
  ReadStatus operator()(std::string_view fmt, T&... targets) {
    return read(fmt, {to_target(targets)...});
  }
  // List-directed read: blank- or comma-separated values, continuing onto further lines until
  // every target has a value.
  ReadStatus read_free(const std::vector<Target>& targets);
  template <class... T>
  ReadStatus free(T&... targets) {
    return read_free({to_target(targets)...});
  }
  // The next whole line, without its line end; false at the end of the file.
  bool read_line(std::string& line);
  int line_number() const { return line_number_; }

 private:
  template <class T>
  static Target to_target(T& t) {
    if constexpr (std::is_same_v<T, int> || std::is_same_v<T, float> || std::is_same_v<T, double> ||
                  std::is_same_v<T, std::string> || std::is_same_v<T, bool>) {
      return &t;
    } else {
      return std::span(t);
    }
  }
  bool next_line(std::string& line);

  std::istream& in_;
  int line_number_ = 0;
  bool ended_ = false;
};

// Reads a number the way a fixed field does (blank is 0, an exponent allowed). Used by VAL.
// `decimals` is the number of implied decimals when the text holds no point.
bool parse_real(std::string_view field, int decimals, double& out);
bool parse_integer(std::string_view field, std::int64_t& out);

// The 32-bit real that a reader of the file takes from the stored text of `value` in the
// one-field format `fmt` ("(F10.1)"); `value` itself when that text does not read as a number.
float stored_read_back(std::string_view fmt, float value);

}  // namespace rec
