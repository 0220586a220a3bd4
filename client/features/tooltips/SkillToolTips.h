#pragma once
// The skill icons' tooltips, each in the skill tooltip form.
#include <cstdint>

#include "base/util/POINT2.h"

void CallChargeSkillToolTip(int32_t skillNo, POINT2 position);
