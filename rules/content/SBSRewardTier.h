#pragma once
// A battle-square reward tier: the points it needs and the item it gives.
#include <cstdint>

#pragma pack(push, 1)
struct SBSRewardTier {
  int32_t iPoint = 0;
  int32_t iItemNo = 0;
  int32_t iCount = 0;
  uint8_t abyUnused[8] = {};
};
#pragma pack(pop)
static_assert(sizeof(SBSRewardTier) == 20, "a tier is 20 bytes on the wire");
