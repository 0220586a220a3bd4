#pragma once
// The script functions through which the loading screen's scripts page the
// briefing: SetBriefingLoadUI (map, page: -1 chooses the side, 0 ends the
// briefing, any other shows that page) and CloseBriefingOBJUI.
#include <cstdint>

struct lua_State;

bool SetBriefingLoadUI(int32_t iMapNo, int32_t iPage);
void CloseBriefingOBJUI();
void RegisterBriefingLoadScript(lua_State* L);
