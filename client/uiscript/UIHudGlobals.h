#pragma once
// The always-visible parts of the screen: the boss HP bar, the pet's
// speech line, rest experience, the awake gauge, the repair alarm, hidden
// unit types, the small class icon, the loading picture and the low-health
// warning the actor update drives.
#include <cstdint>

#include "client/script/lwGUID.h"
#include "client/script/lwWString.h"
#include "client/uiscript/lwUIWnd.h"

struct lua_State;

namespace UIHudGlobals {

void Register(lua_State *L);
// Forgets the boss, the pet's line and the test bar's start.
void Reset();

void SetBossGUIDForHPBar(lwGUID boss);
void DisplayBossHPBar();
void BossHPBar();
void DisplayPetText(lwWString text, int32_t durationMs);
void IdlePetText();
void CallPetUI();
bool ShowRestExpBar();
lwWString GetRestExpToString();
bool IsMapFillRestExp(int32_t mapNo);
void UpdateCheckDrawLimitBreakBar();
bool RefreshRepairAlarmUI();
void ShowActorUnitType(int32_t unitTypeBits, bool show, bool setAbility);
bool SetMiniClassIconIndex(lwUIWnd window, int32_t classNo);
void LoadingImage(int32_t mapNo, int32_t groundAttr, int32_t pictureKey, bool race, int32_t secondMapKey);

// The player's HP moved from previous to current: the low-health warning
// opens, changes or closes.
void OnPlayerHPChanged(int32_t previous, int32_t current);
// After a display size change the open warning covers the new screen.
void ResizeLowHealthWarning();

}  // namespace UIHudGlobals
