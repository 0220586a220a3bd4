#include "client/script/ScriptWindows.h"

#include <lua.hpp>

namespace ScriptWindows {
namespace {

struct WindowValueFns {
  PushFn push = nullptr;
  ReadFn read = nullptr;
};

WindowValueFns& InstalledWindowFns() {
  static WindowValueFns fns;
  return fns;
}

}  // namespace

void Install(PushFn push, ReadFn read) { InstalledWindowFns() = {push, read}; }

void Push(lua_State* L, XUI::CXUI_Wnd* window) {
  const WindowValueFns& fns = InstalledWindowFns();
  if (fns.push != nullptr) {
    fns.push(L, window);
  } else {
    lua_pushnil(L);
  }
}

XUI::CXUI_Wnd* Read(lua_State* L, int index, bool raise) {
  const WindowValueFns& fns = InstalledWindowFns();
  return fns.read != nullptr ? fns.read(L, index, raise) : nullptr;
}

}  // namespace ScriptWindows
