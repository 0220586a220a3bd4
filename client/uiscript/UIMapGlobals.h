#pragma once
// The map windows' globals: the big map over the field or the battle
// square, the map-information window, and facts about a map number.
#include <cstdint>

#include "client/script/lwGUID.h"
#include "client/script/lwWString.h"
#include "client/uiscript/lwUIWnd.h"
#include "engine/system/NiPoint3.h"

struct lua_State;

// True while the big map was last opened for a target; the minimap marks it.
extern bool g_bBigMapTargetMode;
void SetBigMapTargetMode(bool on);
// While the big map was opened for a teleport item the inventory still
// holds, asks to be taken to the point (17721) and closes the map; 0.
int32_t SendBigMapTeleport(const NiPoint3& target);

namespace UIMapGlobals {

void Register(lua_State* L);

void OnCallCenterMiniMap(lwGUID target, int32_t eventParam);
void OnCallBattleSquareMiniMap();
void OnCloseCenterMiniMap(lwUIWnd window);
void ShowMiniMap(lwUIWnd window);
void CallMapInfo(int32_t mapNo);
void ChangeMapInfo(int32_t mapNo);
lwWString GetMapNameW(int32_t mapNo);
int32_t GetMapKey(int32_t mapNo);
int32_t GetMapAttrByNo(int32_t mapNo);
lwWString GetMiniMapPath(int32_t mapNo);
int32_t GetMapNoFromNpcName(lwWString name);
bool IsOpenGroundByNo(int32_t mapNo);

}  // namespace UIMapGlobals
