#pragma once
// The guild that owns an emporium gate: its GUID (null: no owner), name and
// emblem, as the gate owner list carries them.
#include <cstdint>
#include <string>

#include "base/text/GUID.h"

namespace Kt {
class Stream;
}

struct SGuildEmblemInfo {
  static constexpr uint32_t kMaxNameUnits = 10;

  Kt::GUID kGuild;
  std::wstring kName;
  uint8_t byEmblem = 0;

  // The GUID, then, for an owner, the name (at most ten units) and the
  // emblem; false when they do not read.
  bool ReadFromPacket(Kt::Stream& kPacket);
};
