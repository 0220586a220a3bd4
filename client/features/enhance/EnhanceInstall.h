#pragma once
// Joins the item enhancement windows to the client.
struct lua_State;

void InstallEnhance();
// The enhancement window groups' script names, in their fixed order.
void RegisterEnhanceWindowScripts(lua_State* L);
