#pragma once
// The skill icons' tooltips, each in the skill tooltip form.
#include <cstdint>

#include "base/util/POINT2.h"
#include "client/world/skill/QdSkillTree.h"

// The node's skill, or the skill of the number when it is above 0.
void CallSkillToolTip(const QdSkillTree::stTreeNode& node, POINT2 position, int32_t skillNo, bool plain,
                      bool addLevel);
void CallSkillTreeToolTip(int32_t skillNo, POINT2 position);
// The node's current level and beneath it the next; nothing when either
// text cannot be made.
void CallSkillLevelToolTip(const QdSkillTree::stTreeNode& node, POINT2 position);
// A skill icon's tooltip: the skill window's (the node's level) or a quick
// slot's (the node's skill), by number without a node.
void CallSkillIconToolTip(int32_t skillNo, bool quickSlot, POINT2 position);
// The player's node of the skill's key skill, at its level with what the
// level adds; nothing without a node.
void CallSkillNodeToolTip(int32_t skillNo, POINT2 position);
// An effect icon's tooltip: the skill of the effect's number.
void CallEffectSkillToolTip(int32_t effectNo, POINT2 position);
void CallChargeSkillToolTip(int32_t skillNo, POINT2 position);
// A skill of the companion in the local player's pet slot.
void CallPetSkillToolTip(int32_t skillNo, POINT2 position);
// For testers: the skill definition's fields and abilities, and beside it
// those of its effect when it has one. An unknown skill shows its number.
void CallSkillDebugToolTip(int32_t skillNo, POINT2 position);
