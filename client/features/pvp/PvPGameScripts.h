#pragma once
// The script functions of the PvP match: "UpdatePvPPoint".
struct lua_State;

void RegisterPvPGameScripts(lua_State* L);
