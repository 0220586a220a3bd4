#pragma once
// One people-search result: the character's GUID, map and level, and name.
// Its smallest wire size is 28 bytes (an empty name).
#include <cstdint>
#include <string>

#include "base/text/GUID.h"

namespace Kt {
class Stream;
}

class SPeopleSearchInfo {
 public:
  static constexpr uint32_t kMinWireSize = 28;

  SPeopleSearchInfo() { Clear(); }
  void Clear();
  void ReadFromPacket(Kt::Stream& stream);

  Kt::GUID kGuid;
  int32_t iMapNo = 0;
  int32_t iLevel = 0;
  std::wstring kName;
};
