#pragma once
// The teleport window's script functions.
struct lua_State;

void RegisterTeleCardScripts(lua_State* L);
