// Key classes of GETCH, and the decoder that turns terminal byte sequences into DOS keys.
#include <array>
#include <string>
#include <vector>

#include "screen/headless.h"
#include "screen/kit.h"

namespace kit {

int key_class(Key key) {
  int c = key.code;
  if (!key.extended) {
    // The first range that holds the key decides.
    if (c == '/') return kClassText;
    if ((c >= '-' && c <= '9') || c == '+') return kClassNumeric;
    if (c >= ' ' && c <= '~') return kClassText;
    if (c == 13) return kClassEnter;
    if (c == 8 || c == 9 || c == 127) return kClassEdit;
    if (c == 27) return kClassEsc;
    if (c >= 1 && c <= 26) return kClassCtrl;
    return kClassText;
  }
  if ((c >= 0x47 && c <= 0x53) || (c >= 0x73 && c <= 0x77) || c == 0x84 || c == 0x0F) {
    return kClassEdit;
  }
  if ((c >= 0x3B && c <= 0x44) || (c >= 0x54 && c <= 0x71)) return kClassFunction;
  if ((c >= 0x10 && c <= 0x32) || (c >= 0x78 && c <= 0x83)) return kClassAlt;
  if (c == 0x00) return kClassCtrl2;
  return kClassText;
}

namespace {

// The keys that terminal sequences name, before the modifiers choose a scan code.
enum Named { kNUp, kNDown, kNLeft, kNRight, kNHome, kNEnd, kNPgUp, kNPgDn, kNIns, kNDel, kNF1 };

// Scan codes per named key: plain (and Shift, except for the function keys), Ctrl, Alt.
struct Codes {
  int plain, ctrl, alt;
};
constexpr std::array<Codes, 10> kEditing = {{
    {0x48, 0x8D, 0x98},  // Up
    {0x50, 0x91, 0xA0},  // Down
    {0x4B, 0x73, 0x9B},  // Left
    {0x4D, 0x74, 0x9D},  // Right
    {0x47, 0x77, 0x97},  // Home
    {0x4F, 0x75, 0x9F},  // End
    {0x49, 0x84, 0x99},  // PgUp
    {0x51, 0x76, 0xA1},  // PgDn
    {0x52, 0x92, 0xA2},  // Ins
    {0x53, 0x93, 0xA3},  // Del
}};

// Terminal modifier parameter: 1 + (1 Shift, 2 Alt, 4 Ctrl).
Key named_key(int named, int fkey, int modifier) {
  int bits = modifier > 1 ? modifier - 1 : 0;
  bool shift = bits & 1, alt = bits & 2, ctrl = bits & 4;
  if (named == kNF1) {
    // F1-F10 and F11, F12 with their Shift, Ctrl and Alt codes.
    if (fkey <= 10) {
      int base = ctrl ? 0x5E : alt ? 0x68 : shift ? 0x54 : 0x3B;
      return Key{base + fkey - 1, true};
    }
    int base = ctrl ? 0x89 : alt ? 0x8B : shift ? 0x87 : 0x85;
    return Key{base + fkey - 11, true};
  }
  const Codes& codes = kEditing[named];
  return Key{ctrl ? codes.ctrl : alt ? codes.alt : codes.plain, true};
}

// Scan codes of the Alt letters, a to z.
constexpr std::array<int, 26> kAltLetters = {0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17,
                                             0x24, 0x25, 0x26, 0x32, 0x31, 0x18, 0x19, 0x10, 0x13,
                                             0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C};

std::optional<Key> alt_key(char c) {
  if (c >= 'a' && c <= 'z') return Key{kAltLetters[c - 'a'], true};
  if (c >= 'A' && c <= 'Z') return Key{kAltLetters[c - 'A'], true};
  if (c >= '1' && c <= '9') return Key{0x78 + c - '1', true};
  if (c == '0') return Key{0x81, true};
  if (c == '-') return Key{0x82, true};
  if (c == '=') return Key{0x83, true};
  return std::nullopt;
}

std::vector<int> parameters(std::string_view text) {
  std::vector<int> values{0};
  for (char c : text) {
    if (c == ';') {
      values.push_back(0);
    } else if (c >= '0' && c <= '9' && values.back() < 10000) {
      values.back() = values.back() * 10 + (c - '0');
    }
  }
  return values;
}

// The finals both CSI and SS3 sequences use: the cursor keys, Home, End and F1-F4.
std::optional<Key> cursor_or_pf_key(char final, int modifier) {
  switch (final) {
    case 'A':
      return named_key(kNUp, 0, modifier);
    case 'B':
      return named_key(kNDown, 0, modifier);
    case 'C':
      return named_key(kNRight, 0, modifier);
    case 'D':
      return named_key(kNLeft, 0, modifier);
    case 'H':
      return named_key(kNHome, 0, modifier);
    case 'F':
      return named_key(kNEnd, 0, modifier);
    case 'P':
    case 'Q':
    case 'R':
    case 'S':
      return named_key(kNF1, final - 'P' + 1, modifier);
    default:
      return std::nullopt;
  }
}

// The key a complete CSI sequence names, if any.
std::optional<Key> csi_key(std::string_view params, char final) {
  std::vector<int> p = parameters(params);
  int modifier = p.size() > 1 ? p[1] : 1;
  if (auto key = cursor_or_pf_key(final, modifier)) return key;
  switch (final) {
    case 'Z':
      return Key{scan::kShiftTab, true};
    case '~':
      switch (p[0]) {
        case 1:
        case 7:
          return named_key(kNHome, 0, modifier);
        case 2:
          return named_key(kNIns, 0, modifier);
        case 3:
          return named_key(kNDel, 0, modifier);
        case 4:
        case 8:
          return named_key(kNEnd, 0, modifier);
        case 5:
          return named_key(kNPgUp, 0, modifier);
        case 6:
          return named_key(kNPgDn, 0, modifier);
        case 11:
        case 12:
        case 13:
        case 14:
        case 15:
          return named_key(kNF1, p[0] - 10, modifier);
        case 17:
        case 18:
        case 19:
        case 20:
        case 21:
          return named_key(kNF1, p[0] - 11, modifier);
        case 23:
        case 24:
          return named_key(kNF1, p[0] - 12, modifier);
        default:
          return std::nullopt;
      }
    default:
      return std::nullopt;
  }
}

// The key of an SS3 sequence (ESC O x): cursor keys in application mode, F1-F4, keypad keys.
std::optional<Key> ss3_key(char final, int modifier) {
  if (auto key = cursor_or_pf_key(final, modifier)) return key;
  switch (final) {
    case 'M':
      return Key{13, false};
    case 'j':
      return Key{'*', false};
    case 'k':
      return Key{'+', false};
    case 'm':
      return Key{'-', false};
    case 'n':
      return Key{'.', false};
    case 'o':
      return Key{'/', false};
    default:
      if (final >= 'p' && final <= 'y') return Key{'0' + final - 'p', false};
      return std::nullopt;
  }
}

int utf8_length(unsigned char lead) {
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

constexpr std::size_t kLongestSequence = 32;

// Extended keys outside the package's key table (F11, F12, Ctrl-Up and the like) would reach
// the fields as class-2 characters and be written as odd glyphs: they are dropped here.
std::optional<Key> known(std::optional<Key> key) {
  if (key && key->extended && key_class(*key) == kClassText) return std::nullopt;
  return key;
}

}  // namespace

void KeyDecoder::feed(std::string_view bytes) { buffer_.append(bytes); }

void KeyDecoder::clear() {
  buffer_.clear();
  skip_lf_ = false;
}

// Decodes a sequence that starts with Esc. Returns the key; or nothing, with `more_needed`
// set when the sequence is not complete yet, or clear when an unknown sequence was dropped.
std::optional<Key> KeyDecoder::escape(bool final, bool& more_needed) {
  more_needed = false;
  const Key esc{27, false};
  if (buffer_.size() == 1) {
    if (!final) {
      more_needed = true;
      return std::nullopt;
    }
    buffer_.erase(0, 1);
    return esc;
  }
  char second = buffer_[1];
  if (second == '[') {
    std::size_t i = 2;
    if (i < buffer_.size() && buffer_[i] == '[') {  // Linux console F1-F5: ESC [ [ A-E
      if (i + 1 >= buffer_.size()) {
        more_needed = !final;
        if (final) buffer_.clear();
        return std::nullopt;
      }
      char f = buffer_[i + 1];
      buffer_.erase(0, i + 2);
      if (f >= 'A' && f <= 'E') return named_key(kNF1, f - 'A' + 1, 1);
      return std::nullopt;
    }
    while (i < buffer_.size() && static_cast<unsigned char>(buffer_[i]) >= 0x20 &&
           static_cast<unsigned char>(buffer_[i]) <= 0x3F) {
      ++i;
    }
    if (i >= buffer_.size()) {
      if (!final && buffer_.size() < kLongestSequence) {
        more_needed = true;
      } else {
        buffer_.clear();
      }
      return std::nullopt;
    }
    auto f = static_cast<unsigned char>(buffer_[i]);
    if (f < 0x40 || f > 0x7E) {  // broken sequence: drop what was read of it
      buffer_.erase(0, i);
      return std::nullopt;
    }
    std::string params = buffer_.substr(2, i - 2);
    buffer_.erase(0, i + 1);
    return known(csi_key(params, static_cast<char>(f)));
  }
  if (second == 'O') {
    std::size_t i = 2;
    int modifier = 1;
    while (i < buffer_.size() && buffer_[i] >= '0' && buffer_[i] <= '9') {
      modifier = buffer_[i] - '0';
      ++i;
    }
    if (i >= buffer_.size()) {
      if (!final) {
        more_needed = true;
        return std::nullopt;
      }
      buffer_.erase(0, 1);  // at the end of input: Esc, then the letter on its own
      return esc;
    }
    char f = buffer_[i];
    buffer_.erase(0, i + 1);
    return known(ss3_key(f, modifier));
  }
  if (options_.esc_prefix_alt) {
    if (auto alt = alt_key(second)) {
      buffer_.erase(0, 2);
      return alt;
    }
  }
  buffer_.erase(0, 1);
  return esc;
}

std::optional<Key> KeyDecoder::next(bool final) {
  while (!buffer_.empty()) {
    auto b = static_cast<unsigned char>(buffer_[0]);
    if (skip_lf_) {
      skip_lf_ = false;
      if (b == '\n') {
        buffer_.erase(0, 1);
        continue;
      }
    }
    if (b == 0x1B) {
      bool more_needed = false;
      std::optional<Key> key = escape(final, more_needed);
      if (more_needed) return std::nullopt;
      if (key) return key;
      continue;
    }
    if (b >= 0x80) {
      int n = utf8_length(b);
      if (n == 0) {
        buffer_.erase(0, 1);
        continue;
      }
      if (buffer_.size() < static_cast<std::size_t>(n)) {
        if (!final) return std::nullopt;
        buffer_.clear();
        return std::nullopt;
      }
      char32_t ch = b & (0xFF >> (n + 1));
      bool valid = true;
      for (int i = 1; i < n; ++i) {
        auto cont = static_cast<unsigned char>(buffer_[i]);
        if ((cont & 0xC0) != 0x80) valid = false;
        ch = (ch << 6) | (cont & 0x3F);
      }
      buffer_.erase(0, valid ? n : 1);
      std::uint8_t code = valid ? unicode_to_cp437(ch) : 0;
      if (code != 0) return Key{code, false};
      continue;
    }
    buffer_.erase(0, 1);
    if (b == 0x7F) return Key{8, false};  // the Backspace key of most terminals
    if (b == 0x00) return Key{0, true};   // Ctrl-2 / Ctrl-Space
    if (options_.lf_is_enter) {
      if (b == '\n') return Key{13, false};
      if (b == '\r') skip_lf_ = true;  // CR LF is one Enter
    }
    return Key{b, false};
  }
  return std::nullopt;
}

std::vector<Key> KeyDecoder::decode(std::string_view bytes, Options options) {
  KeyDecoder decoder(options);
  decoder.feed(bytes);
  std::vector<Key> keys;
  while (decoder.waiting()) {
    if (auto key = decoder.next(true)) keys.push_back(*key);
  }
  return keys;
}

}  // namespace kit
