#pragma once
// The skill library's 32 script globals, and its start-up: the globals
// join every script state opened from now on and the common native skill
// state reaches the callbacks through its hooks.
struct lua_State;

void StartUpSkillScripts();
void RegisterSkillScriptGlobals(lua_State* L);
// The native skill state's hooks to the callbacks.
void InstallSkillFuncSeams();
// The library's outside services from the running client's parts.
void InstallSkillServices();
