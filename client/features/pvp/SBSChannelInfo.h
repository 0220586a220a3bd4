#pragma once
// One channel of a battle-square ground as the channel-state notice sends
// it (28 bytes). Records of the same name text are the same channel.
#include <cstdint>

namespace Kt {
class Stream;
}

struct SBSChannelInfo {
  static constexpr uint32_t kWireSize = 28;

  // Channel, state, name text, minimum and maximum level, seconds.
  bool ReadFromPacket(Kt::Stream& packet);
  // States 2, 3 and 4 take players.
  bool IsJoinable() const { return iState == 2 || iState == 3 || iState == 4; }

  int32_t iChannel = 0;
  int32_t iState = 0;
  int32_t iNameTextNo = 0;
  int32_t iMinLevel = 0;
  int32_t iMaxLevel = 0;
  int32_t iUnused1 = 0;
  int32_t iUnused2 = 0;
  int64_t i64Seconds = 0;
};
