#pragma once
// The system inventory windows' script functions: take all, throw all away
// (after asking), show the waiting windows and the time-out of one.
struct lua_State;

void RegisterSystemInventoryScript(lua_State* L);
