#include "client/features/pvp/PvPGameScripts.h"

#include "client/features/pvp/QdPvPGame.h"
#include "client/script/LuaClass.h"
#include "client/uiscript/lwUIWnd.h"

namespace {

QdPvPGame* Game() { return dynamic_cast<QdPvPGame*>(g_pkContents); }

// Each only while the player is in a PvP game.
void LuaUpdatePvPPoint(lwUIWnd points, lwUIWnd energy) {
  if (Game() != nullptr) QdPvPGame::UpdatePvPPoint(points.GetWnd(), energy.GetWnd());
}

bool LuaCreateRoom(lwUIWnd form) { return Game() != nullptr && Game()->CreateRoom(form.GetWnd()); }

void LuaGameStart(int32_t pvpType) {
  if (Game() != nullptr) Game()->GameStart(static_cast<uint8_t>(pvpType));
}

void LuaPvPResult(int32_t winner) {
  if (Game() != nullptr) Game()->Result(winner);
}

}  // namespace

void RegisterPvPGameScripts(lua_State* L) {
  lua_tinker::def(L, "UpdatePvPPoint", &LuaUpdatePvPPoint);
  lua_tinker::def(L, "OnClickPvP_CreateRoom", &LuaCreateRoom);
  lua_tinker::def(L, "OnClickPvP_GameStart", &LuaGameStart);
  lua_tinker::def(L, "PvPResult", &LuaPvPResult);
}
