#pragma once
// The skill icons' tooltips, each in the skill tooltip form.
#include <cstdint>

#include "base/util/POINT2.h"

void CallChargeSkillToolTip(int32_t skillNo, POINT2 position);
// For testers: the skill definition's fields and abilities, and beside it
// those of its effect when it has one. An unknown skill shows its number.
void CallSkillDebugToolTip(int32_t skillNo, POINT2 position);
