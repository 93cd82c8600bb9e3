// The formatted and list-directed readers.
#include <cctype>
#include <limits>

#include "records/format_program.h"
#include "records/number_text.h"
#include "records/records.h"

namespace rec {
namespace {

using detail::Edit;
using detail::Op;

using Slot = std::variant<int*, float*, double*, std::string*, bool*>;

// Every target as scalar slots, ranges element by element.
std::vector<Slot> slots_of(const std::vector<Target>& targets) {
  std::vector<Slot> out;
  for (const Target& t : targets) {
    std::visit(
        [&out](auto v) {
          using V = decltype(v);
          if constexpr (std::is_pointer_v<V>) {
            out.emplace_back(v);
          } else {
            for (auto& e : v) out.emplace_back(&e);
          }
        },
        t);
  }
  return out;
}

bool store_integer(std::int64_t v, int& out) {
  if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return false;
  out = static_cast<int>(v);
  return true;
}

// A numeric, logical or text field into its slot; false for a field that is not of its kind.
bool assign(const Slot& slot, std::string_view field, const Edit& e, int scale) {
  if (auto* s = std::get_if<std::string*>(&slot)) {
    **s = std::string(field);
    return true;
  }
  if (auto* b = std::get_if<bool*>(&slot)) return detail::read_logical(field, **b);
  if (e.op == Op::Text || e.op == Op::Logical) return false;
  if (auto* i = std::get_if<int*>(&slot)) {
    std::int64_t v = 0;
    if (e.op == Op::Integer) return parse_integer(field, v) && store_integer(v, **i);
    return false;
  }
  // A real item: an I field reads a whole number, the others a real with their decimals.
  if (e.op == Op::Integer) {
    std::int64_t v = 0;
    if (!parse_integer(field, v)) return false;
    if (auto* f = std::get_if<float*>(&slot)) **f = static_cast<float>(v);
    if (auto* d = std::get_if<double*>(&slot)) **d = static_cast<double>(v);
    return true;
  }
  if (auto* f = std::get_if<float*>(&slot)) return detail::read_real(field, e.d, scale, **f);
  return detail::read_real(field, e.d, scale, *std::get<double*>(slot));
}

}  // namespace

Reader::Reader(std::istream& in) : in_(in) {}

bool Reader::next_line(std::string& line) {
  if (ended_) return false;
  if (!std::getline(in_, line)) {
    ended_ = true;
    return false;
  }
  // A Ctrl-Z marks the end of a DOS text file: nothing after it counts.
  if (std::size_t z = line.find('\x1a'); z != std::string::npos) {
    line.erase(z);
    ended_ = true;
    if (line.empty()) return false;
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  ++line_number_;
  return true;
}

bool Reader::read_line(std::string& line) { return next_line(line); }

ReadStatus Reader::read(std::string_view fmt, const std::vector<Target>& targets) {
  const detail::Program& p = detail::compile(fmt);
  std::vector<Slot> slots = slots_of(targets);
  std::string line;
  if (!next_line(line)) return ReadStatus::End;
  std::size_t col = 0;
  std::size_t next = 0;
  int scale = 0;
  std::size_t pos = 0;
  // A field of w columns from the current position; a short line reads as blank-padded.
  auto take = [&](int w) {
    std::string_view rest = col < line.size() ? std::string_view(line).substr(col) : "";
    std::size_t n = w == 0 ? rest.size() : static_cast<std::size_t>(w);
    std::string field(rest.substr(0, n));
    if (w > 0) field.resize(n, ' ');
    col += n;
    return field;
  };
  for (;;) {
    if (pos == p.edits.size()) {
      if (next == slots.size()) return ReadStatus::Ok;
      if (!p.revert_has_data) throw FormatError("more targets than the format can take");
      if (!next_line(line)) return ReadStatus::End;
      col = 0;
      pos = p.revert;
      continue;
    }
    const Edit& e = p.edits[pos++];
    if (e.is_data()) {
      if (next == slots.size()) return ReadStatus::Ok;
      std::string field = take(e.w);
      if (!assign(slots[next++], field, e, scale)) return ReadStatus::Error;
      continue;
    }
    switch (e.op) {
      case Op::Skip:
        col += static_cast<std::size_t>(e.w);
        break;
      case Op::Literal:
        col += e.text.size();
        break;
      case Op::NewLine:
        if (!next_line(line)) return ReadStatus::End;
        col = 0;
        break;
      case Op::Scale:
        scale = e.w;
        break;
      case Op::Colon:
        if (next == slots.size()) return ReadStatus::Ok;
        break;
      default:
        break;
    }
  }
}

namespace {

// One item of a list-directed record into its slot.
bool assign_free(const Slot& slot, std::string_view item) {
  if (auto* s = std::get_if<std::string*>(&slot)) {
    **s = std::string(item);
    return true;
  }
  if (auto* b = std::get_if<bool*>(&slot)) return detail::read_logical(item, **b);
  if (auto* i = std::get_if<int*>(&slot)) {
    std::int64_t v = 0;
    return parse_integer(item, v) && store_integer(v, **i);
  }
  if (auto* f = std::get_if<float*>(&slot)) return detail::read_real(item, 0, 0, **f);
  return detail::read_real(item, 0, 0, *std::get<double*>(slot));
}

}  // namespace

// List-directed input: items separated by blanks or a comma, continuing over as many lines as
// the targets need (blank lines are passed over); two commas in a row leave a target as it
// was; a slash ends the record and leaves the remaining targets as they were; the rest of the
// last line is not read. The package's files hold no repeat counts, so "3*1.0" is not a
// number and reads as an error, as any other text in a number does.
ReadStatus Reader::read_free(const std::vector<Target>& targets) {
  std::vector<Slot> slots = slots_of(targets);
  std::string line;
  if (!next_line(line)) return ReadStatus::End;
  std::size_t next = 0;
  std::size_t i = 0;
  bool after_comma = true;  // a comma at the start of a record stands for an empty item
  while (next < slots.size()) {
    if (i >= line.size()) {
      if (!next_line(line)) return ReadStatus::End;
      i = 0;
      continue;
    }
    char c = line[i];
    if (c == ' ' || c == '\t') {
      ++i;
      continue;
    }
    if (c == ',') {
      if (after_comma) ++next;
      after_comma = true;
      ++i;
      continue;
    }
    if (c == '/') return ReadStatus::Ok;
    std::string item;
    if (c == '\'' || c == '"') {
      // A quoted text; a doubled quote stands for one.
      for (++i; i < line.size(); ++i) {
        if (line[i] == c) {
          if (i + 1 < line.size() && line[i + 1] == c) {
            item += c;
            ++i;
            continue;
          }
          ++i;
          break;
        }
        item += line[i];
      }
    } else {
      std::size_t end = line.find_first_of(" \t,/", i);
      if (end == std::string::npos) end = line.size();
      item = line.substr(i, end - i);
      i = end;
    }
    after_comma = false;
    if (!assign_free(slots[next++], item)) return ReadStatus::Error;
  }
  return ReadStatus::Ok;
}

}  // namespace rec
