// The layout of FENQAL.SAV: its records' format texts and its table limits. The engine's reader
// and the editor's reader and writer all follow it. An editor links the library fenqal_sav (no
// tracing code), writes each record with rec::fmt_stored(sav::kXxx.write, ...) and reads it
// through a rec::ProblemReader with sav::kXxx.edit (the engine reads with sav::kXxx.read).
//
// Records in file order: kTitle, kGeneral, kAquifer, NRW injection wells (kWell), NFWD forward
// start points (kStartPoint, named kForwardName), NPW pumping wells (kWell), NREV reverse start
// points (kStartPoint, named kReverseName), kTimes, kRun, kStudyArea, and kHeadGrid when
// IHCALC = 1. The engine reads every well and start-point record as a well record.
#pragma once

#include <string_view>

#include "records/problem_reader.h"

namespace fenqal {

inline constexpr int kMaxWells = 140;  // entries of the engine's well table, start points included
inline constexpr int kMaxTimes = 7;    // front times
// What the editor lets a problem hold.
inline constexpr int kMaxInjection = 20;
inline constexpr int kMaxPumping = 50;
inline constexpr int kMaxStartPoints = 40;  // forward and reverse each

// Rates strictly inside this band mark a start point (no well term, start radius 0).
inline constexpr float kZeroRate = 1.0E-8f;

// The largest magnitudes FENQAL's single-precision arithmetic carries, per quantity: far beyond
// any real study. The engine refuses a file beyond one with the bound as the reason, and the
// editor's fields refuse what lies beyond. The quantities not named here are carried to the
// range of a real (the study area and the head grid are taken in double, a head that overflows
// is a node without a head).
inline constexpr double kMaxFraction = 1.0E3;  // porosity and adsorption
inline constexpr double kMaxAngle = 1.0E6;     // a well's first streamline, degrees
inline constexpr double kMaxTime = 1.0E12;     // front times, days
// The head grid: the heads of one row, and nodes far beyond what the editor allows, few enough
// that a hand-written count cannot make a run write for hours.
inline constexpr int kMaxHeadCols = 5625;
inline constexpr long kMaxHeadNodes = 1000000;

namespace sav {
// The engine reads the title with the 30 blanks after it.
inline constexpr rec::RecordFormat kTitle{"(A50)", "(A80)", "(A50)"};
// NRW, NPW, CINIT, CINJ, CUNIT, UNITCD, NFWD, NREV, LCAPZ, IHCALC; the engine reads the
// concentrations with four implied decimals, the editor with none.
inline constexpr rec::RecordFormat kGeneral{
    "(2I5,2F10.2,A10,3I5,L5,I5)", "(2I5,2F10.4,A10,3I5,L5,I5)", "(2I5,2F10.0,A10,3I5,L5,I5)"};
// TRANSM, THICK, POROS, GRADT, ANGLE, ADSORB.
inline constexpr rec::RecordFormat kAquifer{"(3F10.2,F10.6,2F10.2)", "(3F10.2,F10.6,2F10.2)",
                                            "(6F10.0)"};
// WNAME, XW, YW, QW, RW, CONC, BETA, NPATH, IPLINT, INDIC.
inline constexpr rec::RecordFormat kWell{"(A10,3F10.1,3F10.2,3I2)"};
// The name, XSTART, YSTART, then 0.0, 0.5, 0.0, 0.0 and three 0: the editor reads back only
// XSTART and YSTART.
inline constexpr rec::RecordFormat kStartPoint{"(A10,6F10.1,3I2)", kWell.read, "(10X,2F10.1)"};
inline constexpr std::string_view kForwardName = "AMBIENT   ";
inline constexpr std::string_view kReverseName = "   AMBIENT";
// NTIME, TIMES(1..NTIME) written, seven times read (blank fields read as 0.0).
inline constexpr rec::RecordFormat kTimes{"(I5,5X,7F10.2)", "(I5,5X,7F10.2)", "(I5,5X,7F10.0)"};
// TLIMIT, DLMAX, IPLTSL, IPLTFR.
inline constexpr rec::RecordFormat kRun{"(2F10.2,2I5)"};
// XMIN, XMAX, YMIN, YMAX.
inline constexpr rec::RecordFormat kStudyArea{"(4F10.1)", "(4F10.1)", "(4F10.0)"};
// NHROWS, NHCOLS, XREF, YREF, HREF.
inline constexpr rec::RecordFormat kHeadGrid{"(2I5,3F10.2)", "(2I5,3F10.0)"};
}  // namespace sav

}  // namespace fenqal
