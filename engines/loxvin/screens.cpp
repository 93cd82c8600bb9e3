// The engine's full screens: the missing head file, read errors, the point-limit warning, the
// step check's message and the end of a run whose point cannot be placed.
#include "engines/common/screens.h"

#include "engines/loxvin/engine.h"

namespace loxvin {

namespace {

// The point-limit texts: forward, reverse and capture-zone pathlines, each with the step-size
// advice of the semi-analytical option and without it.
const char* const kWarnings[6] = {
    "(6X,'MAXIMUM NUMBER OF ALLOWABLE POINTS (',I4,') EXCEEDED FOR FORWARD PATHLINE',/,6X,'NO.',"
    "I2,' IN FRPATH.  THE PATHLINE WILL BE TERMINATED PREMATURELY.',/,6X,'INCREASE SPATIAL STEP "
    "SIZE TO AVOID THIS PROBLEM.')",
    "(6X,'MAXIMUM NUMBER OF ALLOWABLE POINTS (',I4,') EXCEEDED FOR FORWARD PATHLINE',/,6X,'NO.',"
    "I2,' IN FRPATH.  THE PATHLINE WILL BE TERMINATED PREMATURELY.')",
    "(6X,'MAXIMUM NUMBER OF ALLOWABLE POINTS (',I4,') EXCEEDED FOR REVERSE PATHLINE',/,6X,'NO.',"
    "I2,' IN FRPATH.  THE PATHLINE WILL BE TERMINATED PREMATURELY.',/,6X,'INCREASE SPATIAL STEP "
    "SIZE TO AVOID THIS PROBLEM.')",
    "(6X,'MAXIMUM NUMBER OF ALLOWABLE POINTS (',I4,') EXCEEDED FOR REVERSE PATHLINE',/,6X,'NO.',"
    "I2,' IN FRPATH.  THE PATHLINE WILL BE TERMINATED PREMATURELY.')",
    "(6X,'MAXIMUM NUMBER OF ALLOWABLE POINTS (',I4,') EXCEEDED FOR REVERSE PATHLINE',/,6X,'NO.',"
    "I2,' FOR PUMPING WELL NO.',I2,' IN CPZONE.  THE CAPTURE ZONE WILL BE',/,6X,'TRUNCATED "
    "PREMATURELY.  INCREASE SPATIAL STEP SIZE TO AVOID THIS PROBLEM.')",
    "(6X,'MAXIMUM NUMBER OF ALLOWABLE POINTS (',I4,') EXCEEDED FOR REVERSE PATHLINE',/,6X,'NO.',"
    "I2,' FOR PUMPING WELL NO.',I2,' IN CPZONE.  THE CAPTURE ZONE WILL BE',/,6X,'TRUNCATED "
    "PREMATURELY.')",
};

}  // namespace

// Only the status End picks the end-of-file text. Any other status, Ok included, shows the general
// one, so the caller must test the outcome before calling. The reason is the text that the
// reader's failed check gave, such as a count beyond its table.
void show_read_error(kit::Kit& kit, const rec::ReadOutcome& read) {
  engine::error_block_screen(
      kit, {.lines = {{5, 10,
                       read.status == rec::ReadStatus::End
                           ? "UNEXPECTED END OF FILE ENCOUNTERED IN SUBROUTINE LXVINP !!"
                           : "ERROR DURING READ IN SUBROUTINE LXVINP !!"},
                      {6, 10, "Closely check all model options and input parameters."}},
            .prompt_row = 8,
            .reason = read.reason});
}

// Draws its rows itself and carries no reason line, since there is no file to report on. It
// returns after the key, so ending the run is left to the caller.
void show_missing_heads(kit::Kit& kit) {
  kit.clr();
  kit.locate(7, 19);
  kit.prints("ERROR!! - HEAD INPUT FILE DOES NOT EXIST OR");
  kit.locate(8, 19);
  kit.prints("      IS EMPTY!  CHECK THAT THE FILE EXISTS");
  kit.locate(9, 19);
  kit.prints("      IN THE CURRENT DIRECTORY OR THAT THE ");
  kit.locate(10, 19);
  kit.prints("      DOS PATH IS CORRECT.");
  kit.locate(12, 19);
  kit.prints("      ... press any key to continue");
  kit.anykey();
}

// Splits on the status as show_read_error does. The reason appears on the row above the prompt,
// row 11 here, so the fixed texts must end by row 10; a further line of advice means moving
// prompt_row down with it.
void show_head_read_error(kit::Kit& kit, const rec::ReadOutcome& read) {
  engine::error_block_screen(
      kit, {.lines = {{5, 10,
                       read.status == rec::ReadStatus::End
                           ? "UNEXPECTED END OF FILE ENCOUNTERED WHEN READING HEAD VALUES !!"
                           : "ERROR READING HYDRAULIC HEAD VALUES !!"},
                      {7, 10, "Check that the specified head file corresponds to the grid:"},
                      {8, 10, "input parameters (e.g. # of grid-line columns and number of"},
                      {9, 10, "grid-line rows) and that the heads are in the correct format."},
                      {10, 10, "See Section 8.3.3 of the documentation."}},
            .prompt_row = 12,
            .reason = read.reason,
            .beep = true});
}

// A point that no element holds ends the run. The block in the report says where; the screen
// says that the run did not complete, so that a half-written plot file is not taken for a result.
void stop_unlocated_point(Run& r) {
  r.out << rec::fmt(
      "(/10X,'*** PROGRAM TERMINATED IN PLIDEN BECAUSE',1X,'OF FAILURE TO LOCATE CORRECT VALUE OF "
      "IELNO'/)");
  // The element number is the one the failed search stopped at, and the coordinates are those of
  // the point it was looking for.
  r.out << rec::fmt(
      "(10X,'ELEMENT NUMBER LOCATED =',I5,//10X,'(X,Y) COORDINATES ENTERED =',2E15.4/)", r.t.ielno,
      r.t.xlast, r.t.ylast);
  r.out << rec::fmt("(10X,'                 DELX = ',E15.4/10X,'                 DELY = ',E15.4//)",
                    r.t.delx, r.t.dely);
  // The report and the plot file are closed before the screen waits for a key, so the block the
  // screen points to is already written out.
  r.out.close();
  r.plt.close();
  // SURF.DAT is not opened in every run, and closing a stream that was never opened sets its fail
  // bit.
  if (r.surf.is_open()) r.surf.close();
  kit::Kit& kit = r.kit;
  engine::error_block_screen(
      kit, {.lines = {{5, 10, "LOXVIN RUN TERMINATED: A PATHLINE POINT LIES IN NO GRID ELEMENT !!"},
                      {7, 10, "The plot file is incomplete. The end of LOXVIN.OUT gives the"},
                      {8, 10, "element and the coordinates of the point."}},
            .prompt_row = 10,
            .beep = true});
  kit.spinexit();
  kit.stop("LOXVIN COULD NOT LOCATE A PATHLINE POINT IN THE GRID");
}

// Warns that pathline j has used up its points. Kind 1 is a forward path, 2 a reverse path and any
// other value a capture-zone path, the one form that also names well iw. The files may be closed
// here, so the caller must write its own report lines on the cut before calling.
void iwarn(Run& r, int j, int kind, int iw) {
  const bool semi = r.p.ihdata == 0;
  // Each kind owns two neighbouring texts, with the advice first. Kind 2 gives 2 * 2 - 2 = 2 for a
  // semi-analytical run and 2 * 2 - 1 = 3 for a grid run; kind 7 counts as 3 and gives 4 or 5.
  const int form = (kind == 1 || kind == 2 ? kind : 3) * 2 - (semi ? 2 : 1);
  // Texts 0 to 3 hold two number fields and texts 4 and 5 a third one for the well, so the
  // arguments must follow the form.
  const std::string text = form < 4 ? rec::fmt(kWarnings[form], r.maxpts, j)
                                    : rec::fmt(kWarnings[form], r.maxpts, j, iw);
  // The callback closes the output files when the user aborts with Esc. After any other key the
  // call returns with the files still open and the tracing goes on.
  engine::point_limit_warning(r.kit, "LOXVIN", text, [&r] {
    r.out.close();
    r.plt.close();
  });
}

// Puts the same message on the console and in the report, then waits for a key and returns, so the
// run continues after it. Only the console copy ends with the key prompt.
void iteration_message(Run& r) {
  r.kit.console(rec::fmt(
      "(' MAXIMUM ITERATIONS REACHED IN CHECK: DECREASE STEP SIZE AND CLOSELY',/' CHECK INPUT DATA "
      "FOR ERRONEOUS VALUES'//,' press any key...')"));
  r.out << rec::fmt(
      "(' MAXIMUM ITERATIONS REACHED IN CHECK: DECREASE STEP SIZE AND CLOSELY',/' CHECK INPUT DATA "
      "FOR ERRONEOUS VALUES'/)");
  r.kit.anykey();
}

}  // namespace loxvin
