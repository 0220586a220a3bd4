#pragma once
// The item values native code hands to scripts and scripts hand back to
// native globals: an inventory position (SItemPos) and an item
// (QdBase_Item). Scripts cannot make or change them; they only pass them on.
struct lua_State;

namespace ItemScriptValues {

void Register(lua_State* L);
// Registers Register with every new script state.
void Install();

}  // namespace ItemScriptValues
