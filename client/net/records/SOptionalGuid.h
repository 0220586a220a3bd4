#pragma once
// A GUID that may be absent: a presence byte, and the GUID only when it is
// not 0 (1 or 17 bytes on the wire).
#include <cstdint>

#include "base/text/GUID.h"
#include "base/text/Stream.h"

#pragma pack(push, 1)
struct SOptionalGuid {
  // False when the presence byte cannot be read; otherwise whether the GUID
  // that follows it was read (true when none follows).
  bool ReadFromPacket(Kt::Stream& stream) {
    if (!stream.Pop(byPresence)) return false;
    return byPresence == 0 || stream.Pop(kGuid);
  }

  uint8_t byPresence = 0;
  Kt::GUID kGuid;
};
#pragma pack(pop)
static_assert(sizeof(SOptionalGuid) == 17);
