#pragma once
// The gather timer window of a gathering: its scripts show the seconds left
// beside the player's expertise and exhaustion of the job skill.
#include <cstdint>

// Nothing for a skill of 0, a time of 0, a number that is no job skill or
// without the player's unit.
void OpenJobSkillGatherTimer(int32_t iJobSkillNo, int32_t iTimeMs);
