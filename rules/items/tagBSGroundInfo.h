#pragma once
// The description of a battle-square ground (channel), 61 bytes on the wire.
#include <cstdint>

#include "base/text/PackedTime.h"

namespace Kt {
class Stream;
}

struct tagBSGroundInfo {
  static constexpr uint32_t kWireSize = 61;

  int32_t iGroundNo = 0;
  uint8_t byPhase = 0;  // 1 before the start ... 4 running, 5
  int32_t iNameNo = 0;
  int32_t iMinLevel = 0;
  int32_t iMaxLevel = 0;
  int32_t iMaxMember = 0;
  int32_t iValue1 = 0;
  Kt::PackedTime kTime;
  int64_t i64PhaseTime = 0;  // seconds: minus the wait in phase 1, the rest in phase 4
  int32_t iValue3 = 0;
  int64_t i64Value4 = 0;
  int32_t iValue5 = 0;
  int32_t iValue6 = 0;
  int32_t iValue7 = 0;

  bool ReadFromPacket(Kt::Stream& stream);
  void WriteToPacket(Kt::Stream& stream) const;
};
