#pragma once
// The short record of a guild met in the world, drawn over its members.
#include <cstdint>
#include <string>

#include "base/text/GUID.h"
#include "base/text/Stream.h"

struct SGuildBrief {
  // Leaves the record unchanged when the stream ends early.
  bool ReadFromPacket(Kt::Stream& stream);

  Kt::GUID guild;
  std::wstring name;
  uint8_t mark = 0;
  // Shown by the name display.
  uint8_t flag = 0;
};
