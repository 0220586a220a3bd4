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

// False when no tooltip shows: a race, whose details are not in the tables
// the client has.
bool BuildText(const SCommunityEventDef& kDef, CUnit& kPlayer, const Kt::TimeStamp& kNow,
               int64_t i64OffsetSeconds, std::wstring& kOut);

}  // namespace eventschedule

// Nothing without the event's row or the local player.
void CallEventScheduleToolTip(int32_t iEventNo, POINT2 kPoint);
