// The summaries of the control menu, the wells they show, the control menu and the DOS shell
// opened from their well-number field, and the help pages.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "editors/prelx/tests/session.h"
#include "testsupport/testsupport.h"

namespace prelx::test {
namespace {

using kit::keys::kEnd;
using kit::keys::kEsc;
using kit::keys::kF1;
using kit::keys::kPgDn;
using testsupport::write_file;

std::vector<kit::Key> with(std::vector<kit::Key> first,
                           std::initializer_list<testsupport::KeyOrText> rest) {
  for (kit::Key k : seq(rest)) first.push_back(k);
  return first;
}
const std::vector<kit::Key> kToWells(5, kPgDn);

TEST(PrelxSummary, SemiAnalyticalSummaryAndWells) {
  testsupport::TempDir dir;
  write_file("LOXVIN.SAV", kSemi);
  const Session r =
      run_prelx(with(kToWells, {kEsc, "s", "y", "1\r", " ", "y", "-3\r", " ", "n", " ", kEnd}));
  EXPECT_EQ(r.exit.code, 0);
  const Shot* page = r.find(2, 6, " PROBLEM SUMMARY: LOXVIN SEMI-ANALYTICAL OPTION");
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->attr(2, 7), 78);
  EXPECT_TRUE(page->shows(4, 52, "Confined Aquifer"));
  EXPECT_TRUE(page->shows(5, 12, "              Number of Pumping Wells:"));
  EXPECT_TRUE(page->shows(5, 52, "         2"));
  EXPECT_TRUE(page->shows(12, 52, " no boundary"));
  EXPECT_TRUE(page->shows(18, 20, "Would you like to see well parameters? (Y/N)"));
  EXPECT_EQ(page->attr(4, 52), 79);

  const Shot* ask = r.find(18, 30, "Enter well number:");
  ASSERT_NE(ask, nullptr);
  EXPECT_TRUE(ask->shows(19, 22, "[ + for pumping well, - for recharge well ]"));
  EXPECT_EQ(ask->attr(19, 22), 78);

  const Shot* well = r.find(17, 25, "PUMPING WELL #1  PARAMETERS");
  ASSERT_NE(well, nullptr);
  EXPECT_EQ(well->attr(17, 25), 78);
  EXPECT_EQ(well->ch(17, 39), '1');
  EXPECT_NE(well->at(18, 0, 80).find("500. m"), std::string::npos);
  EXPECT_TRUE(well->shows(21, 59, "Yes"));
  EXPECT_TRUE(well->shows(22, 52, "        20"));

  EXPECT_NE(r.find(21, 20, "Well number out of range! press any key..."), nullptr);
  EXPECT_NE(r.find(22, 28, "<Press Any Key to Continue>"), nullptr);
  // After the summary the well form is back as it was.
  const Shot& before = r.shots[5];
  const Shot& after = r.shots[r.shots.size() - 1];
  EXPECT_TRUE(after.same_cells(before));
  EXPECT_EQ(testsupport::read_file("LOXVIN.SAV"), kSemi);
}

TEST(PrelxSummary, NumericalSummary) {
  testsupport::TempDir dir;
  write_file("LOXVIN.SAV", kNumerical);
  write_file("HEADS.DAT", kHeads);
  const Session r = run_prelx(seq({kPgDn, kPgDn, kEsc, "s", "n", " ", kEnd}));
  const Shot* page = r.find(4, 14, "    PROBLEM SUMMARY: LOXVIN NUMERICAL OPTION");
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->attr(4, 18), 78);
  EXPECT_TRUE(page->shows(6, 52, "finite element"));
  EXPECT_TRUE(page->shows(7, 52, "  No"));
  EXPECT_TRUE(page->shows(10, 52, "along x axis"));
  EXPECT_TRUE(page->shows(13, 52, "    1"));
}

// Esc in the summary's well field opens the control menu over the summary, and closing it
// leaves the summary as it was; F1 there opens the DOS shell and comes back to the same screen.
// Neither disturbs the form behind the summary.
TEST(PrelxSummary, EscAndF1InTheWellField) {
  testsupport::TempDir dir;
  write_file("LOXVIN.SAV", kSemi);
  write_file("fake-shell", "#!/bin/sh\necho ran >> SHELL.RAN\n");
  std::filesystem::permissions("fake-shell", std::filesystem::perms::owner_all);
  setenv("SHELL", (dir.path() / "fake-shell").c_str(), 1);
  const Session r = run_prelx(with(kToWells, {kEsc, "s", "y", kEsc, "7", kF1, "0\r", kEnd}));
  unsetenv("SHELL");
  EXPECT_EQ(r.exit.code, 0);
  EXPECT_EQ(testsupport::read_file("SHELL.RAN"), "ran\n");
  const Shot* field = r.find(18, 30, "Enter well number:");
  ASSERT_NE(field, nullptr);
  // The key after the menu closed and the key after the shell are read on the summary again.
  const std::size_t at = static_cast<std::size_t>(field - r.shots.data());
  ASSERT_GT(r.shots.size(), at + 4);
  EXPECT_TRUE(r.shots[at + 1].shows(21, 11, "(H)ELP   (M)AIN"));
  EXPECT_TRUE(r.shots[at + 2].same_cells(*field));
  EXPECT_TRUE(r.shots[at + 3].same_cells(*field));
  // The well form comes back after the summary.
  EXPECT_TRUE(r.shots.back().same_cells(r.shots[5]));
  EXPECT_EQ(testsupport::read_file("LOXVIN.SAV"), kSemi);
}

TEST(PrelxHelp, PagesByKindOfProblem) {
  struct Case {
    const char* name;
    std::string_view file;
    int pgdn;          // screens passed before the help is asked for
    int pages;         // pages shown, each ended with a key
    const char* head;  // a heading of the first page, at screen column 6
  };
  const Case cases[] = {
      {"first data screen, semi-analytical", kSemi, 1, 1, "Units:"},
      {"first data screen, numerical", kNumerical, 2, 3, "Units:"},
      {"well counts", kSemi, 3, 1, "Number of Pumping Wells:"},
      {"times, semi-analytical", kSemi, 4, 3, "Simulation Time:"},
      {"times, numerical", kNumerical, 7, 1, "Simulation Time:"},
      {"zones of the numerical model type", kNumerical, 1, 1, "Model (or Grid) Type Selection:"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testsupport::TempDir dir;
    write_file("LOXVIN.SAV", c.file);
    write_file("HEADS.DAT", kHeads);
    std::vector<kit::Key> keys(static_cast<std::size_t>(c.pgdn), kPgDn);
    keys.push_back(kEsc);
    keys.push_back({'h', false});
    for (int i = 0; i < c.pages; ++i) keys.push_back({' ', false});
    keys.push_back(kEnd);
    const Session r = run_prelx(keys);
    EXPECT_EQ(r.exit.code, 0);
    const Shot* first = r.find(2, 33, "LOXVIN  HELP");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->attr(2, 33), 15);
    EXPECT_TRUE(first->shows(4, 6, c.head)) << first->at(4, 0, 80);
    const std::size_t at = static_cast<std::size_t>(first - r.shots.data());
    for (int i = 0; i < c.pages; ++i) {
      const bool last = i == c.pages - 1;
      EXPECT_NE(
          r.shots[at + i].at(22, 0, 80).find(last ? "Press any key to continue" : "<ESC=abort>"),
          std::string::npos);
      if (last) {
        EXPECT_EQ(r.shots[at + i].at(22, 0, 80).find("<ESC=abort>"), std::string::npos);
      }
    }
    // The key after the last page is read on the form again.
    EXPECT_FALSE(r.shots[at + c.pages].shows(2, 33, "LOXVIN  HELP"));
  }
}

TEST(PrelxHelp, OptionScreenHasNone) {
  testsupport::TempDir dir;
  const Session r = run_prelx(seq({kEsc, "h", "\r", "1\r", kEnd}));
  EXPECT_EQ(r.exit.code, 0);
  EXPECT_EQ(r.beeps, 1);
  EXPECT_EQ(r.find(2, 33, "LOXVIN  HELP"), nullptr);
}

}  // namespace
}  // namespace prelx::test
