// LOXVIN's bounds on the values PRELX takes on the shared screens (the head-plot grid, the grid
// lines typed or read from a grid-line file) and on the strip width the study area gives: a value
// at its bound is saved and the engine reads the file; one beyond is refused with the engine's
// reason and the file keeps what it held.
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

// kSemi with the study area's y side from `ymin` to `ymax`.
std::string semi_with_y(float ymin, float ymax) {
  return replaced(std::string(kSemi), "       0.0    1000.0       0.0    1000.0",
                  "       0.0    1000.0" + field("(F10.1)", ymin) + field("(F10.1)", ymax));
}

// LXMEN1 of the loaded numerical problem up to the name of its grid-line file.
constexpr std::string_view kToGridFile = "\r\rn\ry\r\ry\r";

struct Case {
  const char* name;
  std::string file;
  std::vector<kit::Key> keys;
  std::string grid_file;  // GRIDW.TXT, when the keys name it
  // A refusal shown at (row, col), or none.
  int row = 0, col = 0;
  std::string refusal;
  // The file saved when the value was taken; the file as it was when it was refused.
  std::string saved = {};
};

// The file with each of its texts `from` replaced by `to`, every one of them present.
std::string changed(std::string file,
                    std::initializer_list<std::pair<std::string, std::string>> changes) {
  for (const auto& [from, to] : changes) {
    EXPECT_NE(file.find(from), std::string::npos) << from;
    file = replaced(file, from, to);
  }
  return file;
}

void run_case(const Case& c) {
  SCOPED_TRACE(c.name);
  testsupport::TempDir dir;
  write_file("LOXVIN.SAV", c.file);
  write_file("HEADS.DAT", kHeads);
  if (!c.grid_file.empty()) write_file("GRIDW.TXT", c.grid_file);
  const Session r = run_prelx(c.keys);
  EXPECT_EQ(r.exit.code, 0);
  if (!c.refusal.empty()) {
    EXPECT_NE(r.find(c.row, c.col, c.refusal), nullptr);
    EXPECT_GE(r.beeps, 1);
  }
  const std::string saved = read_file("LOXVIN.SAV");
  EXPECT_EQ(saved, c.saved.empty() ? c.file : c.saved);
  std::istringstream in(saved);
  loxvin::Problem p;
  EXPECT_EQ(loxvin::read_problem(in, p).reason, "");
}

TEST(PrelxSharedBounds, HeadPlotReferenceWithinLoxvinsBound) {
  const std::string heads(kUnconfinedHeads);
  const std::string bound = field("(F10.2)", 1.0e9f);
  const Case cases[] = {
      {"reference point and head at 1.0E+09", heads, after(2, {"\r\r1e9\r-1e9\r1e9\r", "n"}), "", 0,
       0, "",
       changed(heads,
               {{"    100.00    100.00     10.00", bound + field("(F10.2)", -1.0e9f) + bound}})},
      {"reference x beyond 1.0E+09, left", heads, after(2, {"\r\r1.1e9\r", " "}), "", 19, 20,
       "VALUE BEYOND 1.0E+09!"},
      {"reference head beyond 1.0E+09, left", heads, after(2, {"\r\r\r\r-1.1e9\r", " "}), "", 19,
       20, "VALUE BEYOND 1.0E+09!"},
  };
  for (const Case& c : cases) run_case(c);
}

// The loaded numerical problem with its column lines (and so its x extent) from `lo` over `mid`
// to `hi`.
std::string numerical_with_x(float lo, float mid, float hi) {
  const std::string l = field("(F10.1)", lo), m = field("(F10.1)", mid), h = field("(F10.1)", hi);
  return changed(std::string(kNumerical),
                 {{"       0.0     100.0       0.0     100.0", l + h + "       0.0     100.0"},
                  {"       0.0      50.0     100.0", l + m + h}});
}

TEST(PrelxSharedBounds, TypedGridLinesWithinLoxvinsBounds) {
  const std::string num(kNumerical);
  const Case cases[] = {
      {"lines at 1.0E+09", num, after(4, {"-1e9\r\r1e9\r", "n"}), "", 0, 0, "",
       numerical_with_x(-1.0e9f, 50.0f, 1.0e9f)},
      {"line beyond 1.0E+09, left", num, after(4, {"\r\r1.1e9\r", " "}), "", 7, 60, "<GRID BEYOND"},
      {"extent of 0.02", num, after(4, {"0\r0.01\r0.02\r", "n"}), "", 0, 0, "",
       numerical_with_x(0.0f, 0.01f, 0.02f)},
      // Left by navigation, the narrowed list gets back the lines it held.
      {"extent below 0.02, left", num, after(4, {"99.99\r99.995\r\r", " "}), "", 8, 60,
       " WIDTH BELOW"},
  };
  for (const Case& c : cases) run_case(c);
}

TEST(PrelxSharedBounds, GridLineFileWithinLoxvinsBounds) {
  const std::string num(kNumerical);
  const auto refused = [&](const char* name, const char* file, const char* reason) {
    return Case{name, num,   after(2, {kToGridFile, "GRIDW.TXT\r", " ", "n\r", "n"}), file, 7,
                10,   reason};
  };
  const Case cases[] = {
      {"lines at 1.0E+09", num, after(2, {kToGridFile, "GRIDW.TXT\r", "n"}),
       "3\n-1e9\n0\n1e9\n2\n0\n100\n", 0, 0, "", numerical_with_x(-1.0e9f, 0.0f, 1.0e9f)},
      refused("line beyond 1.0E+09", "3\n0\n50\n1.1e9\n2\n0\n100\n", "GRID BEYOND 1.0E+09"),
      refused("extent below 0.02", "3\n0\n50\n100\n2\n0\n0.01\n", "STUDY AREA WIDTH BELOW 2.0E-02"),
  };
  for (const Case& c : cases) run_case(c);
}

TEST(PrelxSharedBounds, StripWidthWithinLoxvinsBound) {
  const std::string strip(kStrip);
  const std::string wide = semi_with_y(-5.0e8f, 5.1e8f);
  const std::string widest = semi_with_y(-5.0e8f, 5.0e8f);
  const std::string width = field("(F10.2)", 1.0e9f);
  const Case cases[] = {
      {"study area giving a strip of 1.0E+09", strip, after(2, {"\r\r-5e8\r5e8\r\r", "n"}), "", 0,
       0, "",
       changed(strip,
               {{"    -100.0     400.0", field("(F10.1)", -5.0e8f) + field("(F10.1)", 5.0e8f)},
                {"      0.20    500.00", "      0.20" + width}})},
      {"study area giving a wider strip, left", strip, after(2, {"\r\r-5e8\r5.1e8\r", " "}), "", 19,
       20, "STRIP WIDTH BEYOND 1.0E+09!"},
      {"strip of 1.0E+09 chosen", widest, after(4, {"\r\r3\r1\r", "n"}), "", 0, 0, "",
       changed(widest, {{"    0    1    1    0    0    0    0    0",
                         "    0    1    1    0    0    0    1    0"},
                        {"      0.25      0.00", "      0.25" + width}})},
      {"wider strip chosen, left", wide, after(4, {"\r\r3\r1\r", " "}), "", 22, 34,
       "STRIP WIDTH BEYOND 1.0E+09!"},
  };
  for (const Case& c : cases) run_case(c);
}

}  // namespace
}  // namespace prelx::test
