#pragma once
// One learned skill as kept in a learned-skill group and sent on the wire.
#include <cstdint>

#pragma pack(push, 1)
struct SLearnedSkill {
  int32_t SkillNo = 0;
  uint8_t DivideType = 0;  // how the skill was obtained
  uint8_t Source = 0;      // the granting caller's byte; 0 when learned normally

  bool operator==(const SLearnedSkill& other) const { return SkillNo == other.SkillNo; }
};
#pragma pack(pop)
static_assert(sizeof(SLearnedSkill) == 6);
