#pragma once
// The cool-time shade and text of icon slots, drawn from the display event
// of a text window inside the slot: the shade covers the part of the slot
// whose time is still to run, the text says how long in seconds, minutes or
// hours.
class lwUIWnd;
struct lua_State;

namespace UICoolTimeSweeps {

// Adds the methods to the script class "UIWnd".
void Register(lua_State* L);
// Registers Register with every new script state.
void Install();

// Both act on the text window inside the slot.
void DrawCoolTimeIcon(lwUIWnd& self);
void QuickSlotIcon_OnDisplay(lwUIWnd& self);

}  // namespace UICoolTimeSweeps
