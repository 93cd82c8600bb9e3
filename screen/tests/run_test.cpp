// How runs end: the four program ends, failures of the run time, the end of scripted input,
// Ctrl-Break while computing, and the screen the backend holds at the end.
#include <gtest/gtest.h>

#include <chrono>
#include <new>
#include <stdexcept>
#include <string>
#include <thread>

#include "screen/headless.h"
#include "screen/kit.h"

namespace {

using kit::Kit;

TEST(ProgramEnds, EachWayOfEndingGivesItsCodeAndText) {
  struct Case {
    const char* name;
    kit::Entry entry;
    int code;
    std::string text;
  };
  const Case cases[] = {
      {"stop", [](Kit& k) -> int { k.stop(); }, 0, ""},
      {"stop with text", [](Kit& k) -> int { k.stop("EXECUTION OF ZORP COMPLETED"); }, 1,
       "\nExecution terminated : EXECUTION OF ZORP COMPLETED"},
      {"ctrl-break", [](Kit& k) -> int { k.ctrl_break(); }, 254,
       "Execution terminated because of CTRL-BREAK"},
      {"run-time error", [](Kit& k) -> int { k.runtime_error("WRITE", 29); }, 255,
       "Error in WRITE 29"},
      {"returns", [](Kit&) { return 0; }, 0, ""},
      {"table index", [](Kit&) -> int { throw std::out_of_range("table index 101 of 100"); }, 255,
       "Error in table index 101 of 100"},
      {"out of memory", [](Kit&) -> int { throw std::bad_alloc(); }, 1,
       "\r\nOUT OF MEMORY ABORT in VUVEREV"},
      {"input ends",
       [](Kit& k) {
         int ch, klass;
         k.getch(ch, klass);
         return 0;
       },
       254, "Execution terminated because of CTRL-BREAK"},
  };
  for (const Case& t : cases) {
    kit::HeadlessBackend backend;
    kit::ProgramExit end = kit::run_program(backend, t.entry);
    EXPECT_EQ(end.code, t.code) << t.name;
    EXPECT_EQ(end.text, t.text) << t.name;
  }
}

TEST(ProgramEnds, CtrlCAsAKeyEndsTheProgramAndTheLastScreenIsKept) {
  kit::HeadlessBackend backend;
  backend.push_text("a\x03z");
  kit::ProgramExit end = kit::run_program(backend, [](Kit& k) {
    k.setattr(28);
    for (;;) {
      int ch, klass;
      k.getch(ch, klass);
      k.prints(std::string(1, static_cast<char>(ch)));
    }
    return 0;
  });
  EXPECT_EQ(end.code, 254);
  EXPECT_EQ(backend.row_text(0), "a");
  EXPECT_EQ(backend.attr_at(0, 0), 28);
  EXPECT_FALSE(backend.script_empty());  // "z" was never read
}

TEST(ProgramEnds, PollBreakEndsALongComputationWhereTheScriptBreaks) {
  kit::HeadlessBackend backend;
  backend.push_break();
  kit::ProgramExit end = kit::run_program(backend, [](Kit& k) {
    k.setattr(159);
    k.locate(12, 28);
    k.prints("*** TUBRA RUNNING ***");
    for (;;) k.poll_break();
    return 0;
  });
  EXPECT_EQ(end.code, 254);
  EXPECT_EQ(backend.row_text(12), "                            *** TUBRA RUNNING ***");
  EXPECT_EQ(backend.attr_at(12, 28), 159);
}

TEST(ProgramEnds, PollBreakShowsWhatTheCellsHoldAfterAPause) {
  // An engine that polls only once per slow step still shows its progress lines.
  kit::HeadlessBackend backend;
  Kit kit(backend);
  kit.present();
  kit.console("ITERATION #    1");
  kit.poll_break();
  EXPECT_EQ(backend.row_text(0), "");
  std::this_thread::sleep_for(std::chrono::milliseconds(150));
  kit.poll_break();
  EXPECT_EQ(backend.row_text(0), "ITERATION #    1");
}

TEST(Keyboard, GetchGivesCodeAndClassAndShowsTheScreenFirst) {
  kit::HeadlessBackend backend;
  Kit kit(backend);
  backend.push(kit::keys::kPgDn);
  backend.push_text("S");
  kit.locate(2, 2);
  kit.prints("shown");
  int ch = -1, klass = -1;
  kit.getch(ch, klass);
  EXPECT_EQ(ch, 0x51);
  EXPECT_EQ(klass, 8);
  EXPECT_EQ(backend.row_text(2), "  shown");
  kit.getch(ch, klass);  // the same code as a plain letter is of class 2
  EXPECT_EQ(ch, 0x53);
  EXPECT_EQ(klass, 2);
}

TEST(Keyboard, HeadlessWaitTakesOnlyItsOwnKeyAndNeverSleeps) {
  kit::HeadlessBackend backend;
  Kit kit(backend);
  backend.push_text("x\r");
  kit.wait(9, 13);
  EXPECT_EQ(kit.iserror(), 0);  // the next key is not Enter: it stays for the program
  int ch, klass;
  kit.getch(ch, klass);
  EXPECT_EQ(ch, 'x');
  kit.wait(9, 13);
  EXPECT_EQ(kit.iserror(), kit::kWaitKey);
  EXPECT_TRUE(backend.script_empty());
  kit.wait(3, 13);  // nothing left: the wait just returns
  EXPECT_EQ(kit.iserror(), 0);
}

}  // namespace
