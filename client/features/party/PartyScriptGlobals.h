#pragma once
// The party's global script functions, which the party windows' scripts
// call.
struct lua_State;

void RegisterPartyScripts(lua_State* L);
