// The screen sequence of the editors' frame: how each way of leaving a screen moves on.
#include "forms/editor_frame.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness.h"
#include "testsupport/testsupport.h"

namespace {

// How a scripted screen is left.
enum class Leave { Enter, PgDn, PgUp, End };

struct Case {
  const char* name;
  std::vector<bool> shown;    // which of the screens are shown
  std::vector<Leave> leaves;  // how each visit leaves its screen, in order
  std::string visits;         // the screens visited, by number
};

// Runs screens that leave as scripted and records the order of the visits.
std::string visits_of(const Case& c) {
  std::string seen;
  formtest::Recorder backend;
  formtest::run(backend, [&](forms::Forms& f) {
    std::size_t next_leave = 0;
    std::vector<forms::EditorScreen> screens;
    for (std::size_t i = 0; i < c.shown.size(); ++i) {
      screens.push_back({[&, i] {
                           seen += std::to_string(i);
                           f.gonext = f.goprev = false;
                           const Leave how =
                               next_leave < c.leaves.size() ? c.leaves[next_leave++] : Leave::End;
                           f.gonext = how == Leave::PgDn;
                           f.goprev = how == Leave::PgUp;
                           if (how == Leave::End) f.gomain = true;
                         },
                         [&, i] { return c.shown[i]; }});
    }
    forms::run_screens(f, screens);
  });
  return seen;
}

TEST(EditorFrame, ScreensFollowTheWayEachOneWasLeft) {
  using enum Leave;
  const Case cases[] = {
      {"forward to the end", {true, true, true}, {Enter, PgDn, Enter}, "012"},
      {"PgUp on the first saves", {true, true}, {PgUp}, "0"},
      {"End saves at once", {true, true, true}, {Enter, End}, "01"},
      {"back and on again", {true, true, true}, {Enter, PgUp, Enter, Enter, Enter}, "01012"},
      {"a hidden screen is passed both ways",
       {true, false, true},
       {PgDn, PgUp, Enter, Enter},
       "0202"},
      {"PgUp past hidden first screens saves", {false, true, true}, {Enter, PgUp, PgUp}, "121"},
  };
  for (const Case& c : cases) EXPECT_EQ(visits_of(c), c.visits) << c.name;
}

}  // namespace

namespace {

struct NoteProblem {
  std::string runttl = "NOTE";
};

// An editor of one screen whose file is read and written as its title line.
struct FileCase {
  bool keep = false;   // the text says not to write
  bool fails = false;  // the read refuses the file
  int loaded = 0;
};
FileCase* file_case = nullptr;

class NoteEditor : public forms::EditorFrame<NoteProblem> {
 public:
  explicit NoteEditor(kit::Kit& k) : EditorFrame(k, {forms::toolkit_menu("NOTE"), 0}) {}
  [[noreturn]] void run() {
    FileCase& c = *file_case;
    run_editor({.name = "NOTE.SAV",
                .routine = "NOTEIN",
                .read =
                    [&c](std::istream&) {
                      return c.fails ? rec::ReadOutcome::refused({}) : rec::ReadOutcome{};
                    },
                .text = [&c]() -> std::optional<std::string> {
                  if (c.keep) return std::nullopt;
                  return std::string("WRITTEN\n");
                },
                .loaded = [&c] { ++c.loaded; }},
               {{[] {}}});
  }
  void help(int) override {}
  void summary() override {}
};

int note_entry(kit::Kit& kit) {
  NoteEditor editor(kit);
  editor.run();
}

TEST(EditorFrame, LoadedHookAndAFileLeftAsItWas) {
  const struct {
    const char* name;
    bool file, keep, fails;
    int loaded;
    std::string after;
  } cases[] = {
      {"no file: nothing loaded", false, false, false, 0, "WRITTEN\n"},
      {"a file read", true, false, false, 1, "WRITTEN\n"},
      {"a refused file is loaded too", true, false, true, 1, "WRITTEN\n"},
      {"no text keeps the file", true, true, true, 1, "OLD\n"},
  };
  for (const auto& c : cases) {
    testsupport::TempDir dir;
    if (c.file) testsupport::write_file("NOTE.SAV", "OLD\n");
    FileCase fc{c.keep, c.fails};
    file_case = &fc;
    formtest::Recorder backend;
    backend.keys({kit::keys::kEnter, kit::keys::kEnter});
    kit::run_program(backend, &note_entry);
    EXPECT_EQ(fc.loaded, c.loaded) << c.name;
    EXPECT_EQ(testsupport::read_file("NOTE.SAV"), c.after) << c.name;
  }
}

}  // namespace
