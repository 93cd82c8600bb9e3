// The engine's bounds on PRELX's fields: a value LOXVIN refuses at reading is refused where it is
// typed, with the engine's reason; a value at its bound is taken, and the engine reads the file.
#include <gtest/gtest.h>

#include <sstream>

#include "editors/prelx/tests/session.h"
#include "engines/loxvin/engine.h"
#include "records/records.h"
#include "testsupport/testsupport.h"

namespace prelx::test {
namespace {

using kit::keys::kEnd;
using kit::keys::kPgDn;
using testsupport::read_file;
using testsupport::write_file;

// kNumerical with two zones.
std::string zoned() {
  // Setting the third option field to 0 turns uniform aquifer parameters off, so the uniform
  // record has to give way to zone records in the same step or the file would not read as meant.
  std::string s = replaced(kNumerical, "    0    0    1    1    1    0    0    0",
                           "    0    0    0    1    1    0    0    0");
  // The new records are a zone count of 1, zone number 1, its rectangle from 0 to 100 both ways,
  // and its values. Transmissivity 100, thickness 10 and porosity 0.25 carry over from the uniform
  // record.
  return replaced(s, "    100.00     10.00      0.25      0.00\n",
                  "    1\n    1\n       0.0     100.0       0.0     100.0\n"
                  "     100.0     100.0      10.0      0.25\n");
}

TEST(PrelxBounds, FieldsRefuseWhatTheEngineRefuses) {
  struct Case {
    const char* name;
    std::string file;
    std::vector<kit::Key> keys;
    const char* refusal;   // shown at (19, 20)
    std::string from, to;  // the change in the file, none when the value was left refused
  };
  const std::string semi(kSemi);
  // Cases marked "left" end the session with the value still refused; the others go on to type one
  // that is accepted. The bounds themselves are accepted: 1.1e9 is refused and 1e9 taken. In the
  // empty-area case 10.01 and 10.04 both become 10.0 with the one decimal of F10.1, so the typed
  // ends differ but the written ones would not.
  const Case cases[] = {
      {"study area beyond 1.0E+09, left", semi, after(2, {"\r1.1e9\r", " "}),
       "STUDY AREA BEYOND 1.0E+09!", "", ""},
      {"study area at 1.0E+09", semi, after(2, {"\r1e9\r"}), "", "       0.0    1000.0       0.0",
       "       0.0" + field("(F10.1)", 1.0e9f) + "       0.0"},
      {"study area 1.0E-10 high, then 0.02", semi, after(2, {"\r\r\r1e-10\r", " ", "\r0.02\r"}),
       "STUDY AREA WIDTH BELOW 2.0E-02!", "       0.0    1000.0\n      10.0",
       "       0.0" + field("(F10.1)", 0.02f) + "\n      10.0"},
      {"study area ends the file cannot tell apart, left", semi,
       after(2, {"\r\r10.01\r10.04\r", " "}), "STUDY AREA IS EMPTY!", "", ""},
      {"step 9.0E-09, then 1.0E-08", semi, after(2, {"\r\r\r\r9e-9\r", " ", "1e-8\r", "n"}),
       "VALUE BELOW 1.0E-08!", "\n      10.0\n", "\n" + field("(F10.1)", 1.0e-8f) + "\n"},
      {"transmissivity 1.1E+12, then 1.0E+12", semi, after(3, {"\r\r1.1e12\r", " ", "1e12\r"}),
       "VALUE BEYOND 1.0E+12!", "    100.00     10.00", field("(F10.2)", 1.0e12f) + "     10.00"},
      {"thickness 1.0E-07, then 1.0E-06", semi, after(3, {"\r\r\r1e-7\r", " ", "1e-6\r"}),
       "VALUE BELOW 1.0E-06!", "     10.00      0.25", field("(F10.2)", 1.0e-6f) + "      0.25"},
      {"discharge 1.1E+12, then 1.0E+12", semi, after(5, {"\r\r1.1e12\r", " ", "1e12\r"}),
       "VALUE BEYOND 1.0E+12!", "    1000.0       0.5    1",
       field("(F10.1)", 1.0e12f) + "       0.5    1"},
      {"well radius 1.1E+09, left", semi, after(5, {"\r\r\r1.1e9\r", " "}), "VALUE BEYOND 1.0E+09!",
       "", ""},
      {"zone transmissivity 1.1E+12, left", zoned(),
       after(7, {"\r", "n", "\r\r\r\r", "n", "1.1e12\r", " "}), "VALUE BEYOND 1.0E+12!", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testsupport::TempDir dir;
    write_file("LOXVIN.SAV", c.file);
    // Only the zoned case, built from kNumerical, names this head file; the semi-analytical ones
    // run with it unused.
    write_file("HEADS.DAT", kHeads);
    const Session r = run_prelx(c.keys);
    EXPECT_EQ(r.exit.code, 0);
    // An empty refusal marks a value that must be accepted, so no message or beep is looked for.
    if (*c.refusal != '\0') {
      EXPECT_NE(r.find(19, 20, c.refusal), nullptr);
      EXPECT_GE(r.beeps, 1);
    }
    const std::string saved = read_file("LOXVIN.SAV");
    // An empty from demands the file back byte for byte, which shows that a refused value never
    // reached it. Otherwise just the one replaced text may differ.
    EXPECT_EQ(saved, c.from.empty() ? c.file : replaced(c.file, c.from, c.to));
    std::istringstream in(saved);
    loxvin::Problem p;
    // The engine must read the result without a reason to refuse it, which ties the editor's
    // limits to the engine's own.
    EXPECT_EQ(loxvin::read_problem(in, p).reason, "");
  }
}

}  // namespace
}  // namespace prelx::test
