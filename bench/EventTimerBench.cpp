// The event timer's tick with 1000 timers of which 10 are due, against the
// tick with only the 10 due ones: the cost of the timers that wait.
#include <benchmark/benchmark.h>

#include <string>

#include "client/script/QdScripting.h"
#include "client/script/feature/QdEventTimer.h"

namespace {

float g_fBenchNow = 0.0f;
float BenchNow() { return g_fBenchNow; }

// Ten timers due on every tick, and the given number that never are.
void FillTimers(int iWaiting) {
  QdScripting::Configure(QdScriptSettings());
  QdScripting::Init();
  QdEventTimer& kTimer = QdEventTimer::Instance();
  kTimer.Clear();
  QdEventTimer::SetClock(&BenchNow);
  g_fBenchNow = 0.0f;
  for (int i = 0; i < 10; ++i) kTimer.Add({"", "due" + std::to_string(i)}, 0.001f, "return true", 1 << 30, false);
  for (int i = 0; i < iWaiting; ++i)
    kTimer.Add({"", "wait" + std::to_string(i)}, 1.0e9f, "return true", 1, false);
}

void TickTimers(benchmark::State& state, int iWaiting) {
  FillTimers(iWaiting);
  const size_t uiTimers = QdEventTimer::Instance().GetCount();
  for (auto _ : state) {
    g_fBenchNow += 1.0f;
    QdEventTimer::Instance().Tick();
  }
  if (QdEventTimer::Instance().GetCount() != uiTimers) state.SkipWithError("a due timer ended");
  QdEventTimer::Instance().Clear();
}

void BM_TickDueOnly(benchmark::State& state) { TickTimers(state, 0); }
void BM_TickAmongThousand(benchmark::State& state) { TickTimers(state, 990); }

}  // namespace

BENCHMARK(BM_TickDueOnly);
BENCHMARK(BM_TickAmongThousand);
