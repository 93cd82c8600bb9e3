/*
 * Settles the counts of blanks, sign, zeros and digits first, so that a number too long for the
 * field becomes asterisks before any of them is written.
 */
#include "records/integer_field.h"

#include <charconv>

namespace rec::detail {

void padded_integer(RecordText& out, std::int64_t v, const Edit& e) {
  // Negated as unsigned, since -v would overflow for the lowest int64.
  const std::uint64_t magnitude =
      v < 0 ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
  // Zero under Iw.0 has no digits, which leaves the field blank; -7 in I6.3 has n = 1 and zeros =
  // 2, giving "  -007".
  const std::size_t n = v == 0 && e.m == 0 ? 0 : digit_count(magnitude);
  const std::size_t zeros = e.m > 0 && n < static_cast<std::size_t>(e.m) ? e.m - n : 0;
  const std::size_t length = (v < 0 ? 1 : 0) + zeros + n;
  const std::size_t width = static_cast<std::size_t>(e.w);
  if (length > width) return out.stars(e.w);
  char* to = fill_block(width - length, ' ', out.begin_field(width));
  if (v < 0) *to++ = '-';
  to = fill_block(zeros, '0', to);
  if (magnitude <= UINT32_MAX) {
    last_digits(static_cast<std::uint32_t>(magnitude), n, to);
  } else {
    std::to_chars(to, to + n, magnitude);
  }
  out.keep(to + n);
}

}  // namespace rec::detail
