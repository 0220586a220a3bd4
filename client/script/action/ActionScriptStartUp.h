#pragma once
// The script classes of actions and skills join every script state opened
// from now on. Registered after the action core's own value classes, whose
// class tables they replace with the full ones. Effect values let go of an
// effect when it goes back to its pool.
struct lua_State;

void StartUpActionScripts();
void RegisterActionScriptClasses(lua_State* L);
