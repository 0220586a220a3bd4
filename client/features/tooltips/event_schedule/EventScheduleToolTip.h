#pragma once
// The tooltip of a scheduled community event: its period, week days and
// start times, and its level, class, group, item and quest conditions, each
// marked where the local player does not meet it.
#include <cstdint>
#include <string>

#include "base/text/TimeStamp.h"
#include "base/util/POINT2.h"

class CUnit;
struct SCommunityEventDef;

namespace eventschedule {

// A race's own row: three values and the flag of its details.
struct SRaceRow {
  int16_t sFirst = 0;
  int16_t sSecond = 0;
  int16_t sThird = 0;
  uint8_t byFlag = 0;
};

// False when no tooltip shows: a race without its race row.
bool BuildText(const SCommunityEventDef& kDef, CUnit& kPlayer, const Kt::TimeStamp& kNow,
               int64_t i64OffsetSeconds, const SRaceRow* pkRaceRow, std::wstring& kOut);

}  // namespace eventschedule

// Nothing without the event's row or the local player.
void CallEventScheduleToolTip(int32_t iEventNo, POINT2 kPoint);
