#pragma once
// One party of the party finder list as the server lists it: 359 bytes on
// the wire with every text empty and three unnamed members. The channel is
// not on the wire: it is the one of the page that brought the entry. The
// dungeon windows' party lists use another record of this name, so this one
// lives in the finder's namespace.
#include <array>
#include <cstdint>
#include <string>

#include "base/text/GUID.h"
#include "base/text/Stream.h"
#include "rules/party/tagPartyMember.h"

namespace PartyFinder {

struct SPartyListInfo {
  static constexpr uint32_t kMinWireSize = 359;

  // Every field in wire order; false when the stream ends early.
  bool ReadFromPacket(Kt::Stream& stream);

  Kt::GUID kPartyGuid;
  std::wstring kPartyName;
  uint8_t byMemberCount = 0;
  uint8_t byMaxMember = 0;
  uint32_t dwValue1 = 0;
  uint32_t dwValue2 = 0;
  std::wstring kText;
  int32_t iAreaKind = 0;
  uint32_t dwValue3 = 0;
  uint32_t dwValue4 = 0;
  uint8_t byState = 0;
  Kt::GUID kMasterGuid;
  std::wstring kMasterName;
  uint32_t dwValue5 = 0;
  uint16_t usLevel = 0;
  int32_t iGroundNo = 0;
  std::array<tagPartyMember, 3> kMember;
  uint16_t usChannel = 0;
};

}  // namespace PartyFinder
