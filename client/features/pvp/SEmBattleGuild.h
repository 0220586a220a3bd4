#pragma once
// One guild of an emporia battle; its attack points come in two parts, the
// servers' and the ones the local player's core kills carried to the bar.
#include <cstdint>
#include <string>

#include "base/text/GUID.h"

namespace Kt {
class Stream;
}

struct SEmBattleGuild {
  Kt::GUID kGuildGuid;
  std::wstring kName;
  uint16_t usPoint = 0;
  uint16_t usCorePoint = 0;

  uint16_t Total() const { return static_cast<uint16_t>(usPoint + usCorePoint); }
  // GUID, name, point, core point, replacing the block; one cut short keeps
  // the fields read and the rest at their defaults.
  bool ReadFromPacket(Kt::Stream& packet);
};
