#pragma once
// The expedition's global script functions, which the expedition windows'
// scripts call.
struct lua_State;

void RegisterExpeditionScripts(lua_State* L);
