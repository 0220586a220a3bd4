#pragma once
// Packet-order positions of the tables that this library's own code names.
#include <cstddef>

namespace tablepos {

constexpr int kDefClassPetSkill = 5;        // CONT_DEFCLASS_PET_SKILL
constexpr int kDefAbilType = 9;             // CONT_DEFABIL_TYPE
constexpr int kDefMonsterBag = 19;          // CONT_DEF_MONSTER_BAG, alone in "TB2.BIN"
constexpr int kDefRes = 28;                 // CONT_DEFRES
constexpr int kDefStrings = 30;             // CONT_DEFSTRINGS
constexpr int kDefEffect = 31;              // CONT_DEFEFFECT
constexpr int kDefUpgradeClass = 33;        // CONT_DEFUPGRADECLASS
constexpr int kDefSuccessRateControl = 42;  // CONT_DEF_SUCCESS_RATE_CONTROL
constexpr int kDefPvPSchedule = 70;         // CONT_DEF_PVP_SCHEDULE
constexpr int kDefQuestReward = 74;         // CONT_DEF_QUEST_REWARD
constexpr int kDefAchievements = 103;       // CONT_DEF_ACHIEVEMENTS
constexpr int kDefAchievementsSaveIdx = 104;  // CONT_DEF_ACHIEVEMENTS_SAVEIDX, rebuilt from 103
constexpr int kDefAchievementsGroup = 106;    // CONT_DEF_ACHIEVEMENTS_GROUP, rebuilt from 103
constexpr int kDefPvPLeagueTime = 181;        // CONT_DEF_PVP_LEAGUE_TIME
constexpr int kDefMonsterTalk = 198;          // talk group -> text numbers
constexpr int kNestedEvents = 200;            // key -> key -> event rows, read by the packet alone

// Tables that no refill carries: Clear keeps them.
constexpr int kKeptByClear[] = {kDefStrings, 180, 199, kNestedEvents, 201, 206};
// The community event tables stay where they are when managers swap, and so
// do the tables only the dump holds.
constexpr int kKeptBySwap[] = {kDefStrings, 204, 205, 206};

template <std::size_t N>
constexpr bool Contains(const int (&positions)[N], int pos) {
  for (int kept : positions) {
    if (kept == pos) return true;
  }
  return false;
}

}  // namespace tablepos
