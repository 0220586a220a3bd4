#pragma once
// Picking an icon up with the cursor: the slot's window script hands the
// slot's record to the cursor, which carries it until a drop; a cursor
// mode set by a window (disassembly, renewal, the soul ability question)
// acts on what was picked at once. Alt held links a bag item into the
// focused edit instead; Shift held splits a huge stack.
class lwUIWnd;
struct lua_State;

namespace UIIconPickUp {

// Adds the methods to the script class "UIWnd".
void Register(lua_State* L);
// Registers Register with every new script state.
void Install();

void IconToCursor(lwUIWnd& self);

}  // namespace UIIconPickUp
