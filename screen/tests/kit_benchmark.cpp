// What the kit costs where programs call it most: the break poll in the engines' loops, a
// field's window write, and composing and showing a pop-up.
#include <benchmark/benchmark.h>

#include "screen/headless.h"
#include "screen/kit.h"

namespace {

void BM_PollBreak(benchmark::State& state) {
  kit::HeadlessBackend backend;
  kit::Kit kit(backend);
  for (auto _ : state) kit.poll_break();
}
BENCHMARK(BM_PollBreak);

void BM_PrintwField(benchmark::State& state) {
  kit::HeadlessBackend backend;
  kit::Kit kit(backend);
  for (auto _ : state) {
    kit.defwind(300, 12, 57, 12, 66, 0, 28);
    kit.printw(300, "1234.5678");
  }
}
BENCHMARK(BM_PrintwField);

void BM_PopUp(benchmark::State& state) {
  kit::HeadlessBackend backend;
  kit::Kit kit(backend);
  kit.defwind(102, 20, 6, 22, 73, kit::kFramed | kit::kDoubleLine, 79);
  kit::ScreenImage buf{};
  for (auto _ : state) {
    kit.scndma(buf);
    kit.windbuf(buf);
    kit.clrb(102);
    kit.bldb(102, 0, 2, "(H)ELP   (M)AIN   (N)EXT   (P)REVIOUS   (S)UMMARY   (Q)UIT", 0);
    kit.scnrest(buf);
    kit.present();
  }
}
BENCHMARK(BM_PopUp);

}  // namespace
