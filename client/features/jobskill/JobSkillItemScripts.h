#pragma once
// The job-skill item script functions of the two list windows, registered
// as globals when a script state starts.
struct lua_State;

void RegisterJobSkillItemScript(lua_State* L);
