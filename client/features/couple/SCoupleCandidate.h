#pragma once
// One user of the couple search lists. The windows use the name, the
// character GUID, the level and the location's map; the rest is carried.
#include <cstdint>
#include <string>
#include <vector>

#include "base/text/GUID.h"
#include "base/text/TimeStamp.h"

namespace Kt {
class Stream;
}

struct SCoupleCandidate {
  // The least bytes a candidate is checked against when its list's count
  // is read (a whole candidate takes at least 131).
  static constexpr uint64_t kCountedBytes = 115;
  static constexpr uint32_t kMaxCount = 0x7fffffff;

  std::wstring kName;
  Kt::GUID kGuidA;
  int32_t iValue1 = 0;
  Kt::GUID kCharGuid;
  uint16_t usLevel = 0;
  uint8_t byValue = 0;
  int32_t iValue2 = 0;
  int32_t iValue3 = 0;
  Kt::GUID kGuid1;
  Kt::GUID kGuid2;
  int32_t iMapNo = 0;
  Kt::GUID kInstanceGuid;
  uint16_t usValue = 0;
  std::wstring kText;
  Kt::TimeStamp kTime;
  uint8_t abyRaw[6] = {};

  bool IsEmpty() const { return kName.empty() || kCharGuid.IsNull() || kGuidA.IsNull(); }
  // The wire order; false when the bytes end first.
  bool ReadFromPacket(Kt::Stream& kPacket);
  // A whole list, or false (the list left empty) when any of it is missing.
  static bool ReadList(Kt::Stream& kPacket, std::vector<SCoupleCandidate>& kList);
};
