// The text of a real's field where it is not written straight into the record: Fw.d fields
// off the direct road (the forms a value the fixed form would lose is written in among them)
// and Ew.d fields, built in reused buffers. The fixed fields are in fixed_field.cpp, the
// exponent fields in exponent_field.cpp.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

#include "records/decimal.h"
#include "records/record_text.h"
#include "records/records.h"

namespace rec::detail {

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
  // The text, with kBlock characters readable beyond it.
  std::string_view view() const { return {buf_.data(), size()}; }

 private:
  std::string buf_;
  char* end_ = nullptr;
};

// The texts of the real fields of one write, under its value policy and its current kP scale
// factor. Halves are rounded away from zero on the exact binary value.
class RealText {
 public:
  explicit RealText(RealPolicy policy) : policy_(policy) {}
  void set_scale(int k) { scale_ = k; }
  int scale() const { return scale_; }

  // Fw.d of the finite x in text(); false when nothing fits the field (asterisks).
  bool fixed(double x, int w, int d);
  // Ew.d (Dw.d, Ew.dEe) of the finite x in text(); false when the field cannot be written.
  bool exponent(double x, int w, int d, char letter, int exp_digits) {
    return exponent_text(x, w, d, scale_, letter, exp_digits);
  }
  // The text built, with kBlock characters readable beyond it.
  std::string_view text() const { return field_.view(); }

 private:
  // Fixed fields.
  bool more_decimals(double x, int w, int d);
  bool reads_same(double x, int d) const;
  bool reads_back(double x, int d) const;
  bool exponent_fallback(double x, int w);
  bool fixed_text(double x, int w, int d);
  void digits(double ax, int d, std::string_view& int_part, std::string_view& frac_part);
  bool short_digits(double ax, int d, std::string_view& int_part, std::string_view& frac_part);
  static void split(std::string_view text, int d, bool point, std::string_view& int_part,
                    std::string_view& frac_part);

  // Exponent fields.
  bool exponent_text(double x, int w, int d, int scale, char letter, int exp_digits);
  std::string_view significant_digits(double ax, int significant, int& decimal_exponent);
  bool short_significant(double ax, int significant, int& decimal_exponent);
  std::string_view scientific(double ax, int precision, int& decimal_exponent);
  bool exponent_part(int exponent, char letter, int exp_digits);

  // The buffer std::to_chars writes into, grown when a field needs more than it had.
  void reserve_digits(std::size_t n) {
    if (digits_.size() < n) digits_.resize(n);
  }

  RealPolicy policy_;
  int scale_ = 0;
  FieldText field_;     // the text of the field being built
  std::string digits_;  // the digits std::to_chars writes
  Fixed scaled_;        // the digits of a scaled fixed field
};

}  // namespace rec::detail
