#pragma once
// The world and feature script bindings: the globals of the base table that
// this library carries out and its script classes. Installed once by the
// program before the script system starts.
struct lua_State;

void InstallScriptFeatures();
void RegisterScriptFeatures(lua_State* L);
