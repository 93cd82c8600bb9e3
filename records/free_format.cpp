// Free-format records: the list output of the programs.
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>

#include "records/records.h"

namespace rec {

// The shortest digits that read back to the same float (std::to_chars gives them, at most
// nine), in fixed form for 0.1 <= |x| < 1.0E6 and in exponent form otherwise, always with a
// point and a digit after it: "125.5", "100.0", "5.0E-02", "0.0E+00".
std::string free_real(float x) {
  std::string text;
  if (std::isnan(x)) {
    text = "NaN";
  } else if (std::isinf(x)) {
    text = x < 0 ? "-Infinity" : "Infinity";
  } else {
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(x), std::chars_format::scientific);
    std::string sci(buf, r.ptr);  // d[.ddd]e±xx
    std::size_t e = sci.find('e');
    std::string digits = sci.substr(0, e);
    if (digits.size() > 1) digits.erase(1, 1);  // drop the point
    int exponent = std::stoi(sci.substr(e + 1));
    double ax = std::fabs(static_cast<double>(x));
    std::string body;
    if (ax >= 0.1 && ax < 1.0e6) {
      // value = d.ddd * 10^exponent with -1 <= exponent <= 5
      int int_digits = exponent + 1;
      if (int_digits <= 0) {
        body = "0." + std::string(static_cast<std::size_t>(-int_digits), '0') + digits;
      } else {
        if (static_cast<int>(digits.size()) <= int_digits) digits.resize(int_digits + 1, '0');
        body = digits.substr(0, static_cast<std::size_t>(int_digits)) + "." +
               digits.substr(static_cast<std::size_t>(int_digits));
      }
    } else {
      if (x == 0.0f) exponent = 0;
      std::string frac = digits.size() > 1 ? digits.substr(1) : "0";
      char exp_text[16];
      std::snprintf(exp_text, sizeof exp_text, "E%c%02d", exponent < 0 ? '-' : '+',
                    std::abs(exponent));
      body = digits.substr(0, 1) + "." + frac + exp_text;
    }
    text = (std::signbit(x) && x != 0.0f ? "-" : "") + body;
  }
  return std::string(text.size() < 16 ? 16 - text.size() : 0, ' ') + text;
}

FreeRecord& FreeRecord::text(std::string_view s) {
  line_ += s;
  return *this;
}

FreeRecord& FreeRecord::integer(std::int64_t i) {
  std::string s = std::to_string(i);
  line_ += std::string(s.size() < 11 ? 11 - s.size() : 0, ' ') + s;
  return *this;
}

FreeRecord& FreeRecord::real(float x) {
  line_ += free_real(x);
  return *this;
}

std::string FreeRecord::str() const { return " " + line_ + "\n"; }

}  // namespace rec
