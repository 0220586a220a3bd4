#include "client/features/pvp/PvPGameScripts.h"

#include "client/features/pvp/PvPGrounds.h"
#include "client/features/pvp/QdPvPGame.h"
#include "client/script/LuaClass.h"
#include "client/script/lwWString.h"
#include "client/uiscript/lwUIWnd.h"
#include "xui/widgets/CXUI_List.h"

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

lwWString LuaGetPvPGroundName(int32_t ground) { return lwWString(GetPvPGroundName(ground)); }

lwWString LuaGetPreviewImgPath(int32_t ground) { return lwWString(GetPreviewImgPath(ground)); }

int32_t LuaGetPvPType(int32_t ground, int32_t type, bool pick) {
  auto resolved = static_cast<uint16_t>(type);
  ResolvePvPType(ground, resolved, pick);
  return resolved;
}

XUI::CXUI_List* ListOf(lwUIWnd window) { return dynamic_cast<XUI::CXUI_List*>(window.GetWnd()); }

bool LuaLoadPvPMaxPlayer(lwUIWnd list, int32_t typeMask) {
  return LoadPvPMaxPlayer(ListOf(list), static_cast<uint32_t>(typeMask));
}

bool LuaLoadPvPGroundList(lwUIWnd list, int32_t typeMask, int32_t count) {
  return LoadPvPGroundList(ListOf(list), static_cast<uint32_t>(typeMask), count);
}

int32_t LuaGetRandomPvPGround(bool none, int32_t typeMask, bool useCount, int32_t count) {
  return GetRandomPvPGround(none, static_cast<uint32_t>(typeMask), useCount, count);
}

}  // namespace

void RegisterPvPGameScripts(lua_State* L) {
  lua_tinker::def(L, "UpdatePvPPoint", &LuaUpdatePvPPoint);
  lua_tinker::def(L, "OnClickPvP_CreateRoom", &LuaCreateRoom);
  lua_tinker::def(L, "OnClickPvP_GameStart", &LuaGameStart);
  lua_tinker::def(L, "PvPResult", &LuaPvPResult);
  lua_tinker::def(L, "GetPvPGroundName", &LuaGetPvPGroundName);
  lua_tinker::def(L, "GetPreviewImgPath", &LuaGetPreviewImgPath);
  lua_tinker::def(L, "GetPvPType", &LuaGetPvPType);
  lua_tinker::def(L, "GetRandomPvPGround", &LuaGetRandomPvPGround);
  lua_tinker::def(L, "LoadPvPMaxPlayer", &LuaLoadPvPMaxPlayer);
  lua_tinker::def(L, "LoadPvPGroundList", &LuaLoadPvPGroundList);
}
