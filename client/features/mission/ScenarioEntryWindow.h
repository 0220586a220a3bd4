#pragma once
// The scenario mission's entry window: its six level cards with the hint
// quests of the upper levels, its two-card field, its defence card and the
// party list of the mission's maps.
#include <cstdint>
#include <vector>

struct SMissionEntryInfo;

// The level cards, the hint quests and the item level 6 needs, the
// automatic level's background, the boss picture and the defence card. A
// finished level-5 hint quest marks level 4 cleared in the record.
void FillScenarioEntry(SMissionEntryInfo& kInfo, const std::vector<int32_t>& kNeedItems);
// The two-card field of a normal mission, shown with its stars, marks and
// progress.
void FillFieldCards(const SMissionEntryInfo& kInfo);
// The item lines, stars and progress marks emptied, for a mission whose
// first four levels are cleared.
void ResetScenarioEntry();
// The party list opened for the maps of the mission's two difficulty
// cards, which its refresh button keeps for the list's scripts.
void OpenMissionPartyList(const SMissionEntryInfo& kInfo);
