#pragma once
// A player the master can invite: 27 bytes on the wire with an empty name.
#include <cstdint>
#include <string>

#include "base/text/GUID.h"
#include "base/text/Stream.h"

struct SExpeditionUserEntry {
  static constexpr uint32_t kMinWireSize = 27;

  bool ReadFromPacket(Kt::Stream& stream);

  Kt::GUID kCharGuid;
  std::wstring kName;
  uint32_t iClass = 0;
  uint16_t usLevel = 0;
  uint8_t bHasKeyItem = 0;
};
