#pragma once
// The contents globals that act on the mode object itself or on the player
// around it: "GetContentsStatus", "SetPvPLock", "OnClickPvP_LobbyClose",
// the lobby's page and filter buttons, the team change and give-up
// requests, the map owner check, the tab-list mode and the game's kind
// queries.
struct lua_State;

void RegisterContentsScripts(lua_State* L);

// The PvP input lock of the local player: keys and moves together.
void SetPvPInputLock(bool bLock);
