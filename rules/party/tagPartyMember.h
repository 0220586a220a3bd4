#pragma once
// Where a party member stands and the member record the party keeps per
// character. The member record is 94 bytes on the wire with an empty name;
// its wire order differs from its field order: the member GUID travels
// after the counter.
#include <cstdint>
#include <string>

#include "base/text/GUID.h"
#include "base/text/SIndexGuid.h"
#include "base/text/Stream.h"
#include "base/util/POINT3.h"
#include "rules/units/SHomeAddr.h"
#include "base/memory/PoolTypeKeyword.h"

// A ground key and a channel. Ordered by channel, then ground number, then
// instance GUID.
struct SPartyLocation {
  SPartyLocation() = default;
  SPartyLocation(int32_t groundNo, const Kt::GUID& instance, int16_t channel) : Channel(channel) {
    Ground.Set(groundNo, instance);
  }

  void Clear() { *this = SPartyLocation(); }
  bool operator==(const SPartyLocation& other) const { return Channel == other.Channel && Ground == other.Ground; }
  bool operator!=(const SPartyLocation& other) const { return !(*this == other); }
  bool operator<(const SPartyLocation& other) const;
  // The ground number, the instance GUID, the channel: 22 bytes.
  void WriteToPacket(Kt::Stream& stream) const;
  bool ReadFromPacket(Kt::Stream& stream);

  SIndexGuid Ground;
  int16_t Channel = 0;
};

struct tagPartyMember {
  static constexpr uint32_t kMinWireSize = 94;

  void WriteToPacket(Kt::Stream& stream) const;
  // Every field in turn, a failed one left as it was; whether all were read.
  bool ReadFromPacket(Kt::Stream& stream);

  Kt::GUID MemberGuid;
  Kt::GUID CharGuid;
  uint16_t Level = 1;
  // HP and MP as rates of 10000.
  uint16_t HP = 0;
  uint16_t MP = 0;
  int32_t Class = 1;
  SPartyLocation Location;
  std::wstring Name;
  // Kept within 0 to 4 by the party.
  int32_t Counter = 0;
  uint32_t Value = 0;
  POINT3 Pos;
  SHomeAddr HomeAddr;
};
KT_POOLED_STRUCT(tagPartyMember);
