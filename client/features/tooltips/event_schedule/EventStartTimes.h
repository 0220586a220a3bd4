#pragma once
// The start times of a scheduled event within one day: the first start and
// every interval after it, while before the first start advanced by all the
// day's starts.
#include <cstdint>
#include <vector>

#include "base/text/TimeStamp.h"

namespace eventschedule {

// The time of day advanced by the seconds, carried through seconds, minutes
// and hours; a time past the day's end stands at 23:59. The date is kept.
Kt::TimeStamp AdvanceTimeOfDay(Kt::TimeStamp kTime, int64_t i64Seconds);
// At most the repeat count of starts, none for an interval of 0.
std::vector<Kt::TimeStamp> StartTimes(const Kt::TimeStamp& kFirst, uint32_t uiInterval, int32_t iRepeat);
// Hour and minute moved by the offset, modulo a day.
void ShiftHourMinute(const Kt::TimeStamp& kTime, int64_t i64OffsetSeconds, int32_t& iHour, int32_t& iMinute);

}  // namespace eventschedule
