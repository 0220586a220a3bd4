#pragma once
// The tooltip script methods of icon slots: what the hovered slot shows (as
// its drawing finds it) handed to the item tooltips at the slot's place.
#include <cstdint>

class lwUIWnd;
struct lua_State;

namespace UIIconToolTips {

// Adds the methods to the script class "UIWnd".
void Register(lua_State* L);
// Registers Register with every new script state.
void Install();

void CallIconToolTip(lwUIWnd& self);
void CallImageIconToolTip(lwUIWnd& self, int32_t kind);
// The item tooltip of the first bag item of the number the window's custom
// data holds.
void OnCallCustomItemTooltip(lwUIWnd window);

}  // namespace UIIconToolTips
