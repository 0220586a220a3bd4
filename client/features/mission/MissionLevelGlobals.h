#pragma once
// The script functions that turn the chosen mission's definition into the
// entry windows' level-range texts, level-slot checks and map names, and
// the chosen mission's remaining values: its key, recommended counts and
// the items it needs.
#include <cstdint>

struct lua_State;
namespace XUI {
class CXUI_Wnd;
}

void RegisterMissionLevelGlobals(lua_State* L);
// The slot's level range shown in the window, or the window hidden when the
// chosen mission does not offer the slot; the defence modes' slots (6 on)
// get their own text.
void SetMissionLevelingText(XUI::CXUI_Wnd* pkWindow, int32_t iSlot);
