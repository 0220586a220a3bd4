#pragma once
// The checks behind the mission entry windows: the quests that let the
// player into the scenario missions, the arcade trigger, and the defence
// mission's entry ticket.
#include <cstdint>
#include <map>
#include <vector>

class CUnit;
struct lua_State;

// The hint quest of the list for the player: a single one whatever the
// player, else the one at the player's class grade (counted from 4 for the
// second class group); 0 for none.
int32_t ChooseHintQuest(const std::vector<int32_t>& kQuests, const CUnit& kPlayer);

// True when the player may enter; a refusal names the quest still to do.
bool CheckScenarioMissionEnter();
// Whether the player stands outside the arcade trigger (type 29), or no
// such trigger is on the map.
bool HasNoArcadeTrigger();
// Whether an item of the map (number to count) has the custom value.
bool HasDefenceTicket(const std::map<int32_t, int32_t>& kItems, int32_t iValue);
// The mission's own ticket, or a ticket for any mission; none is told.
bool EnterDefenceMission(int32_t iMissionNo);

void RegisterMissionQuestChecks(lua_State* L);
