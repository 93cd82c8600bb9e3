// VAL, ECHOTXT, ASCII and the rounding of integers read as reals.
#include <cmath>
#include <cstdio>
#include <limits>

#include "forms/forms.h"
#include "records/records.h"

namespace forms {

namespace {
constexpr int kUnreadable = 31;  // the status VAL leaves for a text it cannot read
constexpr std::size_t kWorkWidth = 61;
constexpr std::size_t kFieldWidth = 22;  // the width of the "(D22.18)" read
constexpr int kImpliedDecimals = 18;
}  // namespace

double val(kit::Kit& kit, std::string_view str) {
  // The text gets a "." when it has none, so a plain "5" is read as a whole number and not
  // with the read's implied decimals; the read itself takes the first 22 characters.
  std::string work = kit::chkint(str);
  work.resize(kWorkWidth, ' ');
  double number = 0.0;
  if (!rec::parse_real(std::string_view(work).substr(0, kFieldWidth), kImpliedDecimals, number)) {
    kit.seterr(kUnreadable);
    return 0.0;
  }
  kit.seterr(kit::kOk);
  return number;
}

namespace {

constexpr std::size_t kEchoWidth = 10;

// A real written with `fmt` for a field, without the line end; empty below 1.0E-8, so that zero
// shows as an empty field.
std::string real_text(std::string_view fmt, float rval) {
  if (rval > -1.0e-8f && rval < 1.0e-8f) return {};
  std::string text = rec::fmt_stored(fmt, rval);
  text.pop_back();
  return text;
}

}  // namespace

std::string echotxt(std::string_view fmt, int ival, float rval, int iflag) {
  std::string text = iflag == 0 ? rec::fmt(fmt, ival) : real_text(fmt, rval);
  if (!text.empty() && text.back() == '\n') text.pop_back();
  text.resize(kEchoWidth, ' ');
  // The number after the last blank moves to the front. A format narrower than the text leaves
  // a blank in the last place, and then nothing follows the last blank: the text stays as
  // written.
  const std::size_t last_blank = text.find_last_of(' ');
  if (text.front() == ' ' && last_blank + 1 < kEchoWidth) {
    text = text.substr(last_blank + 1);
    text.resize(kEchoWidth, ' ');
  }
  return text;
}

std::string field_echo(std::string_view fmt, float value, int width) {
  int w = 0, d = 0;
  const std::string format(fmt);
  if (std::sscanf(format.c_str(), "(F%d.%d)", &w, &d) != 2 || width >= w || width < 1)
    return echotxt(fmt, 0, value, 1);
  std::string text = real_text("(F" + std::to_string(width) + "." + std::to_string(d) + ")", value);
  text.erase(0, text.find_first_not_of(' '));
  text.resize(kEchoWidth, ' ');
  return text;
}

void ascii(int n, char& ch1, char& ch2) {
  if (n <= 9) {
    ch1 = static_cast<char>('0' + n);
    ch2 = '\0';
  } else {
    ch1 = static_cast<char>(48 + n / 10);
    ch2 = static_cast<char>('0' + n % 10);
  }
}

int nint(double x) {
  if (std::isnan(x)) return 0;
  const double r = std::round(x);  // halves away from zero
  if (r >= static_cast<double>(std::numeric_limits<int>::max()))
    return std::numeric_limits<int>::max();
  if (r <= static_cast<double>(std::numeric_limits<int>::min()))
    return std::numeric_limits<int>::min();
  return static_cast<int>(r);
}

}  // namespace forms
