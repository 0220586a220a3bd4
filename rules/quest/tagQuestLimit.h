#pragma once
// Who may take a quest: classes, level range, periods and weekdays, pet
// limits and required skills.
#include <cstdint>
#include <list>
#include <set>
#include <string>
#include <vector>

#include "base/text/SYSTEMTIME.h"
#include "rules/quest/QdQuestInfoVerifyUtil.h"

// A period; a zero field of a bound matches any value.
struct tagQuestLimitTime {
  tagQuestLimitTime() = default;
  tagQuestLimitTime(const win32::SYSTEMTIME& start, const win32::SYSTEMTIME& end) : kStart(start), kEnd(end) {}
  // "YYYY-MM-DD hh:mm:ss" texts; a start after the end is reported and kept.
  tagQuestLimitTime(const char* start, const char* end, QdQuestInfoVerifyUtil::SQuestInfoError& error);

  // After the start and not after the end.
  bool IsIn(const win32::SYSTEMTIME& time) const;

  win32::SYSTEMTIME kStart{};
  win32::SYSTEMTIME kEnd{};
};

namespace questtime {
// Reads "%4d-%2d-%2d %2d:%2d:%2d"; absent text gives all zero.
win32::SYSTEMTIME Read(const char* text);
std::wstring Write(const win32::SYSTEMTIME& time);
// The time is not after the bound, zero fields of the bound skipped.
bool NotAfter(const win32::SYSTEMTIME& time, const win32::SYSTEMTIME& bound);
}  // namespace questtime

struct tagQuestLimit {
  tagQuestLimit() { Clear(); }
  // Leaves the skill lists as they are.
  void Clear();

  bool CheckClass(int32_t classNo) const;
  void SetClass(int32_t classNo);
  bool CheckLevel(int32_t level) const;
  // Weekday and periods against the local time.
  bool CheckTime() const;
  void AddTime(const tagQuestLimitTime& period) { kTimeList.push_back(period); }
  bool CheckPetType(uint8_t type) const;
  bool CheckPetClass(uint8_t petClass) const;
  bool CheckPetLevel(int32_t level) const;
  // Whether the equipped pet item is a cash item is the item definition's.
  bool CheckPetCashType(bool cashItem) const;

  uint64_t iClassMask;
  int32_t iMinLevel;
  int32_t iLimitValue1;
  int32_t iMaxLevel;
  int32_t iLimitValue2;
  int32_t iLimitValue3;
  std::list<tagQuestLimitTime> kTimeList;
  // 0 Sunday to 6 Saturday.
  std::set<int32_t> kDayOfWeek;
  std::vector<uint8_t> kPetType;
  std::vector<uint8_t> kPetClass;
  int32_t iTacticsLevel;
  int32_t iPetMinLevel;
  int32_t iPetMaxLevel;
  // 0 any, 1 in-game items only, 2 cash items only.
  int32_t iPetCashType;
  std::vector<int32_t> kSkillAnd;
  std::vector<int32_t> kSkillOr;
};
