#pragma once
// One-click moves of item icons without a drop: a right click uses, equips
// or buys what the slot holds; a click with a carried item sells it to an
// open shop or equips it.
class lwUIWnd;
struct lua_State;

namespace UIIconFastMove {

// Adds the method to the script class "UIWnd".
void Register(lua_State* L);
// Registers Register with every new script state.
void Install();

// With ownIcon the wrapped slot's item, else the cursor's.
void CursorToIconFast(lwUIWnd& self, bool ownIcon);

}  // namespace UIIconFastMove
