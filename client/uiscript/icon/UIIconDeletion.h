#pragma once
// Removing what an icon slot holds: a quick-slot bar position is emptied on
// the server, which sends the bar back.
class lwUIWnd;
struct lua_State;

namespace UIIconDeletion {

// Adds the methods to the script class "UIWnd".
void Register(lua_State* L);
// Registers Register with every new script state.
void Install();

void DeleteIcon(lwUIWnd& self);

}  // namespace UIIconDeletion
