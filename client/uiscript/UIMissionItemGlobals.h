#pragma once
// Items of dungeons and missions: the defence mode's relay and point-copy
// items, the mission's cash item, the reward icons and their tooltips, and
// the hidden-portal scroll.
#include <cstdint>

#include "client/uiscript/lwUIWnd.h"

struct lua_State;

namespace UIMissionItemGlobals {

// Shown as an item and never given a tooltip.
constexpr int32_t kNoToolTipItemNo = 90000000;

void Register(lua_State* L);

int32_t GetDefence7RelayItem();
int32_t GetDefence7PointCopyItem();
int32_t GetMissionCashItemNo();
void DrawMissionRewardItem(lwUIWnd image);
void OnCallMissionRewardItemToolTip(lwUIWnd window, bool textToolTip);
// The box's "FRM_MESSAGE" holds the scroll's item number and its "BTN_OK"
// the scroll's position; the player's level must be within the scroll's.
void UseHiddenItem(lwUIWnd box);

}  // namespace UIMissionItemGlobals
