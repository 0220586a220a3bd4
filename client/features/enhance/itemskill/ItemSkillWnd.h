#pragma once
// The item skill window: one row per skill that the item sets worn in the
// two equipment containers grant, in ascending skill number, with the
// skill's icon, name and item-skill description. It keeps no state: each
// refresh rebuilds the list from the items.
struct lua_State;

namespace ItemSkillWnd {

void CallItemSkillUI();
// Rebuilds the open window; a closed one stays closed.
void RefreshItemSkillUI();

void RegisterScript(lua_State* L);

}  // namespace ItemSkillWnd
