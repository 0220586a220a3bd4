#pragma once
// The book's script functions.
struct lua_State;

void RegisterBookScript(lua_State* L);
