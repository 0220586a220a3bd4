#pragma once
// The inventory window's new-item marks against the inventory copy: the
// shown tab's slots are marked where the player gained, and the copy of
// that tab is then brought up to date; a tab button is marked while its
// kind differs from the copy.
#include <cstdint>

#include "client/script/LuaValue.h"

class QdInventory;
struct lua_State;

namespace InvNewItemMarks {

// The kind of the player's inventory replaces the copy's.
void ApplyCurrentInv(int32_t iKind);
// "ModifyCompInv": the kind of an inventory native code handed to the
// scripts replaces the copy's; any other value changes nothing.
void ModifyCompInv(int32_t iKind, lua_tinker::Handle<QdInventory> kInventory);
// False while the inventory window, its slots or the player are missing.
bool CallNewInvItem(int32_t iKind);
void CallNewInvItem_Tab(int32_t iKind);

void RegisterScript(lua_State* L);

}  // namespace InvNewItemMarks
