// The reading of the input head file: records of x, y, head taken a buffer at a time and parsed
// where they lie, with no copy of the whole file and no string per line or number.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>

#include "records/powers_of_ten.h"
#include "records/records.h"
#include "tools/pavrik/conversion.h"

namespace pavrik {

namespace {

using rec::kExactPowers;
constexpr std::ptrdiff_t kMaxExactPower = std::size(kExactPowers) - 1;
constexpr std::uint64_t kMaxExactMantissa = std::uint64_t{1} << 53;
constexpr int kMaxDigits = 19;  // a mantissa of this many digits cannot overflow 64 bits

bool separator(char c) { return c == ' ' || c == '\t' || c == ','; }

// Moves p past the blanks and the one comma that may stand before the next value of a line;
// false on an empty field: a comma after another, or before the line's first value
// (`line_start`).
bool skip_separators(const char*& p, bool line_start) {
  while (*p == ' ') ++p;
  if (!separator(*p)) return true;
  bool comma = line_start;
  for (; separator(*p); ++p) {
    if (*p != ',') continue;
    if (comma) return false;
    comma = true;
  }
  return true;
}

bool digit(char c) { return static_cast<unsigned char>(c) - unsigned{'0'} < 10; }

// A line of the listing as the reader sees it: its characters, and past them one that can
// neither be part of a number nor separate two (its line end, or a NUL after the last line), so
// the scans within a line need no test of its end.
//
// The form the models write almost always: an optional "-", digits and at most one point
// ("-12.345", "7", "1.", ".5"), read from `first` up to a separator or `last`. When the digits
// as an integer and the power of ten of the decimals are both exact doubles, their quotient,
// rounded once, is the correctly rounded value that from_chars also gives. Returns the end of
// the number, or nullptr for anything else, which the general road then reads.
const char* plain_decimal(const char* first, const char* last, double& value) {
  const char* p = first;
  const bool negative = *p == '-';
  if (negative) ++p;
  std::uint64_t mantissa = 0;
  const char* const digits_begin = p;
  for (; digit(*p); ++p) mantissa = mantissa * 10 + (*p - '0');
  std::ptrdiff_t digits = p - digits_begin, decimals = 0;
  if (*p == '.') {
    const char* const decimals_begin = ++p;
    for (; digit(*p); ++p) mantissa = mantissa * 10 + (*p - '0');
    decimals = p - decimals_begin;
    digits += decimals;
  }
  if (p != last && !separator(*p)) return nullptr;
  if (digits == 0 || digits > kMaxDigits || mantissa > kMaxExactMantissa ||
      decimals > kMaxExactPower)
    return nullptr;
  value = static_cast<double>(mantissa) / kExactPowers[decimals];
  if (negative) value = -value;
  return p;
}

// One number of a record, from `first` (not a separator); returns its end, or nullptr when it
// is not a finite number (NaN and the infinities are no coordinates or heads). Beside the plain
// form: the other common forms by from_chars, anything else (a "D" exponent, a leading "+") the
// way the package's fixed fields read it.
const char* parse_number(const char* first, const char* last, double& value) {
  if (const char* end = plain_decimal(first, last, value)) return end;
  const char* end = first;
  while (end != last && !separator(*end)) ++end;
  const auto r = std::from_chars(first, end, value);
  const std::string_view token(first, static_cast<std::size_t>(end - first));
  const bool number = (r.ec == std::errc() && r.ptr == end) || rec::parse_real(token, 0, value);
  return number && std::isfinite(value) ? end : nullptr;
}

// The lines of a stream, read a buffer at a time; a line is valid until the next call.
class ListingLines {
 public:
  explicit ListingLines(std::istream& in) : in_(in), buffer_(kBufferSize + 1) {}

  // The next line without its "\n", which (or a NUL after the last line) still follows it in
  // memory; false at the end. What follows the last "\n" is a line when it is not empty.
  bool next(std::string_view& line) {
    for (;;) {
      const char* first = buffer_.data() + begin_;
      const void* newline = std::memchr(first, '\n', end_ - begin_);
      if (newline != nullptr) {
        const std::size_t length =
            static_cast<std::size_t>(static_cast<const char*>(newline) - first);
        line = std::string_view(first, length);
        begin_ += length + 1;
        return true;
      }
      if (ended_) {
        line = std::string_view(first, end_ - begin_);
        begin_ = end_;
        return !line.empty();
      }
      refill();
    }
  }

 private:
  static constexpr std::size_t kBufferSize = std::size_t{1} << 16;

  // Keeps the unfinished line at the front and reads after it, leaving the last byte of the
  // buffer for the NUL; a line longer than the buffer doubles it.
  void refill() {
    const std::size_t kept = end_ - begin_;
    if (kept > 0 && begin_ > 0) std::memmove(buffer_.data(), buffer_.data() + begin_, kept);
    begin_ = 0;
    end_ = kept;
    if (end_ + 1 == buffer_.size()) buffer_.resize(2 * buffer_.size());
    const std::size_t room = buffer_.size() - 1 - end_;
    in_.read(buffer_.data() + end_, static_cast<std::streamsize>(room));
    const std::size_t got = static_cast<std::size_t>(in_.gcount());
    end_ += got;
    buffer_[end_] = '\0';
    ended_ = got < room;
  }

  std::istream& in_;
  std::vector<char> buffer_;
  std::size_t begin_ = 0, end_ = 0;
  bool ended_ = false;
};

// The room for the points of the rest of the stream, when its size is known: a listing's
// records are rarely shorter than 24 characters.
std::size_t expected_points(std::istream& in) {
  const std::streamsize size = in.rdbuf() != nullptr ? in.rdbuf()->in_avail() : 0;
  return size > 0 ? static_cast<std::size_t>(size) / 24 : 0;
}

}  // namespace

bool read_points(std::istream& in, std::vector<Point>& points, int& line) {
  points.clear();
  points.reserve(expected_points(in));
  ListingLines lines(in);
  double values[3];
  int have = 0;
  line = 0;
  std::string_view row;
  while (lines.next(row)) {
    ++line;
    while (!row.empty() && (row.back() == '\r' || row.back() == '\x1a')) row.remove_suffix(1);
    const char* p = row.data();
    const char* const last = p + row.size();
    for (bool line_start = true; have < 3; line_start = false) {
      if (!skip_separators(p, line_start)) return false;
      if (p == last) break;
      p = parse_number(p, last, values[have]);
      if (p == nullptr) return false;
      ++have;
    }
    if (have == 3) {
      points.push_back({values[0], values[1], values[2]});
      have = 0;
    }
  }
  // A record begun and not finished: the file ended inside it.
  return have == 0;
}

}  // namespace pavrik
