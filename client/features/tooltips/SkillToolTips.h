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
void CallChargeSkillToolTip(int32_t skillNo, POINT2 position);
// For testers: the skill definition's fields and abilities, and beside it
// those of its effect when it has one. An unknown skill shows its number.
void CallSkillDebugToolTip(int32_t skillNo, POINT2 position);
