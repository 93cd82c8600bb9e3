/*
 * Draws the engines' full-screen messages through the caller's kit, waiting for a key on every one
 * except the running notice. The read-error and end-of-file screens only fill in an ErrorBlock;
 * error_block_screen does the drawing and leaves the plain attribute and a visible cursor behind.
 * running_notice leaves its own attribute set and the cursor hidden, and point_limit_warning ends
 * in it when the run goes on.
 */
#include "engines/common/screens.h"

#include <string>

namespace engine {

namespace {
constexpr int kTextCol = 10;
// Columns are counted from 0 and the last one stays free: 80 - 1 - 10 = 69 characters, so a longer
// reason is cut before it can wrap onto the prompt.
constexpr int kReasonWidth = kit::kCols - 1 - kTextCol;
constexpr const char* kCheck = "Closely check all model options and input parameters.";
}  // namespace

void missing_file_screen(kit::Kit& kit, std::string_view file_name) {
  kit.clr();
  kit::put(kit, {{7, 19, "ERROR!! - INPUT FILE " + std::string(file_name) + " DOES NOT EXIST"},
                 {8, 19, "      OR IS EMPTY!  YOU MUST LOAD A PREVIOUS"},
                 {9, 19, "      PROBLEM OR ENTER A NEW PROBLEM TO CONTINUE"},
                 {11, 19, "      ... press any key to continue"}});
  kit.anykey();
}

void error_block_screen(kit::Kit& kit, const ErrorBlock& block) {
  if (block.beep) kit.beep();
  kit.clr();
  kit.cursor();
  kit.setattr(kit::attr::error);
  kit::put(kit, block.lines);
  if (!block.reason.empty()) {
    kit::put(kit, block.prompt_row - 1, kTextCol, block.reason.substr(0, kReasonWidth));
  }
  kit::put(kit, block.prompt_row, kTextCol, "press any key to continue...");
  kit.anykey();
  kit.setattr(kit::attr::plain);
  kit.curson();
}

// A default argument is not part of a function's type, so this three-parameter form is what a
// function pointer without the beep can point to, as the screens test does.
void error_screen(kit::Kit& kit, std::string_view routine, std::string_view reason) {
  error_screen(kit, routine, reason, false);
}

void error_screen(kit::Kit& kit, std::string_view routine, std::string_view reason, bool beep) {
  error_block_screen(
      kit,
      {.lines = {{5, kTextCol, "ERROR DURING READ IN SUBROUTINE " + std::string(routine) + " !!"},
                 {6, kTextCol, std::string(kCheck) + "If you"},
                 {7, kTextCol,
                  "loaded a previous problem, was an appropriate input file specified?"}},
       .prompt_row = 9,
       .reason = std::string(reason),
       .beep = beep});
}

void filend_screen(kit::Kit& kit, std::string_view routine, std::string_view reason) {
  // The advice takes one row here, so the prompt stands on row 8 and the reason on row 7, one row
  // higher than in error_screen.
  error_block_screen(kit, {.lines = {{5, kTextCol,
                                      "UNEXPECTED END OF FILE ENCOUNTERED IN SUBROUTINE " +
                                          std::string(routine) + " !!"},
                                     {6, kTextCol, kCheck}},
                           .prompt_row = 8,
                           .reason = std::string(reason)});
}

void running_notice(kit::Kit& kit, std::string_view program, int col) {
  kit.cursor();
  kit.clr();
  kit.setattr(kit::attr::running);
  kit::put(kit, 7, col, "*** " + std::string(program) + " RUNNING ***");
}

void point_limit_warning(kit::Kit& kit, std::string_view program, std::string_view text,
                         const std::function<void()>& on_abort) {
  kit.setattr(kit::attr::error);
  kit.clr();
  kit.beep();
  kit::put(kit, 6, 6, "** WARNING **");
  kit.locate(7, 6);
  kit.console(text);
  kit::put(kit, 12, 6,
           "<Esc=abort " + std::string(program) + " run, any other key to continue execution>");
  kit.setattr(kit::attr::plain);
  int ch = 0, klass = 0;
  kit.getch(ch, klass);
  if (klass == kit::kClassEsc) {
    kit.spinexit();
    // on_abort has to run before stop, which does not come back; an empty function is skipped.
    if (on_abort) on_abort();
    kit.stop();
  }
  running_notice(kit, program);
}

}  // namespace engine
