#pragma once
// The script functions through which the constellation windows drive the
// constellation manager.
struct lua_State;

void RegisterConstellationScript(lua_State* L);
