#include "rules/items/ItemExtendRecords.h"

#include "base/memory/TSingleton.h"
#include "base/text/SYSTEMTIME.h"
#include "rules/time/QdGameClock.h"

bool SCardExpireInfo::IsExpired() const {
  win32::SYSTEMTIME now{};
  if (!Kt::TSingleton<QdGameClock>::Instance().GetLocalTime(&now)) return false;
  return !(Kt::PackedTime(now) < expire);
}
