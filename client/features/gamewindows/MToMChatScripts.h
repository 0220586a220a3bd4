#pragma once
// The script functions of the person-to-person chat windows.
struct lua_State;

void RegisterMToMChatScripts(lua_State* L);
