#pragma once
// A party member's summons (38 bytes): who calls, the ground to come to and
// the position of the summoning item.
#include "base/text/GUID.h"
#include "client/net/records/SIndexGuid.h"
#include "rules/items/SItemPos.h"

namespace Kt {
class Stream;
}

#pragma pack(push, 1)
struct SSummonPartyMember {
  void ReadFromPacket(Kt::Stream& stream);

  Kt::GUID kCallerGuid;
  SIndexGuid kGround;
  SItemPos kItemPos;
};
#pragma pack(pop)
static_assert(sizeof(SSummonPartyMember) == 38);
