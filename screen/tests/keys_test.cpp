// GETCH's key classes and the decoder of terminal byte sequences.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screen/headless.h"
#include "screen/kit.h"

namespace {

using kit::Key;

// Pins down how keyboard input becomes keys and how keys are classed. KeyDecoder collects raw
// bytes through feed() and hands out finished keys through next(), keeping an incomplete sequence
// until more bytes come or the caller says the input is final; decode() does this for a whole
// string at once. key_class() then maps a key to its class, and the extended flag decides whether
// the number is read as a character or as a scan code.
TEST(KeyClass, PlainKeysTakeTheFirstRangeThatHoldsThem) {
  struct Case {
    int code, klass;
  };
  const Case cases[] = {
      {'/', 2}, {'-', 3}, {'.', 3}, {'0', 3}, {'9', 3}, {'+', 3}, {',', 2}, {' ', 2},
      {'~', 2}, {'A', 2}, {':', 2}, {'e', 2}, {13, 4},  {8, 8},   {9, 8},   {27, 16},
      {1, 32},  {10, 32}, {26, 32}, {127, 8}, {28, 2},  {31, 2},  {130, 2}, {255, 2},
  };
  for (Case t : cases) EXPECT_EQ(kit::key_class(Key{t.code, false}), t.klass) << t.code;
}

TEST(KeyClass, ExtendedKeysByScanCode) {
  struct Case {
    int scan, klass;
  };
  // Many rows sit at the edges of ranges: 0x44 is class 0 but 0x45 is 2, 0x32 is 64 but 0x33 is 2,
  // 0x84 is 8 but 0x85 is 2.
  const Case cases[] = {
      {0x47, 8}, {0x4C, 8}, {0x53, 8}, {0x73, 8},  {0x77, 8},  {0x84, 8},  {0x0F, 8},  {0x3B, 0},
      {0x44, 0}, {0x54, 0}, {0x71, 0}, {0x10, 64}, {0x32, 64}, {0x78, 64}, {0x83, 64}, {0x00, 128},
      {0x45, 2}, {0x46, 2}, {0x72, 2}, {0x85, 2},  {0x33, 2},  {0x01, 2},  {0x0E, 2},  {0x8D, 2},
  };
  for (Case t : cases) EXPECT_EQ(kit::key_class(Key{t.scan, true}), t.klass) << t.scan;
}

Key ext(int scan) { return Key{scan, true}; }
Key plain(int code) { return Key{code, false}; }

TEST(KeyDecoder, RealTerminalSequences) {
  struct Case {
    const char* bytes;
    std::vector<Key> keys;
  };
  // Terminals differ, so one key has several spellings: ESC [ H and ESC [ 1 ~ both give 0x47. A
  // second parameter is the modifier, 2 for Shift, 3 for Alt and 5 for Ctrl, so ESC [ 1 ; 5 D
  // gives 0x73 instead of 0x4B. Complete sequences without a key are swallowed whole, leaking no
  // stray letters. UTF-8 characters become their code page 437 byte, or nothing if they have none.
  const Case cases[] = {
      {"\x1b[A", {ext(0x48)}},
      {"\x1bOB", {ext(0x50)}},
      {"\x1b[D", {ext(0x4B)}},
      {"\x1bOC", {ext(0x4D)}},
      {"\x1b[H", {ext(0x47)}},
      {"\x1bOF", {ext(0x4F)}},
      {"\x1b[1~", {ext(0x47)}},
      {"\x1b[4~", {ext(0x4F)}},
      {"\x1b[5~", {ext(0x49)}},
      {"\x1b[6~", {ext(0x51)}},
      {"\x1b[2~", {ext(0x52)}},
      {"\x1b[3~", {ext(0x53)}},
      {"\x1bOP", {ext(0x3B)}},
      {"\x1bOS", {ext(0x3E)}},
      {"\x1b[15~", {ext(0x3F)}},
      {"\x1b[17~", {ext(0x40)}},
      {"\x1b[21~", {ext(0x44)}},
      {"\x1b[[A", {ext(0x3B)}},
      {"\x1b[Z", {ext(0x0F)}},
      {"\x1b[1;5D", {ext(0x73)}},
      {"\x1b[1;5C", {ext(0x74)}},
      {"\x1b[1;5F", {ext(0x75)}},
      {"\x1b[6;5~", {ext(0x76)}},
      {"\x1b[1;5H", {ext(0x77)}},
      {"\x1b[5;5~", {ext(0x84)}},
      {"\x1b[1;2P", {ext(0x54)}},
      {"\x1b[15;5~", {ext(0x62)}},
      {"\x1b[21;3~", {ext(0x71)}},
      {"\x1b[1;2A", {ext(0x48)}},
      {"\x1bx", {ext(0x2D)}},
      {"\x1bQ", {ext(0x10)}},
      {"\x1b"
       "1",
       {ext(0x78)}},
      {"\x1b=", {ext(0x83)}},
      {"\x7f", {plain(8)}},
      {"\x08", {plain(8)}},
      {"\r", {plain(13)}},
      {"\t", {plain(9)}},
      {"\x1b", {plain(27)}},
      {"\x1b\x1b[A", {plain(27), ext(0x48)}},
      {"\x1b[99~", {}},
      {"\x1b[23~", {}},
      {"\x1b[1;5A", {}},
      {"\x1b[1;5X", {}},
      {"a\x1b[Ab", {plain('a'), ext(0x48), plain('b')}},
      {"\xc3\xa9", {plain(0x82)}},
      {"\xe2\x95\x90", {plain(0xCD)}},
      {"\xe2\x82\xac", {}},
      {"\x1bOk", {plain('+')}},
      {"\x1bOM", {plain(13)}},
  };
  for (const Case& t : cases) {
    EXPECT_EQ(kit::KeyDecoder::decode(t.bytes), t.keys)
        << testing::PrintToString(std::string(t.bytes));
  }
  // Ctrl-2 (and Ctrl-Space) send a NUL byte: the extended code 0.
  EXPECT_EQ(kit::KeyDecoder::decode(std::string_view("\0", 1)), std::vector<Key>{ext(0)});
}

TEST(KeyDecoder, WaitsForTheRestOfASequenceAndTellsALoneEscByFinal) {
  kit::KeyDecoder d;
  d.feed("\x1b[");
  EXPECT_EQ(d.next(), std::nullopt);
  EXPECT_TRUE(d.waiting());
  d.feed("6~");
  EXPECT_EQ(d.next(), ext(0x51));
  d.feed("\x1b");
  // An ESC alone may be the start of a sequence, so it is held back; next(true) declares that
  // nothing follows and releases it as the Esc key.
  EXPECT_EQ(d.next(), std::nullopt);
  EXPECT_EQ(d.next(true), plain(27));
  d.feed("\xc3");
  EXPECT_EQ(d.next(), std::nullopt);
  d.feed("\xa9");
  EXPECT_EQ(d.next(), plain(0x82));
  EXPECT_FALSE(d.waiting());
}

TEST(KeyDecoder, PipedInputCountsLineEndsAsEnterAndEscAsItself) {
  // With these options CR LF counts as one Enter, as does a bare LF, and ESC followed by q stays
  // two keys where the default would join them into an Alt key.
  kit::DecoderOptions piped{true, false};
  EXPECT_EQ(
      kit::KeyDecoder::decode("1\r\n2\n\x1bq", piped),
      (std::vector<Key>{plain('1'), plain(13), plain('2'), plain(13), plain(27), plain('q')}));
}

}  // namespace
