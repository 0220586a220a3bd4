#pragma once
// The values of the mission the player is choosing, which the entry
// windows' scripts read and change while they are open.
#include <cstdint>
#include <vector>

#include "rules/quest/QdPlayer_MissionData.h"

struct MissionSelection {
  static MissionSelection& Get();

  int32_t iMissionNo = 0;
  int32_t iMissionKey = 0;
  int32_t iMapCount = 0;
  int32_t iDifficultyLevel = 0;
  int32_t iDefence7MinLevel = 0;
  int32_t iDefence7MaxLevel = 0;
  int32_t iEventMission = 0;
  std::vector<int32_t> kRequiredItems;
  // The hint quests of levels 5 and 6, the two items one of which level 6
  // needs (the first and the last of the list), and the scenario entry
  // list, whose emptiness alone counts.
  std::vector<int32_t> kLevel5QuestList;
  std::vector<int32_t> kLevel6QuestList;
  std::vector<int32_t> kLevel6NeedItemList;
  std::vector<int32_t> kScenarioEnterList;
  // The player's progress in the mission, from the mission gate's answer.
  QdPlayer_MissionData kPlayerRecord;
  // Of mission cards 0 and 1.
  int32_t aiRecommendQuests[2] = {};
  int32_t aiRecommendAchievements[2] = {};
  // The mission offers a level slot without a level range.
  bool bAutoLevel = false;
};
