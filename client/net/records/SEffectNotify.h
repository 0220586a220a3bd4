#pragma once
// An effect notification (72 bytes). Its wire order differs from the order
// of its fields: the target, value A, the effect number, the caster, values
// B to E and the time.
#include <cstdint>

#include "base/text/GUID.h"
#include "base/text/TimeStamp.h"
#include "client/net/records/SEffectKey.h"

namespace Kt {
class Stream;
}

#pragma pack(push, 1)
struct SEffectNotify {
  // False, with nothing read, when fewer than the record's 72 bytes are
  // left.
  bool ReadFromPacket(Kt::Stream& stream);

  SEffectKey kKey;
  Kt::GUID kCasterGuid;
  int32_t iValueA = 0;
  int32_t iValueB = 0;
  int32_t iValueC = 0;
  uint32_t dwValueD = 0;
  uint32_t dwValueE = 0;
  Kt::TimeStamp kTime;
};
#pragma pack(pop)
static_assert(sizeof(SEffectNotify) == 72);
