#pragma once
// The world and feature script bindings: the globals of the base table that
// this library carries out, its script classes and the event timer's turn
// in the frame. Installed by the program before the script system starts;
// installing again changes nothing.
struct lua_State;

void InstallScriptFeatures();
void RegisterScriptFeatures(lua_State* L);
