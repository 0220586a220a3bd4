// One chunk of 1000 "Action" GetParamInt calls (text store and conversion)
// against one chunk of 1000 calls of a bound method that does nothing, on
// the same state: the ratio is the cost of the parameter read.
#include <benchmark/benchmark.h>
#include <lua.hpp>

#include "bench/BenchRatio.h"
#include "client/script/LuaClass.h"
#include "client/script/ScriptLibraries.h"
#include "client/script/action/lwActionMethods.h"
#include "client/world/actions/QdAction.h"

namespace {

bool EmptyActionMethod(const lwAction&) { return false; }

// Holds a Lua state with the action bound as global a and two compiled loop functions. Lua refers
// to the action member by address, so the state object must stay in place and is not copyable.
struct ActionParamBenchState {
  ActionParamBenchState() {
    L = luaL_newstate();
    ScriptLibraries::Open(L);
    lwActionMethods::RegisterWrapper(L);
    lua_tinker::AddRawMethod<lwAction>(L, "Empty", &lua_tinker::FreeMethod<&EmptyActionMethod>::Call);
    action.SetParamInt(7, 12345);
    lua_tinker::PushValue(L, lwAction(&action));
    lua_setglobal(L, "a");
    // The chunk only defines the functions, so their compilation stays out of the timed loops.
    // ReadParams sums 1000 reads of 12345, giving 12345000.
    luaL_dostring(L,
                  "function ReadParams() local n = 0 for i = 1, 1000 do n = n + a:GetParamInt(7) end return n end "
                  "function CallEmpty() local n = 0 for i = 1, 1000 do if a:Empty() then n = n + 1 end end return n end");
  }
  // Lua closes before the members are destroyed, so the action outlives the script value that
  // points to it.
  ~ActionParamBenchState() { lua_close(L); }
  ActionParamBenchState(const ActionParamBenchState&) = delete;
  ActionParamBenchState& operator=(const ActionParamBenchState&) = delete;

  void Call(const char* function) {
    lua_getglobal(L, function);
    lua_pcall(L, 0, 1, 0);
    benchmark::DoNotOptimize(lua_tonumber(L, -1));
    // The protected call leaves one value, a result or an error message, so one pop keeps the
    // stack level over many passes.
    lua_pop(L, 1);
  }

  QdAction action;
  lua_State* L;
};

void BM_EmptyBoundMethod(benchmark::State& state) {
  ActionParamBenchState s;
  bench::LoopTimer timer;
  for (auto _ : state) s.Call("CallEmpty");
  bench::RecordBaseline("BM_EmptyBoundMethod", state, timer);
}
// Registered ahead of BM_GetParamInt, which names this result as its baseline.
BENCHMARK(BM_EmptyBoundMethod);

void BM_GetParamInt(benchmark::State& state) {
  ActionParamBenchState s;
  bench::LoopTimer timer;
  for (auto _ : state) s.Call("ReadParams");
  bench::ReportRatio("BM_EmptyBoundMethod", state, timer);
}
BENCHMARK(BM_GetParamInt);

}  // namespace
