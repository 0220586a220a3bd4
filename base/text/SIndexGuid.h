#pragma once
// A 32-bit number and a GUID, 20 bytes packed. As a ground key it is the
// ground (map) number and the instance GUID of that ground, a null GUID
// standing for no particular instance. Written and read as the number, then
// the 16 GUID bytes.
#include <cstdint>

#include "base/text/GUID.h"

#pragma pack(push, 1)
struct SIndexGuid {
  void Set(int32_t index, const Kt::GUID& guid) {
    iIndex = index;
    kGuid = guid;
  }
  void Clear() { Set(0, Kt::GUID::NullData()); }
  bool operator==(const SIndexGuid& other) const { return iIndex == other.iIndex && kGuid == other.kGuid; }
  bool operator!=(const SIndexGuid& other) const { return !(*this == other); }
  // By the number, then by the GUID.
  bool operator<(const SIndexGuid& other) const {
    return iIndex != other.iIndex ? iIndex < other.iIndex : kGuid < other.kGuid;
  }

  int32_t iIndex = 0;
  Kt::GUID kGuid;
};
#pragma pack(pop)
static_assert(sizeof(SIndexGuid) == 20);
