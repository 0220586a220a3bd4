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
  kTimer.DelAllTimer();
  QdEventTimer::SetClock(&BenchNow);
  g_fBenchNow = 0.0f;
  tagTimerEvent kDue;
  kDue.Set(0.001f, "return true", 1 << 30);
  for (int i = 0; i < 10; ++i) kTimer.AddGlobalTimer(("due" + std::to_string(i)).c_str(), kDue, false);
  tagTimerEvent kWaiting;
  kWaiting.Set(1.0e9f, "return true", 1);
  for (int i = 0; i < iWaiting; ++i) kTimer.AddGlobalTimer(("wait" + std::to_string(i)).c_str(), kWaiting, false);
}

void TickTimers(benchmark::State& state, int iWaiting) {
  FillTimers(iWaiting);
  const size_t uiTimers = QdEventTimer::Instance().GetCount();
  for (auto _ : state) {
    g_fBenchNow += 1.0f;
    QdEventTimer::Instance().Update(g_fBenchNow);
  }
  if (QdEventTimer::Instance().GetCount() != uiTimers) state.SkipWithError("a due timer ended");
  QdEventTimer::Instance().DelAllTimer();
}

void BM_TickDueOnly(benchmark::State& state) { TickTimers(state, 0); }
void BM_TickAmongThousand(benchmark::State& state) { TickTimers(state, 990); }

}  // namespace

BENCHMARK(BM_TickDueOnly);
BENCHMARK(BM_TickAmongThousand);
