#pragma once
// The last registration of start-up (kind 5): nothing is created, only its
// result reaches the registration callback, after those of every earlier
// registration.
#include <cstdint>

#include "base/text/GUID.h"
#include "net/core/tagRegist_Base.h"

namespace Kt {
class Stream;
}

struct tagInitFinalSignal : tagRegist_Base {
  tagInitFinalSignal();

  void WriteToPacket(Kt::Stream& stream) const;
  void ReadFromPacket(Kt::Stream& stream);

  Kt::GUID RegistGuid;
  uint32_t UserValue = 0;  // echoed as the result's Extra
};
