#pragma once
// A core or other battle object of an emporia battle (15 bytes on the
// wire) and the IDs of the HP controls it is shown in once bound.
#include <cstdint>
#include <string>

namespace Kt {
class Stream;
}

struct SEmBattleCore {
  static constexpr uint32_t WIRE_SIZE = 15;
  static constexpr uint8_t kDestroyed = 6;

  uint16_t usNo = 0;
  uint8_t byState = 5;
  int32_t iHP = 1;
  // 1 the red (attack) side, anything else blue.
  int32_t iSide = 0;
  int32_t iArea = 0;
  std::wstring kBarID;
  std::wstring kRateID;

  bool IsDestroyed() const { return byState == kDestroyed; }
  // The wire fields; unchanged when the body is short.
  bool ReadFromPacket(Kt::Stream& packet);
};
