#pragma once
// A row of the expedition finder list: 42 bytes on the wire with an empty
// master name.
#include <cstdint>
#include <string>

#include "base/text/GUID.h"
#include "base/text/Stream.h"

struct SExpeditionListEntry {
  static constexpr uint32_t kMinWireSize = 42;

  bool ReadFromPacket(Kt::Stream& stream);

  Kt::GUID kExpeditionGuid;
  Kt::GUID kMasterGuid;
  std::wstring kMasterName;
  int32_t iMapNo = 0;
  uint8_t byMemberCount = 0;
  uint8_t byMaxMember = 0;
};
