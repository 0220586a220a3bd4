/*
 * Compares a card's end date with the game clock's local time.
 */
#include "rules/items/ItemExtendRecords.h"

#include "base/memory/TSingleton.h"
#include "base/text/SYSTEMTIME.h"
#include "base/util/TimeUnits.h"
#include "rules/time/QdGameClock.h"

bool SCardExpireInfo::IsExpired() const {
  win32::SYSTEMTIME now{};
  if (!Kt::TSingleton<QdGameClock>::Instance().GetLocalTime(&now)) return false;
  // Equal times count as expired.
  return !(Kt::PackedTime(now) < expire);
}

int64_t SCardExpireInfo::GetRemainSeconds() const {
  constexpr uint64_t kSecondUnit = 10000000;
  uint64_t end = 0;
  if (!SystemTimeToTimeUnits(expire.ToSystemTime(), end, kSecondUnit)) return 0;
  // Both sides are in the same unit, so the difference is already seconds.
  const int64_t left = static_cast<int64_t>(end) - Kt::TSingleton<QdGameClock>::Instance().GetLocalTimeIn(kSecondUnit);
  return left > 0 ? left : 0;
}
