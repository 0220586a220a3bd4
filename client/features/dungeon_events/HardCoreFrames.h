#pragma once
// The hard-core dungeon's time frames ("FRM_HCD_ING" for the run,
// "FRM_HCD_BOSS_ING" for the boss fight, "FRM_HCD_EXIT" below it), each
// holding the seconds left as its custom data, and the entry request paid
// with an entry item from the bags.
#include <cstdint>

#include "base/text/GUID.h"

struct lua_State;

namespace HardCoreFrames {

constexpr uint16_t PT_C_A_REQ_SELECT_CONTENTS = 30700;

// The seconds left to the end, both in 100 ns ticks of the game clock,
// plus one: never below 0 once the end has passed, at most 2147483647.
int32_t FrameValue(int64_t llEnd, int64_t llNow);
// False, with no frame shown, once the run is over.
bool ShowHardCoreDungeonTime(int64_t llEnd);
void ShowHardCoreDungeonBossTime(const Kt::GUID& kGuid, int64_t llEnd);
void RegisterScripts(lua_State* L);

}  // namespace HardCoreFrames
