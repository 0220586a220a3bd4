#pragma once
// A battle-square reward step, 20 bytes raw; NeedPoint is its key.
#include <cstdint>

#pragma pack(push, 1)
struct tagBSItem {
  int32_t iNeedPoint = 0;
  int32_t iItemNo = 0;
  int32_t iCount = 0;
  int32_t iValue4 = 0;
  int32_t iValue5 = 0;

  bool operator==(const tagBSItem& other) const { return iNeedPoint == other.iNeedPoint; }
  bool operator<(const tagBSItem& other) const { return iNeedPoint < other.iNeedPoint; }
};
#pragma pack(pop)
static_assert(sizeof(tagBSItem) == 20);
