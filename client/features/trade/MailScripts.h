#pragma once
// The post window's script functions of the mailbox.
struct lua_State;

void RegisterMailScripts(lua_State* L);
