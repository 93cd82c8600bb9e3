// Random key streams through PREDN: whatever the keys, the run ends by its own save or quit, or
// at the end of the keys as Ctrl-Break ends it, never by a failure; and what it saved PREDN reads
// back and writes again byte for byte, and DRELAN's reader takes or refuses with its reason.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "editors/predn/problem.h"
#include "editors/predn/tests/fixtures.h"
#include "engines/drelan/problem.h"
#include "screen/headless.h"
#include "testsupport/testsupport.h"

namespace predn::test {
namespace {

namespace keys = kit::keys;

// Keys weighted so that streams get past the first screens: Enter and the digits of values
// most, the change-values answers and the navigation keys less, the control menu's letters
// after an Esc now and then. F1 (a shell) and F2 (a listing) are left out. Without `leave`,
// none of the keys that end the run at once or open the menu (Home, End, Esc).
kit::Key random_key(std::mt19937& gen, bool leave) {
  static const std::array<kit::Key, 17> kSpecial = {
      keys::kEsc,  keys::kPgUp, keys::kPgDn,     keys::kHome,      keys::kEnd, keys::kUp,
      keys::kDown, keys::kLeft, keys::kRight,    keys::kBackspace, keys::kDel, keys::kTab,
      keys::kUp,   keys::kDown, keys::kShiftTab, keys::kDown,      keys::kUp};
  static const std::string kTyped = "0123456789012345678901.-E";
  static const std::string kLetters = "nnnnyhmpsqxNY ";
  const int pick = static_cast<int>(gen() % 100);
  if (pick < 35) return keys::kEnter;
  if (pick < 70) return {static_cast<unsigned char>(kTyped[gen() % kTyped.size()]), false};
  if (pick < 88) return {static_cast<unsigned char>(kLetters[gen() % kLetters.size()]), false};
  for (;;) {
    const kit::Key k = kSpecial[gen() % kSpecial.size()];
    if (leave || !(k == keys::kEsc || k == keys::kHome || k == keys::kEnd)) return k;
  }
}

// What a saved DRELAN.SAV must be: PREDN's own reader takes it and writes it again unchanged;
// DRELAN's reader takes the whole file, then takes the problem or names why not.
void check_saved(const std::string& text) {
  std::istringstream in(text);
  Problem p;
  const rec::ReadOutcome mine = read_problem(in, p);
  ASSERT_TRUE(mine.ok()) << mine.reason << "\n" << text;
  EXPECT_EQ(problem_text(p), text);
  std::istringstream again(text);
  drelan::Problem d;
  const rec::ReadOutcome theirs = drelan::tbrinp(again, d);
  if (theirs.status == rec::ReadStatus::Ok) {
    (void)drelan::refusal(d);  // empty or the reason; it must only come back
  } else {
    EXPECT_EQ(theirs.status, rec::ReadStatus::Error) << text;
    EXPECT_FALSE(theirs.reason.empty()) << text;
  }
}

TEST(PrednRandomKeys, EveryStreamEndsAndWhatItSavesReadsBack) {
  constexpr int kStreams = 300;
  int saved = 0;
  for (int stream = 0; stream < kStreams; ++stream) {
    SCOPED_TRACE("stream " + std::to_string(stream));
    std::mt19937 gen(static_cast<unsigned>(stream) * 7919u + 1u);
    testsupport::TempDir dir;
    // Every other stream starts from the reference problem.
    if (stream % 2 == 1) testsupport::write_file("DRELAN.SAV", kDemo);
    kit::HeadlessBackend keyboard;
    const int length = 100 + static_cast<int>(gen() % 500);
    // The first half of a stream stays on the screens, so that streams reach the later ones.
    for (int i = 0; i < length; ++i) keyboard.push(random_key(gen, 2 * i > length));
    const kit::ProgramExit end = kit::run_program(keyboard, &predn_entry);
    ASSERT_TRUE(end.code == 0 || end.code == 254) << end.code << " " << end.text;
    if (end.code == 0 && std::filesystem::exists("DRELAN.SAV")) {
      const std::string text = testsupport::read_file("DRELAN.SAV");
      if (stream % 2 == 0 || text != kDemo) ++saved;
      check_saved(text);
    }
  }
  // The streams reach the save often enough for the checks to mean something.
  EXPECT_GT(saved, kStreams / 10);
}

}  // namespace
}  // namespace predn::test
