/*
 * Turns period texts into calendar fields and answers, one condition at a time, whether a class,
 * level, moment or pet meets a quest's limits. The period constructor reads both bounds and
 * reports a reversed pair; CheckTime later runs the local time through IsIn, which rests on the
 * same NotAfter comparison. The checks do not call each other, so a caller has to combine them. An
 * unset limit mostly admits everything, but an empty class mask admits no class.
 */
#include "rules/quest/tagQuestLimit.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "base/util/ClockService.h"

namespace questtime {

win32::SYSTEMTIME Read(const char* text) {
  win32::SYSTEMTIME time{};
  if (text == nullptr) return time;
  // sscanf stops at the first mismatch, so the zeros set here remain for the fields it did not
  // reach: "2024-05-01" gives that date at 00:00:00.
  int fields[6] = {};
  std::sscanf(text, "%4d-%2d-%2d %2d:%2d:%2d", &fields[0], &fields[1], &fields[2], &fields[3], &fields[4], &fields[5]);
  time.wYear = static_cast<uint16_t>(fields[0]);
  time.wMonth = static_cast<uint16_t>(fields[1]);
  time.wDay = static_cast<uint16_t>(fields[2]);
  time.wHour = static_cast<uint16_t>(fields[3]);
  time.wMinute = static_cast<uint16_t>(fields[4]);
  time.wSecond = static_cast<uint16_t>(fields[5]);
  return time;
}

std::wstring Write(const win32::SYSTEMTIME& time) {
  char text[64];
  // Six 16-bit fields of at most five digits and five separators need 35 characters, so the text
  // fits the buffer.
  std::snprintf(text, sizeof(text), "%04d-%02d-%02d %02d:%02d:%02d", time.wYear, time.wMonth, time.wDay, time.wHour,
                time.wMinute, time.wSecond);
  return std::wstring(text, text + std::char_traits<char>::length(text));
}

// Compares from the year down, and the first differing field decides. With the bound 2024-12-31
// 00:00:00, the time 2024-12-31 15:20:00 ties on the date, skips the zero hour and minute and
// gives true, so such a bound covers its whole day.
bool NotAfter(const win32::SYSTEMTIME& time, const win32::SYSTEMTIME& bound) {
  const uint16_t fields[5][2] = {{time.wYear, bound.wYear},
                                 {time.wMonth, bound.wMonth},
                                 {time.wDay, bound.wDay},
                                 {time.wHour, bound.wHour},
                                 {time.wMinute, bound.wMinute}};
  for (const auto& field : fields) {
    if (field[1] == 0) continue;
    if (field[0] < field[1]) return true;
    if (field[0] > field[1]) return false;
  }
  return bound.wSecond == 0 || time.wSecond <= bound.wSecond;
}

}  // namespace questtime

tagQuestLimitTime::tagQuestLimitTime(const char* start, const char* end,
                                     QdQuestInfoVerifyUtil::SQuestInfoError& error)
    : kStart(questtime::Read(start)), kEnd(questtime::Read(end)) {
  // Equal bounds pass. Zero fields of the end are skipped here too: a start at 09:00 with an end
  // of 00:00:00 on the same day raises no error.
  if (!questtime::NotAfter(kStart, kEnd)) {
    QdQuestInfoVerifyUtil::AddParseError(error, L"tagQuestLimitTime::tagQuestLimitTime", __LINE__,
                                         Kt::vstring(L"Wrong Quest Limit Time Start[")
                                             << questtime::Write(kStart) << L"] -> End[" << questtime::Write(kEnd)
                                             << L"]");
  }
}

bool tagQuestLimitTime::IsIn(const win32::SYSTEMTIME& time) const {
  return !questtime::NotAfter(time, kStart) && questtime::NotAfter(time, kEnd);
}

void tagQuestLimit::Clear() {
  iClassMask = 0;
  iMinLevel = iLimitValue1 = iMaxLevel = iLimitValue2 = iLimitValue3 = 0;
  kTimeList.clear();
  kDayOfWeek.clear();
  kPetType.clear();
  kPetClass.clear();
  iTacticsLevel = iPetMinLevel = iPetMaxLevel = iPetCashType = 0;
}

bool tagQuestLimit::CheckClass(int32_t classNo) const {
  // The range test comes first because shifting a 64-bit value by a negative count or by 64 and
  // more is undefined.
  return classNo >= 0 && classNo < 64 && (iClassMask >> classNo & 1) != 0;
}

void tagQuestLimit::SetClass(int32_t classNo) {
  // The one must be 64 bits wide, or classes from 32 up would shift past an int. Numbers out of
  // range are ignored.
  if (classNo >= 0 && classNo < 64) iClassMask |= uint64_t{1} << classNo;
}

bool tagQuestLimit::CheckLevel(int32_t level) const {
  return level >= iMinLevel && (iMaxLevel == 0 || level <= iMaxLevel);
}

bool tagQuestLimit::CheckTime() const {
  // Read once, so the weekday and all periods are judged at the same moment.
  const win32::SYSTEMTIME now = Kt::ClockService::Current().LocalTime();
  if (!kDayOfWeek.empty() && kDayOfWeek.count(now.wDayOfWeek) == 0) return false;
  if (kTimeList.empty()) return true;
  // One matching period is enough, but the weekday test above must have passed as well.
  return std::any_of(kTimeList.begin(), kTimeList.end(), [&](const tagQuestLimitTime& p) { return p.IsIn(now); });
}

bool tagQuestLimit::CheckPetType(uint8_t type) const {
  return kPetType.empty() || std::find(kPetType.begin(), kPetType.end(), type) != kPetType.end();
}

bool tagQuestLimit::CheckPetClass(uint8_t petClass) const {
  return kPetClass.empty() || std::find(kPetClass.begin(), kPetClass.end(), petClass) != kPetClass.end();
}

bool tagQuestLimit::CheckPetLevel(int32_t level) const {
  // The limit is off only when both ends are zero; 10 to 30 admits 10 and 30 themselves.
  return (iPetMinLevel == 0 && iPetMaxLevel == 0) || (iPetMinLevel <= level && level <= iPetMaxLevel);
}

bool tagQuestLimit::CheckPetCashType(bool cashItem) const {
  switch (iPetCashType) {
    case 0:
      return true;
    case 1:
      return !cashItem;
    case 2:
      return cashItem;
    default:
      return false;
  }
}
