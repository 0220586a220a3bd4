#pragma once
// The book's script functions.
struct lua_State;

void RegistBookScript(lua_State* L);
