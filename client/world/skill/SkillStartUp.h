#pragma once
// What the client's start-up does for skills: actions find the key skill
// numbers and learned levels through the skill tree and hand their shown
// searches to the caster areas, and the scripts get
// "GetSkillOption" and "SetSkillOption".
struct lua_State;

void StartUpSkills();
void RegisterSkillScriptFunctions(lua_State* L);
