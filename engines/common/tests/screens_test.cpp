// The engines' shared screens on the headless backend: where the reason of a refused file
// stands, and how the point-limit warning goes on or ends the run.
#include "engines/common/screens.h"

#include <gtest/gtest.h>

#include <string>

#include "screen/headless.h"

namespace {

TEST(EngineScreens, ReasonStandsOnTheFreeRowAboveThePrompt) {
  const std::string long_reason(90, 'R');
  struct Case {
    const char* name;
    void (*show)(kit::Kit&, std::string_view, std::string_view);
    int reason_row, prompt_row;
  };
  const Case cases[] = {{"ERROR", &engine::error_screen, 8, 9},
                        {"FILEND", &engine::filend_screen, 7, 8}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const std::string& reason :
         {std::string("STEP LENGTH IS ZERO"), long_reason, std::string()}) {
      kit::HeadlessBackend backend;
      kit::Kit kit(backend);
      backend.push_text(" ");
      c.show(kit, "TBRINP", reason);
      // Cut at the screen's edge, so it never wraps onto the prompt.
      EXPECT_EQ(kit.row_text(c.reason_row),
                reason.empty() ? "" : std::string(10, ' ') + reason.substr(0, 69));
      EXPECT_EQ(kit.row_text(c.prompt_row), std::string(10, ' ') + "press any key to continue...");
      if (!reason.empty()) {
        EXPECT_EQ(kit.attr_at(c.reason_row, 10), kit::attr::error);
      }
      EXPECT_EQ(kit.attr(), kit::attr::plain);
      EXPECT_TRUE(kit.cursor_visible());
    }
  }
}

TEST(EngineScreens, PointLimitWarningGoesOnOrEndsTheRun) {
  for (bool esc : {false, true}) {
    SCOPED_TRACE(esc ? "Esc" : "another key");
    kit::HeadlessBackend backend;
    bool aborted = false;
    static bool* flag = nullptr;
    flag = &aborted;
    backend.push(esc ? kit::keys::kEsc : kit::keys::kEnter);
    const kit::ProgramExit exit = kit::run_program(backend, [](kit::Kit& kit) -> int {
      engine::point_limit_warning(kit, "LOXVIN", "      FIRST LINE\n      SECOND",
                                  [] { *flag = true; });
      kit.stop("went on");
    });
    EXPECT_EQ(aborted, esc);
    EXPECT_EQ(exit.code, esc ? 0 : 1);
    if (!esc) {
      EXPECT_EQ(backend.row_text(7), std::string(29, ' ') + "*** LOXVIN RUNNING ***");
    }
  }
}

}  // namespace
