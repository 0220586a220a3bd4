/*
 * Passes warning lines on to the script services, an interface text by its number at level 1 and a
 * script's own string at the level given, and makes both calls available to Lua.
 */
#include "client/uiscript/UIWarnLines.h"

#include "client/script/InterfaceText.h"
#include "client/script/LuaClass.h"
#include "client/uiscript/QdUIScriptServices.h"

void AddWarnDataTT(int32_t textNo, int32_t flag) { UIScriptServices().AddWarnData(TTW(textNo), 1, flag); }

void AddWarnDataStr(lwWString text, int32_t level, int32_t flag) {
  UIScriptServices().AddWarnData(text.GetWString(), level, flag);
}

namespace UIWarnLines {

void Register(lua_State* L) {
  lua_tinker::def(L, "AddWarnDataTT", &AddWarnDataTT);
  lua_tinker::def(L, "AddWarnDataStr", &AddWarnDataStr);
}

}  // namespace UIWarnLines
