#pragma once
// The job-skill view window's script functions.
struct lua_State;

void RegisterJobSkillViewScript(lua_State* L);
