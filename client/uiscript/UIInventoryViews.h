#pragma once
// The bag window's script functions: the kind it shows and the refresh of
// its cannot-equip marks, its layout for the kind's slot count (normal or
// big), the cash-shop bag, and the safes opened and closed through an NPC.
#include <cstdint>

#include "client/script/lwGUID.h"
#include "client/uiscript/lwUIWnd.h"

struct lua_State;

namespace UIInventoryViews {

void Register(lua_State* L);

void ChangeInvViewGroup(int32_t kind);
int32_t GetInvViewGroup();
bool GetReqInvWearableUpdate();
void SetReqInvWearableUpdate(bool on);
// The big layout: in the regions that always use it; in region 2 but for
// the safe; elsewhere from 37 slots.
bool UsesBigBagLayout(int32_t kind, int32_t slots, int32_t region);
// Fits the bag window to the slots of the kind shown; a missing required
// child ends it, the steps before it done.
void SetInvViewSize(lwUIWnd window);
void CashShopInvViewSize(lwUIWnd window, bool safe);
void CallInvSafeUI(lwGUID npc);
void CallInvShareSafeUI(lwGUID npc);
void CloseInvSafeUI();
void CloseInvShareSafeUI();
void SendCloseSafe();
void SendCloseShareSafe();
// The guild window's NPC for the guild inventory's moves.
void SetGuildInvNpcGuid(const Kt::GUID& npc);
void ClearGuildInvNpcGuid();

}  // namespace UIInventoryViews
