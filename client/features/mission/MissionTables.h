#pragma once
// Lookups over the defence definition tables, for the current mission, the
// current map's mission level and the local party's size. Nothing is kept;
// every call reads the tables afresh.
#include <cstdint>
#include <string>
#include <vector>

#include "rules/quest/MissionLevelRange.h"

// The 18 values of a strategy-defence mode record: the entry levels, then
// the guardian numbers of the slots.
struct SDefenceModeRecord {
  static constexpr int32_t kValues = 18;
  int32_t aiValue[kValues] = {};
};

// The mission level of the loaded map; 0 without a world.
int32_t GetCurrentMissionLevel();
// 7 gives 2, 8 gives 3, 9 gives 4, any other level 0.
int32_t GetDefenceGroup(int32_t iMissionLevel);
bool IsMissionLevel7();
bool IsMissionLevel8();
bool IsMissionLevel9();
bool IsDefenceLevel();
// The party's member count, at least 1.
int32_t GetDefencePartySize();
// A mission or level of 0 stands for the current one.
bool GetDefenceModeRecord(SDefenceModeRecord& kOut, int32_t iMissionNo = 0, int32_t iMissionLevel = 0);
// The reward groups of stages 1 to n + 1, up to the first stage missing.
void GetStageRewardGroups(int32_t iLast, std::vector<int32_t>& kOut);
void GetStageRewardItems(int32_t iLast, std::vector<int32_t>& kOut);
// The reward stages before stage a among stages 1 to n + 1.
int32_t CountRewardStages(int32_t iStage, int32_t iLast);
// The eighth value of the stage's strategy-defence record; 0 without it.
int32_t GetDefence7RelayPoint(int32_t iStage);
// The mission stage's records, each its values in order.
bool GetMissionStageRecords(int32_t iStage, std::vector<std::vector<int32_t>>& kOut);
// A reward of the direction choice between defence stages: its item, the
// amount, and the boss picture the reward box shows with it.
struct SDirectionReward {
  int32_t iItemNo = 0;
  int32_t iAmount = 0;
  std::string kImagePath;
};
// The direction reward of the group at the count of correct choices in a
// row; false when the group has none there.
bool FindDirectionReward(int32_t iGroup, int32_t iChain, SDirectionReward& kOut);
// The same for the direction reward group of the current mission's stage
// (the third value of its mission stage record).
bool GetDirectionReward(int32_t iStage, int32_t iChain, SDirectionReward& kOut);
// The item of a ranking reward entry, keyed by three values as the mission
// stage table is: its first reward's item number; 0 without the entry or
// with an empty one.
int32_t GetRankingRewardItem(int32_t iFirst, int32_t iSecond, int32_t iThird);
// The last value of the first record of the (mission, party size, stage)
// mission stage entry: the stage's cash item; 0 without it.
int32_t GetDefenceStageCashItem(int32_t iMissionNo, int32_t iPartySize, int32_t iStage);
// The mission level number of the definition's level slot (0: not
// offered); false without the definition or for a slot outside 0 to 5.
bool GetMissionLevelNo(int32_t iMissionNo, int32_t iSlot, int32_t& iLevelNo);
// The definition's mission key; -1 without the definition.
int32_t GetMissionKey(int32_t iMissionNo);

// A mission level: how many maps (stages) it has and the map of each of
// its first eight stages.
struct SMissionLevelRecord {
  static constexpr int32_t kStages = 8;
  int32_t iMapCount = 0;
  // 0: the level cannot be recommended for.
  int32_t iMainMapNo = 0;
  int32_t aiMapNo[kStages] = {};
};
bool GetMissionLevelRecord(int32_t iLevelNo, SMissionLevelRecord& kOut);
// The missions reached from the map (its definition's first number list);
// false without the map's definition.
bool GetMapMissions(int32_t iMapNo, std::vector<int32_t>& kOut);

// The mission definition offers a level slot with no level range.
bool HasAutoLevel(int32_t iMissionNo);
bool HasDefenceMode(int32_t iMissionNo);
// The entry levels of the strategy-defence mode record; 0 without it.
int32_t GetEnterDefenceMinLevel(int32_t iMissionNo, int32_t iMissionLevel);
int32_t GetEnterDefenceMaxLevel(int32_t iMissionNo, int32_t iMissionLevel);
// The first stage from iStage on that carries a reward (the strategy
// defence's own stages on level 8); 0 for stage 0 or at the first missing
// stage.
int32_t GetDefenceResultStage(int32_t iStage);
// Whether the mission offers the defence mode of the type (7, 6, 1, 2 or 4)
// by its three availability values; type 4 also needs the scripts' leave.
bool IsOpenDefenseModeTable(int32_t iType, int32_t iMissionNo);
