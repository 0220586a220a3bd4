#pragma once
// What a defence skill icon keeps as its custom data: the guardian key the
// skill belongs to (0 for a skill of the learning window), the skill and
// the unit whose effect the slot's cool time follows.
#include <cstdint>

#include "base/text/GUID.h"

struct SDefenceSkillSlot {
  int32_t guardianKey = 0;
  int32_t skillNo = 0;
  Kt::GUID unit;
};
static_assert(sizeof(SDefenceSkillSlot) == 24);
