// Problem files with extreme values: every real field of a file tried at magnitudes no real study
// has, and the outputs checked for what an overflow leaves (asterisks, NaN, infinities).
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "screen/kit.h"

namespace testsupport {

// One real field of a problem file: its line and the ten columns that end with its number.
struct RealField {
  std::size_t line, col;
};

// The real fields of a problem file's text: every number written with a decimal point, taken as
// the ten columns that end with it (the problem files hold their reals in F10 fields). The title
// line is passed over.
std::vector<RealField> real_fields(std::string_view text);

// The text with one field's ten columns replaced by `value`, right-justified.
std::string with_field(std::string_view text, RealField f, std::string_view value);

inline constexpr std::array<std::string_view, 6> kExtremes = {
    "1.0000E+38", "-1.000E+38", "3.0000E+38", "-3.000E+38", "1.0000E-38", "-1.00E-38"};

// What in an output file looks like an overflow: asterisks (other than the reports' own "M**2",
// "FT**3", "CONDKX*B" and lines of asterisks only), "NaN" or an infinity. Empty when none.
std::string overflow_in(std::string_view name, std::string_view text);

// Runs `entry` once per field of `fields` and extreme value, in a fresh directory with `sav` as
// `sav_name` (and `extra` files beside it), keys of blanks; returns one line per run whose output
// files carry an overflow, naming the field, the value and what was found.
std::vector<std::string> overflows_at_extremes(
    int (*entry)(kit::Kit&), std::string_view sav_name, std::string_view sav,
    const std::vector<RealField>& fields,
    const std::vector<std::pair<std::string, std::string>>& extra = {});
// The same for every real field of `sav`.
std::vector<std::string> overflows_at_extremes(
    int (*entry)(kit::Kit&), std::string_view sav_name, std::string_view sav,
    const std::vector<std::pair<std::string, std::string>>& extra = {});

}  // namespace testsupport
