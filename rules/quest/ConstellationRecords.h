#pragma once
// The constellation dungeons: cash-item checks, each dungeon with its entry
// condition, reward, maps and missions, read from their XML elements; and
// the small rules of their time windows.
#include <cstdint>
#include <list>
#include <string>
#include <vector>

#include "base/text/SYSTEMTIME.h"

class IDefTable;
class TiXmlElement;

struct tagConstellationBonusCashItem {
  // The items in order of preference and the count each roulette turn
  // needs: two lists of their own, each without values not above 0.
  bool ParseXml(const TiXmlElement* element, const IDefTable* items);
  void Clear() { *this = tagConstellationBonusCashItem(); }

  int32_t iMapNo = 0;
  std::vector<int32_t> kItemNo;
  std::vector<int32_t> kItemCount;
};

struct tagConstellationEntranceCashItem {
  bool ParseXml(const TiXmlElement* element);
  void Clear() { *this = tagConstellationEntranceCashItem(); }

  int32_t iMapNo = 0;
  std::vector<int32_t> kItemNo;
};

struct tagConstellationMission {
  enum EType : int32_t { PROTECT_NPC = 1, LEADER_ALIVE = 2, KILL_MONSTER = 3, GET_ITEM = 4 };

  bool ParseXml(const TiXmlElement* element, const IDefTable* items, const IDefTable* monsters);
  void Clear() { *this = tagConstellationMission(); }

  int32_t iNo = 0;
  int32_t iTextNo = 0;
  int32_t iType = 0;
  int32_t iValue = 0;
};

struct tagConstellationCondition {
  bool ParseXml(const TiXmlElement* element, const IDefTable* items, const IDefTable* quests);
  void Clear() { *this = tagConstellationCondition(); }

  int32_t iItemNo = 0;
  int32_t iItemCount = 0;
  int32_t iQuestNo = 0;
  int32_t iMinLevel = 0;
  int32_t iMaxLevel = 0;
  std::vector<std::wstring> kDayOfWeek;
};

struct tagConstellationReward {
  bool ParseXml(const TiXmlElement* element, const IDefTable* items);
  void Clear() { *this = tagConstellationReward(); }

  int32_t iItemNo = 0;
  int32_t iItemCount = 0;
  int32_t iBagGroup = 0;
};

struct tagConstellationMap {
  bool ParseXml(const TiXmlElement* element, const IDefTable* items, const IDefTable* monsters);
  void Clear() { *this = tagConstellationMap(); }

  int32_t iId = 0;
  // 1 "NORMAL", 2 "BOSS".
  int32_t iType = 0;
  std::list<tagConstellationMission> kMissions;
};

struct ContConstellationMap : std::list<tagConstellationMap> {
  // Maps with an id already held are dropped.
  bool ParseXml(const TiXmlElement* element, const IDefTable* items, const IDefTable* monsters);
};

struct tagConstellationDungeon {
  bool ParseXml(const TiXmlElement* element, const IDefTable* items, const IDefTable* monsters,
                const IDefTable* quests);
  void Clear() { *this = tagConstellationDungeon(); }

  int32_t iPosition = 0;
  int32_t iDifficulty = 0;
  int32_t iName = 0;
  int32_t iDescription = 0;
  std::vector<int32_t> kMonsters;
  bool bEnable = false;
  tagConstellationCondition kCondition;
  tagConstellationReward kReward;
  ContConstellationMap kMapGroup;
  std::list<tagConstellationMission> kMissions;
};

// An entry window: hours and minutes, and the days it is open on.
struct SConstellationTimeWindow {
  uint8_t byStartHour = 0;
  uint8_t byStartMinute = 0;
  uint8_t byEndHour = 0;
  uint8_t byEndMinute = 0;
  uint8_t byDayMask = 0;
};

// "MON" 1 ... "SAT" 32, "SUN" 64, ORed into the mask.
void MakeDayOfWeekMask(const std::vector<std::wstring>& days, uint8_t& mask);
// An all-zero window is open all day; a window ending before it starts runs
// across midnight. The day mask is tested in every case.
bool IsInTimeWindow(const SConstellationTimeWindow& window, const win32::SYSTEMTIME& now);
bool IsServiceRegionInSet();
