/*
 * Exposes the teleport window to Lua as five global functions. Each wrapper unwraps its script
 * arguments and forwards to the one QdTeleCard singleton, so what one call leaves in that object
 * is there for the next.
 */
#include "client/features/maps/TeleCardScripts.h"

#include "base/memory/TSingleton.h"
#include "client/features/maps/QdTeleCard.h"
#include "client/script/LuaClass.h"
#include "client/uiscript/lwUIWnd.h"

namespace {

QdTeleCard& TeleCard() { return Kt::TSingleton<QdTeleCard>::Instance(); }

void ScriptAddTeleCarMapInfo(int32_t iShard, int32_t iArea, int32_t iGround) {
  TeleCard().AddMapInfo(iShard, iArea, iGround);
}

void ScriptCallTeleCardUI(int32_t iItemNo) { TeleCard().CallTeleCardUI(iItemNo); }

void ScriptSelectShard(lwUIWnd kSlot) { TeleCard().SelectShard(kSlot.GetWnd()); }

void ScriptCheckOpenShard() { TeleCard().CheckOpenShard(); }

void ScriptSendMapMove(lwUIWnd kButton) { TeleCard().SendMapMove(kButton.GetWnd()); }

}  // namespace

void RegisterTeleCardScripts(lua_State* L) {
  // Scripts reach the function by this exact string, "TeleCar" without a second "d"; changing it
  // here alone breaks their calls.
  lua_tinker::def(L, "AddTeleCarMapInfo", &ScriptAddTeleCarMapInfo);
  lua_tinker::def(L, "CallTeleCardUI", &ScriptCallTeleCardUI);
  lua_tinker::def(L, "SelectShard", &ScriptSelectShard);
  lua_tinker::def(L, "CheckOpenShard", &ScriptCheckOpenShard);
  lua_tinker::def(L, "SendMapMove", &ScriptSendMapMove);
}
