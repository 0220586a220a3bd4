#include "client/features/tooltips/event_schedule/EventStartTimes.h"

namespace {

constexpr int64_t kDaySeconds = 24 * 3600;

int64_t SecondOfDay(const Kt::TimeStamp& kTime) {
  return int64_t{kTime.hour} * 3600 + int64_t{kTime.minute} * 60 + kTime.second;
}

}  // namespace

namespace eventschedule {

Kt::TimeStamp AdvanceTimeOfDay(Kt::TimeStamp kTime, int64_t i64Seconds) {
  const int64_t i64At = SecondOfDay(kTime) + i64Seconds;
  if (i64At >= kDaySeconds) {
    kTime.hour = 23;
    kTime.minute = 59;
    return kTime;
  }
  kTime.hour = static_cast<int16_t>(i64At / 3600);
  kTime.minute = static_cast<int16_t>(i64At % 3600 / 60);
  kTime.second = static_cast<int16_t>(i64At % 60);
  return kTime;
}

std::vector<Kt::TimeStamp> StartTimes(const Kt::TimeStamp& kFirst, uint32_t uiInterval, int32_t iRepeat) {
  std::vector<Kt::TimeStamp> kStarts;
  if (uiInterval == 0 || iRepeat <= 0) return kStarts;
  const Kt::TimeStamp kEnd = AdvanceTimeOfDay(kFirst, int64_t{iRepeat} * uiInterval);
  Kt::TimeStamp kCurrent = kFirst;
  while (kCurrent < kEnd && kStarts.size() < static_cast<size_t>(iRepeat)) {
    kStarts.push_back(kCurrent);
    kCurrent = AdvanceTimeOfDay(kCurrent, uiInterval);
  }
  return kStarts;
}

void ShiftHourMinute(const Kt::TimeStamp& kTime, int64_t i64OffsetSeconds, int32_t& iHour, int32_t& iMinute) {
  const int64_t i64Minutes = (int64_t{kTime.hour} * 60 + kTime.minute + i64OffsetSeconds / 60) % (24 * 60);
  const int64_t i64Wrapped = i64Minutes < 0 ? i64Minutes + 24 * 60 : i64Minutes;
  iHour = static_cast<int32_t>(i64Wrapped / 60);
  iMinute = static_cast<int32_t>(i64Wrapped % 60);
}

}  // namespace eventschedule
