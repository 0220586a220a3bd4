#include "client/script/lwUIWnd.h"

#include "client/script/LuaClass.h"
#include "client/script/ScriptBorrowRegistry.h"
#include "xui/base/CXUI_Globals.h"

bool lwUIWnd::RegisterWrapper(lua_State* L) {
  lua_tinker::ClassChain<lwUIWnd>(L, "UIWnd").AddMethod("IsNil", &lwUIWnd::IsNil);
  return true;
}

void lwUIWnd::TrackWindowLifetimes() {
  XUI::Globals().windowDestroyedHook = [](XUI::CXUI_Wnd* window) { ScriptBorrowRegistry::Leave(window); };
}
