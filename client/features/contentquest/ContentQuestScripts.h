#pragma once
// The script functions of the daily quest window and of the random and
// tactics random quest lists and of the wanted quests.
struct lua_State;

void RegistDailyQuestScript(lua_State* L);
void RegistRandomQuestScript(lua_State* L);
void RegistTacticsRandomQuestScript(lua_State* L);
void RegistWantedQuestScript(lua_State* L);
