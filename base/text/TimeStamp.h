#pragma once
// A full date and time in the 16-byte DBTIMESTAMP layout; it travels and is
// stored as its raw bytes. All fields zero is the null time stamp.
#include <cstdint>
#include <string>

#include "base/text/DBTIMESTAMP.h"
#include "base/text/SYSTEMTIME.h"

class ACE_Time_Value;

namespace Kt {

class PackedTime;

#pragma pack(push, 1)
class TimeStamp {
 public:
  TimeStamp() { Clear(); }
  // Milliseconds are dropped; the fraction is 0.
  explicit TimeStamp(const win32::SYSTEMTIME& time);
  // A null packed time gives the null time stamp.
  explicit TimeStamp(const PackedTime& time);

  void Clear();
  // The current local time, to the second.
  void SetLocalTime();

  operator win32::DBTIMESTAMP() const;
  // The time as UTC, with the fraction cut to milliseconds; a time that is
  // not a valid calendar date gives the zero time value.
  operator ACE_Time_Value() const;

  bool IsNull() const;
  bool IsCorrect() const;

  bool operator==(const TimeStamp& other) const;
  bool operator!=(const TimeStamp& other) const { return !(*this == other); }
  bool operator<(const TimeStamp& other) const;
  bool operator>(const TimeStamp& other) const { return other < *this; }

  // "2024-3-7 9:5:0" (no leading zeros, no fraction), or "NULL".
  std::wstring str() const;

  int16_t year;
  int16_t month;
  int16_t day;
  int16_t hour;
  int16_t minute;
  int16_t second;
  uint32_t fraction;  // nanoseconds
};
#pragma pack(pop)
static_assert(sizeof(TimeStamp) == 16);

}  // namespace Kt
