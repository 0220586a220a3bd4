/*
 * Works out times within a single day. StartTimes uses AdvanceTimeOfDay for its end and for each
 * step, so both stop at 23:59, while ShiftHourMinute wraps round midnight instead.
 */
#include "client/features/tooltips/event_schedule/EventStartTimes.h"

namespace eventschedule {

Kt::TimeStamp AdvanceTimeOfDay(Kt::TimeStamp kTime, int64_t i64Seconds) {
  int64_t i64Hour = kTime.hour + i64Seconds / 3600;
  int64_t i64Minute = kTime.minute + i64Seconds % 3600 / 60;
  if (i64Minute >= 60) {
    i64Hour += i64Minute / 60;
    i64Minute %= 60;
  }
  // 22:30 plus 5400 seconds carries to 24:00 and is held at 23:59.
  if (i64Hour >= 24) {
    i64Hour = 23;
    i64Minute = 59;
  }
  kTime.hour = static_cast<int16_t>(i64Hour);
  kTime.minute = static_cast<int16_t>(i64Minute);
  return kTime;
}

std::vector<Kt::TimeStamp> StartTimes(const Kt::TimeStamp& kFirst, uint32_t uiInterval, int32_t iRepeat) {
  std::vector<Kt::TimeStamp> kStarts;
  if (uiInterval == 0 || iRepeat <= 0) return kStarts;
  // The product is taken in 64 bits so that it does not wrap. From 10:00 with 3600 and 3 the end
  // is 13:00, giving 10:00, 11:00 and 12:00.
  const Kt::TimeStamp kEnd = AdvanceTimeOfDay(kFirst, int64_t{iRepeat} * uiInterval);
  Kt::TimeStamp kCurrent = kFirst;
  while (kCurrent < kEnd) {
    kStarts.push_back(kCurrent);
    const Kt::TimeStamp kNext = AdvanceTimeOfDay(kCurrent, uiInterval);
    // An interval under a minute advances nothing: the loop would not end.
    if (!(kCurrent < kNext)) break;
    kCurrent = kNext;
  }
  return kStarts;
}

void ShiftHourMinute(const Kt::TimeStamp& kTime, int64_t i64OffsetSeconds, int32_t& iHour, int32_t& iMinute) {
  const int64_t i64Minutes = (int64_t{kTime.hour} * 60 + kTime.minute + i64OffsetSeconds / 60) % (24 * 60);
  // The remainder keeps its sign: 00:30 moved by -3600 gives -30, which becomes 1410, or 23:30.
  const int64_t i64Wrapped = i64Minutes < 0 ? i64Minutes + 24 * 60 : i64Minutes;
  iHour = static_cast<int32_t>(i64Wrapped / 60);
  iMinute = static_cast<int32_t>(i64Wrapped % 60);
}

}  // namespace eventschedule
