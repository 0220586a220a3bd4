/*
 * Registers the tower window's four functions with Lua. The wrappers unwrap window and GUID
 * objects and hand the functions' bool results back to the script.
 */
#include "client/features/maps/TransTowerScripts.h"

#include <cstdint>

#include "client/features/maps/TransTower.h"
#include "client/script/LuaClass.h"
#include "client/script/lwGUID.h"
#include "client/uiscript/lwUIWnd.h"

namespace {

// The group arrives as a script number; only its low 16 bits count.
bool ScriptCallTransTowerList(lwGUID kTower, lwUIWnd kList, int32_t iGroup) {
  // The cast wraps: 65539 arrives as group 3, and 65536 as 0, which makes CallTransTowerList use
  // the group stored in the list.
  return lwTransTower::CallTransTowerList(kTower.GetGUID(), kList.GetWnd(), static_cast<uint16_t>(iGroup));
}

bool ScriptOnClickTransPort(lwUIWnd kControl) { return lwTransTower::OnClickTransPort(kControl.GetWnd()); }

bool ScriptOnClickOpenMap(lwUIWnd kControl) { return lwTransTower::OnClickOpenMap(kControl.GetWnd()); }

bool ScriptOnClickSelectOpenMapItem(lwUIWnd kIcon) { return lwTransTower::OnClickSelectOpenMapItem(kIcon.GetWnd()); }

}  // namespace

void RegisterTransTowerScripts(lua_State* L) {
  lua_tinker::def(L, "CallTransTowerList", &ScriptCallTransTowerList);
  lua_tinker::def(L, "OnClickTransPort", &ScriptOnClickTransPort);
  lua_tinker::def(L, "OnClickOpenMap", &ScriptOnClickOpenMap);
  lua_tinker::def(L, "OnClickSelectOpenMapItem", &ScriptOnClickSelectOpenMapItem);
}
