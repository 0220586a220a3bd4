#include "client/features/pvp/PvPGameScripts.h"

#include "client/features/pvp/QdPvPGame.h"
#include "client/script/LuaClass.h"
#include "client/uiscript/lwUIWnd.h"

namespace {

// Only while the player is in a PvP game.
void LuaUpdatePvPPoint(lwUIWnd points, lwUIWnd energy) {
  if (dynamic_cast<QdPvPGame*>(g_pkContents) != nullptr) QdPvPGame::UpdatePvPPoint(points.GetWnd(), energy.GetWnd());
}

}  // namespace

void RegisterPvPGameScripts(lua_State* L) { lua_tinker::def(L, "UpdatePvPPoint", &LuaUpdatePvPPoint); }
