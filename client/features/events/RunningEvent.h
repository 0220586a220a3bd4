#pragma once
// The running event, a race held as a community event on its own ground:
// its countdown and start windows, the live top ranks handed to the race
// scripts, the result window and the actions the race refuses.
#include <cstdint>
#include <map>

#include "client/features/events/SRunningEventDef.h"
#include "client/features/events/SRunningRecord.h"

namespace Kt {
class Stream;
}

extern SRunningEventDef g_kRunningEventDef;
// By rank.
extern std::map<int32_t, SRunningRecord> g_kRunningRecords;

// True for the types it handles.
bool RecvRunningEventPacket(uint16_t usType, Kt::Stream& kPacket);
// Whether the race refuses actions of other skill types than 0 and 1.
bool RunningEventRefusesSkills();
// The race's speed while an event runs; 0 otherwise.
int32_t GetRunningEventSpeed();
// The race's speed; false when no event runs.
bool GetRunningEventRaceSpeed(int32_t& iSpeed);
// "1 min 1 s" from milliseconds, in the texts of minutes and seconds.
std::wstring RunningTimeText(int32_t iMilliseconds);
