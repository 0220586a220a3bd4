#pragma once
// Using a skill of the player's skill tree from an icon: the skill window's
// skill icons and the quick-slot bar's skill entries.
#include <cstdint>

namespace XUI {
struct tagIconRecord;
}

namespace UIIconSkillUse {

// Starts the skill on the player actor (or on its partner for a skill that
// needs one), or queues it into a running action that takes a follow-up;
// false when nothing was started.
bool UseSkillFromIcon(int32_t skillNo);
// A skill icon's use: the tree node of the skill's key skill must be learned
// and not passive. Nothing while the input is locked.
void UseTreeSkillIcon(int32_t skillNo);
// A quick-slot entry's use: the node of the skill number itself.
void UseQuickSlotSkill(int32_t skillNo);
// A pet skill icon's use: the pet's actor starts an active or toggled skill;
// a passive one is warned of.
void UsePetSkillIcon(int32_t skillNo);
// A quick-slot entry of a pet skill: the pet's actor starts it, unless the
// player is dead or its input locked.
void UseQuickSlotPetSkill(int32_t skillNo);
// A skill copy icon's use: the record it holds names the skill and, by its
// source group, the actor that starts it.
void UseCopiedSkillIcon(const XUI::tagIconRecord& held);

}  // namespace UIIconSkillUse
