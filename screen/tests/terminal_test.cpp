// The probe program on a real terminal (tmux) and on a pipe: drawing, key classes, Ctrl-C,
// the smallest terminal, and the headless dump.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <regex>
#include <string>

#include "testsupport/testsupport.h"
#include "testsupport/tmux.h"

namespace {

using testsupport::have_tmux;
using testsupport::Tmux;

// Runs a shell command and returns its standard output. The status is the exit code, or -1 when
// the shell was ended by a signal; when popen fails it is left untouched, so callers set it
// beforehand.
std::string run(const std::string& command, int* status = nullptr) {
  std::string out;
  std::FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return out;
  char buf[4096];
  std::size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, pipe)) > 0) out.append(buf, n);
  // pclose waits for the command, so it comes only after the output has been read to its end.
  int rc = pclose(pipe);
  if (status) *status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
  return out;
}

const std::string kProbe = SCREEN_PROBE;

TEST(RealTerminal, DrawsTheFramedWindowAndReportsKeyClasses) {
  if (!have_tmux()) GTEST_SKIP() << "tmux is not installed";
  // The sleep keeps the session open after the probe ends, so that its last screen and the echoed
  // exit status can still be read.
  Tmux tmux({}, "TERM=xterm-256color " + kProbe + "; echo EXIT=$?; sleep 30", 80, 25);
  ASSERT_TRUE(tmux.shows("KEY PROBE")) << tmux.screen();
  std::string screen = tmux.screen();
  EXPECT_NE(screen.find("\u250c\u2500\u2500"), std::string::npos) << screen;  // the frame
  // The window's cells are bright white on red.
  std::string coloured = tmux.screen(true);
  // Only the red background (41) is checked, and [^\n]* keeps the match within one row.
  EXPECT_TRUE(std::regex_search(coloured, std::regex("\x1b\\[[0-9;]*41[;m][^\n]*KEY PROBE")))
      << coloured;

  struct Step {
    const char* keys;
    const char* shown;
  };
  // The order matters, because the probe numbers its keys from 0 and each expected text holds that
  // number. Extended keys show a PC scan code in place of a character: 59 for F1, 81 for Page
  // Down.
  const Step steps[] = {
      {"a", "key 0 code 97 class 2"},       {"5", "key 1 code 53 class 3"},
      {"Enter", "key 2 code 13 class 4"},   {"NPage", "key 3 code 81 class 8"},
      {"F1", "key 4 code 59 class 0"},      {"BSpace", "key 5 code 8 class 8"},
      {"Escape", "key 6 code 27 class 16"}, {"C-a", "key 7 code 1 class 32"},
      {"M-x", "key 8 code 45 class 64"},    {"BTab", "key 9 code 15 class 8"},
  };
  for (const Step& s : steps) {
    // Each key is checked before the next is sent. Otherwise Escape and the byte after it could be
    // read as one Alt key.
    tmux.keys(s.keys);
    EXPECT_TRUE(tmux.shows(s.shown)) << s.keys << "\n" << tmux.screen();
  }
  tmux.keys("q");
  EXPECT_TRUE(tmux.shows("Execution terminated : PROBE DONE")) << tmux.screen();
  // The normal ending gives status 1, not 0; Ctrl-C gives 254.
  EXPECT_TRUE(tmux.shows("EXIT=1")) << tmux.screen();
  // The last screen stays on the terminal, above the ending text.
  screen = tmux.screen();
  // A missing text gives npos, the largest value, so a missing KEY PROBE fails here and a missing
  // key 9 row fails in the next check.
  EXPECT_LT(screen.find("KEY PROBE"), screen.find("key 9 code 15 class 8")) << screen;
  EXPECT_LT(screen.find("key 9 code 15 class 8"), screen.find("PROBE DONE")) << screen;
}

TEST(RealTerminal, CtrlCEndsTheProgramAndRestoresTheTerminal) {
  if (!have_tmux()) GTEST_SKIP() << "tmux is not installed";
  Tmux tmux({}, "echo LEFT-BEFORE-THE-PROGRAM; " + kProbe + "; echo EXIT=$?; sleep 30", 80, 25);
  ASSERT_TRUE(tmux.shows("KEY PROBE"));
  tmux.keys("C-c");
  EXPECT_TRUE(tmux.shows("Execution terminated because of CTRL-BREAK")) << tmux.screen();
  EXPECT_TRUE(tmux.shows("EXIT=254")) << tmux.screen();
  // The terminal shows the program's last screen alone, not below what was there before.
  EXPECT_EQ(tmux.screen().find("LEFT-BEFORE-THE-PROGRAM"), std::string::npos) << tmux.screen();
  EXPECT_NE(tmux.screen().find("KEY PROBE"), std::string::npos) << tmux.screen();
  // The terminal is back in its normal mode: the shell's echo shows what is typed.
  tmux.keys("x y z");
  // While sleep runs no program reads these keys, so only the terminal driver's echo can show
  // them.
  EXPECT_TRUE(tmux.shows("xyz")) << tmux.screen();
}

TEST(RealTerminal, ATerminalSmallerThan80By25IsRefused) {
  if (!have_tmux()) GTEST_SKIP() << "tmux is not installed";
  Tmux tmux({}, kProbe + "; echo EXIT=$?; sleep 30", 70, 20);
  // The exit status is printed after the refusal, so once it shows, the message can be looked for
  // without waiting.
  EXPECT_TRUE(tmux.shows("EXIT=1")) << tmux.screen();
  EXPECT_NE(tmux.screen().find("80 columns and 25 rows"), std::string::npos);
}

TEST(RealTerminal, AnUnknownTerminalOrOneWithoutCursorAddressingIsRefused) {
  if (!have_tmux()) GTEST_SKIP() << "tmux is not installed";
  // The first has a terminal description but no cursor addressing; the second has no description
  // at all.
  for (const char* term : {"dumb", "no-such-terminal"}) {
    SCOPED_TRACE(term);
    Tmux tmux({}, "TERM=" + std::string(term) + " " + kProbe + "; echo EXIT=$?; sleep 30", 80, 25);
    EXPECT_TRUE(tmux.shows("EXIT=1")) << tmux.screen();
    EXPECT_NE(tmux.screen().find("This terminal cannot be used (check the TERM setting)."),
              std::string::npos)
        << tmux.screen();
    EXPECT_EQ(tmux.screen().find("KEY PROBE"), std::string::npos) << tmux.screen();
  }
}

TEST(Pipe, KeysFromStandardInputAndTheLastScreenOnStandardOutput) {
  testsupport::TempDir dir;
  struct Case {
    const char* input;
    int code;
    const char* shown;
    const char* ending;
    int lines;  // the 25 rows of the last screen, then the ending text
  };
  // printf turns \033 into an escape byte, so the first input is a, Page Down, q. The second has
  // no q: input that runs out ends the probe as Ctrl-C does. The line counts are 25 + 2 and 25 +
  // 1.
  const Case cases[] = {
      {"a\\033[6~q", 1, "key 1 code 81 class 8", "Execution terminated : PROBE DONE\n", 27},
      {"1\\n", 254, "key 1 code 13 class 4", "Execution terminated because of CTRL-BREAK\n", 26},
  };
  for (const Case& t : cases) {
    int status = -1;
    std::string out = run("printf '" + std::string(t.input) + "' | " + kProbe, &status);
    EXPECT_EQ(status, t.code) << out;
    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), t.lines) << out;
    EXPECT_NE(out.find("KEY PROBE"), std::string::npos) << out;
    EXPECT_NE(out.find(t.shown), std::string::npos) << out;
    // A shorter output would make the unsigned subtraction below wrap round and substr throw.
    ASSERT_GE(out.size(), std::string(t.ending).size());
    EXPECT_EQ(out.substr(out.size() - std::string(t.ending).size()), t.ending) << out;
    EXPECT_NE(out.find("\u250c\u2500"), std::string::npos) << "frame drawn in UTF-8";
  }
}

}  // namespace
