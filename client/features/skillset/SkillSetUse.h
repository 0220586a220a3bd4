#pragma once
// Using a skill set from its icon or quick slot, and the tooltips of a
// player set icon and of a basic set icon ("ToolTip_Skill" beside the
// mouse).
#include <cstdint>

// Starts the set unless its open condition fails or one of its skills
// still cools down (chat text 235).
void UseSkillSet(int32_t iSetNo);
void ShowSkillSetToolTip(int32_t iSetNo);
void ShowBasicSkillSetToolTip(int32_t iSetNo);
