#pragma once
// What the client knows of one party, its own included: the name, the
// member count and option byte the server reports, the master and options,
// and the characters seen carrying its GUID (never on the wire).
#include <cstdint>
#include <string>
#include <vector>

#include "base/text/GUID.h"
#include "base/text/Stream.h"
#include "rules/party/SPartyOption.h"

struct SPartyInfo {
  // Every field in wire order; false, with the record unchanged, when the
  // stream ends early.
  bool ReadFromPacket(Kt::Stream& stream);

  Kt::GUID kPartyGuid;
  std::wstring kName;
  uint8_t byMemberCount = 0;
  uint8_t byOption = 0;
  Kt::GUID kMasterGuid;
  SPartyOption kOption;
  std::vector<Kt::GUID> kMembers;
};
