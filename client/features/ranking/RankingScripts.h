#pragma once
// The ranking window's script functions.
struct lua_State;

void RegistRankingScript(lua_State* L);
