// Iw[.m] fields: right-justified, at least m digits, asterisks when the number does not fit.
// The digits go straight to their place in the record, their number known beforehand.
#pragma once

#include <cstdint>
#include <cstring>

#include "records/digit_text.h"
#include "records/format_program.h"
#include "records/record_text.h"

namespace rec::detail {

// Iw.m, a number beyond 32 bits or a field wider than a block: zeros in front up to m digits.
void padded_integer(RecordText& out, std::int64_t v, const Edit& e);

// The common field, Iw with a 32-bit number, has a road of its own: blanks over the whole field
// in one store, then the digits and the sign over their end.
inline void integer_field(RecordText& out, std::int64_t v, const Edit& e) {
  const std::uint64_t magnitude =
      v < 0 ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
  const std::size_t width = static_cast<std::size_t>(e.w);
  if (e.m >= 0 || magnitude > UINT32_MAX || width > kBlock) return padded_integer(out, v, e);
  const std::size_t n = digit_count(magnitude);
  if (n + (v < 0 ? 1 : 0) > width) return out.stars(e.w);
  char* to = out.begin_field(width);
  std::memset(to, ' ', kBlock);
  char* digits = to + width - n;
  last_digits(static_cast<std::uint32_t>(magnitude), n, digits);
  if (v < 0) digits[-1] = '-';
  out.keep(to + width);
}

}  // namespace rec::detail
