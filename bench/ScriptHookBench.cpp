// The script limits' hook, which looks at the budget and the clock every
// HOOK_STEP instructions, against a hook that only counts them (what the
// limits did before they had a clock), on the same loop of script code.
#include <benchmark/benchmark.h>
#include <lua.hpp>

#include <cstdint>

#include "bench/BenchRatio.h"
#include "client/script/ScriptLimits.h"

namespace {

constexpr const char* LOOP = "function Loop() local n = 0 for i = 1, 100000 do n = n + i % 7 end return n end";

uint64_t g_counted = 0;

// The limits' hook as it was: find the limits, count, compare.
void CountOnly(lua_State* L, lua_Debug* ar) {
  if (ScriptLimits::Find(L) == nullptr || ar->event != LUA_HOOKCOUNT) return;
  g_counted += ScriptLimits::HOOK_STEP;
  if (g_counted > UINT64_MAX / 2) luaL_error(L, "past the budget");
}

struct HookBenchState {
  HookBenchState() {
    L = lua_newstate(&ScriptLimits::Allocate, &limits);
    luaL_openlibs(L);
    luaL_dostring(L, LOOP);
  }
  ~HookBenchState() { lua_close(L); }
  HookBenchState(const HookBenchState&) = delete;
  HookBenchState& operator=(const HookBenchState&) = delete;

  void Call() {
    ScriptLimits::Run run(limits, "Loop");
    lua_getglobal(L, "Loop");
    lua_pcall(L, 0, 1, 0);
    benchmark::DoNotOptimize(lua_tonumber(L, -1));
    lua_pop(L, 1);
  }

  ScriptLimits limits;
  lua_State* L;
};

void BM_CountingHook(benchmark::State& state) {
  HookBenchState s;
  lua_sethook(s.L, CountOnly, LUA_MASKCOUNT, ScriptLimits::HOOK_STEP);
  bench::LoopTimer timer;
  for (auto _ : state) s.Call();
  bench::RecordBaseline("BM_CountingHook", state, timer);
}
BENCHMARK(BM_CountingHook);

void BM_LimitsHook(benchmark::State& state) {
  HookBenchState s;
  ScriptLimits::SetHook(s.L, nullptr, 0);
  bench::LoopTimer timer;
  for (auto _ : state) s.Call();
  bench::ReportRatio("BM_CountingHook", state, timer);
}
BENCHMARK(BM_LimitsHook);

void BM_NoHook(benchmark::State& state) {
  HookBenchState s;
  bench::LoopTimer timer;
  for (auto _ : state) s.Call();
  bench::ReportRatio("BM_CountingHook", state, timer);
}
BENCHMARK(BM_NoHook);

}  // namespace
