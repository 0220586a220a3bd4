// A bound method call (class tag and generation checks included) against a
// protected call of an empty Lua function, on the same state.
#include <benchmark/benchmark.h>
#include <lua.hpp>

#include "client/script/LuaValue.h"
#include "client/script/ScriptLibraries.h"
#include "client/uiscript/lwUIWnd.h"

namespace {

struct BenchState {
  BenchState() {
    L = luaL_newstate();
    ScriptLibraries::Open(L);
    lwUIWnd::Register(L);
    lua_tinker::PushValue(L, lwUIWnd(reinterpret_cast<XUI::CXUI_Wnd*>(&window)));
    lua_setglobal(L, "w");
    luaL_dostring(L, "function Empty() end");
  }
  ~BenchState() { lua_close(L); }
  lua_State* L;
  int window = 0;
};

void BM_BoundMethodCall(benchmark::State& state) {
  BenchState s;
  lua_getglobal(s.L, "w");
  lua_getfield(s.L, -1, "IsNil");
  for (auto _ : state) {
    lua_pushvalue(s.L, -1);
    lua_pushvalue(s.L, -3);
    lua_pcall(s.L, 1, 1, 0);
    benchmark::DoNotOptimize(lua_toboolean(s.L, -1));
    lua_pop(s.L, 1);
  }
}
BENCHMARK(BM_BoundMethodCall);

void BM_EmptyLuaFunction(benchmark::State& state) {
  BenchState s;
  lua_getglobal(s.L, "Empty");
  for (auto _ : state) {
    lua_pushvalue(s.L, -1);
    lua_pcall(s.L, 0, 0, 0);
  }
}
BENCHMARK(BM_EmptyLuaFunction);

}  // namespace
