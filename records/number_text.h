// Numbers in the text of a fixed field or a free-format item, read as the programs' files
// expect: blanks anywhere are ignored, an all-blank field is zero, a point in the text wins
// over the implied decimals, and an exponent (E, D or Q, or a bare sign after the digits as
// in "1.5+3") may follow.
#pragma once

#include <string>
#include <string_view>

namespace rec::detail {

// Rewrites a real field as a text that strtod / strtof read exactly ("-12345e-2" for "-12345"
// with two implied decimals); `scale` is a kP scale factor, applied only without an exponent.
// False when the field is not a number.
bool normalize_real(std::string_view field, int decimals, int scale, std::string& out);

// A real field read into a float or a double; false when it is not a number or out of range.
bool read_real(std::string_view field, int decimals, int scale, float& out);
bool read_real(std::string_view field, int decimals, int scale, double& out);

// A logical field: optional blanks and '.', then T or F (any case); an all-blank field is
// false.
bool read_logical(std::string_view field, bool& out);

}  // namespace rec::detail
