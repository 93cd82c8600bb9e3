// The frame every editor runs in: its control-menu hooks, the load of its problem file at start,
// the sequence of its data-entry screens, and the save of the whole problem at the end.
//
// An editor derives from EditorFrame<Problem>, names its look (menu, help pages, windows) in the
// constructor, supplies its help pages and summary, and runs with its file and its screens:
//   Editor::Editor(kit::Kit& k) : EditorFrame(k, {forms::variant_menu("TUBRA"), 4, ...}) {}
//   void Editor::run() {
//     run_editor({"TUBRA.SAV", "TBRINP", read, text},
//                {{[this] { tbmen0(); }}, {[this] { grid(); }, [this] { return p.ihcalc == 1; }}});
//   }
#pragma once

#include <functional>
#include <istream>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "forms/editor.h"
#include "forms/forms.h"
#include "forms/problem_file.h"
#include "records/problem_reader.h"
#include "screen/kit.h"

namespace forms {

// How an editor's control menu and shared routines look and behave.
struct EditorLook {
  MenuSpec menu;
  int help_count = 0;  // help numbers 1 to help_count have pages
  std::span<const WindowDef> windows = toolkit_windows();
  int clear_attr = kit::attr::form;
};

// The hooks of a program's shared routines: its look, its help pages, and the summary and run
// title where it has them.
Hooks program_hooks(EditorLook look, std::function<void(int)> help,
                    std::function<void()> summary = {}, std::string* runttl = nullptr);

// An editor's problem file: its name, the routine its read-failure screens name, the reader
// that fills the problem, and the text of the problem as it is saved (the save rules applied;
// none keeps the file on disk as it is). `loaded`, when given, runs once a file that held a
// problem was read, whether or not the read succeeded; `error_beep` opens the ERROR screen with
// a tone.
struct EditorFile {
  std::string_view name;
  std::string_view routine;
  std::function<rec::ReadOutcome(std::istream&)> read;
  std::function<std::optional<std::string>()> text;
  std::function<void()> loaded = {};
  bool error_beep = false;
};

// One data-entry screen of the sequence. A screen whose `shown` says no is passed over in the
// direction of travel, with the navigation flags as they came.
struct EditorScreen {
  std::function<void()> show;
  std::function<bool()> shown = {};  // empty: always shown
};

// The screens in their order: Enter at a screen's end, PgDn and (N)EXT lead to the next shown
// screen, PgUp and (P)REVIOUS to the one before, Home, End and (M)AIN to the save; PgUp on the
// first screen and leaving the last one forward save as well.
void run_screens(Forms& forms, std::span<const EditorScreen> screens);

template <class Problem>
class EditorFrame {
 public:
  kit::Kit& kit;
  Problem p;
  bool oldprb = false;  // the problem file held a problem at start
  Forms forms;

 protected:
  EditorFrame(kit::Kit& k, EditorLook look) : kit(k), forms(k, hooks(std::move(look))) {}
  virtual ~EditorFrame() = default;
  EditorFrame(const EditorFrame&) = delete;
  EditorFrame& operator=(const EditorFrame&) = delete;

  // The pages of help number n, and the summary of (S)UMMARY.
  virtual void help(int n) = 0;
  virtual void summary() = 0;

  // The whole run: start-up, the problem file loaded, the screens, the problem saved; ends the
  // program.
  [[noreturn]] void run_editor(const EditorFile& file, std::span<const EditorScreen> screens) {
    kit.spininit();
    forms.defwin();
    oldprb = load_problem(kit, file.name, file.routine, file.read, file.error_beep);
    if (oldprb && file.loaded) file.loaded();
    run_screens(forms, screens);
    if (const std::optional<std::string> text = file.text()) save_problem(kit, file.name, *text);
    end_editor(kit);
  }
  [[noreturn]] void run_editor(const EditorFile& file,
                               std::initializer_list<EditorScreen> screens) {
    run_editor(file, std::span<const EditorScreen>(screens.begin(), screens.size()));
  }

 private:
  Hooks hooks(EditorLook look) {
    return program_hooks(
        std::move(look), [this](int n) { help(n); }, [this] { summary(); }, &p.runttl);
  }
};

}  // namespace forms
