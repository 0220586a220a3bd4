#pragma once
// Dropping the icon the cursor carries onto an icon slot: the slot's window
// script asks what the drop means (a move between containers for now) and
// keeps or clears the cursor by the answer.
class lwUIWnd;
struct lua_State;

namespace UIIconDrop {

// Adds the methods to the script class "UIWnd".
void Register(lua_State* L);
// Registers Register with every new script state.
void Install();

// False for a window that is no icon, without the player or the cursor and
// on a refusal; true when nothing is carried or the drop was handled.
bool CursorToIcon(lwUIWnd& self, bool autoPlace);

}  // namespace UIIconDrop
