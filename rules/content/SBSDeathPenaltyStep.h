#pragma once
// One step of a battle-square map's death penalty, as a row of the
// battle-square table holds it: where it applies (0 = any ground attribute,
// any map), the icon slot it fills (1-based grade) and its two effects.
#include <cstdint>
#include <cstring>

#pragma pack(push, 1)
struct SBSDeathPenaltyStep {
  int32_t iGroundAttr = 0;
  int32_t iMapNo = 0;
  int32_t iUnused = 0;
  uint8_t byGrade = 0;
  int32_t iEffectNo = 0;
  int32_t iSecondEffectNo = 0;

  // The step of a row's 21 bytes, little-endian as the table keeps them.
  static SBSDeathPenaltyStep FromBytes(const uint8_t (&abyRow)[21]) {
    SBSDeathPenaltyStep kStep;
    std::memcpy(&kStep, abyRow, sizeof(kStep));
    return kStep;
  }
  // The step counts on a ground of the attribute on the map.
  bool AppliesTo(int32_t iAttr, int32_t iMap) const {
    return (iGroundAttr == 0 || iGroundAttr == iAttr) && (iMapNo == 0 || iMapNo == iMap);
  }
};
#pragma pack(pop)
static_assert(sizeof(SBSDeathPenaltyStep) == 21, "a penalty step is 21 bytes in the table");
