// One chunk of 1000 "Actor" GetAbil calls (the value's class and borrow
// generation checked, then the actor, its pilot and the unit's ability)
// against one chunk of 1000 calls of an empty bound global, on the same
// state: the ratio is the cost of reaching an ability from a script.
#include <benchmark/benchmark.h>
#include <lua.hpp>

#include <memory>

#include "base/memory/TSingleton.h"
#include "base/text/GUID.h"
#include "bench/BenchEngine.h"
#include "bench/BenchRatio.h"
#include "client/actor/QdActor.h"
#include "client/actor/QdPilot.h"
#include "client/script/LuaClass.h"
#include "client/script/ScriptLibraries.h"
#include "client/script/actor/lwActorMethods.h"
#include "engine/system/NiPointer.h"
#include "rules/units/QdTotalObjectMgr.h"

namespace {

constexpr uint16_t kLevel = 3;

int32_t EmptyGlobal() { return 0; }

struct ActorAbilBenchState {
  ActorAbilBenchState() {
    bench::StartEngine();
    L = luaL_newstate();
    ScriptLibraries::Open(L);
    lwActorMethods::RegisterWrapper(L);
    lua_tinker::def(L, "Empty", &EmptyGlobal);
    Kt::GUID guid;
    guid.Data4[7] = 1;
    CUnit* unit = Kt::TSingleton<QdTotalObjectMgr>::Instance().CreateUnit(UT_PLAYER, guid);
    unit->SetAbil(kLevel, 42, false, false);
    pilot->SetUnit(unit);
    actor = new QdActor;
    actor->SetPilot(pilot.get());
    lua_tinker::push(L, lwActor(actor));
    lua_setglobal(L, "a");
    luaL_dostring(L,
                  "function ReadAbils() local n = 0 for i = 1, 1000 do n = n + a:GetAbil(3) end return n end "
                  "function CallEmpty() local n = 0 for i = 1, 1000 do n = n + Empty() end return n end");
  }
  ~ActorAbilBenchState() {
    lua_close(L);
    actor->SetPilot(nullptr);
    pilot.reset();
    Kt::TSingleton<QdTotalObjectMgr>::Instance().ReleaseFlush();
  }
  ActorAbilBenchState(const ActorAbilBenchState&) = delete;
  ActorAbilBenchState& operator=(const ActorAbilBenchState&) = delete;

  void Call(const char* function) {
    lua_getglobal(L, function);
    lua_pcall(L, 0, 1, 0);
    benchmark::DoNotOptimize(lua_tonumber(L, -1));
    lua_pop(L, 1);
  }

  std::unique_ptr<QdPilot> pilot = std::make_unique<QdPilot>();
  NiPointer<QdActor> actor;
  lua_State* L;
};

void BM_EmptyBoundGlobal(benchmark::State& state) {
  ActorAbilBenchState s;
  bench::LoopTimer timer;
  for (auto _ : state) s.Call("CallEmpty");
  bench::RecordBaseline("BM_EmptyBoundGlobal", state, timer);
}
BENCHMARK(BM_EmptyBoundGlobal);

void BM_ActorGetAbil(benchmark::State& state) {
  ActorAbilBenchState s;
  bench::LoopTimer timer;
  for (auto _ : state) s.Call("ReadAbils");
  bench::ReportRatio("BM_EmptyBoundGlobal", state, timer);
}
BENCHMARK(BM_ActorGetAbil);

}  // namespace
