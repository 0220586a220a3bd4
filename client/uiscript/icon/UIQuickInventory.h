#pragma once
// The quick bar's slots used from their keys and icons: what a bar slot
// holds is used, an item wherever it lies in the bags.
#include <cstdint>

struct lua_State;

namespace UIQuickInventory {

// Adds the globals "QuickInvDoAction" and "DoQuickUseItem".
void Register(lua_State* L);
// Registers Register with every new script state.
void Install();

void QuickInvDoAction(int32_t position);
// True when a use was attempted.
bool DoQuickUseItem(int32_t itemNo);

}  // namespace UIQuickInventory
