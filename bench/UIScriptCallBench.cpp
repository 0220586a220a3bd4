// A window script's common work, 1000 times in one chunk: finding a child
// by ID and setting its text, against 1000 calls of an empty bound global on
// the same state.
#include <benchmark/benchmark.h>
#include <lua.hpp>

#include "client/script/LuaClass.h"
#include "client/script/LuaValue.h"
#include "client/script/ScriptLibraries.h"
#include "client/uiscript/lwUIWnd.h"
#include "xui/widgets/CXUI_Form.h"

namespace {

void EmptyGlobal() {}

struct WindowScriptState {
  WindowScriptState() : L(luaL_newstate()) {
    ScriptLibraries::Open(L);
    lwUIWnd::Register(L);
    lua_tinker::def(L, "EmptyGlobal", &EmptyGlobal);
    auto* child = new XUI::CXUI_Form;
    child->SetID(L"BTN_OK");
    form.AddChild(child);
    lua_tinker::PushValue(L, lwUIWnd(&form));
    lua_setglobal(L, "form");
  }
  ~WindowScriptState() { lua_close(L); }

  void Run(const char* chunk, benchmark::State& state) {
    if (luaL_loadstring(L, chunk) != 0) state.SkipWithError("the chunk does not compile");
    for (auto _ : state) {
      lua_pushvalue(L, -1);
      if (lua_pcall(L, 0, 0, 0) != 0) {
        state.SkipWithError(lua_tostring(L, -1));
        break;
      }
    }
    state.SetItemsProcessed(state.iterations() * 1000);
  }

  lua_State* L;
  XUI::CXUI_Form form;
};

void BM_GetControlAndSetStaticText(benchmark::State& state) {
  WindowScriptState s;
  s.Run("for i = 1, 1000 do form:GetControl('btn_ok'):SetStaticText('ready') end", state);
}
BENCHMARK(BM_GetControlAndSetStaticText);

void BM_EmptyBoundGlobal(benchmark::State& state) {
  WindowScriptState s;
  s.Run("for i = 1, 1000 do EmptyGlobal() end", state);
}
BENCHMARK(BM_EmptyBoundGlobal);

}  // namespace
