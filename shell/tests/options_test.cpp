// The options menu: its screen and keys, the programs it starts and the help screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/tests/shell_fixture.h"

namespace shelltest {
namespace {

TEST_F(ShellTest, OptionsMenuScreen) {
  all_children();
  choose(4);
  EXPECT_EQ(run().code, 254);
  EXPECT_EQ(at(2, 31, 19), "-- DRELAN OPTION --");
  EXPECT_EQ(b.attr_at(2, 31), 28);
  const std::vector<std::string> options{"(N)ew Problem",
                                         "(C)ontinue Current Problem",
                                         "(S)ave Current Problem",
                                         "(L)oad Previous Problem",
                                         "(R)un Model",
                                         "(P)lot Results",
                                         "(D)irectory",
                                         "(H)elp",
                                         "(E)xit"};
  for (std::size_t i = 0; i < options.size(); ++i) {
    const int row = 4 + 2 * static_cast<int>(i);
    EXPECT_EQ(at(row, 29, options[i].size()), options[i]);
    EXPECT_EQ(b.attr_at(row, 29), 31);
  }
  EXPECT_EQ(static_cast<unsigned char>(b.char_at(2, 19)), 0xC9);
  EXPECT_EQ(static_cast<unsigned char>(b.char_at(22, 62)), 0xBC);
}

struct StartCase {
  int module;
  std::string key;
  std::string program;  // started with its upper-case name as the one argument
  std::string tail;
};

TEST_F(ShellTest, OptionsStartTheModulesProgramsInTheDataDirectory) {
  all_children();
  child("vumo");
  const std::vector<StartCase> cases{
      {1, "n", "prefnq", "PREFNQ"}, {1, "R", "fenqal", "FENQAL"}, {2, "c", "pretb", "PRETB"},
      {2, "r", "tubra", "TUBRA"},   {3, "N", "prelx", "PRELX"},   {3, "r", "loxvin", "LOXVIN"},
      {4, "C", "predn", "PREDN"},   {4, "R", "drelan", "DRELAN"}, {4, "p", "vumo", "VUMO"},
  };
  for (const StartCase& c : cases) {
    SCOPED_TRACE(c.program);
    std::filesystem::remove(log);
    b = kit::HeadlessBackend();
    choose(c.module);
    keys(c.key);
    EXPECT_EQ(run().code, 254);
    EXPECT_EQ(starts(), std::vector<std::string>{(bin / c.program).string() + " " + c.tail + "|" +
                                                 data.path().string()});
    EXPECT_EQ(b.suspends(), 1);  // the terminal was handed to the child
    // After the child the options menu is drawn again.
    EXPECT_EQ(at(4, 29, 13), "(N)ew Problem");
    EXPECT_EQ(b.attr_at(4, 29), 31);
  }
}

TEST_F(ShellTest, NewProblemErasesTheProblemFileFirstContinueKeepsIt) {
  all_children();
  child("pretb", "if [ -e TUBRA.SAV ]; then echo kept >> '" + log.string() + "'; fi");
  testsupport::write_file(data.path() / "TUBRA.SAV", "old problem\n");
  choose(2);
  keys("c");  // the editor sees the problem
  keys("n");  // the problem is gone before the editor starts
  keys("n");  // and a missing problem file is no error
  run();
  const auto lines = starts();
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[1], "kept");
  EXPECT_FALSE(std::filesystem::exists(data.path() / "TUBRA.SAV"));
}

TEST_F(ShellTest, ProgramThatCannotStartIsReported) {
  all_children();
  // The engine takes the editor away; the editor cannot start after it.
  child("tubra", "rm -f '" + (bin / "pretb").string() + "'");
  choose(2);
  keys("r");
  keys("n");
  EXPECT_EQ(run().code, 254);
  EXPECT_EQ(starts().size(), 1u);
  EXPECT_NE(b.row_text(24).find("PRETB.EXE is not in the program directory!  press any key..."),
            std::string::npos);
  EXPECT_EQ(b.attr_at(24, b.row_text(24).find("PRETB")), 12);
  EXPECT_EQ(at(4, 29, 13), "(N)ew Problem");  // on the options menu's screen

  // A file that passes the check but is no program.
  testsupport::write_file(bin / "pretb", std::string("\x7f"
                                                     "ELF garbage",
                                                     12));
  std::filesystem::permissions(bin / "pretb", std::filesystem::perms::owner_all);
  b = kit::HeadlessBackend();
  choose(2);
  keys("c");
  EXPECT_EQ(run().code, 254);
  EXPECT_NE(b.row_text(24).find("PRETB.EXE"), std::string::npos);
  EXPECT_NE(b.row_text(24).find("press any key..."), std::string::npos);
}

TEST_F(ShellTest, PlotWithoutThePlottingProgramSaysItIsNotInstalled) {
  all_children();
  choose(2);
  keys("P");
  EXPECT_EQ(run().code, 254);
  EXPECT_TRUE(starts().empty());
  EXPECT_NE(b.row_text(24).find("The plotting program VUMO.EXE is not installed!"),
            std::string::npos);
  keys(" ");  // a key brings the menu back
}

TEST_F(ShellTest, OnlyOptionLettersChooseOtherPrintableKeysBeep) {
  all_children();
  choose(2);
  keys("x5/ ");
  key(kit::keys::kF1);  // other classes: ignored without a sound
  key(kit::keys::kEnter);
  key(kit::keys::kEsc);
  keys("h");
  EXPECT_EQ(run().code, 254);
  EXPECT_EQ(b.beeps(), 3);  // x, / and the blank; the digit is of another class
  EXPECT_EQ(at(2, 30, 17), "OPTIONS MENU HELP");
}

TEST_F(ShellTest, HelpScreen) {
  all_children();
  choose(2);
  keys("H");
  EXPECT_EQ(run().code, 254);
  EXPECT_EQ(at(2, 30, 17), "OPTIONS MENU HELP");
  EXPECT_EQ(b.attr_at(2, 30), 15);
  EXPECT_EQ(at(4, 6, 11), "NEW PROBLEM");
  EXPECT_EQ(b.attr_at(4, 6), 79);
  EXPECT_EQ(at(8, 6, 29), "CONTINUE/SAVE CURRENT PROBLEM");
  EXPECT_EQ(at(17, 6, 21), "LOAD PREVIOUS PROBLEM");
  EXPECT_EQ(at(22, 27, 25), "Press any key to continue");
  EXPECT_EQ(static_cast<unsigned char>(b.char_at(2, 4)), 0xC9);
  EXPECT_EQ(static_cast<unsigned char>(b.char_at(23, 75)), 0xBC);
  EXPECT_TRUE(row_blank_from(24, 0));

  b = kit::HeadlessBackend();
  choose(2);
  keys("h ");
  run();
  EXPECT_EQ(at(4, 29, 13), "(N)ew Problem");
}

TEST_F(ShellTest, ExitLeavesForTheModuleMenu) {
  all_children();
  choose(2);
  keys("e");
  key(kit::keys::kEnd);
  key(kit::keys::kEnter);
  const kit::ProgramExit r = run();
  EXPECT_EQ(r.code, 1);
  EXPECT_TRUE(starts().empty());
}

}  // namespace
}  // namespace shelltest
