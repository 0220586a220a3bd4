#pragma once
// The Win32 calendar time record, as the time values take it and give it out.
#include <cstdint>

namespace win32 {

#pragma pack(push, 1)
struct SYSTEMTIME {
  uint16_t wYear;
  uint16_t wMonth;
  uint16_t wDayOfWeek;
  uint16_t wDay;
  uint16_t wHour;
  uint16_t wMinute;
  uint16_t wSecond;
  uint16_t wMilliseconds;
};
#pragma pack(pop)
static_assert(sizeof(SYSTEMTIME) == 16);

}  // namespace win32
