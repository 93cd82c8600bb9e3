// The setup's own numeric field: the keys it takes and the value Enter reads back.
#include <gtest/gtest.h>

#include "screen/headless.h"
#include "tools/pltcfg/pltcfg.h"

namespace pltcfg {
namespace {

struct FieldRun {
  int nch = 1;
  float value = -1.0f;
};
FieldRun* g_run = nullptr;

int field_entry(kit::Kit& kit) {
  kit.spininit();
  AbsentVideoProbe probe;
  Setup setup(kit, probe);
  const int width = g_run->nch == 1 ? 1 : g_run->nch;
  g_run->value = setup.winred(10, 40, 10, 40 + width - 1, kFieldWindow, g_run->nch);
  return 0;
}

TEST(SetupField, Keys) {
  const struct {
    const char* keys;
    int nch;
    float value;
  } cases[] = {
      {"12\r", 3, 12.0f},     {"+5\r", 3, 5.0f},   {"-7\r", 3, -7.0f},
      {"2.5\r", 5, 2.5f},     {"1..5\r", 5, 0.0f},  // not a number: 0, and the caller refuses it
      {"12S3\r", 3, 3.0f},                          // S has the code of Del and empties the field
      {"1e5\r", 5, 15.0f},                          // letters are not written
      {"a\x1b/4\r", 3, 4.0f},                       // nor Esc or a slash
      {"123\b\b\r", 5, 1.0f},                       // Backspace blanks the column before the cursor
      {"\b\b7\r", 3, 7.0f},                         // and does nothing at the first column
      {"12\r", 1, 2.0f},  // a second digit in a one-column field replaces the first
      {"\r", 5, 0.0f},
  };
  for (const auto& c : cases) {
    FieldRun run{c.nch};
    g_run = &run;
    kit::HeadlessBackend b;
    b.push_text(c.keys);
    kit::run_program(b, &field_entry);
    EXPECT_EQ(run.value, c.value) << c.keys;
  }
  // The Del key empties the field as S does; an arrow moves the cursor, and the digit typed
  // there replaces the one shown.
  const struct {
    kit::Key key;
    float value;
  } moves[] = {{kit::keys::kDel, 4.0f}, {kit::keys::kLeft, 14.0f}};
  for (const auto& m : moves) {
    FieldRun run{3};
    g_run = &run;
    kit::HeadlessBackend b;
    b.push_text("12");
    b.push(m.key);
    b.push_text("4\r");
    kit::run_program(b, &field_entry);
    EXPECT_EQ(run.value, m.value) << m.key.code;
  }
}

}  // namespace
}  // namespace pltcfg
