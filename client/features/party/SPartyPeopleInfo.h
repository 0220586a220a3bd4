#pragma once
// One player looking for a party, as the people-find list shows it: 54
// bytes on the wire with both texts empty.
#include <cstdint>
#include <string>

#include "base/text/GUID.h"
#include "base/text/SIndexGuid.h"
#include "base/text/Stream.h"

struct SPartyPeopleInfo {
  static constexpr uint32_t kMinWireSize = 54;

  // Every field in wire order; false when the stream ends early.
  bool ReadFromPacket(Kt::Stream& stream);

  uint32_t dwValue = 0;
  int32_t iClass = 0;
  uint16_t usLevel = 0;
  Kt::GUID kCharGuid;
  SIndexGuid kGndKey;
  std::wstring kText;
  std::wstring kName;
};
