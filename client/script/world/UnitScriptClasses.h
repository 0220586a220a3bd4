#pragma once
// The classes of units, unit lists and world actions, registered together
// with the world's script classes.
struct lua_State;

void RegisterUnitScriptClasses(lua_State* L);
