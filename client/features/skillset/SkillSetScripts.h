#pragma once
// The skill-set script functions, registered as globals when a script
// state starts.
struct lua_State;

void RegisterSkillSetScript(lua_State* L);
