#include "base/text/PackedTime.h"

#include <tuple>

#include "base/text/TimeStamp.h"
#include "base/util/ClockService.h"

namespace Kt {
namespace {

// The fields in order of significance.
auto PackedTimeKey(const PackedTime& t) { return std::make_tuple(t.Year(), t.Month(), t.Day(), t.Hour(), t.Minute(), t.Second()); }

}  // namespace

PackedTime::PackedTime(const TimeStamp& time) {
  Set(static_cast<uint32_t>(time.year % 2000), static_cast<uint32_t>(time.month), static_cast<uint32_t>(time.day),
      static_cast<uint32_t>(time.hour), static_cast<uint32_t>(time.minute), static_cast<uint32_t>(time.second));
}

PackedTime::PackedTime(const win32::SYSTEMTIME& time) {
  Set(time.wYear - 2000u, time.wMonth, time.wDay, time.wHour, time.wMinute, time.wSecond);
}

PackedTime::PackedTime(const std::tm& time) {
  Set(static_cast<uint32_t>(time.tm_year - 100), static_cast<uint32_t>(time.tm_mon + 1),
      static_cast<uint32_t>(time.tm_mday), static_cast<uint32_t>(time.tm_hour), static_cast<uint32_t>(time.tm_min),
      static_cast<uint32_t>(time.tm_sec));
}

void PackedTime::Set(uint32_t year, uint32_t month, uint32_t day, uint32_t hour, uint32_t minute, uint32_t second) {
  SetYear(year);
  SetMonth(month);
  SetDay(day);
  SetHour(hour);
  SetMinute(minute);
  SetSecond(second);
}

void PackedTime::SetLocalTime() { *this = PackedTime(ClockService::Current().LocalTime()); }

PackedTime::operator win32::DBTIMESTAMP() const { return TimeStamp(ToSystemTime()); }

win32::SYSTEMTIME PackedTime::ToSystemTime() const {
  return {static_cast<uint16_t>(Year() + 2000),
          static_cast<uint16_t>(Month()),
          0,
          static_cast<uint16_t>(Day()),
          static_cast<uint16_t>(Hour()),
          static_cast<uint16_t>(Minute()),
          static_cast<uint16_t>(Second()),
          0};
}

bool PackedTime::operator==(const PackedTime& other) const { return PackedTimeKey(*this) == PackedTimeKey(other); }

bool PackedTime::operator<(const PackedTime& other) const { return PackedTimeKey(*this) < PackedTimeKey(other); }

PackedTime LocalPackedTime() {
  PackedTime time;
  time.SetLocalTime();
  return time;
}

}  // namespace Kt
