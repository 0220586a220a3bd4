#pragma once
// The achievement definitions as the notifier and its windows read them:
// the fields of the definition record, the lookups by category and number,
// the choice of the next goal, and the two lists of open achievements
// (nearly done ones, and those of the player's new level).
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "rules/tables/Records066To117.h"

// The 64-byte achievement definition of the game tables.
using SAchievementDef = tagTblDefTable103;

namespace achievement {

inline int32_t Number(const SAchievementDef& kDef) { return kDef.m0[0]; }
inline int32_t NameText(const SAchievementDef& kDef) { return kDef.m0[2]; }
inline int32_t DescriptionText(const SAchievementDef& kDef) { return kDef.m0[3]; }
inline int32_t CheckType(const SAchievementDef& kDef) { return kDef.m0[4]; }
inline int32_t TargetValue(const SAchievementDef& kDef) { return kDef.m0[5]; }
inline int32_t RewardItem(const SAchievementDef& kDef) { return kDef.m0[6]; }
inline int32_t SaveIndex(const SAchievementDef& kDef) { return kDef.m0[7]; }
inline int32_t Level(const SAchievementDef& kDef) { return kDef.m0[9]; }
inline int32_t Group(const SAchievementDef& kDef) { return kDef.m0[11]; }

}  // namespace achievement

// A progress ratio (0 to 1) and the id it was made for. The new-level list
// is ordered by ratio alone, greatest first: an equal ratio is the same
// key there.
struct SAchievePercentKey {
  int32_t id = 0;
  float ratio = 0.0f;
  bool operator<(const SAchievePercentKey& kOther) const { return ratio > kOther.ratio; }
};
// The nearly done list keeps equal ratios apart by their ids.
struct SAchieveNearKey {
  int32_t id = 0;
  float ratio = 0.0f;
  bool operator<(const SAchieveNearKey& kOther) const {
    return ratio != kOther.ratio ? ratio > kOther.ratio : id < kOther.id;
  }
};
using CONT_ACHIEVE_NEW = std::map<SAchievePercentKey, SAchievementDef>;
using CONT_ACHIEVE_NEAR = std::map<SAchieveNearKey, SAchievementDef>;

// The record of the number among the category's entries.
bool FindAchievementDef(int32_t iCategory, int32_t iNumber, SAchievementDef& kOut);
// The first achievement in number order whose reward is the item: the
// achievement a medal stands for; false for none.
bool FindAchievementOfItem(int32_t iItemNo, SAchievementDef& kOut);
// The title (a definition-string number) of the item's achievement: the
// title a worn medal shows; 0 when none.
int32_t FindAchievementTitleOfItem(int32_t iItemNo);
// The icon an achievement shows: its reward item, the medal; 0 without the
// achievement's definition.
int32_t FindAchievementIcon(int32_t iNumber);
// The next goal of a counter: the local player's value of the ability is
// the value to pass on.
bool FindNextAchievement(int32_t iCheckType, SAchievementDef& kOut, bool bJustReached);
// Not just reached: the first entry whose key is at least the value (the
// only one of a category of one); just reached: the entry after the one
// whose key + 1 is the value. Fails for a value of 0 or less.
bool SelectNextAchievement(int32_t iValue, const std::map<tagTBL_KEY<int>, SAchievementDef>& kEntries,
                           SAchievementDef& kOut, bool bJustReached);
// The name's definition string for a number above 0, else empty.
std::wstring GetAchievementName(int32_t iNumber, int32_t iNameText);
// The open achievements worth a reward of grade 3 or more: those of the
// player's level to level + 4, and those at least CHECK_PROGRESS done.
void CollectAchieveStatusCandidates(std::vector<SAchievementDef>& kLevelList, CONT_ACHIEVE_NEAR& kNearList);
// After a level-up: the open achievements of exactly the new level into
// the new-level list (an equal ratio keeps the first, logged), and the
// mini button called when any are open.
void CheckNewAchieveNfy();
// The list of the last level-up check.
CONT_ACHIEVE_NEW& NewAchievements();
