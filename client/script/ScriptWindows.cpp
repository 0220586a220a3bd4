/*
 * Sends windows to and from scripts through an installed pair of functions, or as plain handles
 * while there is none. The pair is looked up on each call, so Install takes effect at once for
 * later calls.
 */
#include "client/script/ScriptWindows.h"

#include "base/util/NeutralRegistry.h"
#include "client/script/LuaValue.h"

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

// Sets both directions together; null pointers bring the plain handles back.
void Install(PushFn push, ReadFn read) { InstalledWindowFns() = {push, read}; }

void Push(lua_State* L, XUI::CXUI_Wnd* window) {
  const WindowValueFns& fns = InstalledWindowFns();
  if (fns.push != nullptr) {
    fns.push(L, window);
  } else {
    lua_tinker::Value<lua_tinker::Handle<XUI::CXUI_Wnd>>::Push(L, {window});
  }
}

XUI::CXUI_Wnd* Read(lua_State* L, int index, bool raise) {
  const WindowValueFns& fns = InstalledWindowFns();
  if (fns.read != nullptr) return fns.read(L, index, raise);
  return lua_tinker::Value<lua_tinker::Handle<XUI::CXUI_Wnd>>::Read(L, index).pointer;
}

}  // namespace ScriptWindows

// Both must be set, since Push and Read each fall back separately.
NEUTRAL_HOOK(ScriptWindows, Install, [] {
  return ScriptWindows::InstalledWindowFns().push != nullptr && ScriptWindows::InstalledWindowFns().read != nullptr;
});
