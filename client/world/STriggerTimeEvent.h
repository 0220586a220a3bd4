#pragma once
// A wall-clock window of a trigger: from and to (hour, minute) on the days
// of a mask (Monday 1, Tuesday 2, ... Saturday 32, Sunday 64). All four
// times 0: any time of the day.
#include <cstdint>
#include <vector>

#include "base/text/SYSTEMTIME.h"

struct STriggerTimeEvent {
  // Whether the time falls in the window, both ends included, on a day of
  // the mask; a window never reaches past midnight.
  bool Contains(const win32::SYSTEMTIME& time) const;

  uint8_t byFromHour = 0;
  uint8_t byFromMinute = 0;
  uint8_t byToHour = 0;
  uint8_t byToMinute = 0;
  uint8_t byDayOfWeek = 255;
};

// True without windows, else when one of them contains the time.
bool IsInTriggerTimeEvents(const std::vector<STriggerTimeEvent>& events, const win32::SYSTEMTIME& time);
