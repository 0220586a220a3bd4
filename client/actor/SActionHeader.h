#pragma once
// The action header that leads the action request and the action
// notification: 56 bytes, byte-packed, little-endian.
#include <cstdint>

#include "base/text/GUID.h"

namespace Kt {
class Stream;
}

#pragma pack(push, 1)
struct SActionHeader {
  // A direction component as it travels: times 120, cut toward zero and
  // held to a signed byte (a NaN gives 0).
  static int8_t Quantize(float component);

  // The ten fields of a notification (51 bytes: no moving direction or
  // path normal, which stay zero). False, nothing changed, when the packet
  // holds fewer bytes.
  bool ReadFromPacket(Kt::Stream& packet);
  // The 56 bytes as one block.
  void WriteToPacket(Kt::Stream& packet) const;

  Kt::GUID kGuid;
  uint8_t byEnable = 0;
  // High nibble the facing code, low nibble the moving-direction code.
  uint8_t byDirection = 0;
  int8_t kMovingDir[3] = {};
  float kStartPos[3] = {};
  int8_t kPathNormal[2] = {};
  uint32_t dwActionTerm = 0;
  uint32_t dwActionNo = 0;
  uint32_t dwInstanceID = 0;
  uint8_t byActionParam = 0;
  uint32_t dwTimeStamp = 0;
  uint32_t dwUnitState = 0;
};
#pragma pack(pop)
static_assert(sizeof(SActionHeader) == 56);
