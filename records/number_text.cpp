/*
 * Turns the text of a field into a number or a logical, with blanks and tabs dropped wherever they
 * stand. A real is first rewritten as whole digits and a power of ten, which strtod or strtof then
 * converts, so that moving the point costs no rounding of its own and the locale's decimal point
 * plays no part. Integers and logicals are decoded straight from the characters. The readers leave
 * their output alone when they return false.
 */
#include "records/number_text.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

#include "records/records.h"

namespace rec {
namespace detail {
namespace {

std::string without_blanks(std::string_view field) {
  std::string s;
  for (char c : field)
    if (c != ' ' && c != '\t') s += c;
  return s;
}

bool is_digit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

}  // namespace

bool normalize_real(std::string_view field, int decimals, int scale, std::string& out) {
  std::string s = without_blanks(field);
  if (s.empty()) {
    out.assign(1, '0');
    return true;
  }
  std::size_t i = 0;
  std::string sign;
  if (s[i] == '+' || s[i] == '-') sign = s[i++] == '-' ? "-" : "";
  std::string digits;
  bool point = false;
  long frac_digits = 0;
  for (; i < s.size(); ++i) {
    if (is_digit(s[i])) {
      digits += s[i];
      if (point) ++frac_digits;
    } else if (s[i] == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  if (digits.empty()) return false;
  bool has_exponent = false;
  long exponent = 0;
  if (i < s.size()) {
    char c = static_cast<char>(std::toupper(static_cast<unsigned char>(s[i])));
    // The exponent letter may be left out when a sign stands in its place: "1.5+3" reads as 1500.
    if (c == 'E' || c == 'D' || c == 'Q') {
      ++i;
    } else if (c != '+' && c != '-') {
      return false;
    }
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    if (i == s.size()) return false;
    for (; i < s.size(); ++i) {
      if (!is_digit(s[i])) return false;
      // Clamped: beyond this the value is zero or out of range anyway.
      if (exponent < 100000) exponent = exponent * 10 + (s[i] - '0');
    }
    has_exponent = true;
    if (negative) exponent = -exponent;
  }
  // A point in the field overrides `decimals`, and an exponent switches the scale factor off.
  // "1250" with 2 decimals and scale 1 becomes "1250e-3", or 1.25; "1.25E1" becomes "125e-1", or
  // 12.5, under the same format.
  long shift = exponent - (point ? frac_digits : decimals);
  if (!has_exponent) shift -= scale;
  out = sign + digits + "e" + std::to_string(shift);
  return true;
}

bool read_real(std::string_view field, int decimals, int scale, double& out) {
  std::string text;
  if (!normalize_real(field, decimals, scale, text)) return false;
  errno = 0;
  double v = std::strtod(text.c_str(), nullptr);
  // Overflow comes back as infinity and is refused; a value too small comes back as zero or nearly
  // so and is accepted.
  if (!std::isfinite(v)) return false;
  out = v;
  return true;
}

// Converted by strtof directly: going through a double would round twice and could end on a
// neighbouring float.
bool read_real(std::string_view field, int decimals, int scale, float& out) {
  std::string text;
  if (!normalize_real(field, decimals, scale, text)) return false;
  float v = std::strtof(text.c_str(), nullptr);
  if (!std::isfinite(v)) return false;
  out = v;
  return true;
}

bool read_logical(std::string_view field, bool& out) {
  std::string s = without_blanks(field);
  // Past an optional point only the first letter counts, so "T", ".TRUE." and "Txyz" all read as
  // true.
  std::size_t i = (!s.empty() && s[0] == '.') ? 1 : 0;
  if (s.empty()) {
    out = false;
    return true;
  }
  if (i >= s.size()) return false;
  char c = static_cast<char>(std::toupper(static_cast<unsigned char>(s[i])));
  if (c != 'T' && c != 'F') return false;
  out = c == 'T';
  return true;
}

}  // namespace detail

bool parse_real(std::string_view field, int decimals, double& out) {
  return detail::read_real(field, decimals, 0, out);
}

float stored_read_back(std::string_view fmt, float value) {
  std::string text = fmt_stored(fmt, value);
  // The newline has to go, as without_blanks() keeps it and the number would be refused.
  if (!text.empty() && text.back() == '\n') text.pop_back();
  double back = 0.0;
  return parse_real(text, 0, back) ? static_cast<float>(back) : value;
}

bool parse_integer(std::string_view field, std::int64_t& out) {
  std::string s = detail::without_blanks(field);
  std::size_t i = 0;
  bool negative = false;
  if (!s.empty() && (s[0] == '+' || s[0] == '-')) negative = s[i++] == '-';
  if (i == s.size()) {
    // All blank reads as zero; a lone sign is not a number.
    if (!s.empty()) return false;
    out = 0;
    return true;
  }
  std::uint64_t v = 0;
  // The negative side reaches one further, to 2^63.
  const std::uint64_t limit = negative ? 9223372036854775808ULL : 9223372036854775807ULL;
  for (; i < s.size(); ++i) {
    if (!detail::is_digit(s[i])) return false;
    std::uint64_t digit = static_cast<std::uint64_t>(s[i] - '0');
    // Tested before multiplying, so v never wraps: with v = 922337203685477580 a positive number
    // may still take a 7 but not an 8.
    if (v > (limit - digit) / 10) return false;
    v = v * 10 + digit;
  }
  out = negative ? static_cast<std::int64_t>(0 - v) : static_cast<std::int64_t>(v);
  return true;
}

}  // namespace rec
