#pragma once
// The super ground windows' script functions: the entry window, the entry
// request of a mode and the monsters left on the floor.
struct lua_State;

void RegisterSuperGroundScript(lua_State* L);
