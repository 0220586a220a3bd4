#pragma once
// A job skill used from its icon: a gathering skill starts gathering at the
// spot the player stands in, or stops the one that runs; a skill performed
// with a tool starts on the player's actor.
#include <cstdint>

namespace UIJobSkillUse {

// Starts or cancels gathering with the skill; a spot that is no gathering
// spot is told to the player.
void ToggleJobSkill(int32_t skillNo);
// The player's actor performs the skill.
void UseJobSkill(int32_t skillNo);
// UseJobSkill for a skill with a definition while the player wears a tool
// of it.
void UseJobSkillWithTool(int32_t skillNo);
// Whether an icon or a quick slot may hold the gathering skill: an active
// skill the player's job-skill levels allow.
bool MayHoldGatherSkill(int32_t skillNo);
// Whether an icon or a quick slot may hold the skill performed with a tool:
// a skill with a definition while the player wears a tool of it.
bool MayHoldToolSkill(int32_t skillNo);

}  // namespace UIJobSkillUse
