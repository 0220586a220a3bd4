#pragma once
// The start times of a scheduled event within one day: the first start and
// every interval after it, while before the first start advanced by all the
// day's starts.
#include <cstdint>
#include <vector>

#include "base/text/TimeStamp.h"

namespace eventschedule {

// The time of day advanced by the whole hours and whole minutes of the
// seconds (the rest below a minute is dropped), minutes carried into the
// hour; a time past the day's end stands at 23:59. Date and seconds are
// kept.
Kt::TimeStamp AdvanceTimeOfDay(Kt::TimeStamp kTime, int64_t i64Seconds);
// Every start before the first advanced by repeat count x interval; none
// for an interval of 0, one for an interval under a minute.
std::vector<Kt::TimeStamp> StartTimes(const Kt::TimeStamp& kFirst, uint32_t uiInterval, int32_t iRepeat);
// Hour and minute moved by the offset, modulo a day.
void ShiftHourMinute(const Kt::TimeStamp& kTime, int64_t i64OffsetSeconds, int32_t& iHour, int32_t& iMinute);

}  // namespace eventschedule
