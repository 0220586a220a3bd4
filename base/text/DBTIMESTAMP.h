#pragma once
// The OLE DB date-time record; Kt::TimeStamp has the same 16-byte layout.
#include <cstdint>

namespace win32 {

#pragma pack(push, 1)
struct DBTIMESTAMP {
  int16_t year;
  uint16_t month;
  uint16_t day;
  uint16_t hour;
  uint16_t minute;
  uint16_t second;
  uint32_t fraction;  // nanoseconds
};
#pragma pack(pop)
static_assert(sizeof(DBTIMESTAMP) == 16);

}  // namespace win32
