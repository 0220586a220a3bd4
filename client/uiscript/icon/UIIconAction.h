#pragma once
// The use of an icon slot (its right button or key): the slot's group says
// what it holds, and the action sells, uses, equips, selects or sends.
class lwUIWnd;
struct lua_State;

namespace UIIconAction {

// Adds the method to the script class "UIWnd".
void Register(lua_State* L);
// Registers Register with every new script state.
void Install();

// 1 for a window that is no icon or without the player, 2 when the item's
// custom type took the use, else 0.
int IconDoAction(lwUIWnd& self);

}  // namespace UIIconAction
