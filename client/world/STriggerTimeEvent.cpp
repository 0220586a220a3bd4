/*
 * Decides whether a wall-clock time lies in a trigger's windows, comparing minutes since midnight
 * first and the day's mask bit last.
 */
#include "client/world/STriggerTimeEvent.h"

namespace {

// The mask bit of a day numbered from Sunday 0.
uint8_t DayBit(uint16_t dayOfWeek) {
  if (dayOfWeek > 6) return 0;
  // Monday 1 gives 1 << 0 = 1 and Saturday 6 gives 32; Sunday 0 would shift by -1, so it is
  // handled apart.
  return dayOfWeek == 0 ? 64 : static_cast<uint8_t>(1 << (dayOfWeek - 1));
}

}  // namespace

bool STriggerTimeEvent::Contains(const win32::SYSTEMTIME& time) const {
  const bool allDay = byFromHour == 0 && byFromMinute == 0 && byToHour == 0 && byToMinute == 0;
  if (!allDay) {
    const int now = time.wHour * 60 + time.wMinute;
    if (now < byFromHour * 60 + byFromMinute || now > byToHour * 60 + byToMinute) return false;
  }
  return (byDayOfWeek & DayBit(time.wDayOfWeek)) != 0;
}

bool IsInTriggerTimeEvents(const std::vector<STriggerTimeEvent>& events, const win32::SYSTEMTIME& time) {
  if (events.empty()) return true;
  for (const STriggerTimeEvent& event : events) {
    if (event.Contains(time)) return true;
  }
  return false;
}
