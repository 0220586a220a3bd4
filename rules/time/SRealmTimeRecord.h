#pragma once
// The optional tail of the game clock's sync message: 77 bytes of realm
// timing that the clock carries and does not interpret.
#include <cstdint>

namespace Kt {
class Stream;
}

struct SRealmTimeRecord {
  static constexpr uint32_t kSize = 77;

  int32_t aiHead[3] = {};
  uint8_t byFlag = 1;
  int32_t aiValue[11] = {};
  float fValue = 0.0f;
  int32_t aiTail[4] = {};

  // False, and nothing changed, when fewer than 77 bytes remain.
  bool ReadFromPacket(Kt::Stream& stream);
  void WriteToPacket(Kt::Stream& stream) const;
};
