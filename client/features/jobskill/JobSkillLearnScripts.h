#pragma once
// The script functions of the job-skill learn window and of the new-entry
// notice.
struct lua_State;

void RegisterJobSkillLearnScript(lua_State* L);
void RegisterJobSkillNfyScript(lua_State* L);
