// A format text such as "(4F10.0,I5)" or "(/15X,'WELL',I5,3(2X,1PE12.4)/)" compiled into a flat
// list of edits: groups are expanded by their repeat counts, and `revert` marks where the list
// starts again when the items outlast it (the last group of the outer level, or the start).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "records/records.h"

namespace rec::detail {

enum class Op {
  Integer,   // Iw[.m]
  Fixed,     // Fw.d
  Exponent,  // Ew.d[Ee] and Dw.d (letter E or D)
  Logical,   // Lw
  Text,      // Aw, or A (w = 0: the item's own length)
  Skip,      // wX
  Literal,   // 'text'
  NewLine,   // /
  Scale,     // kP
  Colon,     // : ends the record when no items are left
};

struct Edit {
  Op op = Op::Literal;
  int w = 0;
  int d = 0;
  int m = -1;         // Iw.m: minimum digits (-1: none)
  int e = 0;          // Ew.dEe: exponent digits (0: the usual two, or three without the letter)
  char letter = 'E';  // the exponent letter written by E and D
  std::string text;   // Literal
  bool is_data() const {
    return op == Op::Integer || op == Op::Fixed || op == Op::Exponent || op == Op::Logical ||
           op == Op::Text;
  }
};

struct Program {
  std::vector<Edit> edits;
  std::size_t revert = 0;
  bool revert_has_data = false;  // some edit from `revert` on takes an item
  // The fields to a record of a format that is one data edit repeated, again from its start
  // for more items, as "(8F10.1)" is; 0 for any other.
  std::size_t per_record = 0;
};

// Compiles a format text; the result is cached per thread (format texts are the code's own
// constants, so the cache stays small).
const Program& compile(std::string_view format_text);

}  // namespace rec::detail
