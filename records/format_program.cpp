/*
 * Turns a format text into a flat Program in two passes and keeps the result for the thread. The
 * parser first builds a tree of nodes by recursive descent, list() and item() calling each other
 * for nested groups, then expand() writes the tree out as edits with the repeats unrolled. Errors
 * leave as FormatError with the text, and those found while parsing name the column too. compile()
 * looks in a small table by address, then in a map by text, and parses only when both miss.
 */
#include "records/format_program.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace rec::detail {
namespace {

// Bound on the expanded length of one format, so that a mistyped repeat count cannot exhaust
// memory.
constexpr std::size_t kMaxEdits = 100000;

// A group uses repeat and children and leaves edit unused; any other node is one edit written out
// repeat times.
struct Node {
  Edit edit;
  int repeat = 1;
  bool group = false;
  std::vector<Node> children;
};

class Parser {
 public:
  explicit Parser(std::string_view text) : s_(text) {}

  Program parse() {
    skip_blanks();
    if (!eat('(')) fail("format must begin with '('");
    std::vector<Node> top = list();
    skip_blanks();
    if (pos_ != s_.size()) fail("text after the closing parenthesis");
    Program p;
    for (const Node& n : top) {
      // Each outer group overwrites the mark, so the last one wins.
      // "(/15X,'WELL',I5,3(2X,1PE12.4)/)" has four edits before its group, so revert is 4 and the
      // list restarts at the first 2X.
      if (n.group) p.revert = p.edits.size();
      expand(n, p.edits);
    }
    for (std::size_t i = p.revert; i < p.edits.size(); ++i)
      p.revert_has_data = p.revert_has_data || p.edits[i].is_data();
    const auto same = [&](const Edit& e) {
      const Edit& f = p.edits.front();
      return e.is_data() && e.op == f.op && e.w == f.w && e.d == f.d && e.m == f.m && e.e == f.e &&
             e.letter == f.letter;
    };
    // "(8F10.1)" gives 8, but "(1P8E10.2)" gives 0, because its scale factor is an edit that takes
    // no item.
    if (p.revert == 0 && !p.edits.empty() && std::all_of(p.edits.begin(), p.edits.end(), same))
      p.per_record = p.edits.size();
    return p;
  }

 private:
  [[noreturn]] void fail(const std::string& why) const {
    throw FormatError("format \"" + std::string(s_) + "\": " + why + " at column " +
                      std::to_string(pos_ + 1));
  }
  void skip_blanks() {
    while (pos_ < s_.size() && (s_[pos_] == ' ' || s_[pos_] == '\t')) ++pos_;
  }
  bool eat(char c) {
    skip_blanks();
    if (pos_ < s_.size() && s_[pos_] == c) {
      ++pos_;
      return true;
    }
    return false;
  }
  char peek_upper() {
    skip_blanks();
    return pos_ < s_.size() ? static_cast<char>(std::toupper(static_cast<unsigned char>(s_[pos_])))
                            : '\0';
  }
  bool at_digit() {
    skip_blanks();
    return pos_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[pos_]));
  }
  int number() {
    if (!at_digit()) fail("number expected");
    long v = 0;
    // at_digit() skips blanks, so "1 0" reads as 10. The limit is tested after each digit, which
    // keeps v far from overflowing.
    while (at_digit()) {
      v = v * 10 + (s_[pos_++] - '0');
      if (v > 1000000) fail("number too large");
    }
    return static_cast<int>(v);
  }

  // Items up to and including the closing parenthesis of the current level.
  std::vector<Node> list() {
    std::vector<Node> out;
    for (;;) {
      char c = peek_upper();
      if (c == '\0') fail("missing ')'");
      if (c == ')') {
        ++pos_;
        return out;
      }
      // Commas are skipped wherever they stand between items and are not required, which lets
      // "1PE12.4" read as a scale factor and a field.
      if (c == ',') {
        ++pos_;
        continue;
      }
      out.push_back(item());
    }
  }

  Node item() {
    Node n;
    bool negative = false;
    char c = peek_upper();
    if (c == '-' || c == '+') {
      negative = c == '-';
      ++pos_;
      if (!at_digit()) fail("number expected after sign");
    }
    bool counted = at_digit();
    int count = counted ? number() : 1;
    c = peek_upper();
    if (negative && c != 'P') fail("a sign belongs only to a scale factor");
    // Zero is allowed for P alone, since "0P" is how a format sets the scale back to none.
    if (counted && count == 0 && c != 'P') fail("zero repeat count");
    ++pos_;
    Edit& e = n.edit;
    switch (c) {
      case '(':
        n.group = true;
        n.repeat = count;
        n.children = list();
        return n;
      case '/':
        e.op = Op::NewLine;
        n.repeat = count;
        return n;
      case ':':
        e.op = Op::Colon;
        return n;
      case 'P':
        if (!counted) fail("scale factor without a number");
        e.op = Op::Scale;
        e.w = negative ? -count : count;
        return n;
      case 'X':
        e.op = Op::Skip;
        // The count becomes the width, so "15X" is one edit of 15 places and not 15 edits.
        e.w = count;
        return n;
      case '\'':
      case '"':
        if (counted) fail("repeat count before a literal");
        e.op = Op::Literal;
        e.text = literal(s_[pos_ - 1]);
        return n;
      case 'H':
        if (!counted) fail("H without a count");
        // The text is taken by count, blanks and quotes included, so the count must fit in what is
        // left of the format.
        if (pos_ + static_cast<std::size_t>(count) > s_.size()) fail("H text too short");
        e.op = Op::Literal;
        e.text = std::string(s_.substr(pos_, static_cast<std::size_t>(count)));
        pos_ += static_cast<std::size_t>(count);
        return n;
      default:
        break;
    }
    n.repeat = count;
    switch (c) {
      case 'I':
        e.op = Op::Integer;
        e.w = number();
        if (eat('.')) e.m = number();
        break;
      case 'F':
        e.op = Op::Fixed;
        e.w = number();
        if (!eat('.')) fail("F needs decimals");
        e.d = number();
        break;
      case 'E':
      case 'D':
        e.op = Op::Exponent;
        e.letter = c;
        e.w = number();
        if (!eat('.')) fail("E needs decimals");
        e.d = number();
        // An E straight after the decimals is read as the exponent width: "E12.4E3" sets e to 3.
        // Two E fields in a row therefore need a comma between them.
        if (c == 'E' && peek_upper() == 'E') {
          ++pos_;
          e.e = number();
        }
        break;
      case 'L':
        e.op = Op::Logical;
        e.w = number();
        break;
      case 'A':
        e.op = Op::Text;
        e.w = at_digit() ? number() : 0;
        break;
      default:
        // Steps back onto the unknown character so that fail() reports its column.
        --pos_;
        fail("unknown edit descriptor");
    }
    // Only data edits get here, as the others have returned above. A plain A keeps width 0, which
    // stands for the item's own length.
    if (e.w == 0 && e.op != Op::Text) fail("zero field width");
    return n;
  }

  std::string literal(char quote) {
    std::string out;
    for (;;) {
      if (pos_ >= s_.size()) fail("unterminated literal");
      char c = s_[pos_++];
      if (c == quote) {
        // A doubled quote stands for one quote character: 'DON''T' gives DON'T.
        if (pos_ < s_.size() && s_[pos_] == quote) {
          out += quote;
          ++pos_;
          continue;
        }
        return out;
      }
      out += c;
    }
  }

  // Nested counts multiply: "2(I5,2(1X,A4))" becomes ten edits. The length is tested after each
  // repetition, so a huge count stops early.
  void expand(const Node& n, std::vector<Edit>& out) const {
    for (int r = 0; r < n.repeat; ++r) {
      if (n.group) {
        for (const Node& c : n.children) expand(c, out);
      } else {
        out.push_back(n.edit);
      }
      if (out.size() > kMaxEdits) throw FormatError("format \"" + std::string(s_) + "\" too long");
    }
  }

  std::string_view s_;
  std::size_t pos_ = 0;
};

}  // namespace

// The reference stays valid until the cache is emptied, which a later call with a new text can do,
// so it should not be kept across calls.
const Program& compile(std::string_view format_text) {
  // Keyed by the text itself; bounded so that formats built at run time cannot grow it forever.
  thread_local std::map<std::string, std::unique_ptr<Program>, std::less<>> cache;
  // In front of it, the programs last used by the place of their text: a format quoted in the
  // code keeps its place, and is found again by one comparison of its text with the key.
  struct Recent {
    const char* place = nullptr;
    // Points at the key inside the map node; std::map does not move its nodes on insertion, so the
    // pointer holds until the cache is cleared.
    const std::string* key = nullptr;
    const Program* program = nullptr;
  };
  thread_local std::array<Recent, 16> recent{};
  Recent& slot = recent[(reinterpret_cast<std::uintptr_t>(format_text.data()) >> 4) % 16];
  // The address alone is not enough: a buffer may hold another text by now, so the text is
  // compared as well.
  if (slot.place == format_text.data() && *slot.key == format_text) return *slot.program;
  auto it = cache.find(format_text);
  if (it == cache.end()) {
    // Parsed before the cache is touched, so a format that throws leaves both tables as they were.
    auto program = std::make_unique<Program>(Parser(format_text).parse());
    if (cache.size() >= 1024) {
      cache.clear();
      // The slots point into the entries just destroyed and must be emptied with them.
      recent.fill({});
    }
    it = cache.emplace(std::string(format_text), std::move(program)).first;
  }
  slot = {format_text.data(), &it->first, it->second.get()};
  return *it->second;
}

}  // namespace rec::detail
