#pragma once
// A 32-bit index and a GUID (20 bytes); in a party summons the target
// ground (ground index, instance GUID).
#include <cstdint>

#include "base/text/GUID.h"

#pragma pack(push, 1)
struct SIndexGuid {
  void Set(int32_t index, const Kt::GUID& guid) {
    iIndex = index;
    kGuid = guid;
  }
  void Clear() { Set(0, Kt::GUID::NullData()); }

  int32_t iIndex = 0;
  Kt::GUID kGuid;
};
#pragma pack(pop)
static_assert(sizeof(SIndexGuid) == 20);
