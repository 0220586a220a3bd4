#pragma once
// The script classes of actors, pilots and the pilot registry, registered for every script
// state the client opens.
struct lua_State;

void StartUpActorScripts();
void RegisterActorScriptClasses(lua_State* L);
